// The demo's page 511 in the program's own main frame: its first frame's time-and-sales pane shows the latest
// trades of the demo list DEMO1 in two match grids, row after row across both, as the simulated market makes
// them, its second tab scrolls them as the match marquee, and its settings turn it into the real-time alert list;
// pictures for a person to look at (match-grids.png, ts-monitor.png, match-marquee.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "alerts/AlertGrid.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/panes/ZIVArrowButton.h"
#include "pages/panes/ZIVConstants.h"
#include "tick/ZIVMatchGrids.h"
#include "alerts/MarqueeConstants.h"
#include "alerts/MarqueeMatch.h"
#include "alerts/MarqueeMatchItem.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Messages.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/StrFormat.h"
#include "pages/panes/ZIVViewInterface.h"
#include "controls/Grid.h"
#include "config/FontMgr2.h"
#include "platform/ui/DC.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/MainFrame.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr std::uint64_t kTimeSalesMarketSeed = 31;
constexpr int kTimeSalesMarketRate = 40;
constexpr int kTradeSteps = 60;
constexpr int kTradeStepMs = 2 * 1000;
// The alerts come a few a minute: the alert list's market runs this many minutes.
constexpr int kTimeSalesAlertMinutes = 4;
constexpr int kTimeSalesStepsPerMinute = 60 * 1000 / kTradeStepMs;
// A shorter step brings a few trades at a time; the grids show them within a second.
constexpr int kSecondStepMs = 500;
constexpr DWORD kWithinASecondMs = 1000;

// The program started and logged in, its first main frame a fixed size, page 511 opened in it; null when any
// step failed.
CPageViewWnd* OpenTimeSalesPage(DemoProgram& program) {
  CMainFrame* frame = program.StartLoggedIn();
  if (frame == nullptr || !WaitForDataService()) return nullptr;
  frame->MoveWindow(20, 20, 1100, 760);
  return OpenDemoPage(frame, "511");
}

}  // namespace

