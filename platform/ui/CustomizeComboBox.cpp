/*
 * Draws a combo box's closed face and list items in the owner's colours instead of the Qt style's.
 * BuildControl attaches two helpers to the Qt widget: an event filter that takes over painting of
 * the face, and a delegate that paints and sizes the list's items. Both call back into DrawFace
 * and DrawItem, which Printing and other callers can use with a DC of their own. Item colours live
 * in the Qt item data, the other colours and the font in the control.
 */
#include "platform/ui/CustomizeComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/Font.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WndInternal.h"

namespace {

// The drop arrow's width at the face's right end and the text's margin from the border.
constexpr int kComboArrowWidth = 12;
constexpr int kComboTextMargin = 3;

// Draws the closed face instead of the style.
class ComboFacePainter : public QObject {
 public:
  explicit ComboFacePainter(const CKVCustomizeComboBox* owner, QObject* parent) : QObject(parent), m_owner(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* combo = qobject_cast<QComboBox*>(watched);
    // Every event but painting goes on to normal handling, so the combo still opens, takes keys
    // and changes its selection as usual.
    if (combo == nullptr || event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
    QPainter painter(combo);
    PaintOwnerDrawn(painter, [&](CDC& dc) { m_owner->DrawFace(dc, CRect(0, 0, combo->width(), combo->height())); });
    // Ends the paint event here; passed on, it would let the style draw its own face over this
    // one.
    return true;
  }

 private:
  const CKVCustomizeComboBox* m_owner;
};

// Draws the items of the open list.
class ComboItemPainter : public QStyledItemDelegate {
 public:
  ComboItemPainter(const CKVCustomizeComboBox* owner, QObject* parent) : QStyledItemDelegate(parent), m_owner(owner) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const BOOL selected = (option.state & QStyle::State_Selected) ? TRUE : FALSE;
    // The view uses this one painter for all its items, so state changed for one must not reach
    // the next.
    painter->save();
    PaintOwnerDrawn(*painter, [&](CDC& dc) {
      // The right and bottom edges come from width and height because QRect's right() is the last
      // pixel inside, while CRect's right is one past it.
      m_owner->DrawItem(dc, index.row(), CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()), selected);
    });
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // An item height of 0 leaves Qt's own height, and the width is Qt's in either case.
    if (m_owner->GetItemHeight() > 0) size.setHeight(m_owner->GetItemHeight());
    return size;
  }

 private:
  const CKVCustomizeComboBox* m_owner;
};

}  // namespace

CKVCustomizeComboBox::CKVCustomizeComboBox() = default;

CKVCustomizeComboBox::~CKVCustomizeComboBox() = default;

BOOL CKVCustomizeComboBox::Create(const CRect& rect, CWnd* parent, UINT id) { return CreateDropList(rect, parent, id); }

void CKVCustomizeComboBox::BuildControl(const DlgItemTemplate& item) {
  // The base class has to run first, since it makes the widget the helpers attach to.
  CComboBox::BuildControl(item);
  QComboBox* combo = GetComboWidget();
  if (combo == nullptr) return;
  // The combo is the parent of both helpers and deletes them with itself. They keep a plain
  // pointer to this control and use it at each paint, so the control has to be there as long as
  // the widget paints.
  combo->installEventFilter(new ComboFacePainter(this, combo));
  combo->setItemDelegate(new ComboItemPainter(this, combo));
}

void CKVCustomizeComboBox::SetColors(COLORREF background, COLORREF text, COLORREF border) {
  m_background = background;
  m_text = text;
  m_border = border;
  Invalidate();
}

int CKVCustomizeComboBox::SetItemColor(int index, COLORREF color) {
  QComboBox* combo = GetComboWidget();
  if (combo == nullptr || index < 0 || index >= combo->count()) return CB_ERR;
  // Kept with the item itself, so the colour follows it when other items are inserted or removed
  // before it.
  combo->setItemData(index, ToQColor(color), Qt::ForegroundRole);
  Invalidate();
  return 0;
}

COLORREF CKVCustomizeComboBox::GetItemColor(int index) const {
  QComboBox* combo = GetComboWidget();
  if (combo == nullptr || index < 0 || index >= combo->count()) return CLR_INVALID;
  const QVariant own = combo->itemData(index, Qt::ForegroundRole);
  // An item without a colour takes the text colour at the time of the call, so a later SetColors
  // changes it too.
  return own.canConvert<QColor>() && own.value<QColor>().isValid() ? FromQColor(own.value<QColor>()) : m_text;
}

