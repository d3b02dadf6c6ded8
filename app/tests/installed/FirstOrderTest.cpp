// A new trader's first order on a fresh installation of the installed program: the trade report stands docked at the
// frame's bottom from the first start, empty; an order sent from the docked order pane while the quote table (page 501)
// is shown brings up the trade workspace on the securities order view once its answer closes, and the page's tab on
// the status bar brings the quote table back as it stood; the report lists the order, its fill turns the row into the
// filled order's, and after a restart the report lists the same row again and the holding window holds the bought
// shares; the sessions' logs are the owner's alone. The broker keeps the day's books in its file in the user's data
// folder: the test reads the order's state there to know when the broker filled it. Pixels cannot read the order's
// number, so the number the answer, the report and the broker share is checked by the end-to-end tests in the test
// process.

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include <pugixml.hpp>

#include "app/tests/installed/OrderScreenTest.h"
#include "ext/trade/DemoBroker.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "sim/broker/SimBookStore.h"
#include "sim/broker/SimStockBook.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// The broker's books file in the installation's data folder, and the orders of its stock book there.
constexpr const char* kDataFolder = "User/Data";
constexpr const char* kStockOrders = "SELECT body FROM record WHERE kind = 'stock' ORDER BY seq";
constexpr int kBooksBusyMs = 2000;
constexpr auto kFillWait = 60s;
constexpr auto kRowWait = 20s;
// A list's first row: the band under its rows area's top, as tall as a row of its font.
constexpr int kRowHeight = 18;
// A report row's buttons stand in its first quarter, next to each other; the captions of live ones are black
// (each channel at most this level), and a few such pixels are no caption.
constexpr int kRowStartDivisor = 4;
constexpr int kButtonGap = 3;
constexpr int kLiveCaptionLevel = 0x20;
constexpr int kLiveCaptionPixels = 10;
// The menu bar's trade menu (交易): the application menu, 檔案, 檢視, 頁面, 工具, 視窗, 交易; its item before last
// opens the stock holdings.
constexpr size_t kTradeMenu = 6;
constexpr const char* kHoldingsItem = "Up Up Return";
constexpr auto kWindowWait = 15s;
constexpr auto kHoldingsWait = 5s;
// The frame's title names the trade workspace's view in its third bracket: the securities market's order view.
constexpr const char* kStockOrderViewTitle = "[證券下單]";
constexpr auto kWorkspaceWait = 10s;

// The states of the stock orders in the broker's books file, as the broker last wrote them.
std::vector<int> BookedStockOrders(const fs::path& file) {
  std::vector<int> orders;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return orders;
  }
  sqlite3_busy_timeout(db, kBooksBusyMs);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, kStockOrders, -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      pugi::xml_document record;
      if (!record.load_string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))) continue;
      const pugi::xml_node order = record.first_child();
      orders.push_back(order.attribute("state").as_int());
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return orders;
}

class FirstOrderTest : public OrderScreenTest {
 protected:
  static CRect FirstRow(const CRect& rows) { return CRect(rows.left, rows.top, rows.right, rows.top + kRowHeight); }
  // The status bar's tab of the workspace shown: the one on the lightest ground, the others standing greyed; -1
  // when no one tab is lighter than the rest.
  static int ShownTab(const ScreenPicture& picture, const std::vector<CRect>& tabs) {
    std::vector<int> light;
    for (const CRect& tab : tabs) {
      const COLORREF c = MainColour(picture, tab);
      light.push_back(GetRValue(c) + GetGValue(c) + GetBValue(c));
    }
    const auto lightest = std::max_element(light.begin(), light.end());
    if (lightest == light.end() || std::count(light.begin(), light.end(), *lightest) != 1) return -1;
    return static_cast<int>(lightest - light.begin());
  }
  static std::string DescribeTabs(const ScreenPicture& picture, const std::vector<CRect>& tabs) {
    std::string text;
    for (const CRect& tab : tabs) text += " " + Describe(tab) + StrFormat(" on %06x", MainColour(picture, tab));
    return text;
  }
  // Whether the frame's title now shows what `wanted` looks for (the title read afresh into frame_).
  bool FrameTitleShows(const std::function<bool(const std::string&)>& wanted) {
    return FindFrame(&frame_) && wanted(frame_.title);
  }
  fs::path BooksFile() const { return program_.Folder() / kDataFolder / CSimBookStore::kFileName; }

