// The drawing tools on the demo's K-line page (504) in the program's own main frame, started through the
// program's start-up and logged in over the simulated market: each line tool picked from the frame's drawing-tools
// menu and drawn with the mouse on the daily chart, kept in the pane's figures at its bars, hit there after the
// chart scrolls, and absent at another frequency; one eraser click removes every figure under it. The chart with its
// figures, and with the trend line selected by the modify tool, is written for a person to look at; a typed "."
// deletes nothing, the Delete key deletes the selected figure. At one-minute bars the chart takes the simulated
// session's new bars and its figures stay at theirs. The inspector the user turned on stays on when the next page
// opens; a line tool does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvView.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolStyleDlgs.h"
#include "pages/window/PageViewWnd.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "controls/ColorPicker.h"
#include "controls/NUXSymbolComboBox.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/objects/InspBar.h"
#include "ta/tools/InspTool.h"
#include "ta/tools/ModifyTool.h"
#include "app/tests/DrawingToolDriving.h"
#include "app/tests/MarketMinutes.h"
#include "app/tests/TickPageOpen.h"
#include "platform/core/FileSystem.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"

namespace {

constexpr int kDrawingPaneWaitMs = 10000;
constexpr const char* kDrawingKChartPage = "504";
constexpr int kDrawingTicksPerSecond = 2000;
// The minute chart's market: its own seed, traded on the test's clock at a rate that gives every minute trades.
constexpr std::uint64_t kDrawingMarketSeed = 77;
constexpr int kDrawingMarketRate = 40;
constexpr int kDrawingMarketMinutes = 4;
constexpr int kDrawingTradeSeries = 1;
constexpr int kDrawingOneMinute = 2;

class DrawingToolsDemoTest : public DemoPageFixture {
 protected:
  // Page 504's K-line pane once its chart shows bars, or null.
  CKChartPaneWnd* OpenKChartPage() {
    frame_ = Open();
    return frame_ != nullptr ? ::OpenKChartPage(frame_, kDrawingKChartPage, kDrawingPaneWaitMs, &paneFrame_) : nullptr;
  }
  static void Drag(CWnd* chart, CPoint from, CPoint to) { DragOnChart(chart, from, to); }
  bool PickFromMenu(const std::string& text, int type) {
    return PickDrawingTool(frame_, text, type, kDrawingPaneWaitMs);
  }
  static std::vector<ToolData> Figures(CPaneData* data) { return PaneFigures(data); }
  // The pixel of a stored point on the chart now.
  static CPoint PixelOf(CTAChartWnd* chart, const ToolData& record, const ToolPoint& point) {
    return StoredPointPixel(chart, record, point);
  }

  // The figure is where its bars are: each end's pixel lies on the end's bar, and the middle hits the line.
  static bool AtItsBars(CTAChartWnd* on, const ToolData& record, CTool* tool) {
    for (const ToolPoint& point : {record.points[0], record.points[1]}) {
      CPoint pixel = PixelOf(on, record, point);
      CToolLogicPoint under;
      if (!on->PixelToLogical(0, &pixel, &under) || under.nDate != point.nDate || under.nTimeKey != point.nTimeKey)
        return false;
    }
    const CPoint a = PixelOf(on, record, record.points[0]);
    const CPoint b = PixelOf(on, record, record.points[1]);
    CPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    return tool->HitTest(on, &middle, &record, FALSE, FALSE) != FALSE;
  }

