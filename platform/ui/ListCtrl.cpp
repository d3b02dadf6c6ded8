/*
 * Shows a report list through a QTableWidget while the rows, columns and states are held in Impl,
 * which is what callers read and change; the Show methods copy them to the table and do nothing
 * without one. Mouse and keys are caught before the table acts on them and turned into the AsUser
 * actions, which change states through ChangeState, so the parent can refuse a change and is told
 * of those made. Windows placed over cells are tied to a row's uid rather than its index and are
 * moved again by PlaceWindows after scrolling, resizing and sorting. Header clicks take a detour:
 * the list sends itself WM_NOTIFY, and what is left unhandled becomes LVN_COLUMNCLICK in
 * DefWindowProc.
 */
#include "platform/ui/ListCtrl.h"
#include "platform/ui/HeaderTheme.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractItemDelegate>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QIcon>
#include <QPixmap>
#include <QImage>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/DCInternal.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"

namespace {

// Room around a text when a column is fitted to it, in pixels.
constexpr int kTextPadding = 12;
// Room above and below a row's text, in pixels.
constexpr int kRowPadding = 4;
// The check state lives in the state image bits of a row's state: image 1 is unchecked, image 2
// checked. Zero means the row was never given a box, which SetExtendedStyle looks for.
constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);

Qt::Alignment AlignmentOf(int format) {
  // Only the two lowest bits of a column format hold the alignment, so other format flags do not
  // disturb the choice.
  switch (format & 0x3) {
    case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

// The list's own record of its content and settings, with the methods that copy it to the table.
// Change the record first and then call the matching Show method, since these read from here.
struct CListCtrl::Impl {
  struct Row {
    // May be shorter than the list of columns; a missing text reads as empty.
    std::vector<std::string> texts;
    DWORD_PTR data = 0;
    // LVIS_ bits for selection and focus, together with the state image that holds the check.
    UINT state = 0;
    int uid = 0;  // follows the row through inserts, deletes and sorts
    int image = -1;
  };
  struct Column {
    std::string heading;
    int format = LVCFMT_LEFT;
    // Kept while the column is hidden or the list view is on, so the column comes back at its old
    // width.
    int width = 0;
    bool shown = true;
    bool frozen = false;
  };
  // A window laid over a cell. The list does not own it, and the handle is kept beside the pointer
  // so IsWindow can be asked before the pointer is used.
  struct Placed {
    int uid = 0;
    int subItem = 0;
    CWnd* wnd = nullptr;
    HWND hwnd = nullptr;
    bool hiddenByList = false;  // hidden here while its cell is out of sight, shown again with it
  };

  std::vector<Row> rows;
  std::vector<Column> columns;
  std::vector<Placed> placed;
  DWORD style = 0;
  DWORD exStyle = 0;
  DWORD view = LV_VIEW_DETAILS;
  // -1 means that no header item carries an arrow.
  int sortColumn = -1;
  bool sortAscending = true;
  // Counts up and is not reset when rows are deleted, so a new row does not take over the windows
  // of an old one.
  int nextUid = 1;
  int pendingEnsure = -1;  // a row to bring into view once the rows have their real size
  int editing = -1;        // the row whose label is being edited
  // A QPointer turns null when Qt destroys the table, so the methods test it before use.
  QPointer<QTableWidget> table;
  std::unique_ptr<CHeaderTheme> theme;
  int minColumnWidth = 0;  // 0: the header style's own
  // The event filter that turns the user's mouse and keys into the list's actions.
  std::unique_ptr<QObject> input;
  const CListCtrl* owner = nullptr;  // asked for the cells' colours
  // Borrowed from the caller of SetImageList, so the pictures must live as long as the list shows
  // them.
  const CImageList* smallImages = nullptr;

  bool ValidItem(int item) const { return item >= 0 && item < static_cast<int>(rows.size()); }
  bool ValidColumn(int column) const { return column >= 0 && column < static_cast<int>(columns.size()); }
  // Searches from the top; -1 means the row is no longer there.
  int IndexOfUid(int uid) const {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].uid == uid) return static_cast<int>(i);
    return -1;
  }

  // ---- the face --------------------------------------------------------------------------------------------

  // Picture `image` of the small image list, its mask colour left out; none without one.
  QIcon IconOf(int image) const {
    if (smallImages == nullptr || image < 0 || image >= smallImages->GetImageCount()) return QIcon();
    const CBitmap* strip = smallImages->GetStrip();
    if (strip == nullptr || strip->Impl() == nullptr) return QIcon();
    const CSize size = smallImages->GetImageSize();
    // The pictures stand side by side in one strip, so picture 2 of width 16 starts at x 32. The
    // copy becomes ARGB32 because masked pixels need an alpha channel.
    QImage picture = strip->Impl()->image.copy(image * size.cx, 0, size.cx, size.cy).convertToFormat(QImage::Format_ARGB32);
    const COLORREF mask = smallImages->GetMaskColor();
    const QRgb masked = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if ((picture.pixel(x, y) & 0xFFFFFF) == (masked & 0xFFFFFF)) picture.setPixel(x, y, 0);
    return QIcon(QPixmap::fromImage(picture));
  }

  void ShowHeader() {
    if (!table) return;
    QHeaderView* header = table->horizontalHeader();
    // Setting the indicator raises sortIndicatorChanged, whose handler calls this method again, so
    // the header's signals are held back.
    const QSignalBlocker block(header);
    header->setSortIndicatorShown(sortColumn >= 0);
    // Qt draws its descending indicator as the upward arrow that Windows shows for an ascending sort.
    if (sortColumn >= 0) header->setSortIndicator(sortColumn, sortAscending ? Qt::DescendingOrder : Qt::AscendingOrder);
  }

  void ShowColumns() {
    if (!table) return;
    // Widths set here come from the record; without the block they would return through
    // sectionResized and be announced as changes.
    const QSignalBlocker block(table->horizontalHeader());
    table->setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
      auto* head = new QTableWidgetItem(Q(columns[c].heading));
      head->setTextAlignment(AlignmentOf(columns[c].format));
      table->setHorizontalHeaderItem(c, head);
      // The list view hides every column but the first without touching the shown flags, so the
      // details view can bring them back.
      table->setColumnHidden(c, !columns[c].shown || (view == LV_VIEW_LIST && c > 0));
      if (columns[c].shown) table->setColumnWidth(c, columns[c].width);
      ShowFrozen(c);
    }
    ShowHeader();
    ShowView();
  }

  // The list view shows the first column's texts alone, without a header, across the whole list; the columns
  // keep their widths for the details view.
  void ShowView() {
    if (!table) return;
    const bool list = view == LV_VIEW_LIST;
    table->horizontalHeader()->setVisible(!list && (style & LVS_NOCOLUMNHEADER) == 0);
    // The first column is stretched to the viewport only on the table. With a width of 80 and a
    // viewport of 300 it shows 300, and the blocked signal leaves 80 in the record.
    if (list && !columns.empty()) {
      const QSignalBlocker block(table->horizontalHeader());
      table->setColumnWidth(0, std::max(columns[0].width, table->viewport()->width()));
    }
  }

  void ShowFrozen(int column) {
    // Fixed stops the user from dragging the column's edge; SetColumnWidth still works on a frozen
    // column.
    if (table && ValidColumn(column))
      table->horizontalHeader()->setSectionResizeMode(
          column, columns[column].frozen ? QHeaderView::Fixed : QHeaderView::Interactive);
  }

  // Copies one cell's text, alignment and colours to the table, and for the first column also the
  // picture and the check box.
  void ShowCell(int item, int column) {
    if (!table || !ValidItem(item) || !ValidColumn(column)) return;
    const Row& row = rows[item];
    QTableWidgetItem* cell = table->item(item, column);
    // Cells are made on first use. They get no editable or checkable flag, so the table cannot
    // change text or check by itself: EditLabel and ClickCheckBoxAsUser do that.
    if (cell == nullptr) {
      cell = new QTableWidgetItem;
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table->setItem(item, column, cell);
    }
    cell->setText(column < static_cast<int>(row.texts.size()) ? Q(row.texts[column]) : QString());
    cell->setTextAlignment(AlignmentOf(columns[column].format));
    COLORREF text = 0, back = 0;
    // The colours are asked of the list at each refresh, so a change in what GetItemColors answers
    // shows after RedrawItems.
    if (owner != nullptr && owner->GetItemColors(item, column, &text, &back)) {
      cell->setForeground(QColor(GetRValue(text), GetGValue(text), GetBValue(text)));
      cell->setBackground(QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
    } else {
      // An empty value removes a colour set earlier, and the cell goes back to the table's own.
      cell->setData(Qt::ForegroundRole, QVariant());
      cell->setData(Qt::BackgroundRole, QVariant());
    }
    if (column == 0) cell->setIcon(IconOf(row.image));
    // Qt draws a check box wherever the cell holds a check state, so without the style the value
    // is cleared to make the box go.
    if (column == 0 && (exStyle & LVS_EX_CHECKBOXES))
      cell->setCheckState((row.state & LVIS_STATEIMAGEMASK) == kChecked ? Qt::Checked : Qt::Unchecked);
    else if (column == 0)
      cell->setData(Qt::CheckStateRole, QVariant());
  }

  void ShowState(int item) {
    if (!table || !ValidItem(item)) return;
    const Row& row = rows[item];
    // The check box lies in the first cell, so a changed state has to refresh that cell too.
    if (!columns.empty()) ShowCell(item, 0);
    QItemSelectionModel* selection = table->selectionModel();
    const QModelIndex index = table->model()->index(item, 0);
    if (!index.isValid()) return;
    // The table's selection mode is NoSelection, which stops the user's selecting but not a change
    // through the selection model. The whole row is marked, though the index names its first cell.
    selection->select(index, ((row.state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
    // NoUpdate moves the current cell, where the focus shows, and leaves the selection as it is.
    if (row.state & LVIS_FOCUSED) selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  }

  void ShowRow(int item) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) ShowCell(item, c);
    ShowState(item);
  }

  void ShowAllRows() {
    if (!table) return;
    // After a sort the same index may hold another row, so the old marks go first and ShowRow sets
    // them again from each row's state.
    table->clearSelection();
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) ShowRow(r);
    PlaceWindows();
  }

  // Keeps each placed window over its cell; windows that are gone are forgotten.
  void PlaceWindows() {
    // Must come first: the loop below uses the window pointers, and those of destroyed windows are
    // no longer valid.
    placed.erase(std::remove_if(placed.begin(), placed.end(), [](const Placed& p) { return !IsWindow(p.hwnd); }),
                 placed.end());
    if (!table) return;
    for (Placed& p : placed) {
      const int item = IndexOfUid(p.uid);
      QWidget* widget = wndlayer::WidgetOf(p.wnd);
      if (item < 0 || widget == nullptr) continue;
      const QRect cell = table->visualRect(table->model()->index(item, p.subItem));
      // A hidden column or an empty rectangle means there is no cell to cover.
      if (!ValidColumn(p.subItem) || !columns[p.subItem].shown || cell.isEmpty()) {
        // Only a window that was showing is hidden and marked here, so one its owner had hidden
        // stays hidden when the cell comes back into sight.
        if (!widget->isHidden()) {
          widget->hide();
          p.hiddenByList = true;
        }
        continue;
      }
      // The rectangle is in the viewport's coordinates, which fit because SetItemWindow made the
      // viewport the window's parent.
      p.wnd->MoveWindow(cell.left(), cell.top(), cell.width(), cell.height());
      if (p.hiddenByList) {
        widget->show();
        p.hiddenByList = false;
      }
    }
  }

  // Forgets the windows of a row (hidden; their owner keeps them).
  void ReleaseWindows(int uid) {
    for (auto it = placed.begin(); it != placed.end();) {
      if (it->uid != uid) {
        ++it;
        continue;
      }
      if (QWidget* widget = IsWindow(it->hwnd) ? wndlayer::WidgetOf(it->wnd) : nullptr) widget->hide();
      // erase gives the next entry, so the loop steps forward only when nothing was removed.
      it = placed.erase(it);
    }
  }

  // The width that shows the column's widest text. A widest text of 50 in the first column with
  // check boxes 13 wide gives 50 + 13 + 6 + 12 = 81; a heading of 70 asks for 70 + 24 = 94, so 94
  // wins when the heading counts. Without a table the stored width is the answer.
  int FittedWidth(int column, bool withHeading) const {
    if (!table) return columns[column].width;
    const QFontMetrics metrics(table->font());
    int width = 0;
    for (const Row& row : rows) {
      if (column < static_cast<int>(row.texts.size()))
        width = std::max(width, metrics.horizontalAdvance(Q(row.texts[column])));
    }
    if (column == 0 && (exStyle & LVS_EX_CHECKBOXES))
      width += table->style()->pixelMetric(QStyle::PM_IndicatorWidth) + kTextPadding / 2;
    width += kTextPadding;
    if (withHeading) {
      const QFontMetrics headerMetrics(table->horizontalHeader()->font());
      width = std::max(width, headerMetrics.horizontalAdvance(Q(columns[column].heading)) + 2 * kTextPadding);
    }
    return width;
  }

  // Asks the style where it puts the check box in the row's first cell, so the clickable area
  // follows the drawn one. The result is in viewport coordinates.
  QRect CheckBoxRect(int item) const {
    if (!table) return QRect();
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualRect(table->model()->index(item, 0));
    // The style reserves room for the box only when the option says there is one.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    return table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
  }

  // A point of the table's viewport in the list's client coordinates.
  QPoint ToClient(CWnd* list, const QPoint& viewportPoint) const {
    QWidget* frame = wndlayer::WidgetOf(list);
    if (!table || frame == nullptr) return viewportPoint;
    // The header pushes the viewport down: below a header 20 pixels high, viewport point (0, 0) is
    // client point (0, 20).
    return table->viewport()->mapTo(frame, viewportPoint);
  }
};

