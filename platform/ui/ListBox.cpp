/*
 * Puts a QListWidget inside the control's window and keeps the rows, the selection and the heights
 * beside it in m_impl, so the list answers its callers even when it has no widget. Calls from the
 * program change m_impl first and then the widget; the widget's signals go the other way, storing
 * the new selection or check state and then telling the parent through Notify. The keyNavigating
 * flag, set by the key filter, tells a row reached by the user's keys from one made current by
 * code. In an owner-drawn list a delegate takes over the painting and leads each row through
 * DrawItemAt to the virtual DrawItem.
 */
#include "platform/ui/ListBox.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/ListBoxInternal.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"

namespace {
// Item data is mirrored into the widget under a role above Qt::UserRole, clear of the roles Qt
// draws from. GetItemData reads the copy in rows, not this one.
constexpr int kDataRole = Qt::UserRole + 1;
// A row's height when the list has no face to lay it out.
constexpr int kListBoxDefaultItemHeight = 16;

// What the list's keys do besides the list's own handling: typed characters may go to the window as WM_CHAR,
// and a navigation key marks the row it moves to as the user's choice.
class ListBoxKeyFilter : public QObject {
 public:
  // Both flags are pointers into the list's Impl, so a later SetTypedCharsToWindow takes effect
  // without installing the filter again.
  ListBoxKeyFilter(CListBox* box, const bool* charsToWindow, bool* keyNavigating, QObject* parent)
      : QObject(parent), box_(box), charsToWindow_(charsToWindow), keyNavigating_(keyNavigating) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The navigation ends with the key: a current row that changes after the release is not taken
    // for the user's choice.
    if (event->type() == QEvent::KeyRelease) *keyNavigating_ = false;
    // An input method commits its text without a printable key press, so composed characters need
    // this second way to the window.
    if (event->type() == QEvent::InputMethod && *charsToWindow_) {
      const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
      // toUcs4 joins surrogate pairs, so a character outside the basic plane arrives as one
      // WM_CHAR instead of two halves. The 1 in lParam is the repeat count.
      for (char32_t cp : text.toUcs4()) ::SendMessage(box_->GetSafeHwnd(), WM_CHAR, static_cast<WPARAM>(cp), 1);
      // An event that only updates the composition has no committed text and goes on to the list.
      return !text.isEmpty();
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Arrows give no text and Enter gives a control character, so both count as navigation. Ctrl+A
    // is no typing either, because of its modifier.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (typed && *charsToWindow_) {
      for (char32_t cp : text.toUcs4()) ::SendMessage(box_->GetSafeHwnd(), WM_CHAR, static_cast<WPARAM>(cp), 1);
      // Taking the event keeps the list's own search by initial from moving the current row as
      // well.
      return true;
    }
    *keyNavigating_ = !typed;
    return QObject::eventFilter(watched, event);
  }

 private:
  CListBox* box_;
  const bool* charsToWindow_;
  bool* keyNavigating_;
};
// Paints the rows of an owner-drawn list through its owner, each as high as the owner made the rows.
class OwnerDrawRowPainter : public QStyledItemDelegate {
 public:
  // rowHeight: the height the owner gave a row; 0 for none.
  OwnerDrawRowPainter(CListBox* owner, std::function<int(int)> rowHeight, QObject* parent)
      : QStyledItemDelegate(parent), m_owner(owner), m_rowHeight(std::move(rowHeight)) {}
  // Translates Qt's state flags into the ODS_ bits an owner expects and hands the row to
  // DrawItemAt. The painter is saved and restored around it, so settings the owner changes do not
  // leak into the next row.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    UINT state = 0;
    if (option.state & QStyle::State_Selected) state |= ODS_SELECTED;
    if (!(option.state & QStyle::State_Enabled)) state |= ODS_DISABLED;
    if (option.state & QStyle::State_HasFocus) state |= ODS_FOCUS;
    QRect r = option.rect;
    // Only a check list's rows hold a check state.
    if (index.data(Qt::CheckStateRole).isValid()) r.setLeft(PaintCheckMark(painter, option, index) + 1);
    painter->save();
    PaintOwnerDrawn(*painter, [&](CDC& dc) {
      // CRect's right and bottom lie one past the last pixel while QRect::right() is the last
      // pixel itself, so they are computed from the size: left 0 and width 100 give right 100, not
      // 99.
      m_owner->DrawItemAt(dc, index.row(), CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()), state);
    });
    painter->restore();
  }
  // The width stays the one the base class finds; a height of 0 from m_rowHeight leaves the base
  // class's height too.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int height = m_rowHeight(index.row());
    if (height > 0) size.setHeight(height);
    return size;
  }

 private:
  // A check list's row: the list draws the check box where a click toggles it and the owner the rest of the row;
  // answers the box's right edge.
  int PaintCheckMark(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem check = option;
    // Fills in the check indicator feature from the model; without it the style would reserve no
    // room for the box.
    initStyleOption(&check, index);
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &check, view);
    check.rect = box;
    // Without the focus flag the style draws the bare box; the focus reaches the owner as
    // ODS_FOCUS.
    check.state &= ~QStyle::State_HasFocus;
    check.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    // The owner starts one pixel right of the box, so the strip before that is cleared here. With
    // the row at 0 and the box's right edge at 15, 16 pixels are filled and the owner begins at
    // 16.
    painter->fillRect(QRect(option.rect.left(), option.rect.top(), box.right() - option.rect.left() + 1,
                            option.rect.height()),
                      option.palette.base());
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, view);
    return box.right();
  }

  CListBox* m_owner;
  std::function<int(int)> m_rowHeight;
};

}  // namespace

