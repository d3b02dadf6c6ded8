// The floating mini chart in the running program, on the offscreen platform over the simulated market on the
// test's clock: the mini state's window asks for its list's symbol and the chart shows beside it, with its board
// and the day's line, and follows the trades; it fades while the pointer is away and comes back step by step;
// its caption names the symbol, shows its status and repaints only for a new status, bid or ask; the frame
// manager places it by the mini window's rule, leaves a moved one where the user put it, hides it on its close
// button and shows it again; the main frame's actions reach it; an order from it opens the mini trade window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/MiniChartPlacement.h"
#include "config/ColorSet.h"
#include "controls/PaneNotifyMessages.h"
#include "controls/tests/WindowPicture.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/ui/MiniChartRequest.h"
#include "ext/ui/MiniModeWnd.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/Spin.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "ta/multichart/MiniZRChartConstants.h"
#include "ta/multichart/MiniZRChartDlg.h"
#include "ta/multichart/MiniZRChartWnd.h"
#include "ta/multichart/MiniZRQuoteWnd.h"
#include "ta/multichart/MiniZRTickChartWnd.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "tick/TickConstants.h"
#include "testsupport/PictureFolder.h"
#include "trade/minitrade/MiniQuoteSearchWnd.h"
#include "trade/minitrade/MiniTradeDlg.h"

namespace {

constexpr std::uint64_t kMiniChartSeed = 138;
constexpr int kMiniChartRate = 40;

class MiniChartEndToEndTest : public ::testing::Test {
 protected:
  // The quote demo's start; the trade tests start the demo's trade login as well.
  virtual CMainFrame* StartProgram() { return program_.StartLoggedIn(); }

  void SetUp() override {
    frame_ = StartProgram();
    ASSERT_NE(frame_, nullptr);
    frameMgr_ = program_.FrameMgr();
    ASSERT_TRUE(SpinUntil([] {
      const int conn = KvcMgr().GetMgrHq()->GetConnState();
      return conn == kConnLoggedIn || conn == kConnConnected;
    }));
    // The market trades the morning so the day has its line.
    HQTestAdvance(30 * 60 * 1000);
    frame_->SendMessage(WM_COMMAND, kCmdDisplayMode1, 0);
    ASSERT_EQ(frameMgr_->GetMiniMode().GetState(), CFrameMiniMode::kMini);
    mini_ = frameMgr_->GetMiniMode().GetMiniModeWnd();
    ASSERT_NE(mini_, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr_->GetMiniChartDlg() != nullptr && mini_->IsChartAsked(); }, 5000))
        << "the mini window did not open its chart";
    chart_ = frameMgr_->GetMiniChartDlg();
  }

  // The chart's alpha as the window system was told it.
  int Alpha() const {
    BYTE alpha = 0;
    DWORD flags = 0;
    return GetLayeredWindowAttributes(chart_->GetSafeHwnd(), nullptr, &alpha, &flags) ? alpha : -1;
  }
  CRect ChartRect() const {
    CRect rect;
    chart_->GetWindowRect(&rect);
    return rect;
  }
  CRect MiniRect() const {
    CRect rect;
    mini_->GetWindowRect(&rect);
    return rect;
  }
  LRESULT Request(MiniChartRequest&& request) {
    MiniChartRequest copy = request;
    return Request(copy);
  }
  LRESULT Request(MiniChartRequest& request) {
    return frame_->SendMessage(WM_MAINFRAME_ACTION, kFrameActionMiniChart, reinterpret_cast<LPARAM>(&request));
  }
  MiniChartRequest ShowAt(int x, int y, int side = MiniChartRequest::kSideAuto) const {
    MiniChartRequest request;
    request.action = MiniChartRequest::kShow;
    request.symbolId = mini_->GetChartSymbol();
    request.anchorX = x;
    request.anchorY = y;
    request.side = side;
    return request;
  }
  CStockKey* Key() const { return chart_->GetChartWnd()->GetStockKey(); }

  // Declared first: the market is the test's before the program starts, and the program's again after it ends.
  DemoMarketClock clock_{kMiniChartSeed, kMiniChartRate};
  DemoProgram program_{"mini-chart-e2e"};
  CMainFrame* frame_ = nullptr;
  CFrameMgr* frameMgr_ = nullptr;
  CMiniModeWnd* mini_ = nullptr;
  CMiniZRChartDlg* chart_ = nullptr;
};

