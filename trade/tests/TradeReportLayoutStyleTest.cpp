// The trade report views' layout styles over a real dialog with the view's controls: the side-by-side and
// one-above-the-other geometry with and without a saved splitter, dragging the splitter within its bounds and
// keeping its ratio, which controls each layout shows, the reports made in place of their placeholders (and
// kept when the layout switches), each group's columns, and the map that gives a style for any layout value;
// and the quick report pane's style, which shows its kind's one report with that kind's columns.
// A unit test of the styles: the dialog below stands where the view's body stands, with real controls and a
// real mode data; the body's own two steps (empty a report, make a group's reports) are recorded, and the
// second gives the reports numbered columns as the real reports' column tables do.

#include "trade/reportpane/TradeReportLayoutStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/CtrlRowSet.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KvtReportCtrl.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ResizeDialog.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/reportpane/QuickReportCombineStyle.h"
#include "trade/reportpane/TradeReportCombineStyle.h"
#include "trade/reportpane/TradeReportHorizontalStyle.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportStyleOwner.h"
#include "trade/reportpane/TradeReportStyles.h"
#include "trade/reportpane/TradeReportVerticalStyle.h"

namespace {

constexpr int kQueryBarHeight = 30;  // the tallest control (28) and a margin above and below
// Serves both the band control in the template and the expected rectangles, so the two stay in
// step.
constexpr int kBandHeight = 20;
// Item indexes run from 0 to 20, which covers the highest index the expected column lists use, 18.
constexpr int kColumns = 21;

// It plays both parts a style needs, the dialog holding the controls and the owner the style asks
// for its reports, groups and mode data. Its public fields let a test steer the style and read
// what the style did.
class ReportViewDlg : public CResizeDialog, public CTradeReportStyleOwner {
 public:
  explicit ReportViewDlg(int width, int height = 400) : CResizeDialog(339), width_(width), height_(height) {
    // The item index equals the position, so a column list can be read straight as item indexes.
    // One flag is 0 for every third entry (0, 3, 6 and so on) and 1 for the rest, so the entries
    // are not all alike.
    for (int i = 0; i < kColumns; ++i)
      table_.push_back({ReportColumnClass::kReportCol, i, 0, 40, -1, 1, 0, 0, static_cast<BYTE>(i % 3 != 0), 1});
  }

  // The interface method is const but has to hand out a dialog the style can change, hence the
  // cast.
  CResizeDialog* GetStyleDialog() const override { return const_cast<ReportViewDlg*>(this); }
  void GetBodyRect(CRect* rect) const override { GetClientRect(rect); }
  // With withMode off the style sees an owner that has no mode data, which is how the splitter
  // tests reach that path.
  CTradeReportModeData* GetModeData() const override { return withMode ? &mode : nullptr; }
  CKvtReportCtrl& GetOrderReportCtrl() override { return orders; }
  CKvtReportCtrl& GetMatchReportCtrl() override { return matches; }
  CCtrlRowSet& GetCtrlRows() override { return rows; }
  int GetSelectedGroup() const override { return selected; }
  void SetSelectedGroup(int group) override { selected = group; }
  int GetReportGroup() const override { return reportGroup; }
  void SetReportGroup(int group) override { reportGroup = group; }
  // The id is recorded and the report is really emptied too, so tests can check both that the
  // style asked and that the rows are gone.
  void ClearReport(CKvtReportCtrl& control) override {
    cleared.push_back(control.GetDlgCtrlID());
    control.RemoveAllRecords();
    control.Populate();
  }
  // The style may ask for reports whose heading does not exist yet, so a report without one is
  // passed over. Both reports get the same table.
  void BuildGroupReports(int group) override {
    built.push_back(group);
    for (CKvtReportCtrl* report : {&orders, &matches})
      if (report->GetReportHeader() != nullptr) report->GetReportHeader()->InitHeader(table_.data(), kColumns);
  }
  // The group is ignored: every group gets the same table, so differences between groups in the
  // tests come from the style.
  std::span<const VeskaFieldReport> GetOrderColumnTable(int) const override { return table_; }

  // The columns' item indexes, left to right, of the shown ones.
  static std::vector<int> Shown(const CKvtReportCtrl& report) {
    // Columns are walked by position and reported by item index, so the result shows the order on
    // screen as well as which columns are visible.
    std::vector<int> ids;
    for (int c = 0; c < report.GetColumnCount(); ++c)
      if (report.GetColumn(c)->IsVisible()) ids.push_back(report.GetColumn(c)->GetItemIndex());
    return ids;
  }
  // GetWindowRect gives screen coordinates; they are turned into the dialog's client coordinates
  // so they compare directly with the rectangles the styles report.
  CRect RectOf(const CWnd& control) const {
    CRect rect;
    control.GetWindowRect(&rect);
    ScreenToClient(GetSafeHwnd(), &rect);
    return rect;
  }
  // The control must exist, since the pointer found is dereferenced unchecked.
  CRect RectOf(int id) const { return RectOf(*GetDlgItem(id)); }
  const std::vector<VeskaFieldReport>& Table() const { return table_; }

