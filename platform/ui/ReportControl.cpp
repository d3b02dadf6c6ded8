#include "platform/ui/ReportControl.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"

namespace {

// The least width an auto-size column keeps when the control is narrow, in pixels.
constexpr int kMinAutoWidth = 20;
// The heading row's height of a control without a face.
constexpr int kHeaderHeight = 20;

QString GridColor() {
  const COLORREF c = GetSysColor(COLOR_BTNFACE);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c)).darker(115).name();
}

QColor ColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

Qt::Alignment CellAlignment(UINT format) {
  const Qt::Alignment across = (format & DT_RIGHT) != 0    ? Qt::AlignRight
                               : (format & DT_CENTER) != 0 ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
  return across | Qt::AlignVCenter;
}

}  // namespace

int CReportRecordItem::Compare(const CReportRecordItem& other) const {
  return GetCaption().compare(other.GetCaption());
}

int CReportRecordItemDateTime::Compare(const CReportRecordItem& other) const {
  if (const auto* time = dynamic_cast<const CReportRecordItemDateTime*>(&other))
    return m_value < time->m_value ? -1 : (time->m_value < m_value ? 1 : 0);
  return CReportRecordItem::Compare(other);
}

CReportRecordItem* CReportRecord::AddItem(std::unique_ptr<CReportRecordItem> item) {
  if (!item) return nullptr;
  m_items.push_back(std::move(item));
  return m_items.back().get();
}

CReportRecordItem* CReportRecord::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

CReportColumn::CReportColumn(int itemIndex, const std::string& caption, int width, BOOL autoSize, BOOL sortable,
                             BOOL visible)
    : m_itemIndex(itemIndex),
      m_caption(caption),
      m_width(width),
      m_autoSize(autoSize != FALSE),
      m_sortable(sortable != FALSE),
      m_visible(visible != FALSE) {}

void CReportColumn::SetVisible(BOOL visible) {
  m_visible = visible != FALSE;
  if (m_control != nullptr) m_control->ShowColumns();
}

struct CReportControl::Impl {
  std::vector<std::unique_ptr<CReportColumn>> columns;
  std::vector<std::unique_ptr<CReportRecord>> records;
  std::vector<CReportRecord*> rows;
  std::vector<bool> selected;
  int focused = -1;
  CReportColumn* sortColumn = nullptr;
  bool ascending = true;
  bool multiple = false;
  bool toolTips = false;
  bool fitting = false;
  int pendingEnsure = -1;  // a row to bring into view once the rows have their real size
  QPointer<QTreeWidget> tree;
  std::unique_ptr<QObject> input;

  bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(rows.size()); }
  int ColumnIndex(const CReportColumn* column) const {
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns[i].get() == column) return static_cast<int>(i);
    return -1;
  }
  CReportRecordItem* ItemAt(int row, const CReportColumn* column) const {
    return ValidRow(row) && column != nullptr ? rows[static_cast<size_t>(row)]->GetItem(column->GetItemIndex())
                                              : nullptr;
  }

  void ShowHeader() {
    if (!tree) return;
    QHeaderView* header = tree->header();
    const QSignalBlocker block(header);
    const int sorted = ColumnIndex(sortColumn);
    header->setSortIndicatorShown(sorted >= 0);
    // Qt draws its descending indicator as the upward arrow that Windows shows for an ascending sort.
    if (sorted >= 0) header->setSortIndicator(sorted, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
  }

  void ShowSelection() {
    if (!tree) return;
    const QSignalBlocker block(tree);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      QTreeWidgetItem* item = tree->topLevelItem(r);
      if (item != nullptr) item->setSelected(selected[static_cast<size_t>(r)]);
    }
    if (ValidRow(focused))
      tree->selectionModel()->setCurrentIndex(tree->model()->index(focused, 0), QItemSelectionModel::NoUpdate);
  }

  void ShowRows(const CReportControl* self) {
    if (!tree) return;
    const QSignalBlocker block(tree);
    tree->clear();
    QList<QTreeWidgetItem*> items;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      auto* item = new QTreeWidgetItem;
      for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const CReportColumn* column = columns[static_cast<size_t>(c)].get();
        ReportItemMetrics metrics;
        self->GetItemMetrics(r, column, &metrics);
        const QString text = Q(metrics.text);
        item->setText(c, text);
        item->setTextAlignment(c, CellAlignment(column->GetAlignment()));
        if (metrics.foreground != kReportColorDefault) item->setForeground(c, ColorOf(metrics.foreground));
        if (metrics.background != kReportColorDefault) item->setBackground(c, ColorOf(metrics.background));
        if (metrics.underline) {
          QFont font = item->font(c);
          font.setUnderline(true);
          item->setFont(c, font);
        }
        if (toolTips) {
          const CReportRecordItem* cell = ItemAt(r, column);
          item->setToolTip(c, cell != nullptr && !cell->GetTooltip().empty() ? Q(cell->GetTooltip()) : text);
        }
      }
      items.append(item);
    }
    tree->addTopLevelItems(items);
    ShowSelection();
  }
};

