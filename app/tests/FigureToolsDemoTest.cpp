// The figure tools on the demo's K-line page (504) in the program's own main frame, started through the program's
// start-up and logged in over the simulated market: each figure picked from the frame's drawing-tools menu and
// drawn with the mouse on the daily chart is kept in the pane's figures at its bars; a figure that is none (a
// retracement of one price, a second time zone at the same bar, parallel lines whose third point lies on the base
// line) is not kept; a rectangle keeps the scheme's colours; saved and reopened, every figure is there once and at
// its bars, and stays at them zoomed and as the market trades on, while at monthly bars none is there. A time
// section opens the period page of its bars in the frame's section bar. The chart with every figure is written for
// a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/DrawingToolDriving.h"
#include "app/tests/KChartMenuDriving.h"
#include "app/tests/MarketMinutes.h"
#include "config/ColorSet.h"
#include "config/Config.h"
#include "controls/CommentToolDlg.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/DocumentConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/BaseTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/tools/ModifyTool.h"
#include "ta/tools/TimeSectionTool.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PictureFolder.h"
#include "web/KvSectionBar.h"

namespace {

constexpr int kFigurePaneWaitMs = 10000;
// The browser engine's first page may take long on a loaded machine.
constexpr int kFigureWebWaitMs = 60000;
// A box at least this tall has a middle apart from the handles of its top and bottom edges.
constexpr int kFigureTallBox = 16;
constexpr const char* kFigureKChartPage = "504";
// The market the figures' chart trades on: its own seed, traded on the test's clock at a rate that gives every
// minute trades.
constexpr std::uint64_t kFigureMarketSeed = 113;
constexpr int kFigureMarketRate = 40;
constexpr int kFigureMarketMinutes = 4;
constexpr int kFigureTradeSeries = 1;

class FigureToolsDemoTest : public DemoPageFixture {
 protected:
  CKChartPaneWnd* OpenKChartPage() {
    if (frame_ == nullptr) frame_ = Open();
    return frame_ != nullptr ? ::OpenKChartPage(frame_, kFigureKChartPage, kFigurePaneWaitMs, &paneFrame_) : nullptr;
  }
  // Page 504's chart, its figures and its frame made the page's active one, as the user's click makes it; false
  // when the page did not show its chart.
  bool OpenChart(CKChartPaneWnd*& pane, CTAChartWnd*& chart, CPaneData*& data) {
    pane = OpenKChartPage();
    chart = pane != nullptr ? dynamic_cast<CTAChartWnd*>(pane->GetChartWnd()) : nullptr;
    data = chart != nullptr ? chart->GetPaneData() : nullptr;
    if (data == nullptr) return false;
    dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd())->ActivateFrame(paneFrame_);
    main_ = chart->GetAreaRects()[0];
    return true;
  }
  CPoint At(double fx, double fy) const {
    return CPoint(main_.left + static_cast<int>(main_.Width() * fx), main_.top + static_cast<int>(main_.Height() * fy));
  }
  // Where the chart puts a stored point of a figure now; false when it cannot. visible: on a bar the chart shows.
  static bool PixelOfPoint(CTAChartWnd* chart, const ToolData& record, const ToolPoint& point, CPoint* pixel,
                           bool* visible = nullptr) {
    CToolLogicPoint logical;
    BOOL shown = FALSE;
    if (!chart->StoredToLogical(0, record.nFreq, point.nDate, point.nTimeKey, point.dPrice, &logical, &shown) ||
        !chart->LogicalToPixelEx(0, pixel, &logical, FALSE, &shown))
      return false;
    if (visible != nullptr) *visible = shown != FALSE;
    return true;
  }
  // Whether every point a figure uses lies on a bar the chart shows now.
  static bool Shown(CTAChartWnd* chart, const ToolData& record, int points) {
    for (int i = 0; i < points; ++i) {
      CPoint pixel;
      bool visible = false;
      if (!PixelOfPoint(chart, record, record.points[static_cast<size_t>(i)], &pixel, &visible) || !visible)
        return false;
    }
    return true;
  }
  // Whether every point a figure uses lies on its bar of the chart now.
  static bool AtItsBars(CTAChartWnd* chart, const ToolData& record, int points) {
    for (int i = 0; i < points; ++i) {
      const ToolPoint& point = record.points[static_cast<size_t>(i)];
      CPoint pixel;
      if (!PixelOfPoint(chart, record, point, &pixel)) return false;
      CToolLogicPoint under;
      if (!chart->PixelToLogical(0, &pixel, &under) || under.nDate != point.nDate) return false;
    }
    return true;
  }