  CMainFrame* frame_ = nullptr;
  CPaneFrame* paneFrame_ = nullptr;
};

TEST_F(DrawingToolsDemoTest, EachLineToolDrawsAFigureThatStaysAtItsBars) {
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(paneFrame_, nullptr);
  auto* chart = dynamic_cast<CTAChartWnd*>(pane->GetChartWnd());
  ASSERT_NE(chart, nullptr);
  CToolMgr* tools = chart->GetToolMgr();
  CPaneData* data = chart->GetPaneData();
  ASSERT_NE(tools, nullptr);
  ASSERT_NE(data, nullptr);
  // The user's click on the chart makes its frame the page's active one, which the frame's commands reach.
  dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
  const int before = data->GetToolDataCount();
  const CRect main = chart->GetAreaRects()[0];
  const int freq = chart->GetAreaFreq(0);
  struct Row {
    int type;
    const char* menuText;
    CPoint from;
    CPoint to;
  };
  const Row kRows[] = {
      {kToolTypeTrend, "趨勢線", CPoint(main.left + main.Width() * 3 / 10, main.top + main.Height() * 6 / 10),
       CPoint(main.left + main.Width() * 6 / 10, main.top + main.Height() * 3 / 10)},
      {kToolTypeSegment, "線段", CPoint(main.left + main.Width() * 4 / 10, main.top + main.Height() * 8 / 10),
       CPoint(main.left + main.Width() * 8 / 10, main.top + main.Height() * 7 / 10)},
      {kToolTypeHorizontal, "水平線", CPoint(main.left + main.Width() / 2, main.top + main.Height() / 2),
       CPoint(main.left + main.Width() / 2, main.top + main.Height() / 2)},
      {kToolTypeVertical, "垂直線", CPoint(main.left + main.Width() * 7 / 10, main.top + main.Height() / 4),
       CPoint(main.left + main.Width() * 7 / 10, main.top + main.Height() / 4)},
  };
  for (const Row& row : kRows) {
    ASSERT_TRUE(PickFromMenu(row.menuText, row.type)) << row.menuText;
    ASSERT_TRUE(chart->IsToolUsable(row.type)) << row.type;
    Drag(chart, row.from, row.to);
    EXPECT_FALSE(chart->IsToolCapture()) << "placing ended with the release";
  }
  const std::vector<ToolData> figures = Figures(data);
  ASSERT_EQ(static_cast<int>(figures.size()), before + 4);
  for (size_t i = 0; i < 4; ++i) {
    const ToolData& figure = figures[static_cast<size_t>(before) + i];
    EXPECT_EQ(figure.nType, kRows[i].type);
    EXPECT_EQ(figure.nFreq, freq) << "drawn at the chart's frequency";
    EXPECT_NE(figure.points[0].nDate, 0) << "at a bar";
  }
  // The same horizontal line again is not stored a second time.
  paneFrame_->SendMessage(WM_COMMAND, ID_DRAW_TOOL_FIRST + kToolTypeHorizontal, 0);
  Drag(chart, kRows[2].from, kRows[2].to);
  EXPECT_EQ(data->GetToolDataCount(), before + 4);
  paneFrame_->SendMessage(WM_COMMAND, ID_DRAW_TOOL_FIRST + kToolTypeHorizontal, 0);  // put the tool down
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeModify);

  chart->UpdateWindow();
  const std::string png = (PictureFolder() / "kline-line-tools.png").string();
  EXPECT_TRUE(RenderToPng(chart, png));

  // The trend line is hit where its bars are now, before and after the chart scrolled back.
  const ToolData& trend = figures[static_cast<size_t>(before)];
  CTool* trendTool = tools->GetTool(kToolTypeTrend).get();
  ASSERT_NE(trendTool, nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    const CPoint a = PixelOf(chart, trend, trend.points[0]);
    const CPoint b = PixelOf(chart, trend, trend.points[1]);
    CPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
    EXPECT_TRUE(trendTool->HitTest(chart, &middle, &trend, FALSE, FALSE)) << pass;
    if (pass == 0) { ASSERT_TRUE(chart->Scroll(-3)); }
  }
  // At another frequency the figure is not there.
  ToolData weekly = trend;
  weekly.nFreq = freq + 1;
  const CPoint a = PixelOf(chart, trend, trend.points[0]);
  const CPoint b = PixelOf(chart, trend, trend.points[1]);
  CPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
  EXPECT_FALSE(trendTool->HitTest(chart, &middle, &weekly, FALSE, FALSE));

