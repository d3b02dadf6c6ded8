// The strategy analysis offscreen over the simulated contract tables: the payoff graph's scale, labels and
// tip lines on a known series, the leg colours, the analysis pane's days and parameter checks, the summary's
// parameter text and the numerical list.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/base/Tokenizer.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/ui/SysColor.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/StockMgr2.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DlgCode.h"
#include "platform/ui/WindowFromPoint.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/Spin.h"
#include "controls/ControlCreate.h"
#include "controls/tests/WindowPicture.h"
#include "ext/ui/QuoteHeaderTheme.h"
#include "platform/ui/OffscreenDC.h"
#include "platform/ui/WinApp.h"
#include "trade/strategy/AnaList.h"
#include "trade/strategy/AnalysisGraphic.h"
#include "trade/strategy/AnalysisGraphicScale.h"
#include "trade/strategy/AnalysisTexts.h"
#include "trade/strategy/CurvePalette.h"
#include "trade/strategy/NumericalAnalysisListCtrl.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyLookDlg.h"
#include "trade/strategy/StrategySummary.h"
#include "trade/strategy/StrategyTrackDetail.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"

namespace strategy_rule_test {

namespace {

using OptionCalcEng::CurveSeries;

// A series of count points per curve: every leg's curve flat at 0, the strategy's from first to last.
std::unique_ptr<CurveSeries> Series(int legs, int count, double first, double last) {
  auto s = std::make_unique<CurveSeries>();
  s->count = count;
  s->curves = legs + 1;
  s->values = new double[static_cast<size_t>(s->curves * count)]();
  for (int i = 0; i < count; ++i) s->values[legs * count + i] = first + (last - first) * i / (count - 1);
  return s;
}

COrder Leg(const std::string& symbol, char side, int quantity) {
  COrder order;
  order.symbolId = symbol;
  order.symbolName = symbol;
  order.dealType = kDealTypeOption;
  order.side = side;
  order.quantity = quantity;
  order.price = 100;
  return order;
}

}  // namespace

TEST(CurvePaletteTest, ANewCurveTakesAnUnusedColourThenTheLeastUsed) {
  CCurvePalette palette;
  std::set<COLORREF> first30;
  for (int i = 0; i < CCurvePalette::kColours; ++i) {
    const COLORREF c = palette.Take();
    EXPECT_EQ(c, CCurvePalette::ColourAt(i));
    first30.insert(c);
  }
  EXPECT_EQ(first30.size(), 30u);
  EXPECT_EQ(palette.Take(), RGB(1, 241, 1)) << "the 31st curve: colour 0, all having been used once";
  EXPECT_EQ(palette.Take(), CCurvePalette::ColourAt(1)) << "then the first of the least used";
  EXPECT_EQ(palette.CountAt(0), 2);
}

TEST(AnalysisGraphicScaleTest, PriceLabelsStepAndFirstLabel) {
  struct StepCase {
    double pixelsPerPoint;
    int minSpacing;
    int step;
  };
  // 100 price units at g pixels a point: 100 g pixels. The step grows 100, 200, 400, 700, 1100 ...
  const StepCase steps[] = {{1.0, 40, 100}, {0.3, 40, 200}, {0.15, 40, 400}, {0.08, 40, 700}, {0.05, 40, 1100}};
  for (const StepCase& c : steps) {
    const auto s = analysis_graphic::ChoosePriceLabelStep(c.pixelsPerPoint, 1, c.minSpacing);
    EXPECT_EQ(s.step, c.step) << c.pixelsPerPoint;
    EXPECT_GE(s.spacing, c.minSpacing);
  }
  const auto capped = analysis_graphic::ChoosePriceLabelStep(0.0001, 1, 40);
  EXPECT_GT(capped.step, 100000) << "the growth stops after the increment of 5000";
  EXPECT_LT(capped.spacing, 40);

  const auto a = analysis_graphic::FirstPriceLabelOf(16830, 2.0, 1);
  EXPECT_EQ(a.price, 16900);
  EXPECT_EQ(a.offset, 140);
  const auto b = analysis_graphic::FirstPriceLabelOf(16800, 2.0, 1);
  EXPECT_EQ(b.price, 16800);
  EXPECT_EQ(b.offset, 0) << "on the left edge";
}

TEST(AnalysisGraphicScaleTest, TipStaysInsideTheWorkArea) {
  const CRect work(0, 0, 1000, 800);
  const CSize size(200, 100);
  struct PlaceCase {
    CPoint at;
    CRect expected;
  };
  const PlaceCase cases[] = {
      {{100, 100}, {111, 122, 311, 222}},
      {{950, 100}, {800, 122, 1000, 222}},  // too far right: ends at the right edge
      {{100, 750}, {111, 700, 311, 800}},   // too low: ends at the bottom edge
      {{-50, 100}, {0, 122, 200, 222}},     // too far left
  };
  for (const PlaceCase& c : cases) EXPECT_EQ(analysis_graphic::PlaceTip(c.at, size, work), c.expected) << c.at.x;
}

class StrategyAnalysisTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(VK_SOURCE_DIR "/res", "TW"));
    EnsureApplicationInstance();
    AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 22800, 23200, 100);
    Price(kStrategyTarget, 23000);
    Quote(kStrategyTarget, kFieldHistVolatility, 0, "0.2");
    Quote(kStrategyTarget, kFieldImpliedVolatility, 0, "20");
    for (const char* id : {"TXO23000C.TF", "TXO23100C.TF"}) {
      Price(id, 100);
      Quote(id, kFieldDaysToExpiry, 20, "20");
      StockMgr()->AddPoolStockKey(id, 0);
    }
    ASSERT_TRUE(host_.CreateEx(0, "", "", WS_POPUP, CRect(0, 0, 1000, 700), nullptr, 0));
  }
  void TearDown() override {
    if (analysis_) analysis_->DestroyWindow();
    if (summary_) summary_->DestroyWindow();
    host_.DestroyWindow();
    SetModalResponder(nullptr);
    kvRCFileFini();
    StrategyRuleFixture::TearDown();
  }
  void MakePanes() {
    summary_ = std::make_unique<CStrategySummary>(&host_);
    ASSERT_TRUE(summary_->Create(IDD_STRATEGY_SUMMARY, &host_));
    analysis_ = std::make_unique<CStrategyAnalysis>(&host_);
    ASSERT_TRUE(analysis_->Create(IDD_STRATEGY_ANALYSIS, &host_));
    analysis_->SetSummary(summary_.get());
    summary_->SetAnalysisWnd(analysis_.get());
  }
  // One bought call whose profit runs from -100 to 100 over 101 prices, drawn by a graph made in the host there.
  void MakeOneLegGraph(CAnaList& model, COrder& leg, CAnalysisGraphic& graph, const CRect& place) {
    leg = Leg("TXO23000C.TF", kOrderSideBuy, 1);
    model.AddLeg(&leg, RGB(0, 0, 255));
    auto profits = Series(1, 101, -100, 100);
    model.TakeSeries(23000, 22950, 23050, profits.get(), nullptr, nullptr);
    ASSERT_TRUE(graph.CreateGraph(&host_, 1));
    graph.MoveWindow(place);
    graph.SetModel(&model);
  }
  CWnd host_;
  std::unique_ptr<CStrategySummary> summary_;
  std::unique_ptr<CStrategyAnalysis> analysis_;
};

