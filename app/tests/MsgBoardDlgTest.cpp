// The message board on Qt's offscreen platform: the date groups a message falls into, the board over real day
// files (grouped newest first, each message's text under its title, its ground by id type), a message handed over
// while it is open, and its web button.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "app/MsgBoardDlg.h"
#include "app/ShellConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"
#include "services/MsgRecords.h"
#include "testsupport/TempFolder.h"

namespace {

std::time_t LocalTime(int year, int month, int day, int hour) { return CTime(year, month, day, hour, 0, 0).GetTime(); }

TEST(MsgBoardDlgTest, AMessageFallsIntoTheGroupOfHowLongAgoItCame) {
  struct Case {
    std::time_t time;
    std::time_t now;
    UINT group;
  };
  const Case cases[] = {
      {LocalTime(2026, 12, 15, 9), LocalTime(2026, 12, 15, 18), IDS_MSG_BOARD_GROUP_TODAY},
      {LocalTime(2026, 12, 14, 23), LocalTime(2026, 12, 15, 0), IDS_MSG_BOARD_GROUP_DAYS},
      {LocalTime(2026, 11, 30, 12), LocalTime(2026, 12, 1, 8), IDS_MSG_BOARD_GROUP_MONTHS},
      // Last December seen in January is of an earlier year, not an earlier month.
      {LocalTime(2026, 12, 31, 12), LocalTime(2027, 1, 1, 8), IDS_MSG_BOARD_GROUP_YEARS},
      {LocalTime(2020, 6, 1, 12), LocalTime(2027, 1, 1, 8), IDS_MSG_BOARD_GROUP_YEARS},
      // A message dated ahead of the clock counts as today's.
      {LocalTime(2026, 12, 16, 9), LocalTime(2026, 12, 15, 18), IDS_MSG_BOARD_GROUP_TODAY},
  };
  for (const Case& c : cases) EXPECT_EQ(CMsgBoardDlg::GroupOf(c.time, c.now), c.group) << c.time;
}

MsgRecordData Message(const std::string& title, const std::string& content, std::time_t time,
                      const std::string& idType) {
  MsgRecordData data;
  data.title = title;
  data.content = content;
  data.time = time;
  data.idType = idType;
  data.source = "PLMMSG";
  return data;
}

// The rows as a person reads them: "[group]" for a group row, else the title cell's first line.
std::vector<std::string> Rows(CMsgBoardReport& report) {
  std::vector<std::string> rows;
  for (int r = 0; r < report.GetRowCount(); ++r) {
    const std::string cell = report.GetCellText(r, report.GetColumn(0));
    rows.push_back(report.IsGroupRow(r) ? "[" + report.GetGroupRowCaption(r) + "]" : cell.substr(0, cell.find('\n')));
  }
  return rows;
}

TEST(MsgBoardDlgTest, TheBoardListsTheDayFilesByDateNewestFirstWithEachTextUnderItsTitle) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  TempFolder folder("msgboard");
  const std::time_t now = std::time(nullptr);
  const std::time_t old = now - 400 * 24 * 3600;  // always of an earlier year
  std::string longText;
  for (int line = 0; line < kMsgBoardPreviewLines + 20; ++line) longText += "line " + std::to_string(line) + "\n";
  std::vector<MsgRecordData> stored = {Message("everyone", "for all\nusers", now - 60, "1"),
                                       Message("old", longText, old, "2"), Message("yours", "", now - 30, "4")};
  ASSERT_TRUE(SaveMsgRecords(folder.Path(), stored, "TW"));

  CMsgBoardDlg board(folder.Path());
  std::vector<MsgRecordData> early = {Message("early", "", now, "1")};
  EXPECT_FALSE(board.AddRecords(early)) << "no window yet";
  EXPECT_EQ(early.size(), 1u);
  ASSERT_TRUE(board.Create(IDD_MSG_BOARD, nullptr));
  board.ShowWindow(SW_SHOW);
  EXPECT_EQ(board.GetWindowText(), LoadString(IDS_MSG_BOARD_CAPTION));
  EXPECT_EQ(board.GetDlgItemText(IDC_MSG_BOARD_WEB), LoadString(IDS_MSG_BOARD_WEB));
  CMsgBoardReport& report = board.GetReport();
  EXPECT_EQ(report.GetDlgCtrlID(), IDC_MSG_BOARD_REPORT);
  const std::string today = "[" + LoadString(IDS_MSG_BOARD_GROUP_TODAY) + "]";
  const std::string years = "[" + LoadString(IDS_MSG_BOARD_GROUP_YEARS) + "]";
  EXPECT_EQ(Rows(report), (std::vector<std::string>{today, "yours", "everyone", years, "old"}));
  EXPECT_EQ(report.GetColumn(0)->GetCaption(), LoadString(IDS_MSG_BOARD_COLUMN_TITLE));
  EXPECT_EQ(report.GetColumn(1)->GetCaption(), LoadString(IDS_MSG_BOARD_COLUMN_TIME));
  EXPECT_EQ(report.GetCellText(2, report.GetColumn(1)), CTime(now - 60).Format("%Y/%m/%d %H:%M:%S"));

  // Each text under its title, the preview cut at its lines; a message without text shows its title alone.
  EXPECT_EQ(report.GetCellText(2, report.GetColumn(0)), "everyone\nfor all\nusers");
  EXPECT_EQ(report.GetCellText(1, report.GetColumn(0)), "yours");
  const std::string preview = report.GetCellText(4, report.GetColumn(0));
  EXPECT_EQ(std::count(preview.begin(), preview.end(), '\n'), kMsgBoardPreviewLines);
  EXPECT_EQ(preview.substr(preview.rfind('\n') + 1), "line " + std::to_string(kMsgBoardPreviewLines - 1));
  // The rows are as tall as their lines.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  EXPECT_EQ(report.GetRowHeight(dc, 1, 400, 20), 20);
  EXPECT_EQ(report.GetRowHeight(dc, 2, 400, 20), 60);
  EXPECT_EQ(report.GetRowHeight(dc, 0, 400, 20), 20) << "a group row is one line";

  // A notice for every user is grey, any other pink; the group rows keep their own shade.
  ReportItemMetrics metrics;
  report.GetItemMetrics(2, report.GetColumn(1), &metrics);
  EXPECT_EQ(metrics.background, kMsgBoardEveryoneRow);
  metrics = {};
  report.GetItemMetrics(1, report.GetColumn(0), &metrics);
  EXPECT_EQ(metrics.background, kMsgBoardOwnRow);
  ASSERT_NE(report.GetRowMessage(4), nullptr);
  EXPECT_EQ(report.GetRowMessage(4)->source, "PLMMSG");
  EXPECT_EQ(report.GetRowMessage(0), nullptr);

  // A message handed over while the board is open comes first under today, the list taken.
  EXPECT_TRUE(board.AddRecords(early));
  EXPECT_TRUE(early.empty());
  EXPECT_EQ(Rows(report), (std::vector<std::string>{today, "early", "yours", "everyone", years, "old"}));

  // The web button opens the address set, through the board's opener; without an address it opens nothing.
  std::vector<std::string> opened;
  board.SetPageOpener([&](const std::string& address) { opened.push_back(address); });
  board.SendMessage(WM_COMMAND, IDC_MSG_BOARD_WEB, 0);
  board.SetWebUrl("https://notices.example/@TSID/list");
  board.SendMessage(WM_COMMAND, IDC_MSG_BOARD_WEB, 0);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://notices.example/@TSID/list"}));
  board.DestroyWindow();
  EXPECT_FALSE(board.AddRecords(early));
}

}  // namespace