// The user's mouse and keys on the list's face: the view changes nothing by itself; every press goes through the
// list's own actions, so the parent can refuse state changes and hears every click.
struct ListCtrlView : QObject {
  // The table and the viewport are kept only to be compared with the object an event is for; the
  // work goes through the list's Impl.
  ListCtrlView(CListCtrl* list, QObject* table, QObject* viewport) : list_(list), table_(table), viewport_(viewport) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the events below reach the table: the view may be half gone while others (its destruction's) pass.
    const QEvent::Type type = event->type();
    if (watched == viewport_) {
      switch (type) {
        case QEvent::MouseButtonPress: return Press(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonDblClick: return DoublePress(static_cast<QMouseEvent*>(event));
        // The press has already done the work, and the table must not see a release without its
        // press.
        case QEvent::MouseButtonRelease: return true;
        case QEvent::Show:
        case QEvent::Resize: {
          // The rows' area has its real size only once shown: scroll again then.
          CListCtrl::Impl& d = *list_->m_impl;
          // The waiting row is cleared before the call, because EnsureVisible may set it anew.
          if (d.pendingEnsure >= 0 && d.table && d.table->viewport()->isVisible())
            list_->EnsureVisible(std::exchange(d.pendingEnsure, -1), FALSE);
          d.PlaceWindows();
          // The table needs these events for its own layout, so they pass on.
          return false;
        }
        default: return false;
      }
    }
    if (watched == table_ && type == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Tab and Shift+Tab are left to Qt, so the focus can move out of the list.
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
      const UINT vk = wndlayer::VirtualKey(key->key());
      // A key without a virtual code does nothing in the list, but is still kept from the table,
      // which would otherwise act on it.
      if (vk != 0) list_->KeyAsUser(vk);
      return true;
    }
    return false;
  }

 private:
  bool Press(QMouseEvent* mouse) {
    CListCtrl::Impl& d = *list_->m_impl;
    const QPoint at = mouse->position().toPoint();
    const QModelIndex index = d.table->indexAt(at);
    // A press below the last row or right of the last column has no cell and counts as item -1,
    // which clears the selection on a click.
    const int item = index.isValid() ? index.row() : -1;
    const int subItem = index.isValid() ? index.column() : 0;
    if (mouse->button() == Qt::LeftButton) {
      // As on Windows the press is the list's own message first; its default processing clicks.
      const QPoint client = d.ToClient(list_, at);
      // Sent as a message so that a derived list can handle WM_LBUTTONDOWN itself. OnLButtonDown
      // then finds the cell again from the point.
      list_->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x(), client.y()));
    } else if (mouse->button() == Qt::RightButton) {
      list_->RightClickAsUser(item, subItem);
    }
    // The press is taken whatever the button, so the table changes neither its current cell nor
    // its selection.
    return true;
  }

  bool DoublePress(QMouseEvent* mouse) {
    const QModelIndex index = list_->m_impl->table->indexAt(mouse->position().toPoint());
    if (mouse->button() == Qt::LeftButton)
      list_->DoubleClickAsUser(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : 0);
    return true;
  }

  CListCtrl* list_;
  QObject* table_;
  QObject* viewport_;
};