TEST_F(StrategyAnalysisTest, GraphScalesToTheLargerMagnitudeWithMirroredLabels) {
  CAnaList model;
  COrder leg = Leg("TXO23000C.TF", kOrderSideBuy, 1);
  model.AddLeg(&leg, RGB(0, 0, 255));
  auto profits = Series(1, 401, -500, 1200);
  model.TakeSeries(23000, 16830, 17230, profits.get(), nullptr, nullptr);
  EXPECT_DOUBLE_EQ(model.Magnitude(kAnaSeriesProfit), 1200);

  CAnalysisGraphic graph;
  ASSERT_TRUE(graph.CreateGraph(&host_, 1));
  graph.SetModel(&model);
  const CRect client(0, 0, 600, 400);
  CDC* dc = COffscreenDC::Shared().GetDC(client.Size(), true);
  ASSERT_NE(dc, nullptr);
  graph.Draw(*dc, client);
  const CRect plot = graph.Tip().m_plot;
  ASSERT_FALSE(plot.IsRectEmpty());
  const int y0 = plot.bottom - (plot.bottom - plot.top) / 2;
  const auto& points = model.StrategyCurve().Points();
  EXPECT_EQ(points.back().pos[kAnaSeriesProfit].y, plot.top) << "1200 at the top of the plot";
  EXPECT_EQ(points.front().pos[kAnaSeriesProfit].y, static_cast<int>(y0 + (plot.bottom - plot.top) * 500.0 / 2400));
  EXPECT_EQ(model.GetLeg(0)->Line().Points()[7].pos[kAnaSeriesProfit].y, y0) << "a flat leg on the zero line";

  const auto& labels = graph.GetValueLabels();
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels[0], "0.00");
  for (size_t i = 1; i + 1 < labels.size(); i += 2) {
    EXPECT_EQ(labels[i + 1], "-" + labels[i]) << "mirrored below the zero line";
    EXPECT_LE(std::stod(labels[i]), 1200.0);
  }
  ASSERT_FALSE(graph.GetPriceLabels().empty());
  EXPECT_EQ(graph.GetPriceLabels().front(), "16900");

  // A series of zeros has no scale: no value label, and nothing divided by it.
  auto zeros = Series(1, 11, 0, 0);
  model.TakeSeries(23000, 16830, 16840, zeros.get(), nullptr, nullptr);
  EXPECT_EQ(model.Magnitude(kAnaSeriesProfit), 0);
  graph.Draw(*dc, client);
  EXPECT_TRUE(graph.GetValueLabels().empty());
  EXPECT_EQ(model.StrategyCurve().Points()[5].pos[kAnaSeriesProfit].y, y0);
  graph.DestroyWindow();
}