TEST_F(MiniChartEndToEndTest, TheMiniWindowsSymbolShowsBesideItWithItsBoardAndTheDaysLineAndFollowsTheTrades) {
  const std::string symbol = mini_->GetChartSymbol();
  ASSERT_FALSE(symbol.empty()) << "the mini window took no symbol of the demo's list";
  EXPECT_TRUE(chart_->IsWindowVisible());
  EXPECT_TRUE(IsWindowTopMost(chart_->GetSafeHwnd()));
  EXPECT_EQ(chart_->GetSymbolId(), symbol);
  EXPECT_EQ(Alpha(), 255);
  // The caption: the symbol's name and its code.
  const std::string code = symbol.substr(0, symbol.rfind('.'));
  EXPECT_NE(chart_->GetCaptionText().find("(" + code + ")"), std::string::npos) << chart_->GetCaptionText();
  EXPECT_NE(chart_->GetCaptionText(), symbol + "(" + code + ")") << "the caption shows no name";
  // Beside the mini window, not over it, and on the screen.
  CRect overlap;
  EXPECT_FALSE(overlap.IntersectRect(ChartRect(), MiniRect()))
      << "the chart " << ChartRect().left << "," << ChartRect().top << "," << ChartRect().right << ","
      << ChartRect().bottom << " covers the mini window " << MiniRect().left << "," << MiniRect().top << ","
      << MiniRect().right << "," << MiniRect().bottom;
  const std::vector<CRect> screens = EnumDisplayMonitorRects();
  ASSERT_FALSE(screens.empty());
  EXPECT_TRUE(overlap.IntersectRect(ChartRect(), screens[0]));
  // The corners cut by its shape.
  CRgn shape;
  ASSERT_NE(GetWindowRgn(chart_->GetSafeHwnd(), &shape), RGN_ERROR);
  const CRect rect = ChartRect();
  EXPECT_FALSE(shape.PtInRegion(0, 0));
  EXPECT_FALSE(shape.PtInRegion(rect.Width() - 1, rect.Height() - 1));
  EXPECT_TRUE(shape.PtInRegion(rect.Width() / 2, rect.Height() / 2));

  // The chart with the board below it, both drawn with the symbol's data.
  CMiniZRQuoteWnd* board = chart_->GetChartWnd()->GetQuoteWnd();
  CMiniZRTickChartWnd* line = chart_->GetChartWnd()->GetTickChartWnd();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(line, nullptr);
  CRect boardRect, lineRect;
  board->GetWindowRect(&boardRect);
  line->GetWindowRect(&lineRect);
  EXPECT_GT(boardRect.Height(), 5) << "the board has no rows";
  EXPECT_LE(lineRect.bottom, boardRect.top) << "the board stands below the chart";
  CRect body;
  chart_->GetChartWnd()->GetWindowRect(&body);
  EXPECT_LE(body.bottom - boardRect.bottom, 2) << "the board takes the bottom of the window";
  // The two windows stand one above the other, with no tab strip to switch them.
  EXPECT_EQ(chart_->GetChartWnd()->GetTabContainer().GetTabStrip(), nullptr);
  EXPECT_FALSE(chart_->GetChartWnd()->GetTabContainer().IsHidden(0));
  EXPECT_FALSE(chart_->GetChartWnd()->GetTabContainer().IsHidden(1));
  // The header line above the chart: the price, change and volume, without the name the caption shows.
  CMiniQuoteSearchWnd* header = &chart_->GetChartWnd()->GetTitle();
  ASSERT_NE(header->GetSafeHwnd(), nullptr) << "no header line";
  EXPECT_EQ(header->GetDlgCtrlID(), static_cast<int>(kMiniQuoteTitleId));
  EXPECT_TRUE(header->IsWindowVisible());
  CRect headerRect;
  header->GetWindowRect(&headerRect);
  EXPECT_LE(headerRect.bottom, lineRect.top) << "the header stands above the chart";
  EXPECT_LE(headerRect.top - body.top, 3);
  WindowPicture headerPicture(header);
  ASSERT_TRUE(headerPicture.ok);
  std::vector<UINT> fields;
  for (const auto& drawn : header->GetDrawnFields()) fields.push_back(drawn.field);
  EXPECT_EQ(std::count(fields.begin(), fields.end(), static_cast<UINT>(kFieldName)), 0) << "the header shows the name";
  EXPECT_EQ(std::count(fields.begin(), fields.end(), static_cast<UINT>(kFieldLast)), 1) << "the header shows no price";
  EXPECT_LE(lineRect.top - headerRect.bottom, 2) << "the chart takes the rest above the board";
  EXPECT_GT(lineRect.Height(), 0);
  const int ticks = Key()->GetTickCurrentIndex(kTickFreqTrade);
  EXPECT_GT(ticks, 0) << "the chart has none of the day's trades";
  WindowPicture picture(chart_);
  ASSERT_TRUE(picture.ok);
  picture.bitmap.SaveToFile((PictureFolder() / "mini-chart.png").string());
  // The day's line differs from the chart's background in many pixels of the chart area.
  CRect lineArea = lineRect;
  ::ScreenToClient(chart_->GetSafeHwnd(), &lineArea);
  const COLORREF background = picture.At(lineArea.left + 2, lineArea.bottom - 2);
  EXPECT_LT(picture.Count(lineArea, background), lineArea.Width() * lineArea.Height() * 95 / 100)
      << "the chart area is blank in " << (PictureFolder() / "mini-chart.png").string();

  // The mini window names its list for the symbol's page; a click on its symbol takes the chart away and brings
  // it back.
  EXPECT_EQ(mini_->GetCurrentListIdText(), "DEMO1");
  const CPoint onSymbol = mini_->GetSymbolRect().CenterPoint();
  mini_->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(onSymbol.x, onSymbol.y));
  EXPECT_FALSE(chart_->IsWindowVisible());
  mini_->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(onSymbol.x, onSymbol.y));
  EXPECT_TRUE(chart_->IsWindowVisible());

  // The market trades on and the chart takes its trades.
  HQTestAdvance(5 * 60 * 1000);
  EXPECT_TRUE(PumpMessagesUntil([&] { return Key()->GetTickCurrentIndex(kTickFreqTrade) > ticks; }, 5000));
}