// Paints an owner-drawn list's cells through the list's DrawItem: each cell asks for its whole row, clipped to
// the cell, so a repaint of any part of a row shows what DrawItem draws there.
class ListCtrlRowPainter : public QStyledItemDelegate {
 public:
  ListCtrlRowPainter(CListCtrl* list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    CListCtrl::Impl& d = *list_->m_impl;
    QWidget* frame = wndlayer::WidgetOf(list_);
    // The row is checked against the record too, because the table can ask for a paint while the
    // two differ in length.
    if (!d.table || frame == nullptr || !d.ValidItem(index.row())) return;
    // DrawItem draws in the list's client coordinates; the painter stands on the rows' viewport.
    const QPoint origin = d.table->viewport()->mapTo(frame, QPoint(0, 0));
    painter->save();
    // The clip is set before the shift, while the cell's rectangle still fits the painter's
    // coordinates. Intersecting keeps the clip the view had set.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    // Moves client coordinates back onto the viewport: with a header of 20 pixels, a row at client
    // y 20 is painted at viewport y 0.
    painter->translate(-origin);
    PaintOwnerDrawn(*painter, [&](CDC& dc) { list_->DrawRowAt(dc, index.row()); });
    painter->restore();
  }

 private:
  CListCtrl* list_;
};

// The list's header: with a theme the theme draws it all, at the height it asks for.
class ListHeaderView : public QHeaderView {
 public:
  ListHeaderView(CListCtrl* list, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), list_(list) {}

  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    // The theme gets the style's own height and answers the one it wants; the width is untouched.
    if (const CHeaderTheme* theme = list_->m_impl->theme.get()) size.setHeight(theme->GetHeight(size.height()));
    return size;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    CHeaderTheme* theme = list_->m_impl->theme.get();
    if (theme == nullptr) {
      QHeaderView::paintEvent(event);
      return;
    }
    QPainter painter(viewport());
    painter.setFont(font());
    // Indexed by logical column, the order of the record, even when the user sees another order. A
    // hidden column keeps its default rectangle.
    std::vector<CRect> items(static_cast<size_t>(count()));
    for (int logical = 0; logical < count(); ++logical)
      if (!isSectionHidden(logical)) items[static_cast<size_t>(logical)] = SectionRect(logical);
    const CListCtrl::Impl& d = *list_->m_impl;
    const std::string caption = list_->GetWindowText();
    PaintOwnerDrawn(painter, [&](CDC& dc) {
      theme->OnDrawBackground(&dc, CRect(0, 0, viewport()->width(), viewport()->height()));
      // In the order the items stand, so an item may draw over those left of it.
      for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        // logicalIndex gives -1 for a place without a section.
        if (logical < 0 || isSectionHidden(logical)) continue;
        HeaderThemeItem item;
        item.index = logical;
        item.items = &items;
        item.rect = items[static_cast<size_t>(logical)];
        item.caption = caption;
        // The header's count comes from the table, so the record is asked before a heading is read
        // from it.
        if (d.ValidColumn(logical)) {
          item.text = d.columns[static_cast<size_t>(logical)].heading;
          const int format = d.columns[static_cast<size_t>(logical)].format & 0x3;
          item.align = format == LVCFMT_RIGHT ? DT_RIGHT : format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
        }
        theme->OnDrawItemBackground(&dc, item);
        theme->OnDrawItemText(&dc, item);
      }
    });
    // Painted last, so that the theme's background and text do not cover it.
    if (isSortIndicatorShown() && !isSectionHidden(sortIndicatorSection())) PaintSortArrow(&painter);
  }

 private:
  CRect SectionRect(int logical) const {
    const int x = sectionViewportPosition(logical);
    return CRect(x, 0, x + sectionSize(logical), viewport()->height());
  }

  // The sort mark at the right end of its item, as the header's style draws it.
  void PaintSortArrow(QPainter* painter) const {
    const CRect item = SectionRect(sortIndicatorSection());
    // At most half the header's height and never above 9 pixels. With a height of 24 and a right
    // edge of 100 the arrow is 9 wide, starting at x 87 and y 7.
    const int size = std::min(item.Height() / 2, kSortArrowSize);
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = QRect(item.right - size - kSortArrowMargin, item.top + (item.Height() - size) / 2, size, size);
    // Qt's ascending order is drawn as the downward mark. ShowHeader passes the order reversed, so
    // an ascending sort ends up with the upward one.
    option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                      : QStyleOptionHeader::SortUp;
    style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, painter, this);
  }

  static constexpr int kSortArrowSize = 9;
  static constexpr int kSortArrowMargin = 4;
  CListCtrl* list_;
};

// The record needs the list itself to ask for the cells' colours.
CListCtrl::CListCtrl() : m_impl(std::make_unique<Impl>()) { m_impl->owner = this; }

CListCtrl::~CListCtrl() {
  // Done while m_impl is alive, because the table, its header and the event filter reach into it.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CListCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("SysListView32", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id)) return FALSE;
  m_impl->style = style;
  m_impl->view = (style & LVS_TYPEMASK) == LVS_LIST ? LV_VIEW_LIST : LV_VIEW_DETAILS;
  QWidget* frame = wndlayer::WidgetOf(this);
  // Without a widget the list still counts as created and works on its record alone.
  if (frame == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* table = new QTableWidget(frame);
  // The header is exchanged before anything is set or connected on it, since the table deletes the
  // one it had.
  table->setHorizontalHeader(new ListHeaderView(this, table));
  layout->addWidget(table);
  table->verticalHeader()->hide();
  // Lets an owner-drawn list ask for rows lower than the style's minimum.
  table->verticalHeader()->setMinimumSectionSize(1);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + kRowPadding);
  // The table must not select by itself: ShowState marks the rows after the parent has had its
  // say.
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setShowGrid(false);
  table->setWordWrap(false);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  QHeaderView* header = table->horizontalHeader();
  header->setStretchLastSection(false);
  header->setHighlightSections(false);
  header->setSectionsClickable((style & LVS_NOSORTHEADER) == 0);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  frame->setFocusProxy(table);
  m_impl->table = table;
  m_impl->input = std::make_unique<ListCtrlView>(this, table, table->viewport());
  // The viewport gets the mouse and the table gets the keys, so the same filter is put on both.
  table->viewport()->installEventFilter(m_impl->input.get());
  table->installEventFilter(m_impl->input.get());
  QObject::connect(header, &QHeaderView::sectionClicked, [this](int column) { HeaderClicked(column, 0); });
  QObject::connect(table->itemDelegate(), &QAbstractItemDelegate::closeEditor,
                   [this](QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
                     // FinishLabelEdit clears editing before it closes the editor, so a close it
                     // causes itself stops here and the parent is not asked twice.
                     if (m_impl->editing < 0) return;
                     auto* line = qobject_cast<QLineEdit*>(editor);
                     const std::string text = line != nullptr ? line->text().toUtf8().toStdString() : std::string();
                     // A null text stands for a cancelled edit, whether the editor gave up its
                     // text or was no line edit at all.
                     FinishLabelEdit(hint == QAbstractItemDelegate::RevertModelCache || line == nullptr ? nullptr : &text);
                   });
  // The header turns its arrow by itself on a click; the arrow shows what the program set, nothing else.
  QObject::connect(header, &QHeaderView::sortIndicatorChanged, [this] { m_impl->ShowHeader(); });
  QObject::connect(header, &QHeaderView::sectionResized, [this](int column, int, int width) {
    // Hiding a section reports width 0, which is not stored, so the column returns at its former
    // width.
    if (m_impl->ValidColumn(column) && m_impl->columns[column].shown && width > 0)
      m_impl->columns[column].width = width;
    m_impl->PlaceWindows();
    ColumnWidthChanged(column, width);
  });
  QObject::connect(header, &QHeaderView::sectionMoved, [this] { m_impl->PlaceWindows(); });
  QObject::connect(table->verticalScrollBar(), &QScrollBar::valueChanged, [this] { m_impl->PlaceWindows(); });
  QObject::connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, [this] { m_impl->PlaceWindows(); });
  if (style & LVS_OWNERDRAWFIXED) {
    // The delegate is set before the rows are measured and shown, so they are painted by DrawItem
    // from the start.
    table->setItemDelegate(new ListCtrlRowPainter(this, table));
    MeasureRows();
  }
  m_impl->ShowColumns();
  m_impl->ShowAllRows();
  return TRUE;
}