TEST_F(StrategyAnalysisTest, TipHoldsOneLinePerShownCurve) {
  CAnaList model;
  COrder bought = Leg("TXO23000C.TF", kOrderSideBuy, 1);
  COrder sold = Leg("TXO23100C.TF", kOrderSideSell, 1);
  model.AddLeg(&bought, RGB(0, 0, 255));
  model.AddLeg(&sold, RGB(0, 166, 80));
  auto profits = Series(2, 5, -100, 100);
  model.TakeSeries(23000, 22998, 23002, profits.get(), nullptr, nullptr);
  CAnalysisGraphic graph;
  graph.SetModel(&model);
  struct TipCase {
    int curve;
    std::vector<std::string> titles;
  };
  const std::string strategy = LoadString(kStrAnaStrategy);
  const std::string buy = AnaSideWord(kOrderSideBuy) + "-TXO23000C.TF";
  const std::string sell = AnaSideWord(kOrderSideSell) + "-TXO23100C.TF";
  const TipCase cases[] = {{kCurveAll, {strategy, buy, sell}}, {kCurveStrategy, {strategy}}, {kCurveFirstLeg + 1, {sell}}};
  for (const TipCase& c : cases) {
    model.SetCurveSelection(c.curve);
    const std::vector<std::string> lines = graph.TipLines(4);
    ASSERT_EQ(lines.size(), c.titles.size()) << c.curve;
    for (size_t i = 0; i < lines.size(); ++i) {
      Tokenizer t(lines[i].data(), lines[i].data() + lines[i].size(), Delimiters(","));
      EXPECT_EQ(t.Take(), c.titles[i]);
      EXPECT_FALSE(t.Take().empty());
      EXPECT_FALSE(t.Take().empty());
      EXPECT_FALSE(t.IsValid()) << "three parts: title, value, colour";
    }
  }
  model.SetCurveSelection(kCurveStrategy);
  EXPECT_EQ(graph.TipLines(4)[0], strategy + ",100.0000," + std::to_string(RGB(255, 0, 0)));
}

