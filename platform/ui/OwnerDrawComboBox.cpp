/*
 * Puts owner drawing on top of a Qt combo box. BuildControl attaches three helpers to the widget:
 * one paints the closed control through DrawFace, one paints and sizes the list's items, and one
 * turns opening clicks and keys into DropDownAsUser. Both painting paths meet in DrawItemAt, which
 * builds the record through DrawOwnerItem and ends in the virtual DrawItem. The field height and
 * the item height are kept apart: the first sizes the control, the second the rows.
 */
#include "platform/ui/OwnerDrawComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WndInternal.h"

namespace {

// QRect's right() is the last pixel inside, CRect's right is one past it, so the ends come from
// width and height: left 10 and width 5 give right 15, not 14.
CRect RectOf(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

// Hands the user's opening of the list (a left click on the closed control, F4, Alt+Down or Alt+Up) to the
// owner, which may keep the list closed.
class OwnerDrawDropFilter : public QObject {
 public:
  OwnerDrawDropFilter(COwnerDrawComboBox* owner, QObject* parent) : QObject(parent), m_owner(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Opens(event)) return QObject::eventFilter(watched, event);
    m_owner->DropDownAsUser();
    // The event ends here even when the owner keeps the list closed; passed on, it would let
    // QComboBox open its own popup.
    return true;
  }

 private:
  static bool Opens(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers().testFlag(Qt::AltModifier);
    return key->key() == Qt::Key_F4 || (alt && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up));
  }
  COwnerDrawComboBox* m_owner;
};

// Paints the closed control through its owner instead of the style.
class OwnerDrawFacePainter : public QObject {
 public:
  OwnerDrawFacePainter(COwnerDrawComboBox* owner, QObject* parent) : QObject(parent), m_owner(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo == nullptr || event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
    QPainter painter(combo);
    PaintOwnerDrawn(painter, [&](CDC& dc) { m_owner->DrawFace(dc, RectOf(combo->rect())); });
    // Keeps the combo's own paint handler from drawing the style's look over the owner's.
    return true;
  }

 private:
  COwnerDrawComboBox* m_owner;
};

// Paints the items of the open list through the owner, each as high as the owner says.
class OwnerDrawItemPainter : public QStyledItemDelegate {
 public:
  OwnerDrawItemPainter(COwnerDrawComboBox* owner, QObject* parent) : QStyledItemDelegate(parent), m_owner(owner) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    UINT state = 0;
    if (option.state & QStyle::State_Selected) state |= ODS_SELECTED;
    if (!(option.state & QStyle::State_Enabled)) state |= ODS_DISABLED;
    painter->save();
    PaintOwnerDrawn(*painter, [&](CDC& dc) { m_owner->DrawItemAt(dc, index.row(), RectOf(option.rect), state); });
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Index 0 stands for all items, as they share one height. A height of 0 leaves the delegate's
    // own size.
    if (const int height = m_owner->GetItemHeight(0); height > 0) size.setHeight(height);
    return size;
  }

 private:
  COwnerDrawComboBox* m_owner;
};

}  // namespace

COwnerDrawComboBox::COwnerDrawComboBox() = default;

COwnerDrawComboBox::~COwnerDrawComboBox() = default;

BOOL COwnerDrawComboBox::Create(const CRect& rect, CWnd* parent, UINT id) { return CreateDropList(rect, parent, id); }

void COwnerDrawComboBox::BuildControl(const DlgItemTemplate& item) {
  // The base call comes first because the helpers below need the combo widget it builds.
  CComboBox::BuildControl(item);
  QComboBox* combo = GetComboWidget();
  if (combo == nullptr) return;
  // The owner decides the height: the style's own minimum would keep the control from taking it.
  combo->setMinimumSize(1, 1);
  // Each helper has the combo as its parent and is deleted with it; setItemDelegate alone would
  // not take ownership. The two event filters react to different event types, so their order does
  // not matter.
  combo->installEventFilter(new OwnerDrawFacePainter(this, combo));
  combo->setItemDelegate(new OwnerDrawItemPainter(this, combo));
  combo->installEventFilter(new OwnerDrawDropFilter(this, combo));
  // Windows asks for the selection field's height and for the items' once, proposing the font's height.
  const int proposed = QFontMetrics(combo->font()).height();
  // Each round starts from a fresh record holding the proposed height, so an override that changes
  // the field's height does not affect the proposal for the items.
  for (const UINT itemId : {static_cast<UINT>(-1), 0u}) {
    MEASUREITEMSTRUCT measure;
    measure.CtlID = static_cast<UINT>(item.id);
    measure.itemID = itemId;
    measure.itemHeight = static_cast<UINT>(proposed);
    MeasureItem(&measure);
    (itemId == 0 ? m_itemHeight : m_fieldHeight) = static_cast<int>(measure.itemHeight);
  }
}