// Offers the font's height plus padding, which the virtual MeasureItem may replace. One height
// serves all rows, and an answer of 0 leaves the present one.
void CListCtrl::MeasureRows() {
  QTableWidget* table = m_impl->table;
  if (!table) return;
  MEASUREITEMSTRUCT measure;
  measure.CtlType = ODT_LISTVIEW;
  measure.CtlID = static_cast<UINT>(GetDlgCtrlID());
  measure.itemHeight = static_cast<UINT>(table->fontMetrics().height() + kRowPadding);
  MeasureItem(&measure);
  if (measure.itemHeight > 0) table->verticalHeader()->setDefaultSectionSize(static_cast<int>(measure.itemHeight));
  m_impl->PlaceWindows();
}

// Builds the DRAWITEMSTRUCT from the row's record, not from the table, and calls the virtual
// DrawItem with the bounds of the whole row.
void CListCtrl::DrawRowAt(CDC& dc, int item) {
  if (!m_impl->ValidItem(item)) return;
  const Impl::Row& row = m_impl->rows[static_cast<size_t>(item)];
  DRAWITEMSTRUCT draw;
  draw.CtlType = ODT_LISTVIEW;
  draw.CtlID = static_cast<UINT>(GetDlgCtrlID());
  draw.itemID = static_cast<UINT>(item);
  if (row.state & LVIS_SELECTED) draw.itemState |= ODS_SELECTED;
  if (row.state & LVIS_FOCUSED) draw.itemState |= ODS_FOCUS;
  if (!IsWindowEnabled()) draw.itemState |= ODS_DISABLED;
  draw.hwndItem = GetSafeHwnd();
  draw.pDC = &dc;
  draw.itemData = row.data;
  GetItemRect(item, &draw.rcItem, LVIR_BOUNDS);
  DrawItem(&draw);
}

void CListCtrl::OnLButtonDown(UINT /*flags*/, CPoint point) {
  QTableWidget* table = m_impl->table;
  QWidget* frame = wndlayer::WidgetOf(this);
  // Without a table there is nothing to hit, as a point is found through the table's layout.
  if (!table || frame == nullptr) return;
  int subItem = 0;
  // Stays -1 off the rows, and ClickAsUser takes that as a click on the empty area.
  const int item = SubItemHitTest(point, &subItem);
  // The check box lies inside the first cell: only it needs the point on the rows' own area.
  if (item >= 0 && subItem == 0 && (m_impl->exStyle & LVS_EX_CHECKBOXES) &&
      m_impl->CheckBoxRect(item).contains(table->viewport()->mapFrom(frame, QPoint(point.x, point.y))))
    ClickCheckBoxAsUser(item);
  else
    ClickAsUser(item, subItem);
}

DWORD CListCtrl::GetExtendedStyle() const { return m_impl->exStyle; }

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
  const DWORD previous = m_impl->exStyle;
  m_impl->exStyle = exStyle;
  // Rows that never had a box start unchecked. Turning the style off does not clear the bits, so
  // checks made earlier are back when it is turned on again.
  if ((exStyle & LVS_EX_CHECKBOXES) && !(previous & LVS_EX_CHECKBOXES)) {
    for (auto& row : m_impl->rows)
      if ((row.state & LVIS_STATEIMAGEMASK) == 0) row.state |= kUnchecked;
  }
  if (m_impl->table) {
    m_impl->table->setShowGrid((exStyle & LVS_EX_GRIDLINES) != 0);
    m_impl->ShowAllRows();
  }
  return previous;
}

// ---- columns -------------------------------------------------------------------------------------------------

int CListCtrl::InsertColumn(int column, const std::string& heading, int format, int width, int) {
  auto& columns = m_impl->columns;
  if (column < 0) return -1;
  // An index past the end appends, a negative one is refused.
  column = std::min(column, static_cast<int>(columns.size()));
  // A negative width asks for a fitted one; 0 holds the place until the column is in the list and
  // can be measured.
  columns.insert(columns.begin() + column, Impl::Column{heading, format, std::max(width, 0), true});
  // Texts from this column on move one to the right. A row with fewer texts needs nothing, as its
  // missing texts already read as empty.
  for (auto& row : m_impl->rows)
    if (static_cast<int>(row.texts.size()) >= column) row.texts.insert(row.texts.begin() + column, std::string());
  // Placed windows stay with their column, which now has a higher number.
  for (auto& p : m_impl->placed)
    if (p.subItem >= column) ++p.subItem;
  if (width < 0) columns[column].width = m_impl->FittedWidth(column, true);
  m_impl->ShowColumns();
  m_impl->ShowAllRows();
  return column;
}

BOOL CListCtrl::DeleteColumn(int column) {
  auto& columns = m_impl->columns;
  if (!m_impl->ValidColumn(column)) return FALSE;
  columns.erase(columns.begin() + column);
  for (auto& row : m_impl->rows)
    if (column < static_cast<int>(row.texts.size())) row.texts.erase(row.texts.begin() + column);
  // The arrow goes with its column: deleting column 1 moves an arrow on 3 to 2, and deleting the
  // arrow's own column removes it.
  if (m_impl->sortColumn == column) m_impl->sortColumn = -1;
  else if (m_impl->sortColumn > column) --m_impl->sortColumn;
  m_impl->ShowColumns();
  m_impl->ShowAllRows();
  return TRUE;
}

int CListCtrl::GetColumnCount() const { return static_cast<int>(m_impl->columns.size()); }

std::string CListCtrl::GetColumnHeading(int column) const {
  return m_impl->ValidColumn(column) ? m_impl->columns[column].heading : std::string();
}

int CListCtrl::GetColumnFormat(int column) const {
  return m_impl->ValidColumn(column) ? m_impl->columns[column].format : LVCFMT_LEFT;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  if (!m_impl->ValidColumn(column)) return FALSE;
  // The two automatic widths are negative constants, so they must be turned into pixels before the
  // test for a negative width.
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
    width = m_impl->FittedWidth(column, width == LVSCW_AUTOSIZE_USEHEADER);
  if (width < 0) return FALSE;
  // The list's minimum wins over the width asked for, fitted widths included.
  width = std::max(width, m_impl->minColumnWidth);
  m_impl->columns[column].width = width;
  // The table reports this through sectionResized, so a width set by code reaches
  // ColumnWidthChanged as a dragged one does. A hidden column only has its width stored.
  if (m_impl->table && m_impl->columns[column].shown) m_impl->table->setColumnWidth(column, width);
  m_impl->PlaceWindows();
  return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
  // A hidden column answers 0, though its width is still kept for ShowColumn.
  if (!m_impl->ValidColumn(column) || !m_impl->columns[column].shown) return 0;
  return m_impl->columns[column].width;
}