TEST_F(StrategyAnalysisTest, TheTipFollowsTheCursorInsideThePlotAndHidesOutside) {
  CAnaList model;
  COrder leg;
  CAnalysisGraphic graph;
  MakeOneLegGraph(model, leg, graph, CRect(0, 0, 600, 400));
  const CRect client(0, 0, 600, 400);
  CDC* dc = COffscreenDC::Shared().GetDC(client.Size(), true);
  ASSERT_NE(dc, nullptr);
  graph.Draw(*dc, client);
  const CRect plot = graph.Tip().m_plot;
  // The cursor over the point of price 23000 (index 50): the tip shows its price and a line per curve.
  const CPoint at(model.StrategyCurve().Points()[50].pos[kAnaSeriesProfit].x, plot.top + plot.Height() / 4);
  graph.TrackPoint(at);
  EXPECT_TRUE(graph.Tip().IsWindowVisible());
  EXPECT_EQ(graph.Tip().GetPrice(), 23000);
  EXPECT_EQ(graph.Tip().GetLines().size(), 2u) << "the strategy's and the leg's";
  EXPECT_NEAR(graph.Tip().GetValue(), 50, 1) << "a quarter of the plot's height above the zero line";
  EXPECT_NE(graph.Tip().m_timer, 0u) << "the tracking timer runs";
  graph.TrackPoint(CPoint(plot.left - 5, at.y));
  EXPECT_FALSE(graph.Tip().IsWindowVisible());
  EXPECT_EQ(graph.Tip().m_crosshair, CPoint(-1, -1));
  EXPECT_EQ(graph.Tip().m_timer, 0u);
  graph.DestroyWindow();
}

// The graph keeps every key, Tab too (its arrows walk the cursor over the plot): the focus stays on it, where Tab
// moves on from a control that keeps none.
TEST_F(StrategyAnalysisTest, TheGraphKeepsTheTabKeyWhereAnEditPassesTheFocusOn) {
  host_.ShowWindow(SW_SHOW);
  CAnalysisGraphic graph;
  ASSERT_TRUE(graph.CreateGraph(&host_, 1));
  graph.MoveWindow(0, 0, 300, 200);
  CEdit edit;
  ASSERT_TRUE(CreateDlgControl(edit, &host_, 2, std::string(), CRect(0, 210, 100, 230), WS_CHILD | WS_VISIBLE | WS_TABSTOP));
  EXPECT_EQ(graph.SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS);
  EXPECT_EQ(edit.SendMessage(WM_GETDLGCODE), 0);
  edit.SetFocus();
  ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == &edit; }));
  ASSERT_TRUE(SendKeyToWindow(&edit, VK_TAB));
  EXPECT_NE(GetFocusWnd(), &edit) << "Tab moves on from the edit";
  graph.SetFocus();
  ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == &graph; }));
  ASSERT_TRUE(SendKeyToWindow(&graph, VK_TAB));
  ASSERT_TRUE(SendKeyToWindow(&graph, VK_TAB, FSHIFT));
  EXPECT_EQ(GetFocusWnd(), &graph) << "the graph keeps Tab and Shift+Tab";
  edit.DestroyWindow();
  graph.DestroyWindow();
}