void COwnerDrawComboBox::DropDownAsUser() {
  if (!IsWindowEnabled()) return;
  if (OnDropDown()) ShowDropDown(TRUE);
}

int COwnerDrawComboBox::SetItemHeight(int index, UINT height) {
  if (index < -1 || height == 0) return CB_ERR;
  if (index >= 0) {
    m_itemHeight = static_cast<int>(height);
    // The view has already laid out its rows from the old sizeHint; without a new layout they
    // would keep the old height.
    if (QComboBox* combo = GetComboWidget()) combo->view()->doItemsLayout();
    return 0;
  }
  m_fieldHeight = static_cast<int>(height);
  if (QWidget* frame = wndlayer::WidgetOf(this)) {
    const QRect g = frame->geometry();
    // Position and width stay; a field height of 18 makes the control 24 high.
    MoveWindow(g.x(), g.y(), g.width(), m_fieldHeight + kFieldEdge);
  }
  return 0;
}

int COwnerDrawComboBox::GetItemHeight(int index) const {
  if (index < -1) return CB_ERR;
  return index < 0 ? m_fieldHeight : m_itemHeight;
}

void COwnerDrawComboBox::DrawFace(CDC& dc, const CRect& rect) {
  const bool enabled = IsWindowEnabled() != FALSE;
  dc.FillSolidRect(rect, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  // A sunken edge, then the drop button with its arrow at the right end.
  dc.Draw3dRect(rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  CRect inside = rect;
  inside.DeflateRect(1, 1);
  dc.Draw3dRect(inside, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
  inside.DeflateRect(1, 1);
  // The max keeps the button's left end inside the edge when the control is narrower than the
  // button.
  CRect button(std::max(inside.left, inside.right - kDropButtonWidth), inside.top, inside.right, inside.bottom);
  dc.FillSolidRect(button, GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(button, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  // A quarter of the button's shorter side: a 16 x 20 button gives 4, and the loop below draws
  // five rows 9, 7, 5, 3 and 1 pixels wide, a triangle pointing down.
  const int half = std::max(1, std::min(button.Width(), button.Height()) / 4);
  const int cx = button.left + button.Width() / 2;
  const int cy = button.top + (button.Height() - half) / 2;
  const COLORREF arrow = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  for (int i = 0; i <= half; ++i) dc.FillSolidRect(cx - half + i, cy + i, 2 * (half - i) + 1, 1, arrow);
  // Two edge lines and one free pixel make three on each side, the six of kFieldEdge: in a control
  // 24 high the field covers rows 3 to 20, which is 18 rows.
  CRect field(inside.left + 1, inside.top + 1, button.left - 1, inside.bottom - 1);
  if (field.IsRectEmpty()) return;
  QComboBox* combo = GetComboWidget();
  UINT state = ODS_COMBOBOXEDIT;
  if (!enabled) state |= ODS_DISABLED;
  if (combo != nullptr && combo->hasFocus()) state |= ODS_SELECTED | ODS_FOCUS;
  const int selected = GetCurSel();
  DrawItemAt(dc, selected, field, state);
}

void COwnerDrawComboBox::DrawItemAt(CDC& dc, int index, const CRect& rect, UINT state) {
  // An index outside the list becomes item -1 with data 0, so GetItemData is asked only for items
  // that exist.
  const bool item = index >= 0 && index < GetCount();
  DrawOwnerItem(ODT_COMBOBOX, *this, item ? static_cast<UINT>(index) : static_cast<UINT>(-1), state,
                item ? GetItemData(index) : 0, dc, rect, [this](LPDRAWITEMSTRUCT draw) { DrawItem(draw); });
}

void COwnerDrawComboBox::DrawItem(LPDRAWITEMSTRUCT draw) {
  if (draw == nullptr || draw->pDC == nullptr) return;
  CDC& dc = *draw->pDC;
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  // Filled before the check for no item, so that an empty selection field is still painted.
  dc.FillSolidRect(draw->rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (draw->itemID == static_cast<UINT>(-1)) return;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  CRect text = draw->rcItem;
  dc.DrawText(GetLBText(static_cast<int>(draw->itemID)), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void COwnerDrawComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void COwnerDrawComboBox::FitFieldToText() {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int height = dc.GetTextExtent("1").cy;
  // Index -1 also resizes the closed control, so this may move its lower edge.
  if (height > 0) SetItemHeight(-1, static_cast<UINT>(height));
}

// Selected wins over disabled, for the background and the returned colour alike, so the two always
// match. The record's pDC must be set.
COLORREF COwnerDrawComboBox::FillItemBack(const DRAWITEMSTRUCT& draw) {
  const bool selected = (draw.itemState & ODS_SELECTED) != 0;
  const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
  draw.pDC->FillSolidRect(draw.rcItem,
                          GetSysColor(selected ? COLOR_HIGHLIGHT : disabled ? COLOR_BTNFACE : COLOR_WINDOW));
  return GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
}