BOOL CListCtrl::ShowColumn(int column, BOOL show) {
  if (!m_impl->ValidColumn(column)) return FALSE;
  m_impl->columns[column].shown = show != FALSE;
  if (m_impl->table) {
    m_impl->table->setColumnHidden(column, show == FALSE);
    // The section takes its width from the record again, which may have changed while it was
    // hidden.
    if (show) m_impl->table->setColumnWidth(column, m_impl->columns[column].width);
  }
  m_impl->PlaceWindows();
  return TRUE;
}

BOOL CListCtrl::IsColumnShown(int column) const {
  return m_impl->ValidColumn(column) && m_impl->columns[column].shown ? TRUE : FALSE;
}

BOOL CListCtrl::FreezeColumn(int column, BOOL freeze) {
  if (!m_impl->ValidColumn(column)) return FALSE;
  m_impl->columns[column].frozen = freeze != FALSE;
  m_impl->ShowFrozen(column);
  return TRUE;
}

BOOL CListCtrl::IsColumnFrozen(int column) const {
  return m_impl->ValidColumn(column) && m_impl->columns[column].frozen ? TRUE : FALSE;
}

// Shows the arrow only; the rows are put in order by SortItems or SortItemsEx. A column that is
// none takes the arrow away.
void CListCtrl::SetSortArrow(int column, BOOL ascending) {
  m_impl->sortColumn = m_impl->ValidColumn(column) ? column : -1;
  m_impl->sortAscending = ascending != FALSE;
  m_impl->ShowHeader();
}

int CListCtrl::GetSortArrowColumn() const { return m_impl->sortColumn; }
BOOL CListCtrl::IsSortArrowAscending() const { return m_impl->sortAscending ? TRUE : FALSE; }

// ---- rows ----------------------------------------------------------------------------------------------------

int CListCtrl::InsertItem(int item, const std::string& text) {
  auto& rows = m_impl->rows;
  if (item < 0) return -1;
  item = std::min(item, static_cast<int>(rows.size()));
  Impl::Row row;
  // There is at least one text even when the list has no columns yet, so the item text always has
  // its place at index 0.
  row.texts.assign(std::max<size_t>(m_impl->columns.size(), 1), std::string());
  row.texts[0] = text;
  row.uid = m_impl->nextUid++;
  if (m_impl->exStyle & LVS_EX_CHECKBOXES) row.state = kUnchecked;
  // The record comes first, as ShowRow reads the new row from it.
  rows.insert(rows.begin() + item, std::move(row));
  if (m_impl->table) {
    m_impl->table->insertRow(item);
    m_impl->ShowRow(item);
    m_impl->PlaceWindows();
  }
  // Sent once the row is complete, so the parent can work with it in the handler; its item data is
  // still 0.
  NotifyParent(LVN_INSERTITEM, item, 0);
  return item;
}

int CListCtrl::InsertItem(int item, const std::string& text, int image) {
  const int inserted = InsertItem(item, text);
  if (inserted < 0) return inserted;
  // The picture is set after LVN_INSERTITEM went out, so GetItemImage still answers -1 in that
  // handler.
  m_impl->rows[static_cast<size_t>(inserted)].image = image;
  m_impl->ShowCell(inserted, 0);
  return inserted;
}

// Answers the list used before, and only the small pictures are supported. The list is neither
// copied nor owned.
const CImageList* CListCtrl::SetImageList(const CImageList* images, int which) {
  if (which != LVSIL_SMALL) return nullptr;
  const CImageList* before = m_impl->smallImages;
  m_impl->smallImages = images;
  if (QTableWidget* table = m_impl->table) {
    const CSize size = images == nullptr ? CSize() : images->GetImageSize();
    table->setIconSize(QSize(size.cx, size.cy));
    const int textRow = table->fontMetrics().height() + kRowPadding;
    // Rows must fit the taller of text and picture: a text row of 20 and pictures 32 high give 36.
    table->verticalHeader()->setDefaultSectionSize(std::max(textRow, size.cy + kRowPadding));
    for (int r = 0; r < GetItemCount(); ++r) {
      table->setRowHeight(r, table->verticalHeader()->defaultSectionSize());
      m_impl->ShowCell(r, 0);
    }
  }
  return before;
}

const CImageList* CListCtrl::GetImageList(int which) const { return which == LVSIL_SMALL ? m_impl->smallImages : nullptr; }

int CListCtrl::GetItemImage(int item) const {
  return m_impl->ValidItem(item) ? m_impl->rows[static_cast<size_t>(item)].image : -1;
}

int CListCtrl::GetItemCount() const { return static_cast<int>(m_impl->rows.size()); }

BOOL CListCtrl::DeleteItem(int item) {
  if (!m_impl->ValidItem(item)) return FALSE;
  // Told while the row is still there, so the parent can read its item data, for instance to free
  // what it points to.
  NotifyParent(LVN_DELETEITEM, item, 0);
  // The parent's handler may itself have removed rows, so the index is tested again.
  if (!m_impl->ValidItem(item)) return FALSE;
  // The windows are let go before the row is erased, because its uid is needed to find them.
  m_impl->ReleaseWindows(m_impl->rows[item].uid);
  m_impl->rows.erase(m_impl->rows.begin() + item);
  if (m_impl->table) m_impl->table->removeRow(item);
  m_impl->PlaceWindows();
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  // The parent hears once for the whole list, with item -1; no LVN_DELETEITEM follows for the
  // single rows.
  NotifyParent(LVN_DELETEALLITEMS, -1, 0);
  for (const auto& row : m_impl->rows) m_impl->ReleaseWindows(row.uid);
  m_impl->rows.clear();
  // The row waiting to be scrolled to is gone, and its index must not be used for a later one.
  m_impl->pendingEnsure = -1;
  if (m_impl->table) m_impl->table->setRowCount(0);
  return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const std::string& text) {
  // Column 0 is accepted even when the list has no columns, matching the text InsertItem keeps
  // there.
  if (!m_impl->ValidItem(item) || subItem < 0 || (subItem > 0 && !m_impl->ValidColumn(subItem))) return FALSE;
  auto& texts = m_impl->rows[item].texts;
  // Columns added later leave older rows short, so the row grows on the first text written to it.
  if (static_cast<int>(texts.size()) <= subItem) texts.resize(subItem + 1);
  texts[subItem] = text;
  m_impl->ShowCell(item, subItem);
  return TRUE;
}