  // The change and cancel buttons at the start of a report row (after its check box): the first outlined run of
  // ink in the row's first part wider than a check box; empty when there is none.
  static CRect RowButtons(const ScreenPicture& picture, const CRect& row) {
    const CRect start(row.left, row.top, row.left + row.Width() / kRowStartDivisor, row.bottom);
    for (const InkRun& run : FindInkRuns(picture, start, kButtonGap))
      if (run.boxed && run.rect.Width() > row.Height()) return run.rect;
    return CRect();
  }
  // The buttons of a working order are live, their captions black; a filled order's are greyed.
  static int LiveCaptionPixels(const ScreenPicture& picture, const CRect& row) {
    const CRect buttons = RowButtons(picture, row);
    int live = 0;
    for (int y = buttons.top; y < buttons.bottom; ++y)
      for (int x = buttons.left; x < buttons.right; ++x) {
        const COLORREF c = picture.At(x, y);
        if (GetRValue(c) <= kLiveCaptionLevel && GetGValue(c) <= kLiveCaptionLevel && GetBValue(c) <= kLiveCaptionLevel)
          ++live;
      }
    return live;
  }
  // The filled order's row: drawn, its buttons there and greyed.
  static bool FilledRow(const ScreenPicture& picture, const CRect& row) {
    return InkShare(picture, row) >= kDrawnInkShare && !RowButtons(picture, row).IsRectEmpty() &&
           LiveCaptionPixels(picture, row) < kLiveCaptionPixels;
  }

  // The holdings window by the trade menu, its rows shown: the window and the band of its first row (under the
  // heading, on the list's dark ground), or a failure.
  bool OpenHoldings(const std::string& name, XWindow* window, CRect* firstRow, ScreenPicture* shown) {
    if (!ChooseFromMenu(kTradeMenu, kHoldingsItem)) return false;
    if (!WaitForDialog(kWindowWait, window)) {
      ADD_FAILURE() << "no holdings window after the trade menu's item";
      return false;
    }
    // The list: the rows from the first one that its dark ground fills most of down to the window's bottom.
    const auto list = [&](const ScreenPicture& p) {
      const CRect& c = window->client;
      const COLORREF ground = MainColour(p, CRect(c.left, c.CenterPoint().y, c.right, c.bottom));
      for (int y = c.top; y < c.bottom; ++y)
        if (MainColour(p, CRect(c.left, y, c.right, y + 1)) == ground) return CRect(c.left, y, c.right, c.bottom);
      return CRect();
    };
    *shown = CaptureWhen(
        name, [&](const ScreenPicture& p) { return InkShare(p, FirstRow(list(p))) >= kDrawnInkShare; }, kHoldingsWait);
    *firstRow = FirstRow(list(*shown));
    return true;
  }
  // The window manager's close key: the holdings window is no dialog that Escape ends.
  void CloseHoldings(const XWindow& window) {
    desktop_.Activate(window);
    desktop_.Key("alt+F4");
    EXPECT_TRUE(WaitForDialogGone(window, kWindowWait)) << "the holdings window does not close";
  }
};