  // One eraser click where the horizontal and the vertical lines cross removes both; the other figures stay.
  ASSERT_TRUE(PickFromMenu("橡皮擦", kToolTypeEraser));
  const ToolData& level = figures[static_cast<size_t>(before) + 2];
  const ToolData& time = figures[static_cast<size_t>(before) + 3];
  const CPoint cross(PixelOf(chart, time, time.points[0]).x, PixelOf(chart, level, level.points[0]).y);
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cross.x, cross.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cross.x, cross.y));
  const std::vector<ToolData> left = Figures(data);
  ASSERT_EQ(static_cast<int>(left.size()), before + 2);
  EXPECT_EQ(left[static_cast<size_t>(before)].nType, kToolTypeTrend);
  EXPECT_EQ(left[static_cast<size_t>(before) + 1].nType, kToolTypeSegment);

  // The modify tool selects the trend line by a click on it; a typed "." deletes nothing, the Delete key does.
  ASSERT_TRUE(PickFromMenu("選取與修改", kToolTypeModify));
  auto* modify = dynamic_cast<CModifyTool*>(tools->GetCurTool().get());
  ASSERT_NE(modify, nullptr);
  const CPoint ta = PixelOf(chart, trend, trend.points[0]);
  const CPoint tb = PixelOf(chart, trend, trend.points[1]);
  const CPoint onTrend((ta.x + tb.x) / 2, (ta.y + tb.y) / 2);
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onTrend.x, onTrend.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onTrend.x, onTrend.y));
  ASSERT_EQ(modify->GetSelectedPosition(), before);
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "kline-trend-selected.png").string()));
  // Dragged by its body, the line moves whole: both ends the same bars to the right, both prices up alike.
  const ToolData unmoved = Figures(data)[static_cast<size_t>(before)];
  const int barWidth = std::max(1, chart->GetBarWidth());
  Drag(chart, onTrend, CPoint(onTrend.x + 6 * barWidth, onTrend.y - 30));
  const ToolData moved = Figures(data)[static_cast<size_t>(before)];
  ASSERT_EQ(moved.nType, kToolTypeTrend);
  EXPECT_GT(moved.points[0].nDate, unmoved.points[0].nDate);
  EXPECT_GT(moved.points[1].nDate, unmoved.points[1].nDate);
  EXPECT_GT(moved.points[0].dPrice, unmoved.points[0].dPrice);
  EXPECT_NEAR(moved.points[0].dPrice - unmoved.points[0].dPrice, moved.points[1].dPrice - unmoved.points[1].dPrice,
              1e-9);
  EXPECT_EQ(PixelOf(chart, moved, moved.points[1]).x - PixelOf(chart, moved, moved.points[0]).x, tb.x - ta.x)
      << "as many bars apart as before";
  EXPECT_EQ(modify->GetSelectedPosition(), before) << "still selected";
  // A right-button click on the line opens its menu of the colour and line commands; the line dialog the user picks
  // there gives it the third pen style at width 3.
  const CPoint ma = PixelOf(chart, moved, moved.points[0]);
  const CPoint mb = PixelOf(chart, moved, moved.points[1]);
  const CPoint onMoved((ma.x + mb.x) / 2, (ma.y + mb.y) / 2);
  std::vector<UINT> offered;
  const CMenu::TrackResponder menus = CMenu::SetTrackResponder([&offered](const CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuItemID(i));
    return kToolCmdLine;
  });
  const ModalResponder answers = SetModalResponder([](const ModalRequest& request) {
    auto* dlg = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CToolLineDlg*>(request.dialog) : nullptr;
    if (dlg == nullptr) return IDCANCEL;
    dlg->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_STYLE)->SelectAsUser(2);
    dlg->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_WIDTH)->SelectAsUser(2);
    EXPECT_TRUE(RenderToPng(dlg, (PictureFolder() / "tool-line-dialog.png").string()));
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  chart->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(onMoved.x, onMoved.y));
  chart->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(onMoved.x, onMoved.y));
  CMenu::SetTrackResponder(menus);
  SetModalResponder(answers);
  EXPECT_EQ(offered, (std::vector<UINT>{kToolCmdColor, kToolCmdLine}));
  const ToolData restyled = Figures(data)[static_cast<size_t>(before)];
  EXPECT_EQ(restyled.line.nStyle, 2);
  EXPECT_EQ(restyled.line.nWidth, 3);
  EXPECT_EQ(restyled.points, moved.points) << "restyled where it was";
  // The colour command of the same menu: the user opens the line colour's pop-up of the frame's colours and picks
  // one; the trend line has no fill to set.
  COLORREF picked = 0;
  const CMenu::TrackResponder colourMenu = CMenu::SetTrackResponder([](const CMenu&) { return kToolCmdColor; });
  const ModalResponder colourAnswer = SetModalResponder([&picked](const ModalRequest& request) {
    auto* dlg = request.kind == ModalRequest::Kind::Dialog ? dynamic_cast<CToolColorDlg*>(request.dialog) : nullptr;
    if (dlg == nullptr) return IDCANCEL;
    EXPECT_FALSE(dlg->GetDlgItem(IDC_TOOL_FILL_COLOR)->IsWindowEnabled());
    auto* line = dynamic_cast<CKvColorPicker*>(dlg->GetDlgItem(IDC_TOOL_LINE_COLOR));
    if (line == nullptr) return IDCANCEL;
    line->SendMessage(WM_LBUTTONUP, 0, 0);
    CColorPopup* popup = line->GetPopup();
    if (popup == nullptr) return IDCANCEL;
    EXPECT_EQ(popup->GetCellCount(), CColorPopup::kMaxColors);
    EXPECT_TRUE(RenderToPng(dlg, (PictureFolder() / "tool-color-dialog.png").string()));
    EXPECT_TRUE(RenderToPng(popup, (PictureFolder() / "tool-color-popup.png").string()));
    constexpr int kPickedCell = 26;
    picked = popup->GetCellColor(kPickedCell);
    const CPoint cell = popup->GetCellRect(kPickedCell).CenterPoint();
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  chart->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(onMoved.x, onMoved.y));
  chart->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(onMoved.x, onMoved.y));
  CMenu::SetTrackResponder(colourMenu);
  SetModalResponder(colourAnswer);
  const ToolData recoloured = Figures(data)[static_cast<size_t>(before)];
  EXPECT_EQ(recoloured.line.crLine, picked);
  EXPECT_EQ(recoloured.line.crFill, restyled.line.crFill) << "a trend line's fill stays";
  EXPECT_EQ(recoloured.line.nStyle, 2) << "the pen stays";
  // Right-clicking empty chart offers no figure menu.
  offered.clear();
  const CMenu::TrackResponder none = CMenu::SetTrackResponder([&offered](const CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuItemID(i));
    return 0u;
  });
  const CPoint empty(main.left + 3, main.top + 3);
  chart->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(empty.x, empty.y));
  CMenu::SetTrackResponder(none);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), kToolCmdLine), 0);
  // The selection the Delete key below removes is the line again.
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onMoved.x, onMoved.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onMoved.x, onMoved.y));
  ASSERT_EQ(modify->GetSelectedPosition(), before);
  chart->SendMessage(WM_CHAR, '.', 1);
  EXPECT_EQ(data->GetToolDataCount(), before + 2) << "a typed dot deletes nothing";
  chart->SendMessage(WM_KEYDOWN, VK_DELETE, 1);
  const std::vector<ToolData> kept = Figures(data);
  ASSERT_EQ(static_cast<int>(kept.size()), before + 1);
  EXPECT_EQ(kept[static_cast<size_t>(before)].nType, kToolTypeSegment);
  chart->SendMessage(WM_KEYDOWN, VK_DELETE, 1);
  EXPECT_EQ(data->GetToolDataCount(), before + 1) << "with nothing selected Delete only repaints";
}