std::string CListCtrl::GetItemText(int item, int subItem) const {
  if (!m_impl->ValidItem(item) || subItem < 0) return std::string();
  const auto& texts = m_impl->rows[item].texts;
  return subItem < static_cast<int>(texts.size()) ? texts[subItem] : std::string();
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  if (!m_impl->ValidItem(item)) return FALSE;
  m_impl->rows[item].data = data;
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const { return m_impl->ValidItem(item) ? m_impl->rows[item].data : 0; }

// ---- states --------------------------------------------------------------------------------------------------

bool CListCtrl::ChangeState(int item, UINT state, UINT mask) {
  // The one way a row's state changes after its insert, with the parent asked before and told
  // after. It answers true when the row has the wanted state, also if it had it already, and false
  // when the parent refused.
  if (!m_impl->ValidItem(item)) return false;
  const UINT old = m_impl->rows[item].state;
  // Only bits in the mask change: clearing LVIS_SELECTED on a selected and checked row leaves its
  // check alone.
  const UINT wanted = (old & ~mask) | (state & mask);
  if (wanted == old) return true;
  // Any answer but 0 refuses the change, and the row stays as it was.
  if (NotifyParent(LVN_ITEMCHANGING, item, 0, wanted, old, LVIF_STATE) != 0) return false;
  if (!m_impl->ValidItem(item)) return false;  // the parent changed the rows meanwhile
  // Stored and shown before LVN_ITEMCHANGED, so the handler reads the new state.
  m_impl->rows[item].state = wanted;
  m_impl->ShowState(item);
  NotifyParent(LVN_ITEMCHANGED, item, 0, wanted, old, LVIF_STATE);
  return true;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (item == -1) {
    bool all = true;
    // ChangeState stands left of the &&, so the remaining rows are still tried after one was
    // refused.
    for (int i = 0; i < GetItemCount(); ++i) all = ChangeState(i, state, mask) && all;
    return all ? TRUE : FALSE;
  }
  if (!m_impl->ValidItem(item)) return FALSE;
  // One focused row, and one selected row in a single-selection list: the others lose it first.
  UINT others = 0;
  // Only bits being switched on count; clearing the focus or the selection of one row leaves the
  // others alone.
  if (mask & state & LVIS_FOCUSED) others |= LVIS_FOCUSED;
  if ((mask & state & LVIS_SELECTED) && (m_impl->style & LVS_SINGLESEL)) others |= LVIS_SELECTED;
  if (others != 0) {
    for (int i = 0; i < GetItemCount(); ++i)
      if (i != item && (m_impl->rows[i].state & others)) ChangeState(i, 0, others);
  }
  return ChangeState(item, state, mask) ? TRUE : FALSE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  return m_impl->ValidItem(item) ? m_impl->rows[item].state & mask : 0;
}

BOOL CListCtrl::GetCheck(int item) const {
  // A row without a state image counts as unchecked too.
  return (GetItemState(item, LVIS_STATEIMAGEMASK) == kChecked) ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int item, BOOL check) {
  // Goes through SetItemState, so the parent can refuse a check set by code as well.
  return SetItemState(item, check ? kChecked : kUnchecked, LVIS_STATEIMAGEMASK);
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
  // Rows must have all the states asked for. With none asked, the first row after start matches.
  const UINT wanted = ((flags & LVNI_SELECTED) ? LVIS_SELECTED : 0) | ((flags & LVNI_FOCUSED) ? LVIS_FOCUSED : 0);
  // The search begins after start, so -1 covers the whole list and passing the last answer
  // continues from there.
  for (int i = std::max(start + 1, 0); i < GetItemCount(); ++i)
    if ((m_impl->rows[i].state & wanted) == wanted) return i;
  return -1;
}

UINT CListCtrl::GetSelectedCount() const {
  return static_cast<UINT>(std::count_if(m_impl->rows.begin(), m_impl->rows.end(),
                                         [](const Impl::Row& row) { return (row.state & LVIS_SELECTED) != 0; }));
}

// ---- the view ------------------------------------------------------------------------------------------------

BOOL CListCtrl::EnsureVisible(int item, BOOL partialOK) {
  if (!m_impl->ValidItem(item)) return FALSE;
  QTableWidget* table = m_impl->table;
  if (!table) return TRUE;
  // Before the list is shown its viewport lacks its final size, so the row is remembered and the
  // event filter scrolls again later.
  if (!table->viewport()->isVisible()) m_impl->pendingEnsure = item;
  const QModelIndex index = table->model()->index(item, 0);
  const QRect rect = table->visualRect(index);
  // Only the height matters, so a strip one pixel wide is tested and columns out of sight to the
  // right do not count.
  const bool whole = table->viewport()->rect().contains(QRect(0, rect.top(), 1, rect.height()));
  // In a viewport 100 high, a row from 90 to 109 is partly visible: enough with partialOK,
  // otherwise the list scrolls.
  const bool part = rect.bottom() >= 0 && rect.top() < table->viewport()->height();
  if (!(whole || (partialOK && part))) table->scrollTo(index, QAbstractItemView::EnsureVisible);
  m_impl->PlaceWindows();
  return TRUE;
}

int CListCtrl::GetTopIndex() const {
  if (!m_impl->table || m_impl->rows.empty()) return 0;
  // rowAt answers -1 when no row lies at the top edge, which becomes 0 below.
  const int row = m_impl->table->rowAt(0);
  return row < 0 ? 0 : row;
}

int CListCtrl::GetCountPerPage() const {
  if (!m_impl->table) return 0;
  const int height = m_impl->table->verticalHeader()->defaultSectionSize();
  // Rows that fit completely: a viewport of 105 with rows of 20 gives 5.
  return height > 0 ? m_impl->table->viewport()->height() / height : 0;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const {
  QTableWidget* table = m_impl->table;
  if (!table || !m_impl->ValidItem(item) || !m_impl->ValidColumn(subItem)) return FALSE;
  QRect cell = table->visualRect(table->model()->index(item, subItem));
  // For the first column LVIR_BOUNDS means the whole row, through the last column. Other areas get
  // the plain cell.
  if (subItem == 0 && area == LVIR_BOUNDS) {
    const int last = static_cast<int>(m_impl->columns.size()) - 1;
    cell = cell.united(table->visualRect(table->model()->index(item, last)));
    // The row begins where the scrolled content begins: scrolled right by 30, its left edge is at
    // -30.
    cell.setLeft(-table->horizontalScrollBar()->value());
  }
  const QPoint topLeft = m_impl->ToClient(const_cast<CListCtrl*>(this), cell.topLeft());
  rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + cell.width(), topLeft.y() + cell.height());
  return TRUE;
}

BOOL CListCtrl::GetItemRect(int item, CRect* rect, UINT code) const {
  if (rect == nullptr) return FALSE;
  return GetSubItemRect(item, 0, static_cast<int>(code), *rect);
}

int CListCtrl::SubItemHitTest(CPoint point, int* subItem) const {
  QTableWidget* table = m_impl->table;
  QWidget* frame = wndlayer::WidgetOf(const_cast<CListCtrl*>(this));
  if (!table || frame == nullptr) return -1;
  const QPoint at = table->viewport()->mapFrom(frame, QPoint(point.x, point.y));
  // A point on the header or a scroll bar is no row. When the answer is -1, subItem is left
  // untouched.
  if (!table->viewport()->rect().contains(at)) return -1;
  const QModelIndex index = table->indexAt(at);
  if (!index.isValid()) return -1;
  if (subItem != nullptr) *subItem = index.column();
  return index.row();
}

BOOL CListCtrl::SetItemWindow(int item, int subItem, CWnd* window) {
  if (!m_impl->ValidItem(item) || !m_impl->ValidColumn(subItem)) return FALSE;
  // The window must exist already and be a child of this list.
  if (window != nullptr && (window->GetSafeHwnd() == nullptr || window->GetParent() != this)) return FALSE;
  const int uid = m_impl->rows[item].uid;
  auto& placed = m_impl->placed;
  for (auto it = placed.begin(); it != placed.end();) {
    // Two kinds of entry go: the one on this cell and any earlier place of the same window, so a
    // window stands over one cell at most.
    const bool sameCell = it->uid == uid && it->subItem == subItem;
    if (!sameCell && it->wnd != window) {
      ++it;
      continue;
    }
    // A window pushed out of the cell is hidden; one that merely moves to a new cell is not.
    if (sameCell && it->wnd != window && IsWindow(it->hwnd)) {
      if (QWidget* widget = wndlayer::WidgetOf(it->wnd)) widget->hide();
    }
    it = placed.erase(it);
  }
  // A null window only empties the cell.
  if (window == nullptr) return TRUE;
  placed.push_back({uid, subItem, window, window->GetSafeHwnd()});
  QWidget* widget = wndlayer::WidgetOf(window);
  if (widget != nullptr && m_impl->table && widget->parentWidget() != m_impl->table->viewport()) {
    // Inside the rows' viewport the window is clipped below the header, as the cell is.
    const bool shown = !widget->isHidden();
    widget->setParent(m_impl->table->viewport());
    if (shown) widget->show();
  }
  m_impl->PlaceWindows();
  return TRUE;
}

CWnd* CListCtrl::GetItemWindow(int item, int subItem) const {
  if (!m_impl->ValidItem(item)) return nullptr;
  for (const auto& p : m_impl->placed)
    if (p.uid == m_impl->rows[item].uid && p.subItem == subItem && IsWindow(p.hwnd)) return p.wnd;
  return nullptr;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR sortData) {
  if (compare == nullptr) return FALSE;
  auto& rows = m_impl->rows;
  // The comparison gets the two rows' item data, not their indexes. Rows that compare equal keep
  // their order.
  std::stable_sort(rows.begin(), rows.end(), [&](const Impl::Row& a, const Impl::Row& b) {
    return compare(static_cast<LPARAM>(a.data), static_cast<LPARAM>(b.data), static_cast<LPARAM>(sortData)) < 0;
  });
  // Cells are written anew from the sorted rows, and placed windows follow, since each uid moved
  // with its row.
  m_impl->ShowAllRows();
  return TRUE;
}

BOOL CListCtrl::RedrawItems(int first, int last) {
  if (!m_impl->ValidItem(first) || last < first) return FALSE;
  // A last row past the end is held to the final one, so a large number redraws to the end.
  last = std::min(last, GetItemCount() - 1);
  for (int item = first; item <= last; ++item)
    for (int c = 0; c < GetColumnCount(); ++c) m_impl->ShowCell(item, c);
  // An owner-drawn row may look different with the same texts: it is painted again.
  if ((m_impl->style & LVS_OWNERDRAWFIXED) && m_impl->table) m_impl->table->viewport()->update();
  return TRUE;
}

BOOL CListCtrl::SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR sortData) {
  if (compare == nullptr) return FALSE;
  // The comparison reads the rows by their indexes before the sort, so the rows move only at the end.
  std::vector<int> order(m_impl->rows.size());
  // Sorts a list of row numbers first, so the callback can read texts by index while the rows
  // stand still.
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(a, b, static_cast<LPARAM>(sortData)) < 0; });
  std::vector<Impl::Row> sorted;
  sorted.reserve(order.size());
  // order holds old indexes in their new order: 2, 0, 1 puts the old row 2 first.
  for (int index : order) sorted.push_back(std::move(m_impl->rows[index]));
  m_impl->rows = std::move(sorted);
  m_impl->ShowAllRows();
  return TRUE;
}