TEST_F(MiniChartEndToEndTest, TheDaysLineStandsOnTheGradientWithoutTheMarketStateCaption) {
  CMiniZRTickChartWnd* line = chart_->GetChartWnd()->GetTickChartWnd();
  ASSERT_NE(line, nullptr);
  CStockKey* key = Key();
  ASSERT_NE(key, nullptr);
  const CColorSet* colours = chart_->GetChartWnd()->GetColorSet();
  ASSERT_NE(colours, nullptr);
  CRect client;
  line->GetClientRect(&client);
  ASSERT_GT(client.Height(), 40);
  const COLORREF top = colours->GetColor(kMiniChartGradientTop), bottom = colours->GetColor(kMiniChartGradientBottom);
  ASSERT_NE(top, bottom) << "the scheme's gradient has one colour";
  // A market state the tick pane's chart writes across its chart ("trading halted" and the like): the mini
  // chart leaves it to its caption's status icon, so the state changes no pixel of the chart.
  struct Case {
    const char* what;
    int status;
  } cases[] = {{"no state of its own", '0'}, {"a halt", 50}, {"a state the caption table knows", '2'}};
  std::vector<COLORREF> first;
  for (const Case& c : cases) {
    key->SetField(kFieldStatus, c.status);
    key->SetField(kFieldPhase, '0');
    WindowPicture picture(line);
    ASSERT_TRUE(picture.ok) << c.what;
    // The background runs from the gradient's top colour in the first row to its bottom colour in the last.
    EXPECT_GT(picture.Count(CRect(0, 0, client.Width(), 1), top), client.Width() / 2) << c.what;
    EXPECT_GT(picture.Count(CRect(0, client.Height() - 1, client.Width(), client.Height()), bottom),
              client.Width() / 2)
        << c.what;
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < client.Width(); ++x) pixels.push_back(picture.At(x, y));
    if (first.empty()) {
      first = pixels;
      picture.bitmap.SaveToFile((PictureFolder() / "mini-chart-line.png").string());
      continue;
    }
    size_t differ = 0;
    for (size_t i = 0; i < pixels.size(); ++i) differ += pixels[i] != first[i] ? 1 : 0;
    EXPECT_EQ(differ, 0u) << c.what << ": the state is written over the chart";
  }
}

