#include "app/MsgBoardDlg.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/DialogReport.h"
#include "app/ShellConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/Time.h"

namespace {

// The client area of template 238, in pixels: the report above, the buttons along the bottom right.
constexpr int kBoardWidth = 520;
constexpr int kBoardHeight = 400;
const CRect kBoardReportRect(8, 8, 512, 356);
const CRect kBoardWebRect(336, 364, 424, 392);
const CRect kBoardCloseRect(432, 364, 512, 392);

// The record items: the title (the title column's), the time (the time column's) and the text previewed.
constexpr int kBoardItemTitle = 0;
constexpr int kBoardItemTime = 1;

// A message's time, shown as the board's dates and grouped by how long ago it came.
class CMsgRecordItemDate : public CReportRecordItemDateTime {
 public:
  using CReportRecordItemDateTime::CReportRecordItemDateTime;
  std::string GetGroupCaption() const override {
    return LoadString(CMsgBoardDlg::GroupOf(GetValue().GetTime(), std::time(nullptr)));
  }
};

// One row of the board: it owns its message.
class CMsgRecord : public CReportRecord {
 public:
  explicit CMsgRecord(MsgRecordData data) : data_(std::move(data)) {
    AddItem(std::make_unique<CReportRecordItemText>(data_.title));
    AddItem(std::make_unique<CMsgRecordItemDate>(CTime(data_.time)));
  }
  const MsgRecordData& Data() const { return data_; }

 private:
  MsgRecordData data_;
};

// The preview: the message's text, at most the preview's lines of it.
std::string PreviewOf(const std::string& content) {
  size_t end = 0;
  for (int line = 0; line < kMsgBoardPreviewLines; ++line) {
    end = content.find('\n', end);
    if (end == std::string::npos) return content;
    ++end;
  }
  return content.substr(0, end - 1);
}

}  // namespace

const MsgRecordData* CMsgBoardReport::GetRowMessage(int row) const {
  const auto* record = dynamic_cast<const CMsgRecord*>(GetRowRecord(row));
  return record != nullptr ? &record->Data() : nullptr;
}

void CMsgBoardReport::GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const {
  CReportControl::GetItemMetrics(row, column, metrics);
  const MsgRecordData* message = GetRowMessage(row);
  if (message == nullptr || metrics == nullptr) return;
  metrics->background = message->idType == kMsgBoardEveryoneIdType ? kMsgBoardEveryoneRow : kMsgBoardOwnRow;
  if (column != nullptr && column->GetItemIndex() == kBoardItemTitle && !message->content.empty())
    metrics->text += "\n" + PreviewOf(message->content);
}

int CMsgBoardReport::GetRowHeight(CDC& /*dc*/, int row, int /*width*/, int standardHeight) const {
  const MsgRecordData* message = GetRowMessage(row);
  if (message == nullptr || message->content.empty()) return standardHeight;
  const std::string preview = PreviewOf(message->content);
  return standardHeight * (2 + static_cast<int>(std::count(preview.begin(), preview.end(), '\n')));
}

CMsgBoardDlg::CMsgBoardDlg(std::string folder, CWnd* parent)
    : CResizeDialog(IDD_MSG_BOARD, parent), folder_(std::move(folder)) {}

CMsgBoardDlg::~CMsgBoardDlg() = default;

UINT CMsgBoardDlg::GroupOf(std::time_t time, std::time_t now) {
  std::tm at{}, today{};
  localtime_r(&time, &at);
  localtime_r(&now, &today);
  if (at.tm_year < today.tm_year) return IDS_MSG_BOARD_GROUP_YEARS;
  if (at.tm_year == today.tm_year && at.tm_mon < today.tm_mon) return IDS_MSG_BOARD_GROUP_MONTHS;
  if (at.tm_year == today.tm_year && at.tm_mon == today.tm_mon && at.tm_mday < today.tm_mday)
    return IDS_MSG_BOARD_GROUP_DAYS;
  return IDS_MSG_BOARD_GROUP_TODAY;
}

void CMsgBoardDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MSG_BOARD_CAPTION))
      .Size(kBoardWidth, kBoardHeight)
      .Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX);
  tpl.Button(IDC_MSG_BOARD_WEB, LoadString(IDS_MSG_BOARD_WEB), kBoardWebRect);
  tpl.Button(IDOK, LoadString(IDS_MSG_BOARD_CLOSE), kBoardCloseRect, BS_DEFPUSHBUTTON);
}

BOOL CMsgBoardDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  if (!CreateDialogReport(*this, report_, kBoardReportRect, IDC_MSG_BOARD_REPORT)) return FALSE;
  SetResize(IDOK, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_MSG_BOARD_WEB, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  report_.SetRowHeightsVary(TRUE);
  report_.GetPaintManager()->SetNoItemsText(LoadString(IDS_MSG_BOARD_EMPTY));
  CReportColumn* title = report_.AddColumn(std::make_unique<CReportColumn>(
      kBoardItemTitle, LoadString(IDS_MSG_BOARD_COLUMN_TITLE), kMsgBoardTitleWidth, TRUE, FALSE, TRUE));
  CReportColumn* time = report_.AddColumn(std::make_unique<CReportColumn>(
      kBoardItemTime, LoadString(IDS_MSG_BOARD_COLUMN_TIME), kMsgBoardTimeWidth, FALSE, TRUE, TRUE));
  for (CReportColumn* column : {title, time}) {
    column->SetAllowDrag(FALSE);
    column->SetResizable(FALSE);
  }
  report_.SetGroupColumn(time);
  report_.SetSortColumn(time, FALSE);
  LoadAll();
  return TRUE;
}

BOOL CMsgBoardDlg::AddRecords(std::vector<MsgRecordData>& records) {
  if (report_.GetSafeHwnd() == nullptr) return FALSE;
  for (MsgRecordData& record : records) report_.AddRecord(std::make_unique<CMsgRecord>(std::move(record)));
  records.clear();
  report_.Populate();
  return TRUE;
}

void CMsgBoardDlg::LoadAll() {
  std::vector<MsgRecordData> stored = LoadMsgRecords(folder_);
  report_.RemoveAllRecords();
  AddRecords(stored);
}

BOOL CMsgBoardDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_MSG_BOARD_WEB) {
    if (openPage_ && !webUrl_.empty()) openPage_(webUrl_);
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

void CMsgBoardDlg::OnDestroy() {
  DestroyDialogReport(report_);
  CResizeDialog::OnDestroy();
}