void CKVCustomizeComboBox::SetDroppedHeight(int height) {
  m_droppedHeight = std::max(0, height);
  QComboBox* combo = GetComboWidget();
  if (combo == nullptr) return;
  // The count uses the item height known now, so SetItemFont has to come first for its height to
  // matter. A height of 100 with items of 16 shows 6; one of 10 still shows 1.
  const int item = m_itemHeight > 0 ? m_itemHeight : combo->fontMetrics().height();
  combo->setMaxVisibleItems(std::max(1, item > 0 ? m_droppedHeight / item : 1));
}

void CKVCustomizeComboBox::SetDroppedWidth(int width) {
  if (QComboBox* combo = GetComboWidget()) combo->view()->setMinimumWidth(std::max(0, width));
}

int CKVCustomizeComboBox::GetDroppedWidth() const {
  QComboBox* combo = GetComboWidget();
  return combo != nullptr ? combo->view()->minimumWidth() : 0;
}

int CKVCustomizeComboBox::GetDroppedItemCount() const {
  QComboBox* combo = GetComboWidget();
  return combo != nullptr ? combo->maxVisibleItems() : 0;
}

void CKVCustomizeComboBox::SetItemFont(CFont* font, int itemHeight) {
  m_font = font;
  m_itemHeight = std::max(0, itemHeight);
  Invalidate();
}

void CKVCustomizeComboBox::DrawItemText(CDC& dc, const std::string& text, COLORREF color, CRect rect) const {
  CFont* old = m_font != nullptr && m_font->IsCreated() ? dc.SelectObject(m_font) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(color);
  rect.DeflateRect(kComboTextMargin, 0);
  // Any alignment other than 1 or 2 draws at the left.
  const UINT align = m_alignment == 1 ? DT_CENTER : m_alignment == 2 ? DT_RIGHT : DT_LEFT;
  dc.DrawText(text, &rect, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (old != nullptr) dc.SelectObject(old);
}

BOOL CKVCustomizeComboBox::Printing(CDC* dc, int visibleHeight) const {
  CRect rect;
  GetClientRect(&rect);
  if (dc == nullptr || rect.IsRectEmpty() || visibleHeight < 0) return FALSE;
  if (visibleHeight == 0 || visibleHeight >= rect.Height()) {
    DrawFace(*dc, rect);
    return TRUE;
  }
  dc->SaveDC();
  // The face is drawn at full size and merely clipped. Drawing it into a shorter rectangle would
  // move the text and arrow and put a bottom border at the cut.
  dc->IntersectClipRect(CRect(rect.left, rect.top, rect.right, rect.top + visibleHeight));
  DrawFace(*dc, rect);
  // Takes back the state saved just above, and the clip with it.
  dc->RestoreDC(-1);
  return TRUE;
}

void CKVCustomizeComboBox::DrawFace(CDC& dc, const CRect& rect) const {
  dc.FillSolidRect(rect, m_background);
  dc.Draw3dRect(rect, m_border, m_border);
  // The drop arrow: a small triangle pointing down, centred in the right end.
  const int half = std::max(1, std::min(kComboArrowWidth, rect.Height()) / 4);
  const int cx = rect.right - kComboArrowWidth / 2 - 1;
  const int cy = rect.top + rect.Height() / 2 - half / 2;
  for (int i = 0; i <= half; ++i) dc.FillSolidRect(cx - half + i, cy + i, 2 * (half - i) + 1, 1, m_text);
  const int selected = GetCurSel();
  // With nothing selected the face keeps its background, border and arrow.
  if (selected == CB_ERR) return;
  CRect text = rect;
  text.right -= kComboArrowWidth;
  DrawItemText(dc, GetLBText(selected), GetItemColor(selected), text);
}

void CKVCustomizeComboBox::DrawItem(CDC& dc, int index, const CRect& rect, BOOL selected) const {
  // Filled before the index check, so a row outside the items still gets its background. A
  // selected item swaps the two colours, and its own colour is not used.
  dc.FillSolidRect(rect, selected ? m_text : m_background);
  if (index < 0 || index >= GetCount()) return;
  DrawItemText(dc, GetLBText(index), selected ? m_background : GetItemColor(index), rect);
}