TEST_F(MiniChartEndToEndTest, ARightClickOnTheMiniWindowsSymbolSwitchesThePriceAxisToTheChangeRatio) {
  CMiniZRTickChartWnd* line = chart_->GetChartWnd()->GetTickChartWnd();
  ASSERT_NE(line, nullptr);
  const CPoint onSymbol = mini_->GetSymbolRect().CenterPoint();
  // Each right click on the symbol asks for the chart again with the other option.
  for (bool ratio : {true, false}) {
    const char* what = ratio ? "the change ratio" : "prices";
    mini_->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(onSymbol.x, onSymbol.y));
    EXPECT_EQ(mini_->GetChartOption(), ratio ? MiniChartRequest::kOptionRatio : 0) << what;
    EXPECT_TRUE(chart_->IsWindowVisible()) << what;
    EXPECT_EQ(line->ShowsChangeRatio(), ratio) << what;
    WindowPicture picture(line);
    ASSERT_TRUE(picture.ok);
    ASSERT_FALSE(line->GetDrawnLabels().empty()) << what << ": no labels drawn";
    for (const std::string& label : line->GetDrawnLabels())
      EXPECT_EQ(!label.empty() && label.back() == '%', ratio) << what << ": " << label;
    if (ratio) picture.bitmap.SaveToFile((PictureFolder() / "mini-chart-ratio.png").string());
  }
}

TEST_F(MiniChartEndToEndTest, TheBoardShowsTheQuoteLinesOnTheGradientAndTakesNoPriceClicks) {
  CMiniZRQuoteWnd* board = chart_->GetChartWnd()->GetQuoteWnd();
  ASSERT_NE(board, nullptr);
  const CColorSet* colours = chart_->GetChartWnd()->GetColorSet();
  ASSERT_NE(colours, nullptr);
  CRect client;
  board->GetClientRect(&client);
  ASSERT_GT(client.Height(), 5);
  const COLORREF top = colours->GetColor(kMiniChartGradientTop), bottom = colours->GetColor(kMiniChartGradientBottom);
  size_t cells = 0;
  for (int paint = 0; paint < 3; ++paint) {
    WindowPicture picture(board);
    ASSERT_TRUE(picture.ok);
    // The gradient shows in the one-pixel margin round the lines.
    EXPECT_GT(picture.Count(CRect(0, 0, client.Width(), 1), top), client.Width() / 2);
    EXPECT_GT(picture.Count(CRect(0, client.Height() - 1, client.Width(), client.Height()), bottom),
              client.Width() / 2);
    // Each paint draws the same value cells: none kept from the paint before.
    if (paint == 0) cells = board->GetClickAreas().size();
    EXPECT_EQ(board->GetClickAreas().size(), cells) << "paint " << paint;
  }
  ASSERT_GT(cells, 0u) << "the board drew no values";
  // The spare width went to the values: the right column ends at the edge, the left values end together.
  int leftRight = 0, rightRight = 0;
  for (const auto& [cell, item] : board->GetClickAreas()) {
    if (cell.left < client.Width() / 2) leftRight = std::max(leftRight, static_cast<int>(cell.right));
    else rightRight = std::max(rightRight, static_cast<int>(cell.right));
  }
  EXPECT_EQ(rightRight, client.Width() - 1);
  for (const auto& [cell, item] : board->GetClickAreas())
    if (cell.left < leftRight) {
      EXPECT_EQ(cell.right, leftRight) << "item " << item << ": the left values end apart";
    }
  // A double click on a price hands nothing on.
  const CPoint onPrice = board->GetClickAreas().front().first.CenterPoint();
  EXPECT_FALSE(board->IsPriceClickEnabled());
  board->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(onPrice.x, onPrice.y));
  EXPECT_EQ(frameMgr_->GetMiniTradeDlg(), nullptr);
}