TEST(DemoTimeSalesPageTest, Page511ShowsTheDemoListsTradesAsTheyArrive) {
  DemoMarketClock market(kTimeSalesMarketSeed, kTimeSalesMarketRate);
  DemoProgram program{"time-sales-page"};
  CPageViewWnd* page = OpenTimeSalesPage(program);
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->GetPaneFrameCount(), 2);
  auto* pane = dynamic_cast<ZIVPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr) << "start-up registers the time-and-sales pane for mode 5";
  ZIVModeData* data = pane->GetZIVModeData();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->GetListID(0), nullptr);
  EXPECT_EQ(data->GetListID(0)->GetText(), "DEMO1");
  auto* view = dynamic_cast<ZIVMatchGrids*>(pane->GetView());
  ASSERT_NE(view, nullptr) << "the real match grids under their view name";
  EXPECT_EQ(view->GetGridCount(), 2);
  // The title names the demo's user list as the symbol library names it.
  std::string listName;
  ASSERT_TRUE(g_pStockMgr->GetSymbolListMgr()->GetListName(*data->GetListID(0), listName));
  EXPECT_FALSE(listName.empty());
  EXPECT_EQ(view->GetListCaption(), listName);
  ASSERT_NE(pane->GetBoundList(), nullptr);
  EXPECT_GE(pane->GetListSymbols().size(), 15u) << "the demo list's symbols, its headings left out";
  EXPECT_TRUE(pane->IsQuotesSubscribed());
  // The page lays its frames out once it is shown.
  CMatchGrid* first = view->GetGrid(0);
  PumpMessagesUntil([first] { return first->GetVisibleRowCount(0) > 3; }, kDemoWaitMs);
  const int gridRows = first->GetVisibleRowCount(0);
  ASSERT_GT(gridRows, 3) << "the frame's height gives the grids rows and a separator";
  EXPECT_EQ(view->GetCircle().GetSlots().size(), static_cast<size_t>(2 * gridRows));

  // A few simulated minutes: trades of several list symbols fill the rows of both grids, one after another.
  market.Run(kTradeSteps, kTradeStepMs);
  const CMatchGridCircle& circle = view->GetCircle();
  const CMatchGridShowBuffer& ring = circle.GetRing();
  ASSERT_GT(ring.GetCount(), 5) << "the market's trades reach the grids";
  std::set<std::string> symbols;
  int drawn = 0;
  for (int grid = 0; grid < view->GetGridCount(); ++grid) {
    for (int row = 0; row < gridRows; ++row) {
      const int position = circle.SlotOf(grid, row);
      const MatchGridItem* record = ring.GetItem(position);
      if (position < 0 || record == nullptr) continue;
      ++drawn;
      symbols.insert(record->symbolId);
      EXPECT_NE(std::find(pane->GetListSymbols().begin(), pane->GetListSymbols().end(), record->symbolId),
                pane->GetListSymbols().end());
      std::string text;
      ring.GetItemText(position, kTickFieldTime, text, -1);
      EXPECT_FALSE(text.empty()) << "the trade's time";
      ring.GetItemText(position, kFieldLast, text, -1);
      EXPECT_FALSE(text.empty()) << "the trade's price";
    }
  }
  EXPECT_EQ(drawn, std::min(ring.GetCount(), 2 * gridRows - 1)) << "every row but the separator shows a trade";
  // Each column is as wide as the widest text a trade brought it, in the font it is drawn in; after a larger font
  // sets the columns up afresh too.
  const auto everyTextFits = [&](const char* when) {
    SCOPED_TRACE(when);
    CDC measure;
    for (int grid = 0; grid < view->GetGridCount(); ++grid) {
      std::vector<UINT> widths;
      view->GetGrid(grid)->GetColumnWidths(widths);
      for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        const int field = pane->GetColumnField(column);
        const CFontRef font = data->GetFontRef(CMatchGrid::IsTextField(field) ? kFontKindText : kFontKindDigit);
        ASSERT_TRUE(font);
        for (int position = 0; position < ring.GetCapacity(); ++position) {
          if (ring.GetItem(position) == nullptr) continue;
          std::string text;
          ring.GetItemText(position, field, text, -1);
          EXPECT_GE(static_cast<int>(widths[static_cast<size_t>(column)]), font->CalcTextSizeCached(&measure, text).cx)
              << "grid " << grid << " column " << column << ": " << text;
        }
      }
    }
  };
  everyTextFits("as the trades came");
  EXPECT_GT(symbols.size(), 2u);
  CMatchGridCircle::Row marked;
  ASSERT_TRUE(circle.GetMarked(marked));
  EXPECT_EQ(view->GetGrid(marked.grid)->GetMarkedRow(), marked.row) << "the newest row is marked in its grid";
  std::string listed;
  EXPECT_GE(view->GetSelectedSymbols(listed), static_cast<int>(symbols.size()));
  for (const std::string& symbol : symbols)
    EXPECT_NE(("," + listed + ",").find("," + symbol + ","), std::string::npos) << symbol << " in " << listed;
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "match-grids.png").string()));
  const int fontSize = data->GetFontSize();
  pane->SendMessage(WM_COMMAND, kZIVCmdFontLarger, 0);
  EXPECT_GT(data->GetFontSize(), fontSize);
  everyTextFits("in the larger font");

  // The settings sheet's OK with the monitor grid and more fields than the frame is wide: the symbol columns
  // stay, the others scroll under the column arrows; the title strip ends in the title button.
  ZIVModeData monitor;
  monitor.Copy(*data);
  monitor.SetUIType(1);
  monitor.SetAlertCheckFields({"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
  pane->ApplySettingsCopy(monitor);
  IZIVMonitorGrid* grid = pane->GetMonitor();
  ASSERT_NE(grid, nullptr) << "the view under the monitor grid's name";
  auto* rows = dynamic_cast<IZIVMonitorRows*>(pane->GetView());
  ASSERT_NE(rows, nullptr);
  EXPECT_NE(dynamic_cast<CAlertGrid*>(pane->GetView()), nullptr) << "the pane turns into the alert list";
  market.Run(kTimeSalesAlertMinutes * kTimeSalesStepsPerMinute, kTradeStepMs);
  ASSERT_TRUE(PumpMessagesUntil([rows] { return rows->GetLastRow() >= 0; }, kDemoWaitMs))
      << "the alert list lists the alerts that came";
  EXPECT_TRUE(grid->ColumnsOverflow());
  EXPECT_TRUE(pane->GetArrow(TRUE)->IsWindowVisible());
  EXPECT_TRUE(pane->GetArrow(TRUE)->IsWindowEnabled());
  EXPECT_FALSE(pane->GetTitleButtonRect().IsRectEmpty());
  pane->SendMessage(WM_COMMAND, kZIVArrowRightId, 0);
  EXPECT_GT(grid->GetMonitorGrid()->GetFirstScrollColumn(), 2);
  EXPECT_TRUE(pane->GetArrow(FALSE)->IsWindowEnabled());
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "ts-monitor.png").string()));
}