// The user's mouse on the rows: every press goes through the control's own clicks, so the parent hears each.
struct ReportView : QObject {
  explicit ReportView(CReportControl* report) : report_(report) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Only the events below reach the rows: the view may be half gone while others (its destruction's) pass.
    const QEvent::Type type = event->type();
    if (type != QEvent::Resize && type != QEvent::Show && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
      return false;
    CReportControl::Impl& d = *report_->m_impl;
    if (!d.tree) return false;
    if (type == QEvent::Resize || type == QEvent::Show) {
      // The rows' area has its real size only once shown: fit the columns and scroll again then.
      report_->FitColumns();
      if (d.pendingEnsure >= 0 && d.tree->viewport()->isVisible()) {
        const int row = std::exchange(d.pendingEnsure, -1);
        if (d.ValidRow(row)) d.tree->scrollToItem(d.tree->topLevelItem(row), QAbstractItemView::EnsureVisible);
      }
      return false;
    }
    if (type == QEvent::MouseButtonRelease) return true;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    QTreeWidgetItem* item = d.tree->itemAt(at);
    const int row = item != nullptr ? d.tree->indexOfTopLevelItem(item) : -1;
    const int column = d.tree->columnAt(at.x());
    const CReportColumn* shown =
        column >= 0 && column < static_cast<int>(d.columns.size()) ? d.columns[static_cast<size_t>(column)].get()
                                                                   : nullptr;
    if (mouse->button() == Qt::RightButton && type == QEvent::MouseButtonPress) {
      report_->RightClickRowAsUser(row, shown);
    } else if (mouse->button() == Qt::LeftButton) {
      if (type == QEvent::MouseButtonDblClick) {
        report_->DoubleClickRowAsUser(row, shown);
      } else {
        const QPoint client = d.tree->viewport()->mapTo(d.tree->parentWidget(), at);
        report_->ClickRowAsUser(row, shown, CPoint(client.x(), client.y()));
      }
    }
    return true;
  }

 private:
  CReportControl* report_;
};

CReportControl::CReportControl() : m_impl(std::make_unique<Impl>()) {}

CReportControl::~CReportControl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  for (auto& column : m_impl->columns) column->m_control = nullptr;
}

BOOL CReportControl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("XTPReport", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id)) return FALSE;
  QWidget* frame = wndlayer::WidgetOf(this);
  if (frame == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tree = new QTreeWidget(frame);
  layout->addWidget(tree);
  tree->setRootIsDecorated(false);
  tree->setItemsExpandable(false);
  tree->setUniformRowHeights(true);
  tree->setAllColumnsShowFocus(true);
  tree->setSelectionMode(QAbstractItemView::NoSelection);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* header = tree->header();
  header->setStretchLastSection(false);
  header->setSectionsMovable(false);
  header->setSectionsClickable(true);
  frame->setFocusProxy(tree);
  m_impl->tree = tree;
  m_impl->input = std::make_unique<ReportView>(this);
  tree->viewport()->installEventFilter(m_impl->input.get());
  QObject::connect(header, &QHeaderView::sectionClicked, [this](int column) {
    if (column >= 0 && column < GetColumnCount()) ClickHeaderAsUser(GetColumn(column));
  });
  QObject::connect(header, &QHeaderView::sortIndicatorChanged, [this] { m_impl->ShowHeader(); });
  QObject::connect(header, &QHeaderView::sectionResized, [this](int column, int, int width) {
    // A width the user dragged becomes the column's own.
    if (!m_impl->fitting && column >= 0 && column < GetColumnCount() && width > 0) GetColumn(column)->SetWidth(width);
  });
  ShowColumns();
  m_impl->ShowRows(this);
  return TRUE;
}

CReportColumn* CReportControl::AddColumn(std::unique_ptr<CReportColumn> column) {
  if (!column) return nullptr;
  column->m_control = this;
  m_impl->columns.push_back(std::move(column));
  ShowColumns();
  return m_impl->columns.back().get();
}

