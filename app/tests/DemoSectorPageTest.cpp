// The demo's page 500 in the program's own main frame: its second frame's sector tab shows the Taiwan listed
// sectors with their live quotes in the grid and the column chart over TSE.TW. Over a simulated morning a sector's
// quote updates its grid row and repaints only its chart column unless the chart's range grew (the rectangles the
// pane invalidated); a click on a chart column picks the sector for the pane and the panes linked to it; a
// picture of the pane for a person to look at (sector-pane.png). Its scatter view plots the sectors, then the picked
// sector's members (sector-scatter-members.png): hovering names a bubble in the status bar, a click draws its path
// and makes it the active member of the index information above, which lists the same members with their quotes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controls/tests/WindowPicture.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/KVStatusBar.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "controls/QuoteCell.h"
#include "frame/MainFrame.h"
#include "market/sector/SectorCSTab.h"
#include "market/sector/SectorChart.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorDynamic.h"
#include "market/sector/SectorGrid.h"
#include "market/sector/SectorIdxInfo.h"
#include "market/sector/SectorIdxInfoGrid.h"
#include "market/sector/SectorPaneWnd.h"
#include "market/sector/SectorTab.h"
#include "pages/model/SectorModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "sim/market/SimSectors.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/GridHover.h"
#include "testsupport/PictureFolder.h"

namespace fs = std::filesystem;

namespace demo_sector_page_test {

constexpr std::uint64_t kSectorMarketSeed = 31;
constexpr int kSectorFrame = 1;
constexpr int kSectorTab = 1;
constexpr int kStepMs = 5 * 1000;
// Long enough for the index to trade, too short for most sectors.
constexpr int kIndexTickMs = 1000;
constexpr int kSectorMarketRate = 40;
constexpr int kRowsOfListedSectors = 11;
constexpr DWORD kNoticeWaitMs = 5000;

// Page 500 opened in the frame with its second frame's sector tab chosen: the sector pane there, null when the page
// or the pane does not come.
CSectorPaneWnd* OpenSectorTab(CMainFrame* frame, CPageViewWnd** page) {
  *page = OpenDemoPage(frame, "500");
  if (*page == nullptr || (*page)->GetPaneFrameCount() <= kSectorFrame) return nullptr;
  CPaneFrame* paneFrame = (*page)->GetPaneFrame(kSectorFrame);
  paneFrame->SelectTab(kSectorTab, TRUE);
  return dynamic_cast<CSectorPaneWnd*>(paneFrame->GetCurPane());
}

// A test's run of the program on page 500's sector tab: the market on the test's clock (from the open, or from a
// time of the day), the program started and logged in, tall enough for the scatter view to plot below the index
// information, the market run `steps` steps, and the page opened on its sector tab; the pane is null when any of
// that fails or it lists no sectors.
struct SectorTabRun {
  std::optional<DemoMarketClock> market;
  DemoProgram program;
  CMainFrame* frame = nullptr;
  CPageViewWnd* page = nullptr;
  CSectorPaneWnd* pane = nullptr;
  SectorTabRun(const char* name, int steps, int startAt = 0) : program{name} {
    if (startAt != 0)
      market.emplace(kSectorMarketSeed, kSectorMarketRate, startAt);
    else
      market.emplace(kSectorMarketSeed, kSectorMarketRate);
    frame = program.StartLoggedIn();
    if (frame == nullptr || !WaitForDataService()) return;
    frame->MoveWindow(20, 20, 1600, 1500);
    market->Run(steps, kStepMs);
    CSectorPaneWnd* opened = OpenSectorTab(frame, &page);
    if (opened != nullptr && PumpMessagesUntil([opened] { return opened->GetSectorCount() > 0; }, kDemoWaitMs))
      pane = opened;
  }
};

TEST(DemoSectorPageTest, Page500sSectorTabFollowsTheSectorsAndPicksOneForTheLinkedPanes) {
  SectorTabRun run("sector-page", 12);
  DemoMarketClock& market = *run.market;
  CMainFrame* frame = run.frame;
  CPageViewWnd* page = run.page;
  CSectorPaneWnd* pane = run.pane;
  ASSERT_NE(pane, nullptr) << "start-up registers the sector pane for mode 9, which lists its sectors";
  CSectorModeData* data = pane->GetSectorModeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetGroupSubIdx(), "1,1");
  EXPECT_EQ(pane->GetSectorCount(), kRowsOfListedSectors) << "the listed classification's sectors";
  ASSERT_NE(pane->GetIndexKey(0), nullptr) << "the listed market binds TSE.TW";
  EXPECT_EQ(pane->GetIndexKey(0)->GetSymbolID(), "TSE.TW");
  EXPECT_EQ(pane->GetCaption(), "台灣上市類股");
  CSectorGrid* grid = pane->GetGrid();
  CSectorChart* chart = pane->GetChart();
  CRect paneRect, gridRect, chartRect;
  pane->GetClientRect(&paneRect);
  grid->GetWindowRect(&gridRect);
  chart->GetWindowRect(&chartRect);
  ASSERT_TRUE(grid->IsWindowVisible() && chart->IsWindowVisible())
      << "layout 2: the grid over the chart; pane " << paneRect.Width() << "x" << paneRect.Height() << " grid "
      << gridRect.Height() << " chart " << chartRect.Height() << " visible " << grid->IsWindowVisible() << chart->IsWindowVisible();
  EXPECT_TRUE(pane->GetTab()->IsWindowVisible());
  EXPECT_EQ(grid->GetRowCount(), kRowsOfListedSectors);
  EXPECT_EQ(grid->GetRow(0)->name, pane->GetSectorName(0));
  // The market traded before the page opened: by the index's next quote every sector that traded shows its figures,
  // not "--" until it trades again.
  market.Run(1, kIndexTickMs);
  int opened = 0, traded = 0;
  for (int r = 0; r < grid->GetRowCount(); ++r) {
    opened += grid->GetRow(r)->priceText != "--" ? 1 : 0;
    std::string id;
    ASSERT_TRUE(pane->GetSectorSymbol(r, id));
    CStockKey now;
    ASSERT_TRUE(now.Setup(id, 0, nullptr, std::string(), 1, 0));
    now.UpdateQuote();
    traded += now.GetField(kFieldLast) != kMissingInt ? 1 : 0;
  }
  EXPECT_GT(traded, 0);
  EXPECT_EQ(opened, traded) << "every sector that traded shows its index";