// The list tab's header is the trading model's two-row numbers header, as its pixels show: a gradient from
// trade colour 21 down to 31 between a frame line on top and a line of colour 34 at the bottom; the greeks'
// caption once, centred over columns 2 to 6 in the upper row, with a rule of colour 35 under it; between the
// greek columns the separators stand in the lower row only, beside the last one and columns 0 and 1 full height.
TEST_F(StrategyAnalysisTest, TheListsHeaderDrawsTheGreeksCaptionOnceOverTheirColumnsOnTheQuoteGradient) {
  host_.ShowWindow(SW_SHOW);
  MakePanes();
  analysis_->MoveWindow(0, 0, 900, 400);
  analysis_->ShowWindow(SW_SHOW);
  analysis_->Tabs().SelectAsUser(1);
  CNumericalAnalysisListCtrl& list = analysis_->List();
  ASSERT_TRUE(list.IsWindowVisible());
  ASSERT_EQ(list.GetColumnCount(), kNumericalColumns);
  ASSERT_NE(dynamic_cast<CNumericalHeaderTheme*>(list.GetHeaderTheme()), nullptr);
  EXPECT_EQ(list.GetWindowText(), LoadString(kStrAnaGreeksCaption));
  WindowPicture picture(&list);
  ASSERT_TRUE(picture.ok);
  // The header stands inside the list's frame: its top line is the first row of the window-frame colour.
  int origin = -1;
  for (int y = 0; y < 4 && origin < 0; ++y)
    if (picture.At(150, y) == GetSysColor(COLOR_WINDOWFRAME)) origin = y;
  ASSERT_GE(origin, 0) << "the frame line along the header's top";
  const int height = list.GetHeaderHeight();
  std::vector<int> lefts = {0};
  for (int c = 0; c < kNumericalColumns; ++c) lefts.push_back(lefts.back() + list.GetColumnWidth(c));
  const auto at = [&](int x, int y) { return picture.At(origin + x, origin + y); };
  const auto near = [](COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 4 && std::abs(GetGValue(a) - GetGValue(b)) <= 4 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 4;
  };
  EXPECT_TRUE(near(at(50, 1), GetColor(kTradeColorHeaderTop))) << "the gradient starts at colour 21";
  EXPECT_TRUE(near(at(50, height - 2), GetColor(kTradeColorHeaderBottom))) << "and ends at colour 31";
  EXPECT_EQ(at(50, height - 1), GetColor(kTradeColorHeaderBottomLine));
  EXPECT_EQ(at(lefts[6] + 50, height - 1), GetColor(kTradeColorHeaderBottomLine));

  // Dark pixels are the titles' and the caption's ink; the lines are all lighter.
  const auto ink = [&](int x, int y) { return GetRValue(at(x, y)) < 120; };
  const int middle = height / 2;
  int first = -1, last = -1;
  for (int x = lefts[2]; x < lefts[7]; ++x)
    for (int y = 2; y < middle - 1; ++y)
      if (ink(x, y)) {
        if (first < 0) first = x;
        last = x;
      }
  ASSERT_GE(first, 0) << "the caption in the upper row";
  EXPECT_NEAR((first + last) / 2, (lefts[2] + lefts[7]) / 2, 4) << "centred over columns 2 to 6";
  EXPECT_LT(last - first, list.GetColumnWidth(2)) << "drawn once, not over each column";
  for (int c = 2; c < kNumericalColumns; ++c) {
    int titleInk = 0;
    for (int x = lefts[c]; x < lefts[c + 1]; ++x)
      for (int y = middle + 2; y < height - 1; ++y) titleInk += ink(x, y) ? 1 : 0;
    EXPECT_GT(titleInk, 0) << "column " << c << "'s title in the lower row";
  }
  for (int c = 0; c < 2; ++c) {
    int upper = 0;
    for (int x = lefts[c]; x < lefts[c + 1]; ++x) upper += ink(x, 2) || ink(x, height - 3) ? 1 : 0;
    EXPECT_EQ(upper, 0) << "column " << c << "'s title stands in the middle of both rows";
  }

  // The rule under the caption spans the greek columns alone; the separators between them stay in the lower row.
  const COLORREF separator = GetColor(kTradeColorHeaderSeparator);
  EXPECT_EQ(at(lefts[3] + 2, middle), separator);
  EXPECT_EQ(at(lefts[3] + 2, middle + 1), list.GetHeaderTheme()->GetHighlightColor());
  EXPECT_NE(at(lefts[1] + 2, middle), separator);
  EXPECT_NE(at(lefts[3] - 1, 4), separator) << "open under the caption";
  EXPECT_EQ(at(lefts[3] - 1, height - 5), separator);
  EXPECT_EQ(at(lefts[7] - 1, 4), separator) << "the last greek column's separator is full height";
  EXPECT_EQ(at(lefts[1] - 1, 4), separator);
}