TEST_F(MiniChartEndToEndTest, ItFadesInFiftyMillisecondStepsWhileThePointerIsAwayAndComesBackWhenItReturns) {
  struct Step {
    const char* what;
    int fadeLevel;
    bool inside;
    std::vector<int> alphas;
    BOOL hover;
  };
  const Step steps[] = {
      {"level 0: away, it never fades", 0, false, {255, 255, 255}, FALSE},
      {"level 4: away, four steps down", 4, false, {229, 204, 178, 153, 153}, FALSE},
      {"level 4: back, four steps up", 4, true, {178, 204, 229, 255, 255}, TRUE},
  };
  const CRect chart = ChartRect();
  for (const Step& s : steps) {
    MiniChartRequest fade;
    fade.action = MiniChartRequest::kFadeLevel;
    fade.fadeLevel = s.fadeLevel;
    ASSERT_EQ(Request(fade), 1);
    EXPECT_EQ(chart_->IsFadeTimerOn(), s.fadeLevel > 0 ? TRUE : FALSE) << s.what;
    const CPoint at = s.inside ? chart.CenterPoint() : CPoint(chart.right + 300, chart.bottom + 300);
    ASSERT_TRUE(SetCursorPos(at.x, at.y));
    std::vector<int> seen;
    for (size_t i = 0; i < s.alphas.size(); ++i) {
      chart_->SendMessage(WM_TIMER, kMiniChartFadeTimer, 0);
      seen.push_back(Alpha());
    }
    EXPECT_EQ(seen, s.alphas) << s.what;
    EXPECT_EQ(mini_->IsChartHovered(), s.hover) << s.what;
    // The mini window hears the alpha of every step.
    EXPECT_EQ(mini_->GetChartAlpha(), s.alphas.back()) << s.what;
  }
  // Over the mini window the chart neither fades nor comes back.
  const CRect mini = MiniRect();
  ASSERT_TRUE(SetCursorPos(mini.CenterPoint().x, mini.CenterPoint().y));
  chart_->SendMessage(WM_TIMER, kMiniChartFadeTimer, 0);
  EXPECT_EQ(Alpha(), 255);
  EXPECT_EQ(chart_->GetFadePosition(), 0);
}

TEST_F(MiniChartEndToEndTest, TheCaptionShowsAnAmpersandThroughItsStringAndTheStatusIconMovesTheText) {
  // A symbol the tables do not know is named by its id.
  chart_->SetSymbol("A&B.TW");
  const std::string amp = LoadString(IDS_MINICHART_AMPERSAND);
  EXPECT_EQ(chart_->GetCaptionText(), "A" + amp + "B.TW(A" + amp + "B)");
  const std::string symbol = mini_->GetChartSymbol();
  chart_->SetSymbol(symbol);
  ASSERT_NE(Key(), nullptr);
  // Without a status the text starts after the frame; a status the caption shows puts its icon first.
  struct Case {
    int status;
    BOOL icon;
  } cases[] = {{'0', FALSE}, {'2', TRUE}, {'7', TRUE}};
  int plainLeft = -1;
  for (const Case& c : cases) {
    Key()->SetField(kFieldStatus, c.status);
    Key()->SetField(kFieldPhase, '0');
    WindowPicture picture(chart_);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(chart_->IsStatusIconShown(), c.icon) << static_cast<char>(c.status);
    if (!c.icon) plainLeft = chart_->GetCaptionTextRect().left;
    else EXPECT_EQ(chart_->GetCaptionTextRect().left, plainLeft + kMiniChartStatusShift);
  }
}

TEST_F(MiniChartEndToEndTest, TheCaptionRepaintsForANewStatusBidOrAskOnly) {
  CStockKey* key = Key();
  ASSERT_NE(key, nullptr);
  // A notice that changes nothing repaints nothing.
  const std::string symbol = key->GetSymbolID();
  std::vector<BYTE> payload(symbol.begin(), symbol.end());
  payload.resize(20, 0);
  PumpMessagesUntil([] { return false; }, 50);
  int before = chart_->GetCaptionRedraws();
  chart_->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE_OR_TICK, reinterpret_cast<LPARAM>(payload.data()));
  chart_->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE_OR_TICK, reinterpret_cast<LPARAM>(payload.data()));
  EXPECT_LE(chart_->GetCaptionRedraws(), before + 1) << "the second of two equal notices repainted";
  before = chart_->GetCaptionRedraws();
  chart_->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE_OR_TICK, reinterpret_cast<LPARAM>(payload.data()));
  EXPECT_EQ(chart_->GetCaptionRedraws(), before);
  // Over the market's trades: the caption repaints exactly when the bid, the ask or the status moved.
  int repaints = 0, moves = 0;
  for (int round = 0; round < 20; ++round) {
    const int bid = key->GetField(kFieldBid), ask = key->GetField(kFieldAsk), status = key->GetField(kFieldStatus);
    before = chart_->GetCaptionRedraws();
    HQTestAdvance(20 * 1000);
    PumpMessagesUntil([] { return false; }, 30);
    chart_->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE_OR_TICK, reinterpret_cast<LPARAM>(payload.data()));
    const bool moved =
        key->GetField(kFieldBid) != bid || key->GetField(kFieldAsk) != ask || key->GetField(kFieldStatus) != status;
    const bool repainted = chart_->GetCaptionRedraws() > before;
    moves += moved ? 1 : 0;
    repaints += repainted ? 1 : 0;
    if (!moved) {
      EXPECT_FALSE(repainted) << "round " << round;
    }
  }
  EXPECT_GT(moves, 0) << "the market never moved the bid or ask";
  EXPECT_GE(repaints, 1);
}