TEST_F(DrawingToolsDemoTest, TheInspectorShowsTheBarUnderTheMouseInTheFramesBar) {
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  auto* chart = dynamic_cast<CTAChartWnd*>(pane->GetChartWnd());
  ASSERT_NE(chart, nullptr);
  dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
  CInspector* bar = frame_->GetInspector();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsWindowVisible()) << "made hidden with the frame";
  CToolMgr* tools = frame_->GetToolMgr();
  // Before the tool, the pane's strip shows the newest bar.
  ASSERT_NE(pane->GetInspectWnd(), nullptr);
  chart->UpdateWindow();
  const std::vector<CInspectItem> newest = pane->GetInspectWnd()->GetValues();
  ASSERT_FALSE(newest.empty());
  frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeInspector);
  auto* inspector = dynamic_cast<CInspectorTool*>(tools->GetCurTool().get());
  ASSERT_NE(inspector, nullptr);
  // The page shows its cross line: the inspector follows the mouse without a button. The pane shows its own
  // inspector strip here, so the frame's floating bar stays hidden.
  const CRect main = chart->GetAreaRects()[0];
  const CPoint at(main.left + main.Width() / 2, main.top + main.Height() / 2);
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  CToolLogicPoint under;
  ASSERT_TRUE(chart->PixelToLogical(0, &at, &under));
  EXPECT_EQ(inspector->GetInspected().points[0].nDate, under.nDate);
  ASSERT_TRUE(pane->IsInspectorShown());
  EXPECT_FALSE(bar->IsWindowVisible());
  // The strip follows the inspected bar: its close among the strip's rows, in place of the newest bar's.
  const CStockAttr& attr = chart->GetStockKey()->GetAttr();
  const auto stripShows = [&](int price) {
    chart->UpdateWindow();
    const std::string text = attr.GetPriceString(price);
    for (const CInspectItem& row : pane->GetInspectWnd()->GetValues())
      if (row.value == text) return true;
    return false;
  };
  const auto stripText = [&] {
    std::string text;
    for (const CInspectItem& row : pane->GetInspectWnd()->GetValues()) text += row.name + "=" + row.value + "; ";
    return text;
  };
  EXPECT_TRUE(stripShows(under.nBarValue4)) << attr.GetPriceString(under.nBarValue4) << " among " << stripText();
  EXPECT_NE(pane->GetInspectWnd()->GetValues().front().value, newest.front().value) << "another bar than the newest";
  // The strip as a person sees it: the inspected bar's date as its title above the first area, the bar's price
  // lines in that area, each band level with its area of the chart.
  CInspectWnd* strip = pane->GetInspectWnd();
  ASSERT_EQ(strip->GetAreaRects().size(), strip->GetItems().size());
  for (size_t i = 0; i < strip->GetAreaRects().size(); ++i)
    EXPECT_EQ(strip->GetAreaRects()[i].top, chart->GetAreaRects()[i].top) << "area " << i;
  // The bar's lines, the main chart's and one group per sub chart, each sub chart's block in its own band; the
  // news area below them shows headlines, not values.
  const int newsAreas = chart->GetNewsRect().IsRectEmpty() ? 0 : 1;
  EXPECT_EQ(static_cast<int>(strip->GetGroups().size()), chart->GetChartCount() + 1 - newsAreas);
  EXPECT_EQ(strip->GetGroups().front().front().value, strip->GetValues().front().value) << "the title line";
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "kline-inspect-window.png").string()));
  // Put down, the strip goes back to the chart's newest bar, the one its title then shows; picked again, the
  // inspector follows the mouse as before.
  frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeModify);
  chart->UpdateWindow();
  ASSERT_FALSE(strip->GetValues().empty());
  EXPECT_EQ(strip->GetValues().front().value, newest.front().value) << "the newest bar again";
  frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeInspector);
  inspector = dynamic_cast<CInspectorTool*>(tools->GetCurTool().get());
  ASSERT_NE(inspector, nullptr);
  // Without the strip (the user's settings: no docked inspector in a single-pane page, none fixed in the pane) the
  // frame's bar shows the lines of the bar under the mouse beside the chart.
  const BOOL docking = g_pSysParam->GetSingleFrameDockingInspect();
  g_pSysParam->SetSingleFrameDockingInspect(FALSE);
  pane->GetKModeData()->SetFixedShowInspectWnd(FALSE);
  ASSERT_FALSE(pane->IsInspectorShown());
  const CPoint next(main.left + main.Width() / 3, main.top + main.Height() / 3);
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(next.x, next.y));
  ASSERT_TRUE(chart->PixelToLogical(0, &next, &under));
  EXPECT_EQ(inspector->GetInspected().points[0].nDate, under.nDate);
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_EQ(bar->GetOwnerWnd(), chart);
  ASSERT_GE(bar->GetItems().size(), 8u) << "the bar's date, name, prices, change and value";
  // The date, the name, then open, high, low and close of the bar under the mouse.
  const int prices[] = {under.nBarValue1, under.nBarValue2, under.nBarValue3, under.nBarValue4};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(bar->GetItems()[2 + i].value, attr.GetPriceString(prices[i])) << i;
  // The frame's idle update has the chart frame the inspected bar, from its high to its low.
  CRect marked;
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetBarMarkRect(&marked) != FALSE; }, kDrawingPaneWaitMs))
      << "the inspected bar is marked";
  CPoint column = at;
  CToolLogicPoint markedBar;
  column.x = marked.CenterPoint().x;
  ASSERT_TRUE(chart->PixelToLogical(0, &column, &markedBar));
  EXPECT_EQ(markedBar.nDate, under.nDate) << "the frame stands on the inspected bar";
  chart->UpdateWindow();
  bar->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "kline-inspector.png").string()));
  EXPECT_TRUE(RenderToPng(bar, (PictureFolder() / "inspector-bar.png").string()));
  // The same command puts the inspector down: the modify tool is current and the bar is gone.
  frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeModify);
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_FALSE(chart->GetBarMarkRect(&marked)) << "the mark goes with the inspector";
  g_pSysParam->SetSingleFrameDockingInspect(docking);
}