// Each step of the market: within a second of the market making them, the grids' ring holds the trades the step
// brought to the list's symbols (as the market lists them: the same place in the symbol's series, the same time;
// of a symbol that had not traded since the page opened, its newest alone), and the marked newest row shows the
// last trade of one of them.
TEST(DemoTimeSalesPageTest, Page511sGridsShowEachStepsTradesWithinASecond) {
  DemoMarketClock market(kTimeSalesMarketSeed, kTimeSalesMarketRate);
  DemoProgram program{"time-sales-second"};
  CPageViewWnd* page = OpenTimeSalesPage(program);
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<ZIVPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  auto* view = dynamic_cast<ZIVMatchGrids*>(pane->GetView());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([view] { return view->GetGrid(0)->GetVisibleRowCount(0) > 3; }, kDemoWaitMs));
  const std::vector<std::string> symbols = pane->GetListSymbols();
  const auto marketCount = [](const std::string& id) {
    std::vector<HQTickRecord> ticks;
    return HQGetTicks(id, 0, &ticks) ? static_cast<int>(ticks.size()) : 0;
  };
  std::map<std::string, int> counts;
  for (const std::string& id : symbols) counts[id] = marketCount(id);
  // The symbols that traded since the page opened: the grids take all their trades from then on.
  std::set<std::string> traded;
  const CMatchGridShowBuffer& ring = view->GetCircle().GetRing();
  int checked = 0;
  for (int step = 0; step < kTradeSteps && checked < 5; ++step) {
    HQTestAdvance(kSecondStepMs);
    const auto made = std::chrono::steady_clock::now();
    // The trades the step made: per symbol the places in its series after the ones it had.
    std::set<std::pair<std::string, int>> fresh;
    for (const std::string& id : symbols) {
      const int now = marketCount(id);
      if (now > counts[id]) {
        for (int index = traded.count(id) != 0 ? counts[id] : now - 1; index < now; ++index) fresh.insert({id, index});
        traded.insert(id);
      }
      counts[id] = now;
    }
    if (fresh.empty() || static_cast<int>(fresh.size()) > ring.GetCapacity()) {
      PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kDemoWaitMs);
      continue;
    }
    const auto shown = [&] {
      std::set<std::pair<std::string, int>> held;
      for (int slot = 0; slot < ring.GetCapacity(); ++slot)
        if (const MatchGridItem* item = ring.GetItem(slot)) held.insert({item->symbolId, item->tradeIndex});
      return std::includes(held.begin(), held.end(), fresh.begin(), fresh.end());
    };
    const bool inTime = PumpMessagesUntil(shown, kWithinASecondMs);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - made);
    ASSERT_TRUE(inTime) << "step " << step << ": " << fresh.size() << " trades not all shown after " << took.count()
                        << " ms";
    CMatchGridCircle::Row marked;
    ASSERT_TRUE(view->GetCircle().GetMarked(marked));
    const MatchGridItem* newest = ring.GetItem(view->GetCircle().SlotOf(marked.grid, marked.row));
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(fresh.count({newest->symbolId, newest->tradeIndex}) != 0) << "the marked row shows a trade of the step";
    EXPECT_EQ(newest->tradeIndex, counts[newest->symbolId] - 1) << "the symbol's last trade";
    std::vector<HQTickRecord> ticks;
    ASSERT_TRUE(HQGetTicks(newest->symbolId, newest->tradeIndex, &ticks));
    ASSERT_FALSE(ticks.empty());
    const int hhmmss = ticks.front().time;
    const MatchGridItem::Field* time = newest->Find(kTickFieldTime);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->text, StrFormat("%02d:%02d:%02d", hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100));
    ++checked;
  }
  EXPECT_GE(checked, 3) << "steps that traded";
}