TEST_F(MiniChartEndToEndTest, TheFrameManagerPlacesItByTheMiniWindowsRuleUntilTheUserMovesIt) {
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  const CRect work = areas[0];
  const CRect size = ChartRect();
  // Cut at the bottom of the screen: above the anchor; near the top as well: 16 from the top.
  ASSERT_EQ(Request(ShowAt(work.left + 10, work.bottom - 20)), 1);
  EXPECT_EQ(ChartRect().top, work.bottom - 20 - size.Height() - kMiniChartAnchorGap);
  // The user drags it by its caption: the next show leaves it where it is.
  const CRect moved = ChartRect();
  CPoint caption(moved.left + 30, moved.top + 8);
  chart_->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(caption.x, caption.y));
  chart_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 8));
  EXPECT_TRUE(chart_->IsMovedByUser());
  chart_->MoveWindow(moved.left + 40, moved.top + 5, moved.Width(), moved.Height());
  mini_->OnChartPlaced();
  ASSERT_EQ(Request(ShowAt(work.left + 10, work.top + 10)), 1);
  EXPECT_EQ(ChartRect().TopLeft(), CPoint(moved.left + 40, moved.top + 5));
  // Until the mini window asks for the placement.
  mini_->AskChartPlacement();
  ASSERT_EQ(Request(ShowAt(work.left + 10, work.top + 100)), 1);
  EXPECT_EQ(ChartRect().TopLeft(), CPoint(work.left + 10, work.top + 100));
  EXPECT_FALSE(chart_->IsMovedByUser());
  EXPECT_FALSE(mini_->IsChartPlacementAsked());

  // The close button hides it; the next show shows it again; Enter closes nothing.
  const CRect close = chart_->GetCloseRect();
  CPoint onClose(ChartRect().left + close.CenterPoint().x, ChartRect().top + close.CenterPoint().y);
  EXPECT_EQ(chart_->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(onClose.x, onClose.y)), HTCLOSE);
  EXPECT_EQ(chart_->GetCaptionTipAt(close.CenterPoint()), LoadString(IDS_MINICHART_CLOSE_TIP));
  chart_->SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(onClose.x, onClose.y));
  EXPECT_FALSE(chart_->IsWindowVisible());
  // The mini window knows: one click on its symbol brings the chart back.
  EXPECT_FALSE(mini_->IsChartAsked());
  const CPoint onSymbol = mini_->GetSymbolRect().CenterPoint();
  mini_->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(onSymbol.x, onSymbol.y));
  EXPECT_TRUE(chart_->IsWindowVisible());
  chart_->SendMessage(WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(onClose.x, onClose.y));
  EXPECT_FALSE(chart_->IsWindowVisible());
  ASSERT_EQ(Request(ShowAt(work.left + 10, work.top + 10)), 1);
  EXPECT_TRUE(chart_->IsWindowVisible());
  EXPECT_EQ(frameMgr_->GetMiniChartDlg(), chart_) << "the chart is made once for the run";
  chart_->SendMessage(WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(chart_->IsWindowVisible());

  // F5 reloads both windows.
  const int boardReloads = chart_->GetChartWnd()->GetQuoteWnd()->GetReloadCount();
  const int lineReloads = chart_->GetChartWnd()->GetTickChartWnd()->GetReloadCount();
  MSG key;
  key.hwnd = chart_->GetSafeHwnd();
  key.message = WM_KEYDOWN;
  key.wParam = VK_F5;
  EXPECT_TRUE(chart_->PreTranslateMessage(&key));
  EXPECT_EQ(chart_->GetChartWnd()->GetQuoteWnd()->GetReloadCount(), boardReloads + 1);
  EXPECT_EQ(chart_->GetChartWnd()->GetTickChartWnd()->GetReloadCount(), lineReloads + 1);
}