// The figures of page 504 stay at their bars through what a trader does to the chart: zooming, saving the page
// and opening it again, a symbol change (another symbol's chart shows none of them and its own figures, coming
// back shows them again) and new bars of a minute chart from the simulated market.
TEST_F(DrawingToolsDemoTest, FiguresStayAtTheirBarsThroughZoomSaveReopenASymbolChangeAndNewBars) {
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  auto* chart = dynamic_cast<CTAChartWnd*>(pane->GetChartWnd());
  ASSERT_NE(chart, nullptr);
  dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
  CToolMgr* tools = frame_->GetToolMgr();
  const CRect main = chart->GetAreaRects()[0];
  const CPoint from(main.left + main.Width() * 3 / 10, main.top + main.Height() * 6 / 10);
  const CPoint to(main.left + main.Width() * 6 / 10, main.top + main.Height() * 3 / 10);
  ASSERT_TRUE(PickFromMenu("趨勢線", kToolTypeTrend));
  Drag(chart, from, to);
  ASSERT_TRUE(PickFromMenu("選取與修改", kToolTypeModify));
  const std::vector<ToolData> drawn = Figures(chart->GetPaneData());
  ASSERT_FALSE(drawn.empty());
  const ToolData trend = drawn.back();
  ASSERT_EQ(trend.nType, kToolTypeTrend);
  CTool* trendTool = tools->GetTool(kToolTypeTrend).get();
  ASSERT_NE(trendTool, nullptr);
  const auto atItsBars = [&](CTAChartWnd* on, const ToolData& record) { return AtItsBars(on, record, trendTool); };
  ASSERT_TRUE(atItsBars(chart, trend));

  // Zoomed in, the bars are wider and the line is still at its bars, its ends further apart.
  const int widthBefore = chart->GetBarWidth();
  const int spanBefore = PixelOf(chart, trend, trend.points[1]).x - PixelOf(chart, trend, trend.points[0]).x;
  pane->SendMessage(WM_COMMAND, kcmd::kCmdZoomIn, 0);
  chart->UpdateWindow();
  EXPECT_GT(chart->GetBarWidth(), widthBefore);
  EXPECT_GT(PixelOf(chart, trend, trend.points[1]).x - PixelOf(chart, trend, trend.points[0]).x, spanBefore);
  EXPECT_TRUE(atItsBars(chart, trend)) << "zoomed in";
  pane->SendMessage(WM_COMMAND, kcmd::kCmdZoomOut, 0);
  EXPECT_TRUE(atItsBars(chart, trend)) << "zoomed out again";

  // Saved (6003) into the page's file (the logged-in account's copy), which holds the figure's record.
  const auto symbolOf = [](CKChartPaneWnd* on) {
    std::string id;
    on->GetKModeData()->GetSymbolID(id);
    return id;
  };
  const std::string symbol = symbolOf(pane);
  frame_->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);
  const std::filesystem::path file = std::filesystem::path(CConfig::GetPagePath()) / "KChart.kvp";
  std::string saved;
  ASSERT_TRUE(ReadFileContent(file.string(), &saved));
  EXPECT_NE(saved.find(CPaneData::FormatToolRecord(trend)), std::string::npos);

  // Another page, then page 504 again: the page read back from its file shows the line at its bars.
  pane = ReopenKChartPage(frame_, "501", kDrawingKChartPage, kDrawingPaneWaitMs, &paneFrame_, &chart);
  ASSERT_NE(pane, nullptr);
  CNUXSymbolComboBox* box = frame_->GetSymbolBox();
  const std::vector<ToolData> reopened = Figures(chart->GetPaneData());
  ASSERT_EQ(std::count(reopened.begin(), reopened.end(), trend), 1) << "the line, once";
  EXPECT_TRUE(atItsBars(chart, trend)) << "reopened";

  // Another symbol's chart has none of this symbol's figures; back on the symbol they are there again.
  dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
  const std::string other = symbol == "2317.TW" ? "2330.TW" : "2317.TW";
  for (const std::string& shown : {other, symbol}) {
    box->SetEditText(shown);
    box->PressKey(VK_RETURN);
    ASSERT_TRUE(PumpMessagesUntil([&] { return symbolOf(pane) == shown; }, kDrawingPaneWaitMs))
        << shown;
    const std::vector<ToolData> figures = Figures(chart->GetPaneData());
    EXPECT_EQ(std::count(figures.begin(), figures.end(), trend), shown == symbol ? 1 : 0) << shown;
  }
}