// A window beside the graph that keeps the mouse messages handed to it, in order.
class ClickTarget : public CWnd {
 public:
  std::vector<UINT> messages;
  CPoint lastClick{-1, -1};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NCHITTEST || message == WM_MOUSEACTIVATE || message == WM_LBUTTONDOWN) {
      messages.push_back(message);
      if (message == WM_LBUTTONDOWN) lastClick = CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A click on the tip hides it and goes on to the window under the point, here the one beside the graph that the
// tip reached over: asked where it was hit, activated, then clicked in its own coordinates.
TEST_F(StrategyAnalysisTest, AClickOnTheTipHidesItAndReachesTheWindowUnderIt) {
  host_.ShowWindow(SW_SHOW);
  CAnaList model;
  COrder leg;
  CAnalysisGraphic graph;
  MakeOneLegGraph(model, leg, graph, CRect(0, 0, 400, 300));
  ClickTarget beside;
  ASSERT_TRUE(beside.Create("ClickTarget", "", WS_CHILD | WS_VISIBLE, CRect(400, 0, 900, 300), &host_, 2));
  CDC* dc = COffscreenDC::Shared().GetDC(CSize(400, 300), true);
  ASSERT_NE(dc, nullptr);
  graph.Draw(*dc, CRect(0, 0, 400, 300));
  const CRect plot = graph.Tip().m_plot;
  // The cursor near the plot's right edge: the tip, right of and below it, stands over the window beside.
  graph.TrackPoint(CPoint(plot.right - 3, plot.top + 10));
  ASSERT_TRUE(graph.Tip().IsWindowVisible());
  CRect tip;
  graph.Tip().GetWindowRect(&tip);
  CRect besideRect;
  beside.GetWindowRect(&besideRect);
  CRect over;
  ASSERT_TRUE(over.IntersectRect(tip, besideRect)) << "the tip reaches over the window beside the graph";
  const CPoint screen(over.left + over.Width() / 2, over.top + over.Height() / 2);
  ASSERT_TRUE(SpinUntil([&] { return WindowFromPoint(screen) == graph.Tip().GetSafeHwnd(); }));
  CPoint inTip = screen;
  ScreenToClient(graph.Tip().GetSafeHwnd(), &inTip);
  graph.Tip().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inTip.x, inTip.y));
  EXPECT_FALSE(graph.Tip().IsWindowVisible());
  EXPECT_EQ(beside.messages, (std::vector<UINT>{WM_NCHITTEST, WM_MOUSEACTIVATE, WM_LBUTTONDOWN}));
  CPoint expected = screen;
  ScreenToClient(beside.GetSafeHwnd(), &expected);
  EXPECT_EQ(beside.lastClick, expected);
  beside.DestroyWindow();
  graph.DestroyWindow();
}

TEST_F(StrategyAnalysisTest, TheListSelectsTheSamePriceAgainAfterARefresh) {
  CNumericalAnalysisListCtrl list;
  ASSERT_TRUE(list.Create(LVS_REPORT | WS_VISIBLE, CRect(0, 0, 400, 300), &host_, IDC_ANALYSIS_LIST));
  for (int c = 0; c < kNumericalColumns; ++c) list.InsertColumn(c, "", LVCFMT_RIGHT, 60);
  CAnaGraphicLine curve(2, RGB(255, 0, 0));
  for (int i = 0; i < 5; ++i) {
    AnaPoint p;
    p.index = i;
    p.price = 16800 + 100 * i;
    curve.Points().push_back(p);
  }
  list.ShowCurve(&curve, true);
  ASSERT_EQ(list.GetItemCount(), 5);
  list.OnRowSelected(2);
  EXPECT_EQ(list.GetSelectedPrice(), 17000);
  // The days changed: the same prices with other values, the list rebuilt.
  for (AnaPoint& p : curve.Points()) p.profit = p.price - 17000.0;
  list.ShowCurve(&curve, true);
  EXPECT_NE(list.GetItemState(2, LVIS_SELECTED), 0u) << "the row of 17000 is selected again";
  EXPECT_EQ(list.GetItemText(2, 0), "17000");
  EXPECT_EQ(list.GetItemText(4, 1), "200");
  list.DestroyWindow();
}