  CMainFrame* frame_ = nullptr;
  CPaneFrame* paneFrame_ = nullptr;
  CRect main_;
};

TEST_F(FigureToolsDemoTest, EachFigureToolFromTheMenuKeepsItsFigureAtItsBarsThroughSaveAndReopen) {
  HQTestReset(kFigureMarketSeed);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } givenBack;
  HQTestSetRate(kFigureMarketRate);
  CKChartPaneWnd* pane = nullptr;
  CTAChartWnd* chart = nullptr;
  CPaneData* data = nullptr;
  ASSERT_TRUE(OpenChart(pane, chart, data));
  const int freq = chart->GetAreaFreq(0);
  struct Row {
    int type;
    const char* menuText;
    CPoint from, to;
    CPoint third;  // the parallel lines' spacing point
    int points;
  };
  const Row rows[] = {
      {kToolTypeParallel, "平行線", At(0.2, 0.7), At(0.4, 0.5), At(0.3, 0.75), 3},
      {kToolTypeFibRetracement, "黃金分割線", At(0.45, 0.3), At(0.6, 0.6), {}, 2},
      {kToolTypeGann, "甘氏線", At(0.1, 0.2), At(0.2, 0.35), {}, 2},
      {kToolTypeFibArc, "黃金分割弧", At(0.55, 0.8), At(0.75, 0.7), {}, 2},
      {kToolTypeFibFan, "黃金分割扇形線", At(0.3, 0.2), At(0.45, 0.35), {}, 2},
      {kToolTypeFibSection, "費氏時間週期", At(0.62, 0.5), At(0.62, 0.5), {}, 1},
      {kToolTypeRateBlock, "速阻線", At(0.5, 0.2), At(0.7, 0.4), {}, 2},
      {kToolTypeRegression, "線性迴歸通道", At(0.6, 0.5), At(0.85, 0.5), {}, 2},
      {kToolTypeArrow1, "上箭頭", At(0.35, 0.85), At(0.35, 0.85), {}, 1},
      {kToolTypeArrow2, "下箭頭", At(0.4, 0.15), At(0.4, 0.15), {}, 1},
      {kToolTypeRectangle, "矩形", At(0.7, 0.15), At(0.85, 0.3), {}, 2},
      {kToolTypeCircle, "橢圓", At(0.75, 0.75), At(0.9, 0.9), {}, 2},
  };
  const int before = data->GetToolDataCount();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.menuText);
    ASSERT_TRUE(PickDrawingTool(frame_, row.menuText, row.type, kFigurePaneWaitMs));
    DragOnChart(chart, row.from, row.to);
    if (row.type == kToolTypeParallel) {
      EXPECT_TRUE(chart->IsToolCapture()) << "the third point is still to come";
      chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(row.third.x, row.third.y));
      chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.third.x, row.third.y));
      chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(row.third.x, row.third.y));
    }
    EXPECT_FALSE(chart->IsToolCapture()) << "placing ended";
  }
  std::vector<ToolData> figures = PaneFigures(data);
  std::string types;
  for (const ToolData& figure : figures) types += std::to_string(figure.nType) + " ";
  ASSERT_EQ(figures.size(), static_cast<size_t>(before) + std::size(rows)) << "the figures' types: " << types;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const ToolData& figure = figures[static_cast<size_t>(before) + i];
    EXPECT_EQ(figure.nType, rows[i].type) << rows[i].menuText;
    EXPECT_EQ(figure.nFreq, freq) << rows[i].menuText;
    EXPECT_TRUE(AtItsBars(chart, figure, rows[i].points)) << rows[i].menuText;
  }
  CBaseTool* rect = dynamic_cast<CBaseTool*>(frame_->GetToolMgr()->GetTool(kToolTypeRectangle).get());
  ASSERT_NE(rect, nullptr);
  const ToolData& box = figures[static_cast<size_t>(before) + 10];
  EXPECT_EQ(box.line.crLine, rect->CBaseTool::GetToolColor(chart, kToolRectangleLineColor));
  EXPECT_EQ(box.line.crFill, rect->CBaseTool::GetToolColor(chart, kToolRectangleFillColor));

  // Figures that are none are not kept: a retracement of one price, a second time zone at the same bar, parallel
  // lines whose third point lies on the base line.
  ASSERT_TRUE(PickDrawingTool(frame_, "黃金分割線", kToolTypeFibRetracement, kFigurePaneWaitMs));
  DragOnChart(chart, At(0.3, 0.45), At(0.5, 0.45));
  ASSERT_TRUE(PickDrawingTool(frame_, "費氏時間週期", kToolTypeFibSection, kFigurePaneWaitMs));
  DragOnChart(chart, rows[5].from, rows[5].to);
  ASSERT_TRUE(PickDrawingTool(frame_, "平行線", kToolTypeParallel, kFigurePaneWaitMs));
  const CPoint a = At(0.2, 0.4), b = At(0.5, 0.4);
  DragOnChart(chart, a, b);
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(a.x + 30, a.y + 1));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(a.x + 30, a.y + 1));
  EXPECT_EQ(PaneFigures(data).size(), figures.size()) << "none of the three kept";
  ASSERT_TRUE(PickDrawingTool(frame_, "選取與修改", kToolTypeModify, kFigurePaneWaitMs));

  // The modify tool resizes a rectangle drawn in each of the four directions: handle 6 moves only its second
  // corner, handle 3 only the edge on its first point's row.
  // Over the selected rectangle the cursor shows the part a press takes: the second corner's diagonal, the edge's
  // up-and-down, the middle's move, and the arrow off the figure.
  struct Corners {
    CPoint first, second;
    int cornerCursor;
  };
  const Corners directions[] = {{At(0.62, 0.42), At(0.7, 0.52), IDC_SIZENWSE},
                                {At(0.7, 0.42), At(0.62, 0.52), IDC_SIZENESW},
                                {At(0.62, 0.52), At(0.7, 0.42), IDC_SIZENESW},
                                {At(0.7, 0.52), At(0.62, 0.42), IDC_SIZENWSE}};
  const auto cursorOver = [&](CPoint at) {
    chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    return ::GetCursor();
  };
  const auto pixelOf = [&](const ToolData& record, const ToolPoint& point) {
    CPoint pixel;
    PixelOfPoint(chart, record, point, &pixel);
    return pixel;
  };
  for (const Corners& corners : directions) {
    SCOPED_TRACE(testing::Message() << corners.first.x << "," << corners.first.y);
    ASSERT_TRUE(PickDrawingTool(frame_, "矩形", kToolTypeRectangle, kFigurePaneWaitMs));
    DragOnChart(chart, corners.first, corners.second);
    ASSERT_TRUE(PickDrawingTool(frame_, "選取與修改", kToolTypeModify, kFigurePaneWaitMs));
    const int index = data->GetToolDataCount() - 1;
    ToolData drawn;
    ASSERT_TRUE(data->GetToolRecord(index, drawn));
    ASSERT_EQ(drawn.nType, kToolTypeRectangle);
    const CPoint p2 = pixelOf(drawn, drawn.points[1]);
    DragOnChart(chart, p2, p2 + CSize(3 * chart->GetBarWidth() + 2, 12));
    ToolData resized;
    ASSERT_TRUE(data->GetToolRecord(index, resized));
    EXPECT_EQ(resized.points[0].nDate, drawn.points[0].nDate);
    EXPECT_EQ(resized.points[0].dPrice, drawn.points[0].dPrice) << "handle 6 leaves the first corner";
    EXPECT_NE(resized.points[1].nDate, drawn.points[1].nDate);
    EXPECT_NE(resized.points[1].dPrice, drawn.points[1].dPrice);
    const CPoint q1 = pixelOf(resized, resized.points[0]), q2 = pixelOf(resized, resized.points[1]);
    const CPoint edge((q1.x + q2.x) / 2, q1.y);
    EXPECT_EQ(cursorOver(q2), ::LoadCursor(nullptr, corners.cornerCursor)) << "the second corner";
    EXPECT_EQ(cursorOver(edge), ::LoadCursor(nullptr, IDC_SIZENS)) << "the first point's edge";
    // A box resized this low has its edges' handles over its middle.
    if (std::abs(q1.y - q2.y) >= kFigureTallBox) {
      EXPECT_EQ(cursorOver(CPoint((q1.x + q2.x) / 2, (q1.y + q2.y) / 2)), ::LoadCursor(nullptr, IDC_SIZEALL))
          << "the middle";
    }
    EXPECT_EQ(cursorOver(CPoint(q2.x + (q2.x - q1.x), q2.y)), ::LoadCursor(nullptr, IDC_ARROW)) << "off the figure";
    DragOnChart(chart, edge, edge + CSize(0, q1.y < q2.y ? -15 : 15));
    ToolData edged;
    ASSERT_TRUE(data->GetToolRecord(index, edged));
    EXPECT_NE(edged.points[0].dPrice, resized.points[0].dPrice) << "handle 3 moves the first point's row";
    EXPECT_EQ(edged.points[0].nDate, resized.points[0].nDate);
    EXPECT_EQ(edged.points[1].nDate, resized.points[1].nDate);
    EXPECT_EQ(edged.points[1].dPrice, resized.points[1].dPrice);
    // The resized rectangle goes with the Delete key, leaving the figures drawn before.
    chart->SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ(data->GetToolDataCount(), index) << "the selected rectangle deleted";
  }

  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "kline-figure-tools.png").string()));

  // Scrolled back, each figure is still at its bars.
  ASSERT_TRUE(chart->Scroll(-3));
  chart->CalcKChartInfo(TRUE, nullptr);
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_TRUE(AtItsBars(chart, figures[static_cast<size_t>(before) + i], rows[i].points)) << rows[i].menuText;

  // Saved (6003) and opened again from its file: every figure once.
  frame_->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);
  std::string saved;
  ASSERT_TRUE(ReadFileContent((std::filesystem::path(CConfig::GetPagePath()) / "KChart.kvp").string(), &saved));
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_NE(saved.find(CPaneData::FormatToolRecord(figures[static_cast<size_t>(before) + i])), std::string::npos)
        << rows[i].menuText;
  pane = ReopenKChartPage(frame_, "501", kFigureKChartPage, kFigurePaneWaitMs, &paneFrame_, &chart);
  ASSERT_NE(pane, nullptr);
  const std::vector<ToolData> reopened = PaneFigures(chart->GetPaneData());
  for (size_t i = 0; i < std::size(rows); ++i) {
    const ToolData& figure = figures[static_cast<size_t>(before) + i];
    EXPECT_EQ(std::count(reopened.begin(), reopened.end(), figure), 1) << rows[i].menuText;
    EXPECT_TRUE(AtItsBars(chart, figure, rows[i].points)) << rows[i].menuText;
  }
  // Zoomed in, the bars of the figures on the left leave the chart: those still shown are tested.
  const auto allAtTheirBars = [&](const char* when, bool shownOnly = false) {
    size_t tested = 0;
    for (size_t i = 0; i < std::size(rows); ++i) {
      const ToolData& figure = figures[static_cast<size_t>(before) + i];
      if (shownOnly && !Shown(chart, figure, rows[i].points)) continue;
      EXPECT_TRUE(AtItsBars(chart, figure, rows[i].points)) << rows[i].menuText << ", " << when;
      ++tested;
    }
    EXPECT_GE(tested * 2, std::size(rows)) << "at least half the figures are on the chart " << when;
  };

  // Zoomed in the bars are wider, zoomed out again as before: every figure stays at its bars.
  const int widthBefore = chart->GetBarWidth();
  pane->SendMessage(WM_COMMAND, kcmd::kCmdZoomIn, 0);
  chart->UpdateWindow();
  EXPECT_GT(chart->GetBarWidth(), widthBefore);
  allAtTheirBars("zoomed in", true);
  pane->SendMessage(WM_COMMAND, kcmd::kCmdZoomOut, 0);
  chart->UpdateWindow();
  EXPECT_EQ(chart->GetBarWidth(), widthBefore);
  allAtTheirBars("zoomed out");

  // The market trades on: the day's bar takes the session's trades and every figure stays at its bars.
  RunMarketMinutes(kFigureMarketMinutes);
  CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_GT(key->GetTickCurrentIndex(kFigureTradeSeries), 0) << "the pane's key takes the session's trades";
  chart->UpdateWindow();
  EXPECT_EQ(NewestChartBar(chart).close, key->GetField(kFieldLast)) << "the newest bar closes at the last trade";
  allAtTheirBars("after the new trades");

  // The modify tool selects a figure by a click on it at the daily bars; at monthly bars the same clicks select
  // none of them, for none is there.
  auto* modify = dynamic_cast<CModifyTool*>(frame_->GetToolMgr()->GetTool(kToolTypeModify).get());
  ASSERT_NE(modify, nullptr);
  ASSERT_EQ(frame_->GetToolMgr()->GetCurToolType(), kToolTypeModify);
  std::vector<CPoint> clicks;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const ToolData& figure = figures[static_cast<size_t>(before) + i];
    CPoint pixel;
    ASSERT_TRUE(PixelOfPoint(chart, figure, figure.points[0], &pixel)) << rows[i].menuText;
    clicks.push_back(pixel);
  }
  const CPoint corner = clicks[10];
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(corner.x, corner.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(corner.x, corner.y));
  const auto boxAt = std::find(reopened.begin(), reopened.end(), figures[static_cast<size_t>(before) + 10]);
  EXPECT_EQ(modify->GetSelectedWnd(), chart) << "a click on the rectangle's corner selects it";
  EXPECT_EQ(modify->GetSelectedPosition(), static_cast<int>(boxAt - reopened.begin()));
  modify->ClearSelection();
  PickKChartFrequency(pane, CFrequencyUtility::kMonthly);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return chart->GetAreaFreq(0) == CFrequencyUtility::kMonthly && chart->GetTAObj()->GetBarCount() > 0; },
      kFigurePaneWaitMs));
  chart->UpdateWindow();
  for (size_t i = 0; i < clicks.size(); ++i) {
    chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(clicks[i].x, clicks[i].y));
    chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(clicks[i].x, clicks[i].y));
    EXPECT_EQ(modify->GetSelectedWnd(), nullptr) << rows[i].menuText << " is not at the monthly bars";
    modify->ClearSelection();
  }
  EXPECT_EQ(PaneFigures(chart->GetPaneData()).size(), reopened.size()) << "the daily figures are kept";
}