void CReportControl::RemoveAllColumns() {
  for (auto& column : m_impl->columns) column->m_control = nullptr;
  m_impl->sortColumn = nullptr;
  m_impl->columns.clear();
  ShowColumns();
  m_impl->ShowRows(this);
}

int CReportControl::GetColumnCount() const { return static_cast<int>(m_impl->columns.size()); }

CReportColumn* CReportControl::GetColumn(int index) const {
  return index >= 0 && index < GetColumnCount() ? m_impl->columns[static_cast<size_t>(index)].get() : nullptr;
}

CReportColumn* CReportControl::FindColumn(int itemIndex) const {
  for (const auto& column : m_impl->columns)
    if (column->GetItemIndex() == itemIndex) return column.get();
  return nullptr;
}

BOOL CReportControl::MoveColumn(CReportColumn* column, int position) {
  const int from = m_impl->ColumnIndex(column);
  if (from < 0) return FALSE;
  const int to = std::clamp(position, 0, GetColumnCount() - 1);
  if (from == to) return TRUE;
  auto& columns = m_impl->columns;
  std::unique_ptr<CReportColumn> moved = std::move(columns[static_cast<size_t>(from)]);
  columns.erase(columns.begin() + from);
  columns.insert(columns.begin() + to, std::move(moved));
  ShowColumns();
  m_impl->ShowRows(this);
  return TRUE;
}

void CReportControl::ShowColumns() {
  QTreeWidget* tree = m_impl->tree;
  if (!tree) return;
  QStringList captions;
  for (const auto& column : m_impl->columns) captions << Q(column->GetCaption());
  tree->setColumnCount(static_cast<int>(captions.size()));
  tree->setHeaderLabels(captions);
  for (int c = 0; c < GetColumnCount(); ++c) {
    const CReportColumn* column = GetColumn(c);
    tree->setColumnHidden(c, !column->IsVisible());
    tree->header()->setSectionResizeMode(c, column->IsResizable() ? QHeaderView::Interactive : QHeaderView::Fixed);
  }
  m_impl->ShowHeader();
  FitColumns();
}

void CReportControl::FitColumns() {
  QTreeWidget* tree = m_impl->tree;
  if (!tree) return;
  int fixed = 0, autoTotal = 0;
  for (const auto& column : m_impl->columns) {
    if (!column->IsVisible()) continue;
    (column->IsAutoSize() ? autoTotal : fixed) += column->GetWidth();
  }
  const int room = std::max(tree->viewport()->width() - fixed, 0);
  m_impl->fitting = true;
  for (int c = 0; c < GetColumnCount(); ++c) {
    const CReportColumn* column = GetColumn(c);
    if (!column->IsVisible()) continue;
    int width = column->GetWidth();
    if (column->IsAutoSize() && autoTotal > 0 && room > 0)
      width = std::max(static_cast<int>(static_cast<long long>(column->GetWidth()) * room / autoTotal), kMinAutoWidth);
    tree->setColumnWidth(c, width);
  }
  m_impl->fitting = false;
}

void CReportControl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  FitColumns();
}

CReportRecord* CReportControl::AddRecord(std::unique_ptr<CReportRecord> record) {
  if (!record) return nullptr;
  m_impl->records.push_back(std::move(record));
  return m_impl->records.back().get();
}

void CReportControl::RemoveAllRecords() {
  m_impl->rows.clear();
  m_impl->selected.clear();
  m_impl->focused = -1;
  m_impl->pendingEnsure = -1;
  m_impl->records.clear();
  m_impl->ShowRows(this);
}

int CReportControl::GetRecordCount() const { return static_cast<int>(m_impl->records.size()); }

CReportRecord* CReportControl::GetRecord(int index) const {
  return index >= 0 && index < GetRecordCount() ? m_impl->records[static_cast<size_t>(index)].get() : nullptr;
}

void CReportControl::Populate() {
  Impl& d = *m_impl;
  // The focused record stays focused wherever the sort puts it.
  CReportRecord* focused = d.ValidRow(d.focused) ? d.rows[static_cast<size_t>(d.focused)] : nullptr;
  d.rows.clear();
  for (const auto& record : d.records) d.rows.push_back(record.get());
  if (d.sortColumn != nullptr) {
    const int index = d.sortColumn->GetItemIndex();
    const bool ascending = d.ascending;
    std::stable_sort(d.rows.begin(), d.rows.end(), [index, ascending](CReportRecord* a, CReportRecord* b) {
      const CReportRecordItem* x = a->GetItem(index);
      const CReportRecordItem* y = b->GetItem(index);
      if (x == nullptr || y == nullptr) return ascending ? (x == nullptr && y != nullptr) : (y == nullptr && x != nullptr);
      return ascending ? x->Compare(*y) < 0 : y->Compare(*x) < 0;
    });
  }
  d.selected.assign(d.rows.size(), false);
  d.focused = -1;
  for (int r = 0; r < static_cast<int>(d.rows.size()); ++r)
    if (d.rows[static_cast<size_t>(r)] == focused) {
      d.focused = r;
      d.selected[static_cast<size_t>(r)] = true;
    }
  d.ShowRows(this);
}