// ---- the user ------------------------------------------------------------------------------------------------

LRESULT CListCtrl::NotifyParent(UINT code, int item, int subItem, UINT newState, UINT oldState, UINT changed,
                                CPoint point) {
  // Builds the notification and answers what the parent returns, which ChangeState takes as leave
  // or refusal. The structure lives on the stack, so it is valid only during the call.
  NMITEMACTIVATE nm;
  nm.iItem = item;
  nm.iSubItem = subItem;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  nm.uChanged = changed;
  nm.ptAction = point;
  // Carries the row's item data so the parent need not ask for it; 0 when the item is none.
  nm.lParam = m_impl->ValidItem(item) ? static_cast<LPARAM>(m_impl->rows[item].data) : 0;
  return SendNotifyToParent(this, code, &nm.hdr);
}

// Clears the other rows before marking this one, each through ChangeState, so the parent hears of
// every change. Item -1 just clears. The count is read again on each turn, because a handler may
// change the rows.
void CListCtrl::SelectOnly(int item) {
  for (int i = 0; i < GetItemCount(); ++i)
    if (i != item && (m_impl->rows[i].state & (LVIS_SELECTED | LVIS_FOCUSED)))
      ChangeState(i, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (item >= 0) ChangeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

namespace {
CPoint CenterOf(const CListCtrl& list, int item, int subItem) {
  CRect rect;
  // Without a table there is no rectangle, and the click is reported at the default point.
  if (!const_cast<CListCtrl&>(list).GetSubItemRect(item, subItem, LVIR_LABEL, rect)) return CPoint();
  return rect.CenterPoint();
}
}  // namespace

BOOL CListCtrl::ClickAsUser(int item, int subItem) {
  if (item < -1 || item >= GetItemCount() || !IsWindowEnabled()) return FALSE;
  // The selection changes before NM_CLICK is sent, so the handler finds the clicked row selected
  // unless the parent refused it.
  SelectOnly(item);
  NotifyParent(NM_CLICK, item, item >= 0 ? subItem : -1, 0, 0, 0, item >= 0 ? CenterOf(*this, item, subItem) : CPoint());
  return TRUE;
}

BOOL CListCtrl::ClickCheckBoxAsUser(int item) {
  if (!m_impl->ValidItem(item) || !(m_impl->exStyle & LVS_EX_CHECKBOXES) || !IsWindowEnabled()) return FALSE;
  // Only the check turns over; selection and focus stay. NM_CLICK follows even when the parent
  // refused the change.
  ChangeState(item, GetCheck(item) ? kUnchecked : kChecked, LVIS_STATEIMAGEMASK);
  NotifyParent(NM_CLICK, item, 0, 0, 0, 0, CenterOf(*this, item, 0));
  return TRUE;
}

BOOL CListCtrl::DoubleClickAsUser(int item, int subItem) {
  if (item < -1 || item >= GetItemCount() || !IsWindowEnabled()) return FALSE;
  // A row already selected keeps the whole selection, so a double click does not break up several
  // selected rows.
  if (item >= 0 && !(m_impl->rows[item].state & LVIS_SELECTED)) SelectOnly(item);
  NotifyParent(NM_DBLCLK, item, item >= 0 ? subItem : -1, 0, 0, 0, item >= 0 ? CenterOf(*this, item, subItem) : CPoint());
  return TRUE;
}

BOOL CListCtrl::RightClickAsUser(int item, int subItem) {
  if (item < -1 || item >= GetItemCount() || !IsWindowEnabled()) return FALSE;
  // The right button keeps a multiple selection when the row is part of it, so a menu can act on
  // all of them; on another row it selects that one alone.
  if (item >= 0 && !(m_impl->rows[item].state & LVIS_SELECTED)) SelectOnly(item);
  NotifyParent(NM_RCLICK, item, item >= 0 ? subItem : -1, 0, 0, 0, item >= 0 ? CenterOf(*this, item, subItem) : CPoint());
  return TRUE;
}

BOOL CListCtrl::KeyAsUser(UINT virtualKey) {
  if (!IsWindowEnabled()) return FALSE;
  NMLVKEYDOWN key;
  key.wVKey = static_cast<WORD>(virtualKey);
  // The parent hears the key first and may insert or delete rows, so the count and the focused row
  // are read only after it.
  SendNotifyToParent(this, LVN_KEYDOWN, &key.hdr);
  const int count = GetItemCount();
  if (count == 0) return TRUE;
  const int focused = GetNextItem(-1, LVNI_FOCUSED);
  // One row less than fits, so a page step keeps one row in sight: 10 visible rows give a step of
  // 9. The step is at least 1.
  const int page = std::max(GetCountPerPage() - 1, 1);
  int target = -1;
  switch (virtualKey) {
    // Without a focused row the arrows and page keys start at the first row; with one they stop at
    // the ends.
    case VK_DOWN: target = focused < 0 ? 0 : std::min(focused + 1, count - 1); break;
    case VK_UP: target = focused < 0 ? 0 : std::max(focused - 1, 0); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_NEXT: target = focused < 0 ? 0 : std::min(focused + page, count - 1); break;
    case VK_PRIOR: target = focused < 0 ? 0 : std::max(focused - page, 0); break;
    case VK_SPACE:
      // Space turns the focused row's check and moves nothing.
      if (focused >= 0 && (m_impl->exStyle & LVS_EX_CHECKBOXES))
        ChangeState(focused, GetCheck(focused) ? kUnchecked : kChecked, LVIS_STATEIMAGEMASK);
      return TRUE;
    // Other keys end here: the parent has been told and the selection stays.
    default: return TRUE;
  }
  SelectOnly(target);
  EnsureVisible(target, FALSE);
  return TRUE;
}

BOOL CListCtrl::ClickHeaderAsUser(int column) {
  // A header without sort buttons takes no clicks, here as on the table.
  if (!m_impl->ValidColumn(column) || (m_impl->style & LVS_NOSORTHEADER) || !IsWindowEnabled()) return FALSE;
  HeaderClicked(column, 0);
  return TRUE;
}

void CListCtrl::HeaderClicked(int column, int button) {
  // The header tells the list (a derived list may handle it in OnNotify); what the list leaves unhandled
  // becomes a column click for its parent (DefWindowProc).
  NMHEADER nm;
  // The sender is the list's own handle, by which DefWindowProc knows this as its header's
  // message.
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = 0;
  nm.hdr.code = HDN_ITEMCLICKW;
  nm.iItem = column;
  nm.iButton = button;
  SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
}

void CListCtrl::ColumnWidthChanged(int column, int width) {
  // The section signal can come while there is no window to send to, or for a column the record
  // does not hold.
  if (GetSafeHwnd() == nullptr || !m_impl->ValidColumn(column)) return;
  HDITEM item;
  item.mask = HDI_WIDTH;
  item.cxy = width;
  NMHEADER nm;
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = 0;
  nm.hdr.code = HDN_ITEMCHANGEDW;
  nm.iItem = column;
  // Points to a local, so a handler must take what it needs during the call.
  nm.pitem = &item;
  SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
}

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && lParam != 0) {
    auto* nm = reinterpret_cast<NMHEADER*>(lParam);
    // Both the wide and the narrow code are accepted. A notification from another window, such as
    // one placed in a cell, goes on to the base class.
    if (nm->hdr.hwndFrom == m_hWnd && (nm->hdr.code == HDN_ITEMCLICKW || nm->hdr.code == HDN_ITEMCLICKA)) {
      // The column travels as the sub item, with -1 as the item, and 0 tells the sender it was
      // handled.
      NotifyParent(LVN_COLUMNCLICK, -1, nm->iItem);
      return 0;
    }
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

namespace {

// Enter ends a label edit with the text typed, Escape cancels it, before the editor or the dialog sees the key.
class LabelEditKeys : public QObject {
 public:
  LabelEditKeys(QObject* parent, std::function<void(bool cancelled)> end) : QObject(parent), end_(std::move(end)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt first asks with ShortcutOverride whether the key is wanted; accepting it there makes it
    // arrive as a key press instead of firing a shortcut.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
      return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return QObject::eventFilter(watched, event);
    event->accept();
    // Both events are taken, but the edit ends on the key press alone, so it ends once.
    if (event->type() == QEvent::KeyPress) end_(key == Qt::Key_Escape);
    return true;
  }

 private:
  std::function<void(bool cancelled)> end_;
};

}  // namespace

BOOL CListCtrl::EditLabel(int item) {
  // One label is edited at a time; a second request fails until the first has ended.
  if (!m_impl->ValidItem(item) || m_impl->editing >= 0) return FALSE;
  NMLVDISPINFO info;
  info.item.iItem = item;
  // Any answer but 0 forbids the edit.
  if (SendNotifyToParent(this, LVN_BEGINLABELEDIT, &info.hdr) != 0) return FALSE;
  // Set even without a table, so EndLabelEditAsUser can finish the edit there as well.
  m_impl->editing = item;
  if (QTableWidget* table = m_impl->table) {
    if (QTableWidgetItem* cell = table->item(item, 0)) {
      // The cell is editable only for the time of the edit; FinishLabelEdit takes the flag back.
      cell->setFlags(cell->flags() | Qt::ItemIsEditable);
      table->openPersistentEditor(cell);
      if (auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(item, 0)))) {
        editor->installEventFilter(new LabelEditKeys(editor, [this, editor](bool cancelled) {
          // The text is copied before FinishLabelEdit closes the editor it comes from.
          const std::string text = editor->text().toUtf8().toStdString();
          FinishLabelEdit(cancelled ? nullptr : &text);
        }));
        editor->setFocus();
      }
    }
  }
  return TRUE;
}

