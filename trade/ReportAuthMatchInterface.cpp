#include "trade/ReportAuthMatchInterface.h"

#include <vector>

#include "controls/ReportColor.h"
#include "ext/base/RcFile.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/TreeReportHeader.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/AuthMatchReportItems.h"
#include "trade/AuthMatchReportRec.h"

namespace {

// The custom heading's row height the reports keep.
constexpr int kHeaderHeight = 20;
// The column chooser's words: every column, and fitting the columns.
constexpr UINT kStrAllColumns = 50001;
constexpr UINT kStrFitColumns = 50002;
// Between a band's caption and its column's in the column chooser.
constexpr const char* kColumnPathSeparator = "\\";

void ApplySchemeTo(CReportRecord& record, int scheme) {
  if (auto* row = dynamic_cast<CAuthMatchReportRec*>(&record)) row->GetColor()->SetScheme(scheme);
  for (int i = 0; i < record.GetItemCount(); ++i)
    if (auto* text = dynamic_cast<CAuthMatchReportRecordItemText*>(record.GetItem(i)))
      text->SetColorIndex(static_cast<UINT>(scheme));
  for (const auto& child : record.GetChilds()) ApplySchemeTo(*child, scheme);
}

}  // namespace

CReportAuthMatchInterface::CReportAuthMatchInterface(CAuthMatchReportCtrl* control, int kind)
    : m_control(control), m_kind(kind) {}

CReportAuthMatchInterface::~CReportAuthMatchInterface() = default;

BOOL CReportAuthMatchInterface::CanQuery() {
  return m_control != nullptr && m_control->GetSafeHwnd() != nullptr && InstallHeader() && CheckHeader() && IsReady()
             ? TRUE
             : FALSE;
}

BOOL CReportAuthMatchInterface::InstallHeader() {
  if (m_control == nullptr || m_control->GetSafeHwnd() == nullptr) return FALSE;
  m_control->SetReportHeader(std::make_unique<CCustomReportHeader>(m_control, kHeaderHeight));
  return TRUE;
}

BOOL CReportAuthMatchInterface::Refresh(WPARAM request, LPARAM detail, std::shared_ptr<void> data, UINT scrollCode,
                                        int scrollPosition, BOOL clear) {
  // The data goes with this call whatever happens.
  const std::shared_ptr<void> held = std::move(data);
  if (m_control == nullptr || m_control->GetSafeHwnd() == nullptr) return FALSE;
  if (clear) m_control->RemoveAllRecords();
  if (!FillRecords(request, detail, *m_control, held)) return FALSE;
  // The rows, their widths and the scroll bars change together: the control shows only the result.
  m_control->SetRedraw(FALSE);
  m_control->ExpandAll();
  m_control->Populate();
  m_control->FitColumns(TRUE, -1, kFitMinimum);
  m_control->SetRedraw(TRUE);
  m_control->RedrawControl();
  const bool thumb = scrollCode == SB_THUMBPOSITION || scrollCode == SB_THUMBTRACK;
  m_control->SendMessage(WM_VSCROLL,
                         MAKELONG(static_cast<WORD>(scrollCode), thumb ? static_cast<WORD>(scrollPosition) : 0), 0);
  return TRUE;
}

void CReportAuthMatchInterface::ApplyColorScheme(CReportControl& control, std::shared_ptr<CReportColor> scheme) {
  if (!scheme) return;
  const int number = scheme->GetScheme();
  for (int r = 0; r < control.GetRecordCount(); ++r) ApplySchemeTo(*control.GetRecord(r), number);
  control.RedrawRows();
}

std::string CReportAuthMatchInterface::BuildColumnLayout(const ReportFieldKeyTable& table) const {
  std::vector<bool> visible;
  std::vector<int> order;
  int sortColumn = -1, direction = 0;
  if (m_control != nullptr && m_control->GetColumnCount() > 0) {
    visible.assign(table.keys.size(), true);
    for (int c = 0; c < m_control->GetColumnCount(); ++c) {
      const CReportColumn* column = m_control->GetColumn(c);
      const auto item = static_cast<size_t>(column->GetItemIndex());
      order.push_back(column->GetItemIndex());
      if (item < visible.size()) visible[item] = column->IsVisible() != FALSE;
      if (m_control->GetSortColumn() == column) {
        sortColumn = column->GetItemIndex();
        direction = m_control->IsSortAscending() ? 1 : -1;
      }
    }
  }
  return ::BuildColumnLayout(table, visible, sortColumn, direction, order);
}