  // Mutable because the const GetModeData hands it out for the styles to write their splitter
  // ratio into.
  mutable CTradeReportModeData mode;
  bool withMode = true;
  CKvtReportCtrl orders;
  CKvtReportCtrl matches;
  CCtrlRowSet rows;
  // This and reportGroup begin at 1, which the column cases use for futures, so a test that
  // expects the stock group after Init sees a real change.
  int selected = 1;
  int reportGroup = 1;
  // Control ids in the order ClearReport was called; an empty list proves that a layout switch did
  // not empty a report.
  std::vector<int> cleared;
  // The groups asked for, in order, so a second build of the same group would show.
  std::vector<int> built;

 protected:
  // The sizes given here feed the expected numbers: the query bar is 30 high and both rows
  // together 60, the fills caption is 58 by 14, and the band 20. Where the buttons stand at first
  // does not matter, as the styles place them.
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("trade report").Size(width_, height_);
    tpl.Static(IDC_TRADE_REPORT_QUERY_AREA, "", CRect(0, 0, width_, 2 * kQueryBarHeight));
    tpl.Static(IDC_TRADE_REPORT_QUERY_BAR, "", CRect(0, 0, width_, kQueryBarHeight));
    tpl.Static(IDC_TRADE_REPORT_QUERY_ROW2, "", CRect(0, kQueryBarHeight, width_, 2 * kQueryBarHeight));
    tpl.Static(IDC_TRADE_REPORT_MATCH_BAND, "", CRect(0, 200, width_, 200 + kBandHeight));
    tpl.Static(IDC_TRADE_REPORT_ORDER_CAPTION, "", CRect(2, 2, 60, 22));
    tpl.Static(IDC_TRADE_REPORT_MATCH_CAPTION, "", CRect(2, 202, 60, 216));
    tpl.Button(IDC_TRADE_REPORT_GROUP_STOCK, "", CRect(0, 0, 48, 28));
    tpl.Button(IDC_TRADE_REPORT_GROUP_FUTOPT, "", CRect(0, 0, 48, 28));
    tpl.Button(IDC_TRADE_REPORT_GROUP_OVERSEAS, "", CRect(0, 0, 48, 28));
    tpl.ComboBox(IDC_TRADE_REPORT_ACCOUNT, CRect(0, 0, 150, 24));
    tpl.Button(IDC_TRADE_REPORT_QUERY, "", CRect(0, 0, 50, 28));
    tpl.Button(IDC_TRADE_REPORT_SELECT, "", CRect(0, 0, 50, 28));
    tpl.Button(IDC_TRADE_REPORT_CANCEL, "", CRect(0, 0, 50, 28));
    tpl.Static(IDC_TRADE_REPORT_SWITCH_ICON, "", CRect(0, 0, 16, 16));
    tpl.Button(IDC_TRADE_REPORT_LAYOUT, "", CRect(0, 0, 40, 28));
    tpl.Button(IDC_TRADE_REPORT_CLOSE, "", CRect(0, 0, 14, 14));
    tpl.Button(IDC_QUICK_REPORT_BUTTON, "", CRect(0, 0, 40, 28));
    // These two are only placeholders. The report controls take over their ids when a style
    // starts, so looking up the id afterwards finds the report.
    tpl.Static(IDC_TRADE_REPORT_ORDERS, "", CRect(0, 40, 300, 150));
    tpl.Static(IDC_TRADE_REPORT_MATCHES, "", CRect(0, 230, 300, 300));
  }

 private:
  int width_;
  int height_;
  std::vector<VeskaFieldReport> table_;
};

class TradeReportLayoutStyleTest : public ::testing::Test {
 protected:
  // The captions compared below come from the string resources, so these must be loaded before a
  // style starts.
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override { kvRCFileFini(); }

  // The view started in a style: the rows, then Init, as the view's dialog does when it starts.
  static void Start(ReportViewDlg& dlg, CTradeReportLayoutStyle& style) {
    ASSERT_TRUE(dlg.Create(339, nullptr));
    dlg.ShowWindow(SW_SHOW);
    style.BuildControlRows();
    style.Init();
  }
  static CRect Client(const ReportViewDlg& dlg) {
    CRect client;
    dlg.GetClientRect(&client);
    return client;
  }
};