int CListCtrl::GetEditLabelItem() const { return m_impl->editing; }

BOOL CListCtrl::EndLabelEditAsUser(const std::string* text) { return FinishLabelEdit(text); }

BOOL CListCtrl::FinishLabelEdit(const std::string* text) {
  const int item = m_impl->editing;
  // Either no edit is running or its row is gone, and then the parent is not told.
  if (!m_impl->ValidItem(item)) {
    m_impl->editing = -1;
    return FALSE;
  }
  // Cleared before the editor is closed, so a closeEditor signal raised by that finds no edit to
  // finish.
  m_impl->editing = -1;
  if (QTableWidget* table = m_impl->table) {
    if (QTableWidgetItem* cell = table->item(item, 0)) {
      table->closePersistentEditor(cell);
      cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    }
  }
  NMLVDISPINFO info;
  info.item.iItem = item;
  info.item.pszText = text != nullptr ? text->c_str() : nullptr;
  // Read before the parent is told, so a refused or cancelled edit can put the old text back.
  const std::string shown = GetItemText(item, 0);
  // The notification stands before the test of the text, so the parent also hears of a cancelled
  // edit, with a null pszText. The new text is kept only when the parent answers nonzero.
  const bool accepted = SendNotifyToParent(this, LVN_ENDLABELEDIT, &info.hdr) != 0 && text != nullptr;
  // The editor may have written its text into the cell: the row shows what it holds.
  SetItemText(item, 0, accepted ? *text : shown);
  return TRUE;
}

DWORD CListCtrl::GetView() const { return m_impl->view; }

BOOL CListCtrl::SetView(DWORD view) {
  // Other view modes are refused and the present one stays.
  if (view != LV_VIEW_DETAILS && view != LV_VIEW_LIST) return FALSE;
  m_impl->view = view;
  m_impl->ShowColumns();
  m_impl->PlaceWindows();
  return TRUE;
}

BOOL CListCtrl::IsHeaderShown() const {
  if (!m_impl->table)
    return m_impl->view == LV_VIEW_DETAILS && (m_impl->style & LVS_NOCOLUMNHEADER) == 0 ? TRUE : FALSE;
  // isVisibleTo asks whether the header would show with its table, so the answer holds before the
  // list itself is on screen.
  return m_impl->table->horizontalHeader()->isVisibleTo(m_impl->table) ? TRUE : FALSE;
}

void CListCtrl::SetHeaderTheme(std::unique_ptr<CHeaderTheme> theme) {
  m_impl->theme = std::move(theme);
  if (!m_impl->table) return;
  // The header's height may change with the theme. updateGeometries is a protected slot of the
  // table, so it is called by name to lay out header and rows again.
  QMetaObject::invokeMethod(m_impl->table.data(), "updateGeometries", Qt::DirectConnection);
  m_impl->table->horizontalHeader()->viewport()->update();
}

CHeaderTheme* CListCtrl::GetHeaderTheme() const { return m_impl->theme.get(); }

void CListCtrl::SetMinColumnWidth(int width) {
  m_impl->minColumnWidth = std::max(width, 0);
  if (m_impl->table && width > 0) m_impl->table->horizontalHeader()->setMinimumSectionSize(width);
  // Columns already narrower are widened at once, hidden ones included; wider ones stay as they
  // are.
  for (int c = 0; c < static_cast<int>(m_impl->columns.size()); ++c)
    if (m_impl->columns[c].width < m_impl->minColumnWidth) SetColumnWidth(c, m_impl->minColumnWidth);
}

int CListCtrl::GetHeaderHeight() const {
  if (!m_impl->table || !IsHeaderShown()) return 0;
  // Answers the height the header asks for, the theme's when there is one; a hidden header or a
  // list without a table gives 0.
  return m_impl->table->horizontalHeader()->sizeHint().height();
}