CListBox::CListBox() : m_impl(std::make_unique<Impl>()) {}

// The window goes while m_impl still exists, since the key filter, the delegate and the connected
// signals all use it.
CListBox::~CListBox() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CListBox::CreateListBox(CWnd* parent, UINT id, const CRect& rect, DWORD listStyle) {
  // Both styles are stored before the widget is built, because the delegate and the height rules
  // below depend on them.
  m_impl->ownerDrawn = (listStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
  m_impl->variable = (listStyle & LBS_OWNERDRAWVARIABLE) != 0;
  if (!Create("ListBox", std::string(), WS_CHILD | WS_VISIBLE, rect, parent, id)) return FALSE;
  QWidget* widget = wndlayer::WidgetOf(this);
  // A list without a widget is still a success: its methods then work on rows alone.
  if (widget == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* list = new QListWidget(widget);
  layout->addWidget(list);
  // The keys given to the list box are the list's.
  widget->setFocusProxy(list);
  // The selection is stored before the parent is told, so GetCurSel gives the clicked row inside
  // the parent's handler.
  QObject::connect(list, &QListWidget::itemClicked, [this, list](QListWidgetItem* item) {
    m_impl->sel = list->row(item);
    Notify(LBN_SELCHANGE);
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, [this, list](QListWidgetItem* item) {
    m_impl->sel = list->row(item);
    Notify(LBN_DBLCLK);
  });
  // This signal comes for any change of an item, its data or size hint included, so the handler
  // compares the check state with the row and tells the parent only when that differs.
  QObject::connect(list, &QListWidget::itemChanged, [this, list](QListWidgetItem* item) {
    const int row = list->row(item);
    if (!m_impl->checkBoxes || row < 0 || row >= GetCount()) return;
    const int check = item->checkState() == Qt::Checked ? 1 : 0;
    if (m_impl->rows[static_cast<size_t>(row)].check == check) return;  // a change from code
    m_impl->rows[static_cast<size_t>(row)].check = check;
    Notify(CLBN_CHKCHANGE);
  });
  // A row the arrow keys move to is selected as a click selects it.
  QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
    if (!m_impl->keyNavigating || row == m_impl->sel) return;
    m_impl->sel = row;
    Notify(LBN_SELCHANGE);
  });
  list->installEventFilter(new ListBoxKeyFilter(this, &m_impl->charsToWindow, &m_impl->keyNavigating, list));
  if (m_impl->ownerDrawn) {
    // The owner draws the whole face, edge to edge, as an owner-drawn Windows list without a border.
    list->setFrameShape(QFrame::NoFrame);
    // With uniform sizes Qt measures one row and uses its size for the others, which would be
    // wrong where each row has its own height.
    list->setUniformItemSizes(!m_impl->variable);
    Impl* impl = m_impl.get();
    list->setItemDelegate(new OwnerDrawRowPainter(
        this,
        [impl](int row) {
          // The range check matters because DeleteString shortens rows before the widget drops its
          // item, so the widget can briefly ask for a row that is gone.
          if (!impl->variable) return impl->fixedHeight;
          return row >= 0 && row < static_cast<int>(impl->rows.size()) ? impl->rows[static_cast<size_t>(row)].height : 0;
        },
        list));
  }
  m_impl->list = list;
  m_impl->ShowBack();
  for (int i = 0; i < GetCount(); ++i) m_impl->ShowRow(i);
  return TRUE;
}

// Packs the control's id into the low word of wParam and the code into the high word: id 5 with
// LBN_DBLCLK gives 0x00020005. The message is sent, not posted, so the parent has dealt with it on
// return.
void CListBox::Notify(WORD code) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  const WPARAM wp = static_cast<WPARAM>(static_cast<DWORD>(GetDlgCtrlID() & 0xFFFF) | (static_cast<DWORD>(code) << 16));
  ::SendMessage(parent->GetSafeHwnd(), WM_COMMAND, wp, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

int CListBox::InsertString(int index, const std::string& text) {
  auto& rows = m_impl->rows;
  // An index out of range appends, which is how AddString works with -1. The row goes into rows
  // before the widget, as ShowRow reads it there.
  if (index < 0 || index > static_cast<int>(rows.size())) index = static_cast<int>(rows.size());
  rows.insert(rows.begin() + index, Impl::Row{text, 0, 0});
  if (m_impl->list) {
    m_impl->list->insertItem(index, Q(text));
    m_impl->ShowRow(index);
  }
  // The selection stays with its row: with row 2 selected, an insert at 2 makes it 3. LB_ERR is
  // below any index and stays.
  if (m_impl->sel >= index) ++m_impl->sel;
  // The owner is asked once the row is in place, so MeasureItem can read its text with GetText;
  // its item data is still 0 then. An answer of 0 falls back to the default height.
  if (m_impl->variable) {
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID());
    measure.itemID = static_cast<UINT>(index);
    measure.itemHeight = kListBoxDefaultItemHeight;
    MeasureItem(&measure);
    SetItemHeight(index, measure.itemHeight > 0 ? static_cast<int>(measure.itemHeight) : kListBoxDefaultItemHeight);
  }
  return index;
}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CListBox::AddString(const std::string& text) { return InsertString(-1, text); }

// Answers the number of rows left, or LB_ERR. Deleting the selected row leaves no selection, and a
// selection further down moves up by one.
int CListBox::DeleteString(int index) {
  auto& rows = m_impl->rows;
  if (index < 0 || index >= static_cast<int>(rows.size())) return LB_ERR;
  rows.erase(rows.begin() + index);
  // takeItem hands the item over to the caller, which must delete it.
  if (m_impl->list) delete m_impl->list->takeItem(index);
  if (m_impl->sel == index) m_impl->sel = LB_ERR;
  else if (m_impl->sel > index) --m_impl->sel;
  return static_cast<int>(rows.size());
}

void CListBox::ResetContent() {
  m_impl->rows.clear();
  m_impl->sel = LB_ERR;
  if (m_impl->list) m_impl->list->clear();
}

int CListBox::GetCount() const { return static_cast<int>(m_impl->rows.size()); }

int CListBox::GetCurSel() const { return m_impl->sel; }

int CListBox::SetCurSel(int index) {
  if (index < 0 || index >= GetCount()) {
    m_impl->sel = LB_ERR;
    m_impl->keyNavigating = false;
    if (m_impl->list) m_impl->list->setCurrentRow(-1);
    // Index -1 is the proper way to clear the selection and answers 0. Another index out of range
    // clears it too, but answers LB_ERR.
    return index == -1 ? 0 : LB_ERR;
  }
  m_impl->sel = index;
  if (m_impl->list) {
    // A selection from code tells nobody.
    const bool navigating = m_impl->keyNavigating;
    // setCurrentRow raises currentRowChanged at once, and with the flag off its handler returns
    // without telling the parent. The old value is put back because a parent may call this from
    // its LBN_SELCHANGE handler while a navigation key is still being handled.
    m_impl->keyNavigating = false;
    m_impl->list->setCurrentRow(index);
    m_impl->keyNavigating = navigating;
  }
  return index;
}

std::string CListBox::GetText(int index) const {
  if (index < 0 || index >= GetCount()) return std::string();
  return m_impl->rows[static_cast<size_t>(index)].text;
}

int CListBox::SetItemData(int index, UINT_PTR data) {
  if (index < 0 || index >= GetCount()) return LB_ERR;
  m_impl->rows[static_cast<size_t>(index)].data = data;
  if (m_impl->list) m_impl->list->item(index)->setData(kDataRole, QVariant::fromValue<qulonglong>(data));
  return 0;
}

UINT_PTR CListBox::GetItemData(int index) const {
  // The failure value has all bits set, so a row whose data is that same value looks like no row
  // at all.
  if (index < 0 || index >= GetCount()) return static_cast<UINT_PTR>(LB_ERR);
  return m_impl->rows[static_cast<size_t>(index)].data;
}

void CListBox::SetTypedCharsToWindow(BOOL take) { m_impl->charsToWindow = take != FALSE; }

int CListBox::GetItemHeight(int index) const {
  // Heights are looked up in order: the common height of a fixed list, the row's own, the one the
  // widget lays out, then the default.
  if (m_impl->ownerDrawn && !m_impl->variable && m_impl->fixedHeight > 0) return index >= 0 ? m_impl->fixedHeight : LB_ERR;
  if (index < 0 || index >= GetCount()) return LB_ERR;
  const int given = m_impl->rows[static_cast<size_t>(index)].height;
  if (given > 0) return given;
  if (!m_impl->list) return kListBoxDefaultItemHeight;
  const int laid = m_impl->list->sizeHintForRow(index);
  return laid > 0 ? laid : kListBoxDefaultItemHeight;
}

int CListBox::SetItemHeight(int index, int height) {
  // A fixed list has one height for all rows, so the row need not exist yet: index 0 with height
  // 20 succeeds on an empty list. The new layout makes the widget ask the delegate again.
  if (m_impl->ownerDrawn && !m_impl->variable) {
    if (index < 0 || height <= 0) return LB_ERR;
    m_impl->fixedHeight = height;
    if (m_impl->list) m_impl->list->doItemsLayout();
    return 0;
  }
  if (index < 0 || index >= GetCount() || height <= 0) return LB_ERR;
  m_impl->rows[static_cast<size_t>(index)].height = height;
  // A hint needs a width to count; the row keeps the width the list gives it.
  if (m_impl->list) m_impl->list->item(index)->setSizeHint(QSize(std::max(0, m_impl->list->sizeHintForColumn(0)), height));
  return 0;
}

BOOL CListBox::GetItemRect(int index, CRect* rect) const {
  if (rect == nullptr || index < 0 || index >= GetCount() || !m_impl->list) return FALSE;
  QListWidget* list = m_impl->list;
  // Heights given since the last layout count at once.
  list->doItemsLayout();
  const QRect row = list->visualItemRect(list->item(index));
  QWidget* widget = wndlayer::WidgetOf(const_cast<CListBox*>(this));
  // The row's rectangle is relative to the scrolled viewport, so it is mapped to the control's
  // window. A row scrolled out above gets a negative top.
  const QPoint topLeft = widget != nullptr ? list->viewport()->mapTo(widget, row.topLeft()) : row.topLeft();
  *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + row.width(), topLeft.y() + row.height());
  return TRUE;
}