TEST_F(FirstOrderTest, AnOrderOpensTheOrderViewThePageTabBringsThePageBackAndTheFilledOrderStaysAfterARestart) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const ScreenPicture first = CaptureWhen(
      "first-start", [&](const ScreenPicture& p) { return ReportLists(p).size() == 1; }, kRowWait);
  const std::vector<CRect> lists = ReportLists(first);
  ASSERT_EQ(lists.size(), 1u) << "the report's rows do not show docked under the order pane at the first start in "
                              << PicturePath("first-start");
  const CRect row = FirstRow(lists.front());
  EXPECT_LT(InkShare(first, lists.front()), kDrawnInkShare) << "the fresh installation's report lists an order";
  XWindow holdings;
  CRect held;
  ScreenPicture holding;
  if (OpenHoldings("holdings-first-start", &holdings, &held, &holding)) {
    EXPECT_LT(InkShare(holding, held), kDrawnInkShare)
        << "the fresh installation holds shares: " << Describe(held);
    CloseHoldings(holdings);
  }

  OpenPage(kQuoteTablePage);
  const std::string pageTitle = frame_.title;
  const ScreenPicture quotes = CaptureQuoteTable("quote-table");
  const CRect pageArea = FindPageArea(quotes, frame_.client);
  ASSERT_FALSE(pageArea.IsRectEmpty()) << "no dark quote table in " << PicturePath("quote-table");
  const std::vector<CRect> tabs = FindStatusBarTabs(quotes, frame_.client);
  // The workspaces' tabs: the pages' first, the trade workspace's last.
  ASSERT_GE(tabs.size(), 2u) << "no workspace tabs on the status bar in " << PicturePath("quote-table");
  const int tradeTab = static_cast<int>(tabs.size()) - 1;
  const int pageTab = ShownTab(quotes, tabs);
  ASSERT_GE(pageTab, 0) << "no workspace tab of" << DescribeTabs(quotes, tabs) << " stands out as the one shown in "
                        << PicturePath("quote-table");
  ASSERT_NE(pageTab, tradeTab) << "the trade workspace's tab is the shown one under the quote table";
  const std::vector<CRect> form = TakePriceFromQuoteTable(quotes);
  ASSERT_EQ(form.size(), kOrderFormFields);
  SendAndAnswer("order", form);
  if (HasFatalFailure()) return;

  {
    SCOPED_TRACE("the order view comes up once the answer closed");
    const auto tradeShown = [](const std::string& title) {
      return title.find(kStockOrderViewTitle) != std::string::npos;
    };
    // The title is read after the picture is taken: the picture itself must show the view, its tab lit.
    const ScreenPicture trade = CaptureWhen(
        "trade-workspace",
        [&](const ScreenPicture& p) {
          return FrameTitleShows(tradeShown) && FindPageArea(p, frame_.client).IsRectEmpty() &&
                 ShownTab(p, FindStatusBarTabs(p, frame_.client)) == tradeTab;
        },
        kWorkspaceWait);
    EXPECT_TRUE(tradeShown(frame_.title)) << "the frame's title after the order: " << frame_.title;
    EXPECT_EQ(ShownTab(trade, FindStatusBarTabs(trade, frame_.client)), tradeTab)
        << "the trade workspace's tab is not the shown one in " << PicturePath("trade-workspace");
    EXPECT_TRUE(FindPageArea(trade, frame_.client).IsRectEmpty())
        << "the quote table still shows over the order view in " << PicturePath("trade-workspace");
  }
  {
    SCOPED_TRACE("one click on the page's tab brings the quote table back as it stood");
    desktop_.Click(tabs[static_cast<size_t>(pageTab)].CenterPoint());
    const ScreenPicture back = CaptureWhen(
        "page-back",
        [&](const ScreenPicture& p) {
          return FrameTitleShows([&](const std::string& title) { return title == pageTitle; }) &&
                 FindPageArea(p, frame_.client) == pageArea &&
                 ShownTab(p, FindStatusBarTabs(p, frame_.client)) == pageTab;
        },
        kWorkspaceWait);
    EXPECT_EQ(frame_.title, pageTitle) << "the frame did not come back to the quote table";
    EXPECT_EQ(FindPageArea(back, frame_.client), pageArea)
        << "the quote table's dark area " << Describe(pageArea) << " is not back in " << PicturePath("page-back");
    EXPECT_EQ(ShownTab(back, FindStatusBarTabs(back, frame_.client)), pageTab)
        << "the page's tab is not the shown one in " << PicturePath("page-back");
  }

  // The broker fills an order at the opposite best at once: the report may show the booking first or the fill at
  // once, as its notices come. Once the broker's books say filled, the row is the filled order's.
  const ScreenPicture listed = CaptureWhen(
      "report-order", [&](const ScreenPicture& p) { return InkShare(p, row) >= kDrawnInkShare; }, kRowWait);
  EXPECT_GE(InkShare(listed, row), kDrawnInkShare) << "the report lists no order in " << Describe(row) << " of "
                                                    << PicturePath("report-order");
  std::vector<int> orders;
  const bool filled = WaitUntil(
      [&] {
        orders = BookedStockOrders(BooksFile());
        return orders.size() == 1 && orders.front() == CSimStockBook::kStateFilled;
      },
      kFillWait);
  ASSERT_TRUE(filled) << "the broker's books (" << BooksFile() << ") hold " << orders.size()
                      << " orders, the first in state " << (orders.empty() ? 0 : orders.front());
  const ScreenPicture turned =
      CaptureWhen("report-filled", [&](const ScreenPicture& p) { return FilledRow(p, row); }, kRowWait);
  EXPECT_TRUE(FilledRow(turned, row)) << "the fill did not turn the row " << Describe(row) << " into a filled "
                                      << "order's in " << PicturePath("report-filled");
  StopProgram();

  SCOPED_TRACE("after a restart");
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const ScreenPicture again =
      CaptureWhen("restart-report", [&](const ScreenPicture& p) { return FilledRow(p, row); }, kRowWait);
  EXPECT_TRUE(FilledRow(again, row)) << "the report does not list the filled order after the restart in "
                                     << PicturePath("restart-report");
  if (OpenHoldings("holdings-restart", &holdings, &held, &holding)) {
    EXPECT_GE(InkShare(holding, held), kDrawnInkShare)
        << "the holdings window holds no row after the restart in " << Describe(held);
    CloseHoldings(holdings);
  }
  StopProgram();

  // The logs of the two sessions, the program's and its trade plug-in's with the orders' requests, are the
  // owner's alone and name the trade user only masked.
  const std::string userId = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "LoginID", std::string(),
                                                      (program_.Folder() / HVP_DEMO_SETTINGS_FILE).string());
  ASSERT_FALSE(userId.empty()) << "no trade user in the installation's " << HVP_DEMO_SETTINGS_FILE;
  std::vector<std::string> logs;
  for (const auto& entry : fs::recursive_directory_iterator(program_.Folder())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".log") continue;
    const std::string name = fs::relative(entry.path(), program_.Folder()).string();
    logs.push_back(name);
    EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << name << " is readable by others";
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t named = text.find(userId);
    if (named == std::string::npos) continue;
    // The line that names it, with the name left out of the test's own output too.
    const size_t start = text.rfind('\n', named) == std::string::npos ? 0 : text.rfind('\n', named) + 1;
    std::string line = text.substr(start, text.find('\n', named) - start);
    for (size_t at = line.find(userId); at != std::string::npos; at = line.find(userId, at))
      line.replace(at, userId.size(), "<trade user>");
    ADD_FAILURE() << name << " names the trade user unmasked: " << line;
  }
  std::string names;
  for (const std::string& name : logs) names += " " + name;
  EXPECT_GT(logs.size(), 1u) << "the trading session left no log beside the main log:" << names;
}

}  // namespace