int CReportControl::GetRowCount() const { return static_cast<int>(m_impl->rows.size()); }

CReportRecord* CReportControl::GetRowRecord(int row) const {
  return m_impl->ValidRow(row) ? m_impl->rows[static_cast<size_t>(row)] : nullptr;
}

std::string CReportControl::GetCellText(int row, const CReportColumn* column) const {
  ReportItemMetrics metrics;
  GetItemMetrics(row, column, &metrics);
  return metrics.text;
}

void CReportControl::GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const {
  const CReportRecordItem* item = m_impl->ItemAt(row, column);
  if (item == nullptr || metrics == nullptr) return;
  metrics->text = item->GetCaption();
  metrics->foreground = item->GetTextColor();
  metrics->background = item->GetBackgroundColor();
  metrics->underline = item->GetHyperlinksCount() > 0;
}

BOOL CReportControl::GetCellRect(int row, int column, CRect* rect) const {
  CRect heading;
  if (rect == nullptr || !m_impl->ValidRow(row) || !GetHeaderItemRect(column, &heading)) return FALSE;
  int top = heading.bottom + row * heading.Height(), height = heading.Height();
  if (QTreeWidget* tree = m_impl->tree) {
    const QRect item = tree->visualItemRect(tree->topLevelItem(row));
    top = tree->viewport()->mapTo(tree->parentWidget(), item.topLeft()).y();
    height = item.height();
  }
  *rect = CRect(heading.left, top, heading.right, top + height);
  return TRUE;
}

CPoint CReportControl::CellCenter(int row, const CReportColumn* column) const {
  CRect cell;
  return GetCellRect(row, m_impl->ColumnIndex(column), &cell) ? cell.CenterPoint() : CPoint();
}

BOOL CReportControl::EnsureVisible(int row) {
  if (!m_impl->ValidRow(row)) return FALSE;
  if (QTreeWidget* tree = m_impl->tree) {
    tree->scrollToItem(tree->topLevelItem(row), QAbstractItemView::EnsureVisible);
    if (!tree->viewport()->isVisible()) m_impl->pendingEnsure = row;
  }
  return TRUE;
}

int CReportControl::GetTopRowIndex() const {
  QTreeWidget* tree = m_impl->tree;
  if (!tree) return 0;
  QTreeWidgetItem* top = tree->itemAt(QPoint(1, 1));
  return top != nullptr ? tree->indexOfTopLevelItem(top) : 0;
}

void CReportControl::SetSortColumn(CReportColumn* column, BOOL ascending) {
  m_impl->sortColumn = m_impl->ColumnIndex(column) >= 0 ? column : nullptr;
  m_impl->ascending = ascending != FALSE;
  m_impl->ShowHeader();
}

CReportColumn* CReportControl::GetSortColumn() const { return m_impl->sortColumn; }
BOOL CReportControl::IsSortAscending() const { return m_impl->ascending ? TRUE : FALSE; }

void CReportControl::SetMultipleSelection(BOOL multiple) { m_impl->multiple = multiple != FALSE; }

int CReportControl::GetFocusedRow() const { return m_impl->focused; }

void CReportControl::SetFocusedRow(int row) {
  Impl& d = *m_impl;
  if (!d.ValidRow(row)) return;
  if (!d.multiple) d.selected.assign(d.rows.size(), false);
  d.selected[static_cast<size_t>(row)] = true;
  d.focused = row;
  d.ShowSelection();
}

BOOL CReportControl::IsRowSelected(int row) const {
  return m_impl->ValidRow(row) && m_impl->selected[static_cast<size_t>(row)] ? TRUE : FALSE;
}

void CReportControl::SetGridStyle(BOOL vertical, ReportGridStyle style) {
  QTreeWidget* tree = m_impl->tree;
  if (!tree) return;
  const QString line = style == xtpReportGridNoLines ? QString()
                       : style == xtpReportGridSolid ? QStringLiteral("1px solid ") + GridColor()
                                                     : QStringLiteral("1px dotted ") + GridColor();
  const QString side = vertical ? QStringLiteral("border-right") : QStringLiteral("border-bottom");
  tree->setStyleSheet(line.isEmpty() ? QString() : QStringLiteral("QTreeView::item { %1: %2; }").arg(side, line));
}