TEST_F(StrategyAnalysisTest, FirstLegSetsTheDaysAndABadParameterKeepsTheCurves) {
  MakePanes();
  COrder leg = Leg("TXO23000C.TF", kOrderSideBuy, 1);
  ASSERT_TRUE(analysis_->AddOrder(&leg));
  EXPECT_EQ(analysis_->Slider().GetRangeMin(), 1);
  EXPECT_EQ(analysis_->Slider().GetRangeMax(), 20);
  EXPECT_EQ(analysis_->GetDlgItemText(IDC_ANALYSIS_DAYS), "20");
  const size_t points = analysis_->Model().StrategyCurve().Points().size();
  ASSERT_GT(points, 0u) << "the curves are computed";
  EXPECT_NE(summary_->GetList().GetItemText(5, 1), "") << "the summary is filled";

  // Fewer days recompute the curves at that many days: the option keeps more time value.
  const double profitAt20 = analysis_->Model().StrategyCurve().Points()[points / 2].profit;
  analysis_->Slider().SetPosAsUser(5);
  EXPECT_EQ(analysis_->GetDays(), 5);
  EXPECT_EQ(analysis_->GetDlgItemText(IDC_ANALYSIS_DAYS), "5");
  EXPECT_NE(analysis_->Model().StrategyCurve().Points()[points / 2].profit, profitAt20);

  int said = 0;
  SetModalResponder([&](const ModalRequest& request) {
    said += request.text == FormatResource(LoadString(kStrAnalysisParamRange), {"0", "20"}) ? 1 : 0;
    return IDOK;
  });
  for (const char* bad : {"0", "21"}) {
    summary_->GetParamEdit().SetText(bad);
    analysis_->Recalculate(true, false);
    EXPECT_EQ(analysis_->Model().StrategyCurve().Points().size(), points) << bad << ": the curves stay";
    EXPECT_DOUBLE_EQ(summary_->GetParameter(), 2) << "the last good parameter is back";
  }
  EXPECT_EQ(said, 2);

  ASSERT_TRUE(analysis_->RemoveOrder(&leg));
  EXPECT_TRUE(analysis_->Model().StrategyCurve().Points().empty());
  EXPECT_EQ(summary_->GetList().GetItemText(0, 3), "0");
}

TEST_F(StrategyAnalysisTest, SummaryParameterTextStaysInItsRange) {
  struct TextCase {
    const char* typed;
    const char* kept;
  };
  const TextCase cases[] = {{"25", "20"}, {"0", "0.5"}, {"-3", "0.5"}, {"3", "3"}, {"20", "20"}, {"0.5", "0.5"}};
  for (const TextCase& c : cases) EXPECT_EQ(CStrategySummary::LimitParameterText(c.typed), c.kept) << c.typed;
}

TEST(NumericalAnalysisListTest, PointTextsByColumn) {
  AnaPoint p;
  p.price = 17000;
  p.profit = 1234.56;
  p.greeks = {0.5, 0.00012345, 3, -4.25, 5};
  const char* expected[] = {"17000", "1235", "0.5000", "0.0001", "3.0000", "-4.2500", "5.0000", ""};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(CNumericalAnalysisListCtrl::PointText(p, c), expected[c]) << c;
}

TEST(StrategyTrackDetailTest, RowsOfThePaneAndItsTotal) {
  // Small lines of 16 and large of 20: the caption 8 + 20 + 1 high, the total 8 + 16 + 1, each inset by 4.
  const TrackDetailAreas areas = LayOutTrackDetail(CRect(0, 0, 400, 300), 16, 20);
  EXPECT_EQ(areas.caption, CRect(5, 6, 395, 27));
  EXPECT_EQ(areas.total, CRect(5, 277, 395, 294));
  EXPECT_EQ(areas.report, CRect(5, 31, 395, 273));
  const TrackDetailAreas low = LayOutTrackDetail(CRect(0, 0, 400, 30), 16, 20);
  EXPECT_EQ(low.caption, CRect(5, 2, 395, 28)) << "too low for its caption: no report at all";
  EXPECT_TRUE(low.report.IsRectEmpty());
  EXPECT_TRUE(low.total.IsRectEmpty());

  struct TotalCase {
    double total;
    const char* text;
  };
  const TotalCase totals[] = {{kMissingPrice, "--"}, {1234567.4, "1,234,567"}, {-800, "-800"}, {0, "0"}};
  for (const TotalCase& c : totals) EXPECT_EQ(CStrategyTrackDetail::TotalText(c.total), c.text) << c.total;
}

}  // namespace strategy_rule_test