// The middle is (800 - 4) / 2 = 398. The orders end one pixel before the splitter, at 397, and the
// fills begin one pixel after its 4, at 403.
TEST_F(TradeReportLayoutStyleTest, SideBySideReportsShareTheWidthAtTheSavedRatioOrInTheMiddle) {
  struct Case {
    int width;
    double ratio;  // the mode data's horizontal ratio; 0: none saved
    int splitter;
    CRect order;
    CRect match;
  };
  const int h = 400;
  const Case cases[] = {
      {800, 0.0, 398, CRect(0, kQueryBarHeight, 397, h), CRect(403, kQueryBarHeight, 800, h)},
      {801, 0.5, 400, CRect(0, kQueryBarHeight, 399, h), CRect(405, kQueryBarHeight, 801, h)},  // 400.5 truncated
      {800, 0.25, 200, CRect(0, kQueryBarHeight, 199, h), CRect(205, kQueryBarHeight, 800, h)},
      // Past the right edge: the splitter stops at right - 4 and the fills get nothing.
      {800, 1.5, 796, CRect(0, kQueryBarHeight, 795, h), CRect(801, kQueryBarHeight, 800, h)},
  };
  // Each case has its own dialog and style, so no ratio or splitter position carries over from the
  // case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "width " << c.width << " ratio " << c.ratio);
    ReportViewDlg dlg(c.width, h);
    CTradeReportHorizontalStyle style(&dlg);
    Start(dlg, style);
    ASSERT_EQ(Client(dlg), CRect(0, 0, c.width, h));
    // The ratio is set after the start and read by LoadSplitterPos; setting it alone does not move
    // the splitter.
    dlg.mode.SetHorizontalRatio(c.ratio);
    ASSERT_TRUE(style.LoadSplitterPos());
    // A ratio of 0 loads successfully but leaves the splitter unplaced, and Layout then puts it in
    // the middle.
    EXPECT_EQ(style.IsSplitterPlaced(), c.ratio > 0.0);
    const CRect left = style.Layout(Client(dlg));
    EXPECT_EQ(left, CRect(0, kQueryBarHeight, c.width, h)) << "what is left is the area under the query bar";
    EXPECT_EQ(style.GetSplitterRect(), CRect(c.splitter, kQueryBarHeight, c.splitter + 4, h));
    EXPECT_EQ(style.GetOrderRect(), c.order);
    EXPECT_EQ(style.GetMatchRect(), c.match);
    EXPECT_EQ(dlg.RectOf(dlg.orders), c.order) << "the report window moved there";
    // In the last case the fills' rectangle runs from 801 to 800. A window cannot have that
    // negative width, so its real rectangle is not compared.
    if (!c.match.IsRectEmpty()) {
      EXPECT_EQ(dlg.RectOf(dlg.matches), c.match);
    }
  }
}