// Page 504's chart at one-minute bars while the simulated market trades the session: the pane's key takes the
// session's trades, the chart its new bars after the previous session's last, and a trend line drawn before stays
// at its bars.
TEST_F(DrawingToolsDemoTest, AMinuteChartTakesTheSessionsNewBarsAndItsFiguresStayAtTheirBars) {
  HQTestReset(kDrawingMarketSeed);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } givenBack;
  HQTestSetRate(kDrawingMarketRate);
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(WaitForDataService());
  auto* chart = dynamic_cast<CTAChartWnd*>(pane->GetChartWnd());
  ASSERT_NE(chart, nullptr);
  dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
  // The user picks one-minute bars from the pane's frequency menu.
  const UINT minute = CFrequencyUtility::SwitchKChartPopupID(kDrawingOneMinute);
  const CMenu::TrackResponder menus =
      CMenu::SetTrackResponder([minute](const CMenu& menu) { return menu.ContainsCommand(minute) ? minute : 0u; });
  pane->SendMessage(WM_COMMAND, kcmd::kCmdFrequencyMenu, 0);
  CMenu::SetTrackResponder(menus);
  ASSERT_EQ(pane->GetKModeData()->GetFreqType(), kDrawingOneMinute);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return chart->GetAreaFreq(0) == kDrawingOneMinute && chart->GetTAObj()->GetBarCount() > 0 &&
               !chart->GetAreaRects()[0].IsRectEmpty();
      },
      kDrawingPaneWaitMs))
      << "the minute bars of the sessions before";
  const KBar last = NewestChartBar(chart);
  const int barsBefore = chart->GetTAObj()->GetBarCount();

  // A trend line over the earlier minutes.
  const CRect main = chart->GetAreaRects()[0];
  ASSERT_TRUE(PickFromMenu("趨勢線", kToolTypeTrend));
  Drag(chart, CPoint(main.left + main.Width() * 3 / 10, main.top + main.Height() * 6 / 10),
       CPoint(main.left + main.Width() * 6 / 10, main.top + main.Height() * 3 / 10));
  ASSERT_TRUE(PickFromMenu("選取與修改", kToolTypeModify));
  const std::vector<ToolData> drawn = Figures(chart->GetPaneData());
  ASSERT_FALSE(drawn.empty());
  const ToolData trend = drawn.back();
  ASSERT_EQ(trend.nType, kToolTypeTrend);
  ASSERT_EQ(trend.nFreq, kDrawingOneMinute);
  CTool* trendTool = frame_->GetToolMgr()->GetTool(kToolTypeTrend).get();
  ASSERT_NE(trendTool, nullptr);
  ASSERT_TRUE(AtItsBars(chart, trend, trendTool));

  RunMarketMinutes(kDrawingMarketMinutes);
  CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_GT(key->GetTickCurrentIndex(kDrawingTradeSeries), 0) << "the pane's key takes the session's trades";
  const KBar newest = NewestChartBar(chart);
  EXPECT_TRUE(newest.date > last.date || (newest.date == last.date && newest.time > last.time))
      << "newest bar " << newest.date << " " << newest.time << ", before " << last.date << " " << last.time;
  EXPECT_GT(chart->GetTAObj()->GetBarCount(), barsBefore) << "the session's minutes are new bars";
  EXPECT_EQ(newest.close, key->GetField(kFieldLast)) << "the newest bar closes at the last trade";
  chart->UpdateWindow();
  const std::vector<ToolData> kept = Figures(chart->GetPaneData());
  EXPECT_EQ(std::count(kept.begin(), kept.end(), trend), 1) << "the stored line is unchanged";
  EXPECT_TRUE(AtItsBars(chart, trend, trendTool)) << "the line stays at its bars after the new ones";
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "kline-minute-new-bars.png").string()));
}