// A note from the menu: its dialog asks for the text, Cancel removes the new note, two clicks on one point make
// none; a double click with the modify tool opens the dialog with the note's text, size, colour and alignment, and
// Cancel after Apply leaves the stored text. The chart with the note selected is written for a person to look at.
TEST_F(FigureToolsDemoTest, ANoteTakesItsTextFromItsDialogAndADoubleClickEditsIt) {
  CKChartPaneWnd* pane = nullptr;
  CTAChartWnd* chart = nullptr;
  CPaneData* data = nullptr;
  ASSERT_TRUE(OpenChart(pane, chart, data));
  struct Answer {
    int result;
    std::string text;
    bool apply = false;
  };
  std::vector<Answer> answers;
  std::vector<std::string> shownTexts;
  std::vector<int> shownSizes, shownAligns;
  std::vector<COLORREF> shownColours;
  SetModalResponder([&](const ModalRequest& request) -> int {
    auto* dlg = dynamic_cast<CCommentToolDlg*>(request.dialog);
    if (dlg == nullptr || answers.empty()) return IDCANCEL;
    const Answer answer = answers.front();
    answers.erase(answers.begin());
    shownTexts.push_back(dlg->GetDlgItemText(CCommentToolDlg::kTextId));
    shownSizes.push_back(dlg->GetFontSize());
    shownAligns.push_back(dlg->m_nAlign);
    shownColours.push_back(dlg->m_color);
    dlg->SetDlgItemText(CCommentToolDlg::kTextId, answer.text);
    if (answer.apply) dlg->SendMessage(WM_COMMAND, CCommentToolDlg::kApplyId, 0);
    dlg->SendMessage(WM_COMMAND, static_cast<WPARAM>(answer.result), 0);
    return answer.result;
  });
  const int before = data->GetToolDataCount();
  const CPoint a = At(0.3, 0.3), b = At(0.6, 0.5);

  answers.push_back({IDOK, "台積電突破前高\n量增"});
  ASSERT_TRUE(PickDrawingTool(frame_, "註解", kToolTypeComment, kFigurePaneWaitMs));
  DragOnChart(chart, a, b);
  ASSERT_EQ(data->GetToolDataCount(), before + 1);
  ToolData note;
  ASSERT_TRUE(data->GetToolRecord(before, note));
  EXPECT_EQ(note.nType, kToolTypeComment);
  EXPECT_EQ(note.text.strText, "台積電突破前高\n量增");
  EXPECT_EQ(note.text.nSize, 12);
  EXPECT_EQ(note.text.crText, 255u);

  answers.push_back({IDCANCEL, "不要的"});
  DragOnChart(chart, At(0.2, 0.6), At(0.4, 0.8));
  EXPECT_EQ(data->GetToolDataCount(), before + 1) << "Cancel removes the new note";
  const size_t asked = shownTexts.size();
  DragOnChart(chart, At(0.7, 0.7), At(0.7, 0.7));
  EXPECT_EQ(shownTexts.size(), asked) << "two clicks on one point open no dialog";
  EXPECT_EQ(data->GetToolDataCount(), before + 1);

  // The modify tool: a double click inside the note opens its dialog; Apply shows a new text, Cancel leaves the
  // stored one.
  ASSERT_TRUE(PickDrawingTool(frame_, "選取與修改", kToolTypeModify, kFigurePaneWaitMs));
  const CPoint inside((a.x + b.x) / 2, (a.y + b.y) / 2);
  answers.push_back({IDCANCEL, "預覽的文字", true});
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
  chart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
  ASSERT_EQ(shownTexts.size(), asked + 1) << "the double click opened the dialog";
  EXPECT_EQ(shownTexts.back(), "台積電突破前高\n量增");
  EXPECT_EQ(shownSizes.back(), 12);
  EXPECT_EQ(shownColours.back(), 255u);
  EXPECT_EQ(shownAligns.back(), 0);
  ToolData kept;
  ASSERT_TRUE(data->GetToolRecord(before, kept));
  EXPECT_EQ(kept.text.strText, "台積電突破前高\n量增") << "Cancel after Apply keeps the stored text";

  // Edited and confirmed, the note keeps its new text.
  answers.push_back({IDOK, "新的註解"});
  chart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
  ASSERT_TRUE(data->GetToolRecord(before, kept));
  EXPECT_EQ(kept.text.strText, "新的註解");
  SetModalResponder(nullptr);

  auto* modify = dynamic_cast<CModifyTool*>(frame_->GetToolMgr()->GetTool(kToolTypeModify).get());
  ASSERT_NE(modify, nullptr);
  modify->Select(chart, before);
  chart->Invalidate(FALSE);
  chart->UpdateWindow();
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "kline-note-selected.png").string()));
}