BOOL CReportAuthMatchInterface::ApplyColumnLayout(const std::string& layout, const ReportFieldKeyTable& table) {
  ReportColumnLayout read;
  const BOOL ok = ReadColumnLayout(layout, table, read);
  if (m_control == nullptr) return ok;
  // The read order's columns first, each at the next place (the table's order for the default layout); the
  // columns of keys it does not name keep theirs after.
  std::vector<int> order = read.order;
  if (order.empty())
    for (size_t key = 0; key < table.keys.size(); ++key) order.push_back(static_cast<int>(key));
  int place = 0;
  for (int item : order)
    if (CReportColumn* column = m_control->FindColumn(item)) m_control->MoveColumn(column, place++);
  for (int c = 0; c < m_control->GetColumnCount(); ++c) {
    CReportColumn* column = m_control->GetColumn(c);
    const auto item = static_cast<size_t>(column->GetItemIndex());
    if (item < read.visible.size()) column->SetVisible(read.visible[item] ? TRUE : FALSE);
  }
  ApplySort(read.sortColumn, read.sortDirection);
  return ok;
}

void CReportAuthMatchInterface::ApplySort(int column, int direction) {
  if (m_control == nullptr) return;
  CReportColumn* sorted = column >= 0 && direction != 0 ? m_control->FindColumn(column) : nullptr;
  m_control->SetSortColumn(sorted, direction == 1 ? TRUE : FALSE);
  m_control->Populate();
}

std::string CReportAuthMatchInterface::ColumnChooserCaption(const CAuthMatchReportCtrl& control, int index) {
  const CReportColumn* column = index >= 0 && index < control.GetColumnCount() ? control.GetColumn(index) : nullptr;
  if (column == nullptr) return std::string();
  const int band = dynamic_cast<const CTreeReportHeader*>(control.GetReportHeader()) != nullptr
                       ? control.FindHeaderBand(index)
                       : -1;
  if (band < 0) return column->GetCaption();
  return control.GetHeaderBands()[static_cast<size_t>(band)].caption + kColumnPathSeparator + column->GetCaption();
}

BOOL CReportAuthMatchInterface::ShowColumnMenu(const CPoint& screenPoint, CAuthMatchReportCtrl& control,
                                               const std::vector<int>& selectable) {
  std::vector<CReportColumn*> columns;
  for (int index : selectable)
    if (CReportColumn* column = index >= 0 && index < control.GetColumnCount() ? control.GetColumn(index) : nullptr)
      columns.push_back(column);
  bool allShown = true;
  for (const CReportColumn* column : columns) allShown = allShown && column->IsVisible() != FALSE;
  CMenu menu;
  menu.CreatePopupMenu();
  if (!columns.empty()) {
    menu.AppendMenu(MF_STRING | (allShown ? MF_CHECKED : 0), kCmdAllColumns, LoadString(kStrAllColumns));
    menu.AppendMenu(MF_SEPARATOR);
    for (int index : selectable) {
      if (index < 0 || index >= control.GetColumnCount()) continue;
      const CReportColumn* column = control.GetColumn(index);
      menu.AppendMenu(MF_STRING | (column->IsVisible() ? MF_CHECKED : 0), kCmdFirstColumn + static_cast<UINT>(index),
                      ColumnChooserCaption(control, index));
    }
    menu.AppendMenu(MF_SEPARATOR);
  }
  menu.AppendMenu(MF_STRING, kCmdFitColumns, LoadString(kStrFitColumns));
  const UINT command =
      menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screenPoint.x, screenPoint.y, &control);
  if (command == kCmdAllColumns) {
    for (CReportColumn* column : columns) column->SetVisible(allShown ? FALSE : TRUE);
  } else if (command >= kCmdFirstColumn && command < kCmdFirstColumn + static_cast<UINT>(control.GetColumnCount())) {
    CReportColumn* column = control.GetColumn(static_cast<int>(command - kCmdFirstColumn));
    column->SetVisible(column->IsVisible() ? FALSE : TRUE);
  } else if (command != kCmdFitColumns) {
    return FALSE;
  }
  control.FitColumns(TRUE, -1, kFitMinimum);
  return TRUE;
}