// The inspector on page 502's intraday chart: a click takes the day's tick under the mouse and shows its lines in
// the frame's bar; the chart takes no figure tool.
TEST_F(DrawingToolsDemoTest, TheInspectorFollowsTheTicksOfTheIntradayChart) {
  // The market trades faster than the demo's rate, so the day soon has ticks across the chart.
  const DemoMarketPump fast(kDrawingTicksPerSecond);
  frame_ = Open();
  ASSERT_NE(frame_, nullptr);
  CTickPaneWnd* pane = OpenTickPage(frame_);
  ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
  auto* chart = dynamic_cast<CTickChartWnd*>(pane->GetChild(kTickKindChart));
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        CRect rect;
        return chart->GetChartRect(&rect, -1) && !rect.IsRectEmpty() && chart->GetStockKey() != nullptr;
      },
      kDrawingPaneWaitMs));
  // The user's click on the chart makes its frame the page's active one, which the frame's commands reach.
  auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  page->ActivateFrame(page->GetPaneFrame(0));
  EXPECT_FALSE(chart->IsToolUsable(kToolTypeTrend)) << "no figure tool on the intraday chart";
  // The mouse over the chart makes it the pane's tool window.
  CRect price;
  ASSERT_TRUE(chart->GetChartRect(&price, -1));
  CPoint over = price.CenterPoint();
  ::ClientToScreen(chart->GetSafeHwnd(), &over);
  ::SetCursorPos(over.x, over.y);
  ASSERT_EQ(pane->GetToolPane(), chart) << "the chart under the mouse hosts the tools";
  ASSERT_TRUE(chart->AcceptsToolType(kToolTypeInspector));
  ASSERT_TRUE(chart->IsToolUsable(kToolTypeInspector));
  CToolMgr* tools = frame_->GetToolMgr();
  frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeInspector);
  auto* inspector = dynamic_cast<CInspectorTool*>(tools->GetCurTool().get());
  ASSERT_NE(inspector, nullptr);
  // Two places over the day's ticks: the inspected tick follows the mouse, on the chart's trading day.
  const CPoint first(price.left + price.Width() / 4, price.top + price.Height() / 2);
  const CPoint second(price.left + price.Width() / 2, price.top + price.Height() / 3);
  // The day's trades come in until the two places lie over two different ticks.
  const auto tickAt = [&](CPoint at) {
    CToolLogicPoint under;
    return chart->PixelToLogical(0, &at, &under) ? under.nTimeKey : -1;
  };
  ASSERT_TRUE(PumpMessagesUntil([&] { return tickAt(first) >= 0 && tickAt(second) > tickAt(first); },
                                kDrawingPaneWaitMs));
  int shownTicks[2] = {-1, -1};
  for (int i = 0; i < 2; ++i) {
    const CPoint at = i == 0 ? first : second;
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    CToolLogicPoint under;
    CPoint pixel = at;
    ASSERT_TRUE(chart->PixelToLogical(0, &pixel, &under)) << i;
    EXPECT_EQ(inspector->GetInspected().points[0].nDate, under.nDate) << i;
    EXPECT_EQ(inspector->GetInspected().points[0].nTimeKey, under.nTimeKey) << i;
    shownTicks[i] = under.nTimeKey;
  }
  EXPECT_NE(shownTicks[0], shownTicks[1]) << "two different ticks";
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "intraday-inspector.png").string()));
  if (CInspector* bar = frame_->GetInspector(); bar != nullptr && bar->IsWindowVisible()) {
    EXPECT_FALSE(bar->GetItems().empty());
    EXPECT_TRUE(RenderToPng(bar, (PictureFolder() / "intraday-inspector-bar.png").string()));
  }
  frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeModify);
}