BOOL CListBox::SelectAsUser(int index) {
  if (index < 0 || index >= GetCount()) return FALSE;
  SetCurSel(index);
  // SetCurSel is silent, so this is the one notification, sent even when the row was already
  // selected.
  Notify(LBN_SELCHANGE);
  return TRUE;
}

BOOL CListBox::DoubleClickAsUser(int index) {
  if (index < 0 || index >= GetCount()) return FALSE;
  SetCurSel(index);
  Notify(LBN_DBLCLK);
  return TRUE;
}

void CListBox::SetBackColor(COLORREF colour) {
  m_impl->hasBack = true;
  m_impl->back = colour;
  m_impl->ShowBack();
}

int CListBox::SetTopIndex(int index) {
  if (index < 0 || index >= GetCount()) return LB_ERR;
  if (m_impl->list) m_impl->list->scrollToItem(m_impl->list->item(index), QAbstractItemView::PositionAtTop);
  m_impl->top = index;
  return 0;
}

int CListBox::GetTopIndex() const {
  // Without a widget the remembered row is held to the rows there are: a top of 5 with three rows
  // gives 2, and an empty list gives 0.
  if (!m_impl->list || GetCount() == 0) return std::min(m_impl->top, std::max(GetCount() - 1, 0));
  const QModelIndex at = m_impl->list->indexAt(QPoint(0, 0));
  return at.isValid() ? at.row() : 0;
}