TEST_F(MiniChartEndToEndTest, TheMainFramesActionsReachTheChartAndWithoutTheirPayloadChangeNothing) {
  // 6: show, hide, transparency on a shown chart, fade level.
  MiniChartRequest hide;
  hide.action = MiniChartRequest::kHide;
  EXPECT_EQ(Request(hide), 1);
  EXPECT_FALSE(chart_->IsWindowVisible());
  MiniChartRequest clear;
  clear.action = MiniChartRequest::kTransparency;
  clear.alpha = 100;
  clear.fadeLevel = 2;
  clear.fadePosition = 1;
  EXPECT_EQ(Request(clear), 1);
  EXPECT_EQ(Alpha(), 255) << "a hidden chart takes no transparency";
  MiniChartRequest show = ShowAt(200, 200);
  show.alpha = 7;
  EXPECT_EQ(Request(show), 1);
  EXPECT_TRUE(chart_->IsWindowVisible());
  EXPECT_EQ(show.alpha, 255);
  EXPECT_EQ(Request(clear), 1);
  EXPECT_EQ(Alpha(), 100);
  EXPECT_EQ(chart_->GetFadeLevel(), 2);
  EXPECT_EQ(chart_->GetFadePosition(), 1);
  MiniChartRequest level;
  level.action = MiniChartRequest::kFadeLevel;
  level.fadeLevel = 0;
  EXPECT_EQ(Request(level), 1);
  EXPECT_FALSE(chart_->IsFadeTimerOn());
  // 9: both windows reload.
  const int boardReloads = chart_->GetChartWnd()->GetQuoteWnd()->GetReloadCount();
  EXPECT_EQ(frame_->SendMessage(WM_MAINFRAME_ACTION, kActionMiniChartReload, 0), 1);
  EXPECT_EQ(chart_->GetChartWnd()->GetQuoteWnd()->GetReloadCount(), boardReloads + 1);
  // Without a payload 6, 4, 7 and 10 answer 0 and leave the mini state and the chart as they are.
  for (int action : {kActionMiniChart, kActionFunction51, kActionFunction52, kActionFunction51Pending}) {
    EXPECT_EQ(frame_->SendMessage(WM_MAINFRAME_ACTION, static_cast<WPARAM>(action), 0), 0) << action;
    EXPECT_EQ(frameMgr_->GetMiniMode().GetState(), CFrameMiniMode::kMini) << action;
    EXPECT_TRUE(chart_->IsWindowVisible()) << action;
  }
  // 10 with "symbol|list": the normal state again (the chart goes with the mini window) and the symbol's page.
  const std::string text = "2330.TW|DEMO1";
  EXPECT_EQ(frame_->SendMessage(WM_MAINFRAME_ACTION, kActionFunction51Pending, reinterpret_cast<LPARAM>(text.c_str())), 1);
  EXPECT_EQ(frameMgr_->GetMiniMode().GetState(), CFrameMiniMode::kNormal);
  EXPECT_FALSE(chart_->IsWindowVisible());
  EXPECT_EQ(frame_->GetPendingFunction(), kFunctionNewsLink);
  EXPECT_EQ(frame_->GetPendingText(), text);
}