// The frame's second tab: the same list's trades as the match marquee, one entry per symbol with its latest
// trade, scrolling; a left click on a name hands the symbol to the page.
TEST(DemoTimeSalesPageTest, Page511sMarqueeTabScrollsTheDemoListsLatestTrades) {
  DemoMarketClock market(kTimeSalesMarketSeed, kTimeSalesMarketRate);
  DemoProgram program{"time-sales-marquee"};
  CPageViewWnd* page = OpenTimeSalesPage(program);
  ASSERT_NE(page, nullptr);
  CMainFrame* frame = program.MainFrame(0);
  CPaneFrame* tabs = page->GetPaneFrame(0);
  ASSERT_EQ(tabs->GetTabCount(), 2) << "the match grids and the match marquee";
  tabs->SelectTab(1, TRUE);
  auto* pane = dynamic_cast<ZIVPaneWnd*>(tabs->GetCurPane());
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetZIVModeData()->GetType(), 2);
  auto* marquee = dynamic_cast<CMarqueeMatch*>(pane->GetView());
  ASSERT_NE(marquee, nullptr) << "the real match marquee under its view name";
  ASSERT_TRUE(PumpMessagesUntil([marquee] { return marquee->IsWindowVisible() && marquee->IsLoaded(); }, kDemoWaitMs));
  CRect strip, view = pane->GetViewRect();
  marquee->GetClientRect(&strip);
  EXPECT_EQ(strip.Width(), view.Width()) << "the marquee spans the pane";
  EXPECT_EQ(marquee->GetMarqueeData().GetSpeed(), pane->GetZIVModeData()->GetMarqueeData());

  auto items = [marquee] {
    std::vector<const CMarqueeMatchItem*> shown;
    for (int g = 0; g < marquee->GetGroupCount(); ++g)
      for (const auto& item : marquee->GetGroup(g))
        if (const auto* match = dynamic_cast<const CMarqueeMatchItem*>(item.get())) shown.push_back(match);
    return shown;
  };
  // Before a trade of the session came the strip shows the idle item: the user is logged in.
  const CMarqueeMatchItem* first = items().front();
  if (first->GetIndex() < 0) {
    EXPECT_EQ(first->GetText(), LoadString(IDS_MARQUEE_MATCH_IDLE));
    EXPECT_NE(first->GetTimeText().find('/'), std::string::npos) << "the date and time";
  }
  market.Run(kTradeSteps, kTradeStepMs);
  auto trades = [&] {
    std::set<std::string> symbols;
    for (const CMarqueeMatchItem* item : items())
      if (item->GetIndex() >= 0) symbols.insert(item->GetSymbolID());
    return symbols;
  };
  ASSERT_TRUE(PumpMessagesUntil([&] { return trades().size() >= 3; }, kDemoWaitMs)) << "trades scroll in";
  const std::vector<std::string>& listed = pane->GetListSymbols();
  for (const CMarqueeMatchItem* item : items()) {
    if (item->GetIndex() < 0) continue;
    SCOPED_TRACE(item->GetSymbolID());
    EXPECT_NE(std::find(listed.begin(), listed.end(), item->GetSymbolID()), listed.end());
    EXPECT_FALSE(item->GetText().empty()) << "the name";
    EXPECT_FALSE(item->GetPriceText().empty());
    EXPECT_FALSE(item->GetChangeText().empty());
    EXPECT_EQ(item->GetTimeText().size(), 8u);
  }
  // The queue keeps one entry per symbol.
  std::set<std::string> queued;
  for (const MarqMatchItem& entry : marquee->GetQueue().GetReplay())
    EXPECT_TRUE(queued.insert(entry.symbolId).second) << entry.symbolId << " twice";
  std::string symbols;
  EXPECT_EQ(marquee->GetSelectedSymbols(symbols), static_cast<int>(queued.size()));
  const int offset = marquee->GetOffset();
  ASSERT_TRUE(PumpMessagesUntil([&] { return marquee->GetOffset() != offset; }, kDemoWaitMs)) << "the strip moves";

  // A click on a trade's name hands its symbol to the page's linked panes.
  marquee->SetFreeze(1);
  CPoint at(-1, -1);
  std::string clicked;
  for (int x = 0; x < strip.Width() && at.x < 0; ++x)
    for (int y = 0; y < strip.Height() && at.x < 0; ++y) {
      int group = 0, index = 0;
      if (!marquee->HitTestItem(x, y, &group, &index)) continue;
      const auto* item = dynamic_cast<const CMarqueeMatchItem*>(marquee->GetGroup(group)[index].get());
      if (item != nullptr && item->GetIndex() >= 0) {
        at = CPoint(x, y);
        clicked = item->GetSymbolID();
      }
    }
  ASSERT_GE(at.x, 0) << "a trade's name lies in view";
  marquee->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  marquee->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_FALSE(marquee->IsDragging()) << "a click on a name is no drag";
  EXPECT_EQ(frame->GetSymbolBox()->GetEditText(), clicked) << "the symbol box shows the clicked trade's symbol";
  marquee->SetFreeze(0);
  page->UpdateWindow();
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "match-marquee.png").string()));
}