  // The morning's first minutes: the sectors trade.
  market.Run(12, kStepMs);
  pane->UpdateWindow();
  int quoted = 0;
  for (int r = 0; r < grid->GetRowCount(); ++r) quoted += grid->GetRow(r)->priceText != "--" ? 1 : 0;
  EXPECT_GT(quoted, kRowsOfListedSectors / 2) << "the rows show the sectors' quotes";

  // Each sector's quote repaints its row's cells and its own chart column, the whole chart only when the range grew.
  std::vector<std::string> before;
  for (int r = 0; r < grid->GetRowCount(); ++r) before.push_back(grid->GetRow(r)->priceText);
  std::map<HWND, std::vector<CRect>> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { invalidated[hwnd].push_back(rect); });
  market.Run(6, kStepMs);
  CWnd::SetInvalidateObserver(nullptr);
  int changedRows = 0;
  for (int r = 0; r < grid->GetRowCount(); ++r) changedRows += grid->GetRow(r)->priceText != before[r] ? 1 : 0;
  EXPECT_GT(changedRows, 0) << "the grid follows the quotes";
  CRect chartClient;
  chart->GetClientRect(&chartClient);
  std::set<std::pair<int, int>> columns;
  for (int p = 0; p < pane->GetSectorCount(); ++p) {
    CRect c;
    ASSERT_TRUE(chart->GetColumnRect(p, &c));
    columns.insert({c.left, c.right});
  }
  int single = 0;
  for (const CRect& r : invalidated[chart->GetSafeHwnd()]) {
    if (r.Width() >= chartClient.Width()) continue;
    EXPECT_TRUE(columns.count({r.left, r.right})) << "a part repainted is one sector's column: " << r.left;
    ++single;
  }
  EXPECT_GT(single, 0) << "a sector's quote repaints its column alone";
  EXPECT_FALSE(invalidated[grid->GetSafeHwnd()].empty());

  // A click on a chart column picks its sector: the grid selects it and the linked panes take its symbol.
  const int pick = 3;
  CRect column;
  ASSERT_TRUE(chart->GetColumnRect(pick, &column));
  std::string symbol;
  ASSERT_TRUE(pane->GetSectorSymbol(pick, symbol));
  const CPoint at = column.CenterPoint();
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_EQ(data->GetActiveSymbolID(0), symbol);
  EXPECT_EQ(grid->GetSelectedRow(), pick);
  CPaneWnd* linked = page->GetPaneFrame(0)->GetCurPane();
  ASSERT_NE(linked, nullptr);
  std::string linkedSymbol;
  EXPECT_TRUE(PumpMessagesUntil([&] { return linked->GetSymbol(linkedSymbol) && linkedSymbol == symbol; }, kDemoWaitMs))
      << "the tick pane of the same link group shows " << symbol << ", not " << linkedSymbol;

  // The scatter view beside them plots the market's sectors by their share of the market's volume (the page keeps
  // that tab): each sector that traded is a bubble right of the axis, a part of the market.
  CSectorDynamic* scatter = pane->GetDynamic();
  ASSERT_TRUE(scatter->IsWindowVisible()) << "the page's sector tab shows the scatter view";
  CRect scatterRect;
  scatter->GetWindowRect(&scatterRect);
  grid->GetWindowRect(&gridRect);
  EXPECT_GE(scatterRect.left, gridRect.right) << "the scatter view stands right of the grid";
  EXPECT_EQ(scatter->GetMode(), CSectorDynamic::kModeSectors);
  scatter->UpdateWindow();
  EXPECT_GT(scatter->GetBubbleCount(), kRowsOfListedSectors / 2);
  double shares = 0;
  CRect bubbleRect;
  for (const SectorPoint& p : scatter->GetPoints()) {
    if (!scatter->GetBubbleRect(p.id, &bubbleRect)) continue;
    EXPECT_GT(p.x, 0) << p.id;
    shares += p.x;
  }
  EXPECT_LT(shares, 150) << "the sectors share the market's volume";
  EXPECT_GT(scatter->GetXLabels().size(), 1u) << "the share axis has its labels";

  // The members of the sector the chart picked: hovering a bubble names it in the status bar, a click draws its
  // path through the morning.
  scatter->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  scatter->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(scatter->GetMode(), CSectorDynamic::kModeMembers) << "Space steps the tabs round";
  EXPECT_EQ(data->GetDynamic(), CSectorDynamic::kModeMembers) << "the tab is kept with the page";
  ASSERT_TRUE(PumpMessagesUntil([&] { return !scatter->GetMembers().empty(); }, kDemoWaitMs));
  std::set<std::string> members(scatter->GetMembers().begin(), scatter->GetMembers().end());
  scatter->UpdateWindow();
  ASSERT_GT(scatter->GetBubbleCount(), 0) << "the members that traded are bubbles";
  std::string bubble;
  for (const SectorPoint& p : scatter->GetPoints()) {
    if (!scatter->GetBubbleRect(p.id, &bubbleRect)) continue;
    EXPECT_EQ(members.count(p.id), 1u) << p.id << " is a member of " << symbol;
    if (bubble.empty()) bubble = p.id;
  }
  ASSERT_FALSE(bubble.empty());
  ASSERT_TRUE(scatter->GetBubbleRect(bubble, &bubbleRect));
  CPoint centre = bubbleRect.CenterPoint();
  bubble = scatter->HitTestBubble(centre);
  ASSERT_FALSE(bubble.empty());
  scatter->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
  const std::string status = frame->GetStatusBar()->GetMessageText();
  EXPECT_NE(status.find(bubble), std::string::npos) << "the status bar names the bubble: " << status;
  EXPECT_EQ(status, scatter->GetStatusText(bubble));
  scatter->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  EXPECT_EQ(scatter->GetPicked(), bubble);
  scatter->UpdateWindow();
  WindowPicture membersPicture(scatter);
  ASSERT_TRUE(membersPicture.ok);
  EXPECT_TRUE(membersPicture.bitmap.SaveToFile((PictureFolder() / "sector-scatter-members.png").string()));

  // The index information above the scatter view lists the same members with their quotes as their keys hold them,
  // and the member the scatter view picked is its active one.
  CSectorIdxInfoFI* info = pane->GetUpperInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->IsWindowVisible()) << "page 500 shows the index information";
  EXPECT_EQ(std::set<std::string>(info->GetMembers().begin(), info->GetMembers().end()), members);
  EXPECT_EQ(data->GetActiveSymbolID(1), bubble) << "the picked bubble is the view's active member";
  CSectorIdxInfoGrid* infoGrid = info->GetGrid();
  infoGrid->RebuildRowCache();
  ASSERT_EQ(infoGrid->GetRowCount(), static_cast<int>(members.size()));
  int withRatios = 0;
  for (int r = 0; r < infoGrid->GetRowCount(); ++r) {
    const std::string id = info->GetMembers()[static_cast<size_t>(infoGrid->GetRowItem(r))];
    CStockKey now;
    ASSERT_TRUE(now.Setup(id, 0, nullptr, std::string(), 1, 0));
    now.UpdateQuote();
    std::string rate;
    now.GetFieldString(kFieldChangeRatio, rate, 0);
    EXPECT_EQ(infoGrid->GetCachedText(r, 1), rate) << id << "'s change rate";
    // The yield and the earnings per share with their two decimals.
    for (int column : {2, 3}) {
      const std::string text = infoGrid->GetCachedText(r, column);
      const size_t dot = text.find('.');
      if (std::strtod(text.c_str(), nullptr) > 0 && dot != std::string::npos && text.size() - dot == 3) ++withRatios;
    }
  }
  EXPECT_EQ(withRatios, 2 * infoGrid->GetRowCount()) << "every member shows its yield and earnings per share";

  // The lower index information lists the peers of that member, their quotes on its first tab.
  CSectorIdxInfo* lower = pane->GetLowerInfo();
  ASSERT_NE(lower, nullptr);
  EXPECT_TRUE(lower->IsWindowVisible());
  std::set<std::string> peers = members;
  peers.erase(bubble);
  EXPECT_EQ(std::set<std::string>(lower->GetMembers().begin(), lower->GetMembers().end()), peers);
  EXPECT_EQ(lower->GetType(), 1);
  EXPECT_EQ(lower->GetGrid()->GetColumnCount(), 8);
  // Every tab and, on each tab, every column has its caption from the language's texts.
  for (int tab = 0; tab < lower->GetTabs()->GetItemCount(); ++tab) {
    EXPECT_FALSE(lower->GetTabs()->GetItemText(tab).empty()) << "tab " << tab;
    for (int c = 0; c < lower->GetGrid()->GetColumnCount(); ++c) {
      CGridColumn column;
      ASSERT_TRUE(lower->GetGrid()->GetColumnInfo(c, &column));
      EXPECT_FALSE(column.title.empty()) << "type " << lower->GetType() << " column " << c;
    }
    lower->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  }
  EXPECT_EQ(lower->GetType(), 1) << "three steps go round";
  // A right click on a peer's name opens its symbol menu, whose list item adds that peer.
  {
    CSectorIdxInfoGrid* lowerGrid = lower->GetGrid();
    lowerGrid->RebuildRowCache();
    const std::string peer = lower->GetMembers()[static_cast<size_t>(lowerGrid->GetRowItem(0))];
    std::vector<UINT> items;
    CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) items.push_back(menu.GetMenuItemID(i));
      return 0u;
    });
    CPoint at = MoveOntoHotCell(lowerGrid, 0, 0);
    ASSERT_GE(at.x, 0) << "the mouse rests on the peer's name";
    ::ClientToScreen(lowerGrid->GetSafeHwnd(), &at);
    lowerGrid->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(lowerGrid->GetSafeHwnd()), MAKELPARAM(at.x, at.y));
    CMenu::SetTrackResponder(nullptr);
    EXPECT_NE(std::find(items.begin(), items.end(), kZIVCmdAddToList), items.end()) << "the peer's symbol menu";
    EXPECT_EQ(pane->GetMenuSymbol(), peer);
  }

  // The login service's command notice 27 repaints the pane's views, the index information's among them.
  {
    std::set<HWND> repainted;
    CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect&) { repainted.insert(hwnd); });
    ASSERT_TRUE(KVSCall("", -1, sector::kKvsRepaintFirst, ""));
    EXPECT_TRUE(PumpMessagesUntil(
        [&] { return repainted.count(info->GetGrid()->GetSafeHwnd()) && repainted.count(lower->GetGrid()->GetSafeHwnd()); },
        kNoticeWaitMs));
    CWnd::SetInvalidateObserver(nullptr);
  }

  // On its weights' tab the upper view shows each member's weight: its stock value against the day volume of the
  // sectors its V1 names, as the market reports them now (x 10000 for a stock), and none while one of them has not
  // traded.
  info->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_EQ(info->GetType(), 1);
  infoGrid->RebuildRowCache();
  for (int r = 0; r < infoGrid->GetRowCount(); ++r) {
    const std::string id = info->GetMembers()[static_cast<size_t>(infoGrid->GetRowItem(r))];
    SCOPED_TRACE(id);
    CStockKey member;
    ASSERT_TRUE(member.Setup(id, 0, nullptr, std::string(), 1, 0));
    const std::string v1 = CStockKey::ParseExtAttr(member.GetExtAttrField(), "V1");
    ASSERT_NE(v1, "--") << "a member names its sectors";
    EXPECT_NE(v1.find(symbol), std::string::npos) << "among them the one it is listed in";
    double volume = 0;
    bool allTraded = true;  // a sector that has not traded leaves the weight out
    for (size_t start = 0; start <= v1.size();) {
      const size_t comma = std::min(v1.find(',', start), v1.size());
      CStockKey sector;
      ASSERT_TRUE(sector.Setup(v1.substr(start, comma - start), 0, nullptr, std::string(), 1, 0));
      const int traded = sector.GetField(kFieldTotalVolume);
      allTraded = allTraded && traded != kMissingInt && traded > 0;
      volume += allTraded ? traded : 0;
      start = comma + 1;
    }
    ASSERT_GT(member.GetStockValue(), 0);
    const int expected =
        allTraded ? static_cast<int>(std::trunc(member.GetStockValue() / (volume * 10000) * 1000000)) : 0;
    EXPECT_EQ(infoGrid->GetCachedText(r, 2), allTraded ? StrFormat("%.2f", expected / 10000.0) : std::string("--"));
  }
  info->SendMessage(WM_KEYDOWN, VK_BACK, 0);
  EXPECT_EQ(info->GetType(), 0);

  // Back on the sectors, the widest sector's path for the picture.
  scatter->SendMessage(WM_KEYDOWN, VK_BACK, 0);
  scatter->SendMessage(WM_KEYDOWN, VK_BACK, 0);
  EXPECT_EQ(scatter->GetMode(), CSectorDynamic::kModeSectors) << "Backspace steps back";
  EXPECT_TRUE(scatter->GetPicked().empty()) << "another tab drops the path";
  scatter->UpdateWindow();
  std::string widest;
  double most = 0;
  for (const SectorPoint& p : scatter->GetPoints())
    if (scatter->GetBubbleRect(p.id, &bubbleRect) && p.x > most) {
      most = p.x;
      widest = p.id;
    }
  ASSERT_TRUE(scatter->GetBubbleRect(widest, &bubbleRect));
  centre = bubbleRect.CenterPoint();
  const std::string hit = scatter->HitTestBubble(centre);
  scatter->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  EXPECT_EQ(scatter->GetPicked(), hit);
  scatter->UpdateWindow();
  EXPECT_GT(scatter->GetTrail().size(), 1u) << "the picked sector's path through the morning";
  for (const CPoint& point : scatter->GetTrail()) EXPECT_TRUE(scatter->GetPlotRect().PtInRect(point));

  pane->UpdateWindow();
  WindowPicture picture(pane);
  ASSERT_TRUE(picture.ok);
  const fs::path png = PictureFolder() / "sector-pane.png";
  EXPECT_TRUE(picture.bitmap.SaveToFile(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);
}