TEST_F(MiniChartEndToEndTest, AClickOnTheCaptionsAlertMarkOpensTheSymbolOfTheMiniWindowsListInTheMainFrame) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  ASSERT_NE(alerts, nullptr);
  const std::string symbol = chart_->GetSymbolId();
  alerts->AddSymbolAlert(symbol, ZRSymbolAlert{"mini-1", "above 1000", 20260105100000});
  // The paint registers the marks right of the caption's text.
  WindowPicture picture(chart_);
  ASSERT_TRUE(picture.ok);
  const CRect marks = chart_->GetAlertRect();
  ASSERT_FALSE(marks.IsRectEmpty());
  EXPECT_GE(marks.left, chart_->GetCaptionTextRect().left);
  CPoint at = marks.CenterPoint();
  ASSERT_TRUE(ClientToScreen(chart_->GetSafeHwnd(), &at));
  ASSERT_EQ(chart_->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)), HTCAPTION);
  chart_->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(at.x, at.y));
  chart_->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(marks.CenterPoint().x, marks.CenterPoint().y));
  // The main frame is back with the symbol of the mini window's list asked for.
  EXPECT_EQ(frameMgr_->GetMiniMode().GetState(), CFrameMiniMode::kNormal);
  EXPECT_EQ(frame_->GetPendingText(), symbol + "|" + "DEMO1");
  EXPECT_EQ(frame_->GetPendingFunction(), kFunctionNewsLink);
  alerts->ClearSymbolAlerts(symbol);
}

class MiniChartTradeEndToEndTest : public MiniChartEndToEndTest {
 protected:
  CMainFrame* StartProgram() override { return StartTradeDemo(program_); }
};

TEST_F(MiniChartTradeEndToEndTest, AnOrderFromTheChartOpensTheMiniTradeWindow) {
  COrder order;
  order.symbolId = mini_->GetChartSymbol();
  EXPECT_NE(chart_->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdOrderEntry, reinterpret_cast<LPARAM>(&order)), 0);
  CMiniTradeDlg* trade = frameMgr_->GetMiniTradeDlg();
  ASSERT_NE(trade, nullptr) << "no mini trade window came";
  EXPECT_TRUE(trade->IsWindowVisible());
}

TEST(MiniChartPlacement, AtTheAnchorOnTheWorkAreaAndBesideTheMiniWindow) {
  const CRect work(0, 0, 1920, 1040);
  const CSize size(300, 250);  // the rule for any size
  struct Case {
    const char* what;
    CPoint anchor;
    CRect mini;
    int side;
    CPoint at;
  } cases[] = {
      {"room below the anchor", {100, 100}, {100, 60, 320, 88}, MiniChartRequest::kSideAuto, {100, 100}},
      {"cut at the bottom: above the anchor", {100, 1000}, {0, 0, 0, 0}, MiniChartRequest::kSideAuto, {100, 734}},
      {"cut at the bottom of a low screen: 16 from the top", {100, 200}, {0, 0, 0, 0}, MiniChartRequest::kSideAuto,
       {100, 16}},
      {"cut at the right: left of the anchor", {1800, 100}, {0, 0, 0, 0}, MiniChartRequest::kSideAuto, {1484, 100}},
      {"over the mini window, room at its left", {1000, 100}, {900, 80, 1120, 400}, MiniChartRequest::kSideAuto,
       {600, 100}},
      {"over the mini window, no room at its left", {100, 100}, {100, 80, 320, 400}, MiniChartRequest::kSideAuto,
       {320, 100}},
      {"over the mini window, right of it asked", {1000, 100}, {900, 80, 1120, 400}, MiniChartRequest::kSideRight,
       {1120, 100}},
      {"over the mini window, left of it asked", {100, 100}, {100, 80, 320, 400}, MiniChartRequest::kSideLeft,
       {-200, 100}},
  };
  for (const Case& c : cases) {
    const CRect area = std::string(c.what).find("low screen") != std::string::npos ? CRect(0, 0, 1920, 300) : work;
    EXPECT_EQ(PlaceMiniChartAt(c.anchor, size, c.mini, c.side, area), c.at) << c.what;
  }
  // The work area of the monitor the anchor is on, else of the nearest one.
  const std::vector<CRect> monitors = {CRect(0, 0, 1920, 1080), CRect(1920, 0, 3840, 1080)};
  const std::vector<CRect> areas = {CRect(0, 0, 1920, 1040), CRect(1920, 0, 3840, 1050)};
  EXPECT_EQ(NearestWorkArea(CRect(2000, 10, 2001, 11), monitors, areas), areas[1]);
  EXPECT_EQ(NearestWorkArea(CRect(5000, 10, 5001, 11), monitors, areas), areas[1]);
  EXPECT_EQ(NearestWorkArea(CRect(-50, 10, -49, 11), monitors, areas), areas[0]);
  EXPECT_TRUE(NearestWorkArea(CRect(0, 0, 1, 1), {}, {}).IsRectEmpty());
}

}  // namespace