// The time section from the menu: it cannot start in the sub chart; drawn in the main chart it keeps no figure
// and opens the frame's section bar on the simulated market's page server with the period page of the chart's
// symbol from the band's first bar to its last.
TEST_F(FigureToolsDemoTest, ATimeSectionOpensThePeriodPageOfItsBarsInTheSectionBar) {
  CKChartPaneWnd* pane = nullptr;
  CTAChartWnd* chart = nullptr;
  CPaneData* data = nullptr;
  ASSERT_TRUE(OpenChart(pane, chart, data));
  const int before = data->GetToolDataCount();
  ASSERT_TRUE(PickDrawingTool(frame_, "區間", kToolTypeTimeSection, kFigurePaneWaitMs));
  const auto& areas = chart->GetAreaRects();
  ASSERT_FALSE(areas[1].IsRectEmpty()) << "page 504's chart has a sub chart";
  const CPoint sub = areas[1].CenterPoint();
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(sub.x, sub.y));
  EXPECT_FALSE(chart->IsToolCapture()) << "no section starts in a sub chart";
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(sub.x, sub.y));

  const CPoint from = At(0.3, 0.5), to = At(0.6, 0.4);
  CToolLogicPoint first, last;
  CPoint fromAt = from, toAt = to;
  ASSERT_TRUE(chart->PixelToLogical(0, &fromAt, &first));
  ASSERT_TRUE(chart->PixelToLogical(0, &toAt, &last));
  ASSERT_LT(first.nDate, last.nDate);
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  EXPECT_TRUE(chart->IsToolCapture()) << "a section starts in the main chart";
  chart->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(sub.x, sub.y));
  EXPECT_TRUE(chart->IsToolCapture()) << "moving into the sub chart keeps the drag going";
  chart->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  // The band while placing, for a person to look at.
  EXPECT_TRUE(RenderToPng(chart, (PictureFolder() / "kline-time-section.png").string()));
  auto* tool = dynamic_cast<CTimeSectionTool*>(frame_->GetToolMgr()->GetTool(kToolTypeTimeSection).get());
  ASSERT_NE(tool, nullptr);
  EXPECT_GT(tool->GetBand().Width(), 0) << "the band is drawn while placing";
  EXPECT_EQ(tool->GetBand().top, areas[0].top);
  EXPECT_EQ(tool->GetBand().bottom, areas[0].bottom);
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  EXPECT_FALSE(chart->IsToolCapture());
  EXPECT_EQ(data->GetToolDataCount(), before) << "a time section is never kept";

  auto* bar = dynamic_cast<CKvSectionBar*>(frame_->GetSectionBar());
  ASSERT_NE(bar, nullptr) << "the program hands the frame its section bar";
  std::string symbol;
  ASSERT_TRUE(pane->GetKModeData()->GetSymbolID(symbol));
  const std::string address = bar->GetPeriodAddress();
  EXPECT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
  EXPECT_NE(address.find("/VESKAWeb/period.htm?s=" + UrlEncode(symbol) + "&from=" +
                         CTimeSectionTool::PageDate(first.nDate) + "&to=" + CTimeSectionTool::PageDate(last.nDate)),
            std::string::npos)
      << address;
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return bar->GetHtmlCtrl()->GetHtmlBody(body) && body.find("區間資料") != std::string::npos; },
      kFigureWebWaitMs))
      << body;
  EXPECT_NE(body.find(CTimeSectionTool::PageDate(last.nDate)), std::string::npos);
  EXPECT_TRUE(PumpMessagesUntil([&] { return bar->IsWindowVisible() != FALSE; }, kFigureWebWaitMs))
      << "the page's title shows the bar";

  // The page wears the program's style sheet, and the chart's colours reach it: another colour scheme, told to
  // the chart's pane, restyles the page through the bar.
  auto pageCss = [&] {
    auto text = std::make_shared<std::string>("<no answer>");
    auto done = std::make_shared<bool>(false);
    if (!bar->GetHtmlCtrl()->RunScript("document.getElementById('vkcss').textContent", [text, done](const std::string& t) {
          *text = t;
          *done = true;
        }))
      return std::string("<not run>");
    PumpMessagesUntil([done] { return *done; }, kFigureWebWaitMs);
    return *text;
  };
  std::string firstCss;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        firstCss = pageCss();
        return firstCss.find("background") != std::string::npos;
      },
      kFigureWebWaitMs))
      << firstCss;
  EXPECT_EQ(firstCss.find("font-size:0px"), std::string::npos) << "the page's text took no size: " << firstCss;
  CColorSet* colours = GetWndColorSet(frame_);
  ASSERT_NE(colours, nullptr);
  const int scheme = colours->GetActiveStyle();
  ASSERT_TRUE(colours->LoadScheme(scheme == 0 ? 1 : 0));
  pane->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  std::string restyled;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        restyled = pageCss();
        return restyled.find("background") != std::string::npos && restyled != firstCss;
      },
      kFigureWebWaitMs))
      << "the page kept its first style sheet: " << restyled.substr(0, 120);
  colours->LoadScheme(scheme);

  // A section whose end is its start opens no other page (the tool stays the current one).
  ASSERT_EQ(frame_->GetToolMgr()->GetCurToolType(), kToolTypeTimeSection);
  DragOnChart(chart, At(0.7, 0.5), At(0.7, 0.5));
  EXPECT_EQ(bar->GetPeriodAddress(), address);
  EXPECT_EQ(data->GetToolDataCount(), before);
}

}  // namespace