void CListBox::DrawItemAt(CDC& dc, int index, const CRect& rect, UINT state, UINT action) {
  if (index < -1 || index >= GetCount()) return;
  const DWORD_PTR data = index >= 0 ? GetItemData(index) : 0;
  // The drawing is passed as a lambda so that the virtual DrawItem, and with it a derived list's
  // override, does the work.
  DrawOwnerItem(ODT_LISTBOX, *this, static_cast<UINT>(index), state, data, dc, rect,
                [this](LPDRAWITEMSTRUCT draw) { DrawItem(draw); }, action);
}

// Describes both rows by index and item data and leaves the order to the virtual CompareItem;
// nothing is moved here.
int CListBox::CompareRows(int first, int second) {
  if (first < 0 || second < 0 || first >= GetCount() || second >= GetCount()) return 0;
  COMPAREITEMSTRUCT compare;
  compare.CtlID = static_cast<UINT>(GetDlgCtrlID());
  compare.hwndItem = GetSafeHwnd();
  compare.itemID1 = static_cast<UINT>(first);
  compare.itemData1 = GetItemData(first);
  compare.itemID2 = static_cast<UINT>(second);
  compare.itemData2 = GetItemData(second);
  return CompareItem(&compare);
}

int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

void CListBox::DrawItem(LPDRAWITEMSTRUCT draw) {
  if (draw == nullptr || draw->pDC == nullptr) return;
  CDC& dc = *draw->pDC;
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  dc.FillSolidRect(draw->rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  CRect text = draw->rcItem;
  // The id of the empty list's focus row turns back into -1 here, for which GetText gives an empty
  // text, so only the background shows.
  dc.DrawText(GetText(static_cast<int>(draw->itemID)), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