// What a person sees on the sector tab as the market runs: every sector's row drawn (its name in the sector's
// colour, its price in the colour of its change), a cell that a quote changed marked in the colour the program's
// setting gives, and the mark gone after its second; the members' weights in the index information, the first
// change of one after the view reloaded marked too.
TEST(DemoSectorPageTest, TheSectorTabDrawsEveryRowAndMarksWhatTheMarketChanges) {
  SectorTabRun run("sector-marks", 24);
  DemoMarketClock& market = *run.market;
  CSectorPaneWnd* pane = run.pane;
  ASSERT_NE(pane, nullptr);
  market.Run(1, kIndexTickMs);
  CSectorGrid* grid = pane->GetGrid();
  CColorSet* colours = GetWndColorSet(pane);
  ASSERT_NE(colours, nullptr);
  ASSERT_EQ(grid->GetRowCount(), kRowsOfListedSectors);
  ASSERT_EQ(grid->GetTopRow(), 0);
  // The cell of a row's column on the screen, empty when the row is not in view.
  const auto cellOf = [&](int row, int column) {
    CRect cell;
    return grid->GetCellRect(row - grid->GetTopRow(), column, &cell) ? cell : CRect();
  };
  const auto colourOf = [&](int row, int column) {
    std::string text;
    int index = sector::kSectorColorText;
    EXPECT_TRUE(grid->GetCellText(row, column, text, index));
    return colours->GetColor(index);
  };
  {
    pane->UpdateWindow();
    WindowPicture picture(grid);
    ASSERT_TRUE(picture.ok);
    for (int r = 0; r < grid->GetRowCount(); ++r) {
      std::string id;
      ASSERT_TRUE(pane->GetSectorSymbol(r, id));
      SCOPED_TRACE(id);
      const CRect name = cellOf(r, CSectorGrid::kNameColumn);
      ASSERT_FALSE(name.IsRectEmpty()) << "every sector's row is in view";
      EXPECT_GT(picture.Count(name, GetSymbolColor(id, colours)), 0) << "the name is drawn";
      EXPECT_GT(picture.Count(cellOf(r, CSectorGrid::kPriceColumn), colourOf(r, CSectorGrid::kPriceColumn)), 0)
          << "the price is drawn: " << grid->GetRow(r)->priceText;
    }
  }

  // The market moves on until a quote changes a sector's cells: the changed cell is marked as the setting says (a
  // box or a line in colour 60, or the cell filled).
  const int mode = g_pSysParam->GetShowDataUpdateBkClr();
  const COLORREF markColour = colours->GetColor(mode == 1 ? CLR_CELL_HIGHLIGHT : sector::kSectorColorMark);
  int markedRow = -1;
  for (int step = 0; step < 12 && markedRow < 0; ++step) {
    market.Run(1, kStepMs);
    for (int r = 0; r < grid->GetRowCount() && markedRow < 0; ++r)
      if (grid->IsMarked(r, CSectorGrid::kPriceColumn)) markedRow = r;
  }
  ASSERT_GE(markedRow, 0) << "a sector's price changed within a simulated minute";
  const CRect marked = cellOf(markedRow, CSectorGrid::kPriceColumn);
  pane->UpdateWindow();
  {
    WindowPicture picture(grid);
    ASSERT_TRUE(picture.ok);
    EXPECT_GT(picture.Count(marked, markColour), 0) << "the changed price is marked";
  }
  ASSERT_TRUE(PumpMessagesUntil([&] { return !grid->IsMarked(markedRow, CSectorGrid::kPriceColumn); }, kNoticeWaitMs))
      << "a mark lasts to the end of the next second";
  pane->UpdateWindow();
  {
    WindowPicture picture(grid);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.Count(marked, markColour), 0) << "the mark is gone";
  }

  // The upper index view's weights: a sector whose members all show a weight (their stock value against the volume
  // of every sector they are listed in, the grid's or not), picked on the chart; after the view reloads, the first
  // weight a trade of one of their sectors changes is marked.
  CSectorIdxInfoFI* info = pane->GetUpperInfo();
  CSectorIdxInfoGrid* infoGrid = info->GetGrid();
  info->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_EQ(info->GetType(), 1);
  const auto weights = [&] {
    std::map<std::string, std::string> shown;
    infoGrid->RebuildRowCache();
    for (int r = 0; r < infoGrid->GetRowCount(); ++r)
      shown[info->GetMembers()[static_cast<size_t>(infoGrid->GetRowItem(r))]] = infoGrid->GetCachedText(r, 2);
    return shown;
  };
  int weighed = -1;
  for (int p = 0; p < pane->GetSectorCount() && weighed < 0; ++p) {
    CRect column;
    ASSERT_TRUE(pane->GetChart()->GetColumnRect(p, &column));
    const CPoint at = column.CenterPoint();
    pane->GetChart()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    pane->GetChart()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    // The quotes of the members' sectors the grid does not list come with the market's next step.
    market.Run(1, kIndexTickMs);
    const std::map<std::string, std::string> shown = weights();
    if (!shown.empty() && std::none_of(shown.begin(), shown.end(), [](const auto& w) { return w.second == "--"; }))
      weighed = p;
  }
  ASSERT_GE(weighed, 0) << "some sector's members all have a weight";
  // The tab chosen again reloads the view: what it shows then is what the next change is told from.
  info->SendMessage(WM_KEYDOWN, VK_BACK, 0);
  info->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  ASSERT_EQ(info->GetType(), 1);
  const std::map<std::string, std::string> loaded = weights();
  for (const auto& [id, weight] : loaded)
    EXPECT_FALSE(infoGrid->IsComputedMarked(id, kFieldSectorShare)) << id << ": the reload marks nothing";
  std::string changed;
  for (int step = 0; step < 12 && changed.empty(); ++step) {
    market.Run(1, kStepMs);
    for (const auto& [id, weight] : weights())
      if (weight != loaded.at(id) && changed.empty()) changed = id;
  }
  ASSERT_FALSE(changed.empty()) << "a member's weight moved as its sectors traded";
  EXPECT_TRUE(infoGrid->IsComputedMarked(changed, kFieldSectorShare)) << changed << "'s first change is marked";
}

