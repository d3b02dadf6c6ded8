#pragma once
// CMsgBoardDlg: the message board, the frame manager's window that lists the notices the data service pushed,
// grouped by how long ago they came (today, this month, this year, earlier), newest first, each with its text
// under its title; a button opens the service's message page. The frame manager makes it once and shows it on
// command; while it exists it takes each new notice as a row.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ReportControl.h"
#include "platform/ui/ResizeDialog.h"
#include "services/MsgRecords.h"

// The board's rows: a message's title with its text under it, on the ground its id type asks for.
class CMsgBoardReport : public CReportControl {
 public:
  void GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const override;
  int GetRowHeight(CDC& dc, int row, int width, int standardHeight) const override;
  // The message a row shows; null for a group row or a row outside.
  const MsgRecordData* GetRowMessage(int row) const;
};

class CMsgBoardDlg : public CResizeDialog {
 public:
  // folder: the day files' folder, read when the window is created. Creates no window.
  explicit CMsgBoardDlg(std::string folder, CWnd* parent = nullptr);
  ~CMsgBoardDlg() override;

  // The message page the web button opens ("@TSID" in it becomes the active trade service's id when opened).
  void SetWebUrl(const std::string& url) { webUrl_ = url; }
  const std::string& GetWebUrl() const { return webUrl_; }
  // Who opens the page: the frame manager's browser window.
  void SetPageOpener(std::function<void(const std::string& address)> open) { openPage_ = std::move(open); }
  // Adds a row per message, takes them (the list is emptied) and lays the rows out again; FALSE, the list left
  // as it was, while the window does not exist.
  BOOL AddRecords(std::vector<MsgRecordData>& records);
  // Every message of the day files as rows.
  void LoadAll();
  CMsgBoardReport& GetReport() { return report_; }

  // The string of the date group a message of the time falls into, seen at now (both local times).
  static UINT GroupOf(std::time_t time, std::time_t now);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  std::string folder_;
  std::string webUrl_;
  std::function<void(const std::string&)> openPage_;
  CMsgBoardReport report_;
};