// The tool the user picked when the next page opens: the inspector turned on over page 502's intraday chart stays
// on when page 504 opens and follows the mouse over its K-line chart; a line tool picked on page 504 goes down to
// none when the tick page opens.
TEST_F(DrawingToolsDemoTest, TheInspectorStaysOnWhenTheNextPageOpensALineToolDoesNot) {
  frame_ = Open();
  ASSERT_NE(frame_, nullptr);
  CToolMgr* tools = frame_->GetToolMgr();
  // The inspector, turned on over the intraday chart of page 502.
  {
    CTickPaneWnd* pane = OpenTickPage(frame_);
    ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
    auto* chart = dynamic_cast<CTickChartWnd*>(pane->GetChild(kTickKindChart));
    ASSERT_NE(chart, nullptr);
    CRect price;
    ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetChartRect(&price, -1) && !price.IsRectEmpty(); },
                                  kDrawingPaneWaitMs));
    dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(pane->GetPaneFrame());
    CPoint over = price.CenterPoint();
    ::ClientToScreen(chart->GetSafeHwnd(), &over);
    ::SetCursorPos(over.x, over.y);
    frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
    ASSERT_EQ(tools->GetCurToolType(), kToolTypeInspector);
  }
  CKChartPaneWnd* kpane = OpenKChartPage();
  ASSERT_NE(kpane, nullptr);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeInspector) << "the inspector is still on after page 504 opened";
  auto* chart = dynamic_cast<CTAChartWnd*>(kpane->GetChartWnd());
  ASSERT_NE(chart, nullptr);
  const CRect main = chart->GetAreaRects()[0];
  const CPoint at(main.left + main.Width() / 2, main.top + main.Height() / 2);
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  CToolLogicPoint under;
  ASSERT_TRUE(chart->PixelToLogical(0, &at, &under));
  auto* inspector = dynamic_cast<CInspectorTool*>(tools->GetCurTool().get());
  ASSERT_NE(inspector, nullptr);
  EXPECT_EQ(inspector->GetInspected().points[0].nDate, under.nDate) << "the inspector is on the bar under the mouse";
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "kline-inspector-after-page-open.png").string()));
  frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);

  // A trend line tool picked on page 504 has nothing to draw on the tick page.
  dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
  ASSERT_TRUE(PickFromMenu("趨勢線", kToolTypeTrend));
  ASSERT_NE(OpenTickPage(frame_), nullptr);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeNone) << "no line tool after the tick page opened";
}

}  // namespace