// This layout keeps both query rows, so the reports start at 60 and not at 30 as in the
// side-by-side one.
TEST_F(TradeReportLayoutStyleTest, StackedReportsGetEqualHeightsOrTheSavedSplitter) {
  const int w = 500, h = 502;
  struct Case {
    double ratio;
    int orderHeight;
    int splitterTop;
  };
  // Under the two query rows (60) are 442 pixels: without a ratio (442 - 20 - 7) / 2 = 207 each, the fills
  // taking the odd pixel; ratio 0.4995 puts the splitter at 250 (250.749 truncated).
  const Case cases[] = {{0.0, 207, 60 + 207 + 1}, {0.4995, 250 - 60 - 1, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ratio " << c.ratio);
    ReportViewDlg dlg(w, h);
    CTradeReportVerticalStyle style(&dlg);
    Start(dlg, style);
    dlg.mode.SetVerticalRatio(c.ratio);
    ASSERT_TRUE(style.LoadSplitterPos());
    // Here Layout returns an empty rectangle, while the side-by-side layout returns the whole area
    // under its query bar.
    EXPECT_EQ(style.Layout(Client(dlg)), CRect(0, 0, 0, 0)) << "the fills take all that is left";
    EXPECT_EQ(style.GetOrderRect(), CRect(0, 60, w, 60 + c.orderHeight));
    EXPECT_EQ(style.GetSplitterRect(), CRect(0, c.splitterTop, w, c.splitterTop + 4));
    // The splitter is 4 thick with a pixel below it, so the band starts 5 under the splitter's
    // top. The caption's offset of 3 is (20 - 14) / 2.
    const int bandTop = c.splitterTop + 5;
    // The caption keeps its size and sits 5 in from the band's left, centred in the band.
    EXPECT_EQ(dlg.RectOf(IDC_TRADE_REPORT_MATCH_CAPTION), CRect(5, bandTop + 3, 5 + 58, bandTop + 3 + 14));
    // Without a ratio the splitter is at 268, so the fills start at 268 + 5 + 20 + 1 = 294 and are
    // 502 - 294 = 208 high, one more than the orders' 207.
    const CRect match(0, bandTop + kBandHeight + 1, w, h);
    EXPECT_EQ(style.GetMatchRect(), match);
    EXPECT_EQ(dlg.RectOf(dlg.matches), match);
    if (c.ratio == 0.0) {
      EXPECT_EQ(match.Height(), c.orderHeight + 1);
    }
  }
}

// A press on the splitter takes the mouse, and from then on each move places the splitter, moves
// both reports and stores the ratio, all before the button is let go.
TEST_F(TradeReportLayoutStyleTest, DraggingTheSplitterStopsAtItsBoundsAndKeepsItsShare) {
  {
    ReportViewDlg dlg(800, 400);
    CTradeReportHorizontalStyle style(&dlg);
    Start(dlg, style);
    style.LoadSplitterPos();
    style.Layout(Client(dlg));
    // A move without the mouse held moves nothing.
    style.OnMouseMove(0, CPoint(100, 200));
    EXPECT_EQ(style.GetSplitterRect().left, 398);
    style.OnLButtonDown(0, CPoint(10, 200));
    EXPECT_NE(CWnd::GetCapture(), &dlg) << "a press beside the splitter does not take the mouse";
    // The splitter covers x from 398 up to 402, so 399 hits it while the 10 tried before does not.
    style.OnLButtonDown(0, CPoint(399, 200));
    ASSERT_EQ(CWnd::GetCapture(), &dlg);
    struct Drag {
      int x;
      int splitter;
      double ratio;
    };
    // The right bound is 800 - 4 = 796, which keeps the whole splitter inside the window; the left
    // bound is 0. Within them the splitter's left edge lands exactly on the mouse.
    const Drag drags[] = {{1000, 796, 796.0 / 800}, {-50, 0, 0.0}, {300, 300, 300.0 / 800}};
    for (const Drag& d : drags) {
      style.OnMouseMove(0, CPoint(d.x, 200));
      EXPECT_EQ(style.GetSplitterRect(), CRect(d.splitter, kQueryBarHeight, d.splitter + 4, 400)) << d.x;
      // While dragging, the reports start one pixel under the query bar, at 31, whereas Layout
      // starts them at 30. At the left bound the orders' right edge is -1, an empty rectangle.
      EXPECT_EQ(style.GetOrderRect(), CRect(0, kQueryBarHeight + 1, d.splitter - 1, 400));
      EXPECT_EQ(style.GetMatchRect(), CRect(d.splitter + 5, kQueryBarHeight + 1, 800, 400));
      // The stored share is the splitter's left edge over the full client width, so 300 gives
      // 0.375.
      EXPECT_DOUBLE_EQ(dlg.mode.GetHorizontalRatio(), d.ratio);
    }
    // The test gives up the mouse directly, so the ratio checked next was saved by the moves and
    // not by a button release.
    ReleaseCapture();
    // The saved share survives the next layout.
    style.LoadSplitterPos();
    style.Layout(Client(dlg));
    EXPECT_EQ(style.GetSplitterRect().left, 300);
  }
  {
    ReportViewDlg dlg(500, 500);
    CTradeReportVerticalStyle style(&dlg);
    Start(dlg, style);
    style.LoadSplitterPos();
    style.Layout(Client(dlg));
    // Nothing is saved yet, so the default applies: (440 - 20 - 7) / 2 = 206, which puts the
    // splitter at 60 + 206 + 1 = 267. Reading it from the style keeps the press on the splitter in
    // any case.
    const int top = style.GetSplitterRect().top;
    style.OnLButtonDown(0, CPoint(250, top + 1));
    ASSERT_EQ(CWnd::GetCapture(), &dlg);
    struct Drag {
      int y;
      int splitter;
    };
    // Above the query area it stops at the area's bottom; below, at the bottom less the caption band.
    const Drag drags[] = {{5, 2 * kQueryBarHeight}, {900, 500 - kBandHeight}, {300, 300}};
    // The moves run on one capture, each starting from where the last one left the splitter, so
    // the checks after the loop hold for the final 300.
    for (const Drag& d : drags) {
      style.OnMouseMove(0, CPoint(250, d.y));
      EXPECT_EQ(style.GetSplitterRect(), CRect(0, d.splitter, 500, d.splitter + 4)) << d.y;
      EXPECT_EQ(style.GetOrderRect(), CRect(0, 2 * kQueryBarHeight + 1, 500, d.splitter - 1));
      // The share is taken of the whole client height of 500, not of the part under the query
      // rows, and LoadSplitterPos has to multiply by the same height.
      EXPECT_DOUBLE_EQ(dlg.mode.GetVerticalRatio(), d.splitter / 500.0);
    }
    // The fills start under the caption band: 300 + 5 + 20 + 1 = 326.
    EXPECT_EQ(style.GetMatchRect(), CRect(0, 300 + 5 + kBandHeight + 1, 500, 500));
    ReleaseCapture();
  }
}

// Loading and saving report failure where a splitter exists but there is nowhere to keep its
// position; the layout itself still works.
TEST_F(TradeReportLayoutStyleTest, WithoutModeDataTheSplitterStaysWhereItIs) {
  ReportViewDlg dlg(800, 400);
  dlg.withMode = false;
  CTradeReportHorizontalStyle horizontal(&dlg);
  CTradeReportVerticalStyle vertical(&dlg);
  CTradeReportCombineStyle combined(&dlg);
  // Only the horizontal style is started. The other two are asked for their splitter without being
  // started, so those calls must not depend on Init.
  Start(dlg, horizontal);
  EXPECT_FALSE(horizontal.LoadSplitterPos());
  EXPECT_FALSE(horizontal.SaveSplitterPos());
  EXPECT_FALSE(vertical.LoadSplitterPos());
  EXPECT_FALSE(vertical.SaveSplitterPos());
  EXPECT_TRUE(combined.LoadSplitterPos()) << "the combined layout has no splitter to lose";
  horizontal.Layout(Client(dlg));
  // The load failed, so the splitter keeps its unplaced state and Layout centres it at 398.
  EXPECT_EQ(horizontal.GetSplitterRect().left, 398);
}

// Three styles share one dialog and one pair of reports, as they do when the user switches
// layouts, so each must undo what the one before it hid.
TEST_F(TradeReportLayoutStyleTest, EachLayoutShowsItsControlsAndKeepsTheReportsWhenSwitched) {
  ReportViewDlg dlg(800, 400);
  CTradeReportCombineStyle combined(&dlg);
  CTradeReportHorizontalStyle horizontal(&dlg);
  CTradeReportVerticalStyle vertical(&dlg);
  Start(dlg, combined);
  // The reports replaced their placeholders, with a custom heading, and the stock group's reports were made.
  ASSERT_NE(dlg.orders.GetSafeHwnd(), nullptr);
  ASSERT_NE(dlg.matches.GetSafeHwnd(), nullptr);
  // The report control now answers to the id of its placeholder, so code that looks the control up
  // by id keeps working.
  EXPECT_EQ(dlg.GetDlgItem(IDC_TRADE_REPORT_ORDERS), &dlg.orders);
  EXPECT_NE(dlg.orders.GetReportHeader(), nullptr);
  EXPECT_EQ(dlg.selected, kReportGroupStock);
  EXPECT_EQ(dlg.reportGroup, kReportGroupStock);
  // Exactly one build, for the stock group, although the dialog began with group 1.
  EXPECT_EQ(dlg.built, std::vector<int>{kReportGroupStock});
  EXPECT_TRUE(dlg.cleared.empty()) << "new reports need no emptying";
  EXPECT_EQ(dlg.GetDlgItemText(IDC_TRADE_REPORT_ORDER_CAPTION), LoadString(IDS_TRADE_REPORT_CAPTION_COMBINED));

  // One row is enough to notice a report being emptied or made anew by a later switch.
  auto record = std::make_unique<CStockTradeRec>();
  dlg.orders.AddRecord2(std::move(record), TRUE);
  ASSERT_EQ(dlg.orders.GetRecordCount(), 1);

  struct Case {
    const char* layout;
    CTradeReportLayoutStyle* style;
    std::vector<int> shown;
    std::vector<int> hidden;
    UINT caption;
  };
  const Case cases[] = {
      {"horizontal", &horizontal,
       {IDC_TRADE_REPORT_MATCHES, IDC_TRADE_REPORT_LAYOUT, IDC_TRADE_REPORT_CLOSE, IDC_TRADE_REPORT_GROUP_STOCK},
       {IDC_TRADE_REPORT_GROUP_OVERSEAS, IDC_TRADE_REPORT_ORDER_CAPTION, IDC_TRADE_REPORT_MATCH_CAPTION},
       IDS_TRADE_REPORT_CAPTION_SPLIT},
      {"vertical", &vertical,
       {IDC_TRADE_REPORT_ORDER_CAPTION, IDC_TRADE_REPORT_MATCH_CAPTION, IDC_TRADE_REPORT_MATCHES,
        IDC_TRADE_REPORT_SWITCH_ICON},
       {IDC_TRADE_REPORT_LAYOUT, IDC_TRADE_REPORT_CLOSE, IDC_TRADE_REPORT_GROUP_OVERSEAS},
       IDS_TRADE_REPORT_CAPTION_SPLIT},
      {"combined", &combined,
       {IDC_TRADE_REPORT_LAYOUT, IDC_TRADE_REPORT_CLOSE, IDC_TRADE_REPORT_ORDERS},
       {IDC_TRADE_REPORT_MATCHES, IDC_TRADE_REPORT_GROUP_OVERSEAS, IDC_TRADE_REPORT_ORDER_CAPTION,
        IDC_TRADE_REPORT_MATCH_CAPTION},
       IDS_TRADE_REPORT_CAPTION_COMBINED},
  };
  // The order of the cases counts. Vertical hides the layout and close buttons, so combined has to
  // bring them back, and the fills hidden by the first start have to return for horizontal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // Rebuild is the switch between layouts and, unlike Init, leaves the rows alone.
    c.style->Rebuild();
    for (int id : c.shown) {
      EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
      EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    for (int id : c.hidden) EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
    // The text is checked even in the layouts that hide this caption, since each style sets it
    // regardless.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_TRADE_REPORT_ORDER_CAPTION), LoadString(c.caption));
    EXPECT_EQ(dlg.orders.GetRecordCount(), 1) << "a layout switch keeps the rows";
  }
  EXPECT_TRUE(dlg.cleared.empty());
  // Only a new start empties the reports it finds.
  combined.Init();
  EXPECT_EQ(dlg.cleared, (std::vector<int>{IDC_TRADE_REPORT_ORDERS, IDC_TRADE_REPORT_MATCHES}));
  EXPECT_EQ(dlg.orders.GetRecordCount(), 0);
}

// At a width of 800 there is room to spare, so the box reaches its upper limit; both limits are
// checked on the row item itself.
TEST_F(TradeReportLayoutStyleTest, ACombinedQueryBarShrinksTheAccountBoxToFit) {
  ReportViewDlg dlg(800, 400);
  CTradeReportCombineStyle style(&dlg);
  Start(dlg, style);
  const CCtrlRowItem account = dlg.rows.FindItem(IDC_TRADE_REPORT_ACCOUNT);
  EXPECT_EQ(account.GetMinWidth(), kAccountBoxMinWidth);
  EXPECT_EQ(account.GetMaxWidth(), kAccountBoxMaxWidth);
  // Two rows are built even though the orders start at 30, right under the first one.
  ASSERT_EQ(dlg.rows.GetRows().size(), 2u);
  EXPECT_EQ(style.Layout(Client(dlg)), CRect(0, 0, 0, 0));
  EXPECT_EQ(dlg.RectOf(dlg.orders), CRect(0, kQueryBarHeight, 800, 400));
  // The close button goes to the right edge, the account box grows to its widest on a wide bar.
  EXPECT_EQ(dlg.RectOf(IDC_TRADE_REPORT_CLOSE).right, 800 - 5);
  EXPECT_EQ(dlg.RectOf(IDC_TRADE_REPORT_ACCOUNT).Width(), kAccountBoxMaxWidth);
}

// The styles run one after another on the same reports, so each ApplyColumns must show again what
// an earlier one hid and set the whole order afresh. The group is taken from the dialog's selected
// value.
TEST_F(TradeReportLayoutStyleTest, EachLayoutAndGroupShowsItsColumnsInItsOrder) {
  ReportViewDlg dlg(800, 400);
  CTradeReportCombineStyle combined(&dlg);
  CTradeReportHorizontalStyle horizontal(&dlg);
  CTradeReportVerticalStyle vertical(&dlg);
  Start(dlg, combined);
  ASSERT_EQ(dlg.orders.GetColumnCount(), kColumns);
  // For stock and futures the vertical layout follows the column table itself: the entries marked
  // visible, in table order.
  std::vector<int> tableShown;
  for (const VeskaFieldReport& entry : dlg.Table())
    if (entry.visible) tableShown.push_back(entry.itemIndex);
  // For overseas the vertical layout shows the entries in table order without 3, 12, 13 and 14,
  // whatever their visible flag says. That leaves 17 of the 21.
  std::vector<int> overseasWalk;
  for (const VeskaFieldReport& entry : dlg.Table())
    if (entry.itemIndex != 3 && entry.itemIndex != 12 && entry.itemIndex != 13 && entry.itemIndex != 14)
      overseasWalk.push_back(entry.itemIndex);
  struct Case {
    const char* what;
    CTradeReportLayoutStyle* style;
    int group;
    std::vector<int> orders;
    std::vector<int> matches;  // empty: not checked (the style leaves the fills alone)
  };
  const Case cases[] = {
      {"combined stock", &combined, 0, {2, 3, 4, 13, 0, 5, 6, 7, 8, 15, 11, 12, 17, 14, 18}, {}},
      {"combined futures", &combined, 1, {1, 2, 3, 11, 0, 4, 5, 6, 13, 9, 15, 16, 12, 17}, {}},
      {"combined overseas", &combined, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}, {}},
      {"horizontal stock", &horizontal, 0, {2, 3, 4, 5, 6, 8, 7, 11, 13, 14}, {0, 2, 3, 5, 6, 7}},
      {"horizontal futures", &horizontal, 1, {1, 2, 3, 4, 6, 5, 9, 11, 12}, {1, 3, 4, 5, 7}},
      {"horizontal overseas", &horizontal, 2, {0, 1, 2, 4, 5, 6, 7, 8, 9, 12, 11, 15}, {9, 2, 3, 5, 4, 6}},
      {"vertical stock", &vertical, 0, tableShown, {}},
      {"vertical futures", &vertical, 1, tableShown, {}},
      {"vertical overseas", &vertical, 2, overseasWalk, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dlg.selected = c.group;
    c.style->ApplyColumns();
    EXPECT_EQ(ReportViewDlg::Shown(dlg.orders), c.orders);
    // An empty list skips the check, so it does not mean that the fills have no visible columns.
    if (!c.matches.empty()) {
      EXPECT_EQ(ReportViewDlg::Shown(dlg.matches), c.matches);
    }
  }
  // Another group value touches nothing.
  const std::vector<int> before = ReportViewDlg::Shown(dlg.orders);
  dlg.selected = 5;
  horizontal.ApplyColumns();
  EXPECT_EQ(ReportViewDlg::Shown(dlg.orders), before);
}

// The stored layout number may be anything, so every value must lead to a usable style: 0, 1 and 2
// have their own meaning, and 7, -1 and 3 fall back to combined.
TEST(TradeReportStylesTest, AnyLayoutValueGivesAStyleAndOutsideValuesGiveCombined) {
  CTradeReportStyles styles;
  EXPECT_EQ(styles.Get(0), nullptr) << "nothing before the styles are made";
  // This dialog is never created as a window. The styles only need to keep the pointer to their
  // owner here, and nothing is laid out.
  ReportViewDlg owner(200);
  styles.Create(&owner);
  CTradeReportModeData mode;
  struct Case {
    int stored;
    const char* style;
  };
  const Case cases[] = {{0, "combined"}, {1, "vertical"}, {2, "horizontal"}, {7, "combined"}, {-1, "combined"},
                        {3, "combined"}};
  for (const Case& c : cases) {
    std::shared_ptr<CTradeReportLayoutStyle> style = styles.Get(c.stored);
    ASSERT_NE(style, nullptr) << c.stored;
    // The concrete class is what tells the styles apart, so each is tried by a cast in turn; a
    // style of none of the three gives a question mark and fails the comparison.
    const std::string kind = dynamic_cast<CTradeReportVerticalStyle*>(style.get()) != nullptr     ? "vertical"
                             : dynamic_cast<CTradeReportHorizontalStyle*>(style.get()) != nullptr ? "horizontal"
                             : dynamic_cast<CTradeReportCombineStyle*>(style.get()) != nullptr    ? "combined"
                                                                                                   : "?";
    EXPECT_EQ(kind, c.style) << c.stored;
    EXPECT_EQ(style->GetOwner(), &owner);
  }
  // The same object every time, and the mode data's layout picks it; no mode data is combined.
  EXPECT_EQ(styles.Get(1), styles.Get(1));
  mode.SetLayout(2);
  EXPECT_EQ(styles.Get(&mode), styles.Get(2));
  // The literal 0 picks the overload for a layout number and nullptr the one for mode data; both
  // must end at the same combined object.
  EXPECT_EQ(styles.Get(nullptr), styles.Get(0));
}

// The kind is fixed when the style is made and decides which report shows; the group is selected
// separately and must suit the kind for the column lists to hold.
TEST_F(TradeReportLayoutStyleTest, TheQuickStyleShowsTheOneReportOfItsKindWithTheKindsColumns) {
  struct Case {
    int kind;
    int group;
    bool orders;   // the order report shows
    bool matches;  // the fills report shows
    std::vector<int> columns;  // of the report laid out, left to right
  };
  // Nearly the combined layout's stock order, but item 12 stands before 8 here and after 11 there.
  const std::vector<int> stockOrders = {2, 3, 4, 13, 0, 5, 6, 7, 12, 8, 15, 11, 17, 14, 18};
  // The same order as the combined layout's futures columns. Kinds 15 and 22 differ from it only
  // in moving item 0 from fifth place to just before 17.
  const std::vector<int> futOrders = {1, 2, 3, 11, 0, 4, 5, 6, 13, 9, 15, 16, 12, 17};
  const std::vector<int> overseasOrders = {0, 1, 2, 4, 5, 6, 7, 8, 11, 15};
  const Case cases[] = {
      {0, kReportGroupStock, true, false, stockOrders},
      {1, kReportGroupStock, false, true, {0, 2, 3, 5, 6, 7}},
      {16, kReportGroupStock, false, true, {0, 2, 3, 5, 6, 7}},
      {2, kReportGroupFutOpt, true, false, futOrders},
      {15, kReportGroupFutOpt, true, false, {1, 2, 3, 11, 4, 5, 6, 13, 9, 15, 16, 12, 0, 17}},
      {22, kReportGroupFutOpt, true, false, {1, 2, 3, 11, 4, 5, 6, 13, 9, 15, 16, 12, 0, 17}},
      {12, kReportGroupFutOpt, false, true, {0, 1, 3, 4, 5, 6, 7}},
      {18, kReportGroupFutOpt, false, true, {0, 1, 3, 4, 5, 6, 7}},
      {9, kReportGroupOverseas, true, false, overseasOrders},
      {10, kReportGroupOverseas, false, true, {6, 3, 9, 2, 5, 4}},
      {17, kReportGroupOverseas, false, true, {6, 3, 9, 2, 5, 4}},
      // A kind of neither set shows no report; the order report is laid out all the same.
      {5, kReportGroupStock, false, false, stockOrders},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // A kind cannot be changed on an existing style, so each case starts a dialog and style of its
    // own.
    ReportViewDlg dlg(800, 400);
    CQuickReportCombineStyle style(&dlg, c.kind);
    Start(dlg, style);
    // The start picks the stock group even for futures and overseas kinds; the test selects the
    // kind's own group later, before it applies the columns.
    EXPECT_EQ(dlg.reportGroup, kReportGroupStock) << "the overseas button is disabled";
    EXPECT_EQ(dlg.built, std::vector<int>{kReportGroupStock});
    EXPECT_EQ(dlg.orders.IsWindowVisible() != FALSE, c.orders);
    EXPECT_EQ(dlg.matches.IsWindowVisible() != FALSE, c.matches);
    // The order actions go with the order kinds; the group buttons never show.
    EXPECT_EQ(dlg.GetDlgItem(IDC_TRADE_REPORT_SELECT)->IsWindowVisible() != FALSE, !c.matches);
    EXPECT_EQ(dlg.GetDlgItem(IDC_TRADE_REPORT_CANCEL)->IsWindowVisible() != FALSE, !c.matches);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_QUICK_REPORT_BUTTON)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_TRADE_REPORT_GROUP_STOCK)->IsWindowVisible());
    // Being hidden and being disabled are separate: the stock button is out of sight but enabled,
    // the overseas one is both hidden and disabled.
    EXPECT_TRUE(dlg.GetDlgItem(IDC_TRADE_REPORT_GROUP_STOCK)->IsWindowEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_TRADE_REPORT_GROUP_OVERSEAS)->IsWindowEnabled());
    // The report of the kind fills the window under the query bar.
    const CRect left = style.Layout(Client(dlg));
    EXPECT_TRUE(left.IsRectNull());
    // For kind 5 this picks the order report, which is hidden yet still gets its rectangle and
    // columns.
    const CKvtReportCtrl& report = c.matches ? dlg.matches : dlg.orders;
    EXPECT_EQ(dlg.RectOf(report), CRect(0, kQueryBarHeight, 800, 400));
    EXPECT_EQ(style.GetReportRect(), CRect(0, kQueryBarHeight, 800, 400));
    // ApplyColumns reads the selected group from the owner, so it has to be set first.
    dlg.selected = c.group;
    style.ApplyColumns();
    EXPECT_EQ(ReportViewDlg::Shown(report), c.columns);
    // With one report there is no splitter, so both calls succeed without doing anything a caller
    // must handle.
    EXPECT_TRUE(style.LoadSplitterPos());
    EXPECT_TRUE(style.SaveSplitterPos());
    // The window goes while the style and the report controls still exist, before the next case
    // creates a dialog with the same ids.
    dlg.DestroyWindow();
  }
}

}  // namespace