void CReportControl::EnableToolTips(BOOL enable) {
  m_impl->toolTips = enable != FALSE;
  m_impl->ShowRows(this);
}

int CReportControl::GetHeaderHeight() const {
  QTreeWidget* tree = m_impl->tree;
  return tree ? tree->header()->height() : kHeaderHeight;
}

BOOL CReportControl::GetHeaderItemRect(int column, CRect* rect) const {
  const CReportColumn* target = GetColumn(column);
  if (target == nullptr || rect == nullptr || !target->IsVisible()) return FALSE;
  int left = 0, top = 0, width = target->GetWidth();
  if (QTreeWidget* tree = m_impl->tree) {
    QHeaderView* header = tree->header();
    const QPoint origin = header->mapTo(tree->parentWidget(), QPoint(header->sectionViewportPosition(column), 0));
    left = origin.x();
    top = origin.y();
    width = header->sectionSize(column);
  } else {
    // Without a face the headings lie side by side at their own widths.
    for (int c = 0; c < column; ++c)
      if (GetColumn(c)->IsVisible()) left += GetColumn(c)->GetWidth();
  }
  *rect = CRect(left, top, left + width, top + GetHeaderHeight());
  return TRUE;
}

int CReportControl::HitTestHeader(const CPoint& point) const {
  for (int c = 0; c < GetColumnCount(); ++c) {
    CRect rect;
    if (GetHeaderItemRect(c, &rect) && rect.PtInRect(point)) return c;
  }
  return -1;
}

int CReportControl::HitTestRow(const CPoint& point) const {
  QTreeWidget* tree = m_impl->tree;
  if (!tree) return -1;
  const QPoint inViewport = tree->viewport()->mapFrom(tree->parentWidget(), QPoint(point.x, point.y));
  if (!tree->viewport()->rect().contains(inViewport)) return -1;
  QTreeWidgetItem* item = tree->itemAt(inViewport);
  return item != nullptr ? tree->indexOfTopLevelItem(item) : -1;
}

BOOL CReportControl::ClickHeaderAsUser(const CReportColumn* column) {
  const int index = m_impl->ColumnIndex(column);
  if (index < 0 || !column->IsSortable() || !IsWindowEnabled()) return FALSE;
  CReportColumn* target = GetColumn(index);
  SetSortColumn(target, m_impl->sortColumn == target ? !m_impl->ascending : TRUE);
  Populate();
  NMREPORTRECORDITEM nm;
  nm.pColumn = target;
  SendNotifyToParent(this, XTP_NM_REPORT_SORTORDERCHANGED, &nm.hdr);
  return TRUE;
}

BOOL CReportControl::ClickRowAsUser(int row, const CReportColumn* column) {
  return ClickRowAsUser(row, column, CellCenter(row, column));
}

BOOL CReportControl::ClickRowAsUser(int row, const CReportColumn* column, const CPoint& point) {
  if (row < -1 || row >= GetRowCount() || !IsWindowEnabled()) return FALSE;
  if (row >= 0) SetFocusedRow(row);
  RowClicked(NM_CLICK, row, column, point);
  return TRUE;
}

BOOL CReportControl::DoubleClickRowAsUser(int row, const CReportColumn* column) {
  if (row < -1 || row >= GetRowCount() || !IsWindowEnabled()) return FALSE;
  if (row >= 0) SetFocusedRow(row);
  RowClicked(NM_DBLCLK, row, column, CellCenter(row, column));
  return TRUE;
}

BOOL CReportControl::RightClickRowAsUser(int row, const CReportColumn* column) {
  if (row < -1 || row >= GetRowCount() || !IsWindowEnabled()) return FALSE;
  if (row >= 0 && !IsRowSelected(row)) SetFocusedRow(row);
  RowClicked(NM_RCLICK, row, column, CellCenter(row, column));
  return TRUE;
}

void CReportControl::RowClicked(UINT code, int row, const CReportColumn* column, const CPoint& point) {
  NMREPORTRECORDITEM nm;
  nm.pt = point;
  nm.iRow = row;
  nm.pRecord = GetRowRecord(row);
  nm.pColumn = m_impl->ColumnIndex(column) >= 0 ? GetColumn(m_impl->ColumnIndex(column)) : nullptr;
  nm.pItem = m_impl->ItemAt(row, column);
  SendNotifyToParent(this, code, &nm.hdr);
}