// At 11:05 of the market's first day the exchange renames a listed sector in its table 26 and the service announces
// it with notice 11: the open sector tab reads the table again and names the sector anew (its chart's labels).
TEST(DemoSectorPageTest, TheExchangesRevisedSectorTableRenamesTheSectorOnTheOpenTab) {
  constexpr int kBeforeRevision = 110400;
  // A program starts without the library's information tables; an earlier program of this test process may have
  // left the revised table behind, which the one-process run then showed before the revision.
  CStockKey::SetInfoArray(kSimInfoSectors, {});
  SectorTabRun run("sector-revision", 0, kBeforeRevision);
  DemoMarketClock& market = *run.market;
  CSectorPaneWnd* pane = run.pane;
  ASSERT_NE(pane, nullptr);
  int renamed = -1;
  for (int p = 0; p < pane->GetSectorCount(); ++p)
    if (pane->GetSectorName(p) == kSimRevisedSectorName) renamed = p;
  ASSERT_GE(renamed, 0) << "the listed classification holds the sector before the revision";
  std::string id;
  ASSERT_TRUE(pane->GetSectorSymbol(renamed, id));
  market.Run(3, kStepMs * 12);
  EXPECT_EQ(pane->GetSectorName(renamed), kSimRevisedSectorNewName) << id << " under its new name";
  std::string same;
  ASSERT_TRUE(pane->GetSectorSymbol(renamed, same));
  EXPECT_EQ(same, id) << "the same sector, renamed";
  for (int p = 0; p < pane->GetSectorCount(); ++p)
    EXPECT_NE(pane->GetSectorName(p), kSimRevisedSectorName) << "no sector keeps the old name";
}

}  // namespace demo_sector_page_test
