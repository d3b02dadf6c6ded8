// The securities group's broker grid on the installed program after the trade login, with the mouse and the
// keyboard: the trade workspace by the status bar's tab, the grid by its tab under the order form, two orders typed
// into the form and listed as rows, then the grid's send button: the question and the broker's answers are
// answered with Enter, the rows leave the grid and the docked order report shows the orders.

#include <algorithm>

#include "app/tests/installed/OrderScreenTest.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kGridWait = 10s;
constexpr auto kDialogWait = 10s;
constexpr auto kReportWait = 30s;
constexpr const char* kSymbol = "2330";
// The grid's buttons above its rows: check all, clear all, limit prices, send checked, delete checked, import,
// export; the send is the fourth.
constexpr size_t kGridButtons = 7;
constexpr size_t kSendButton = 3;
// How far below the form the view tabs and the grid's buttons lie at most, and how the bands are tried.
constexpr int kSearchReach = 160;
constexpr int kBandHeight = 16;
constexpr int kInkGap = 6;
// A row of the grid or the report.
constexpr int kRowHeight = 18;
// The grid's rows area: a white field at least this large.
constexpr int kGridMinWidth = 300;
constexpr int kGridMinHeight = 80;
constexpr int kMaxAnswers = 4;
// The view tabs' strip: at least this wide; its last tab's caption this far left of its right end and this far
// below its top; a tab this tall.
constexpr int kStripMinWidth = 200;
constexpr int kLastTabReach = 40;
constexpr int kTabCaptionDepth = 10;
constexpr int kTabHeight = 22;
// The grid's buttons: faces this wide, parted by gaps of a few pixels.
constexpr int kButtonGap = 2;
constexpr int kButtonMinWidth = 50;
constexpr int kButtonMaxWidth = 120;

class BrokerGridScreenTest : public OrderScreenTest {
 protected:
  // The buttons of the first band below `from` that holds at least `count` of them: runs of ink as wide as a
  // button's face, parted by the narrow gaps between the buttons.
  std::vector<CRect> ButtonsBelow(const ScreenPicture& p, int from, size_t count) const {
    for (int top = from; top < from + kSearchReach; ++top) {
      const CRect band(frame_.client.left, top, frame_.client.right, top + kBandHeight);
      std::vector<CRect> buttons;
      for (const InkRun& run : FindInkRuns(p, band, kButtonGap))
        if (run.rect.Width() >= kButtonMinWidth && run.rect.Width() <= kButtonMaxWidth) buttons.push_back(run.rect);
      if (buttons.size() >= count) return buttons;
    }
    return {};
  }
  // The workspace's view tabs stand side by side as one strip right of the help bar, under the form: the point of
  // the strip's last tab (the broker's grid) and the strip's bottom.
  bool FindLastViewTab(const ScreenPicture& p, int from, CPoint* tab, int* bottom) const {
    for (int top = from; top < from + kSearchReach; ++top) {
      const CRect band(frame_.client.left, top, frame_.client.right, top + kBandHeight);
      for (const InkRun& run : FindInkRuns(p, band, kInkGap)) {
        if (run.rect.Width() < kStripMinWidth) continue;
        // The band first reaches the strip with its bottom edge: the tabs' captions lie below it.
        *tab = CPoint(run.rect.right - kLastTabReach, top + kBandHeight + kTabCaptionDepth);
        *bottom = top + kBandHeight + kTabHeight;
        return true;
      }
    }
    return false;
  }
  // The grid's rows area: the largest white field between `from` and the docked report.
  CRect GridRows(const ScreenPicture& p, int from) const {
    const CRect area(frame_.client.left, from, frame_.client.right, LowerHalf().bottom);
    CRect best;
    for (const CRect& field : FindWhiteFields(p, area, kGridMinWidth, kGridMinHeight))
      if (field.Width() * field.Height() > best.Width() * best.Height()) best = field;
    return best;
  }
  // The n-th row of a rows area (0 the first).
  static CRect RowAt(const CRect& rows, int n) {
    return CRect(rows.left, rows.top + n * kRowHeight, rows.right, rows.top + (n + 1) * kRowHeight);
  }
  // Types an order of one lot at the price into the form and presses its send button (the grid lists it).
  void TypeOrder(const std::vector<CRect>& form, const char* price) {
    ClickField(form[kOrderSymbolField]);
    desktop_.Key("ctrl+a");
    desktop_.Type(kSymbol);
    ClickField(form[kOrderPriceField]);
    desktop_.Key("ctrl+a");
    desktop_.Type(price);
    ClickField(form[kOrderQuantityField]);
    desktop_.Key("ctrl+a");
    desktop_.Type(kOneLot);
    desktop_.Key("Tab Tab space");
  }
};

TEST_F(BrokerGridScreenTest, RowsTypedIntoTheSecuritiesBrokerGridAndSentAreAnsweredOnTheScreen) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  ScreenPicture workspace;
  const std::vector<CRect> form = OpenTradeWorkspace("trade-workspace", &workspace);
  ASSERT_EQ(form.size(), kOrderFormFields);
  CPoint gridTab;
  int tabsBottom = 0;
  ASSERT_TRUE(FindLastViewTab(workspace, form.front().bottom, &gridTab, &tabsBottom))
      << "the view tabs under the form in " << PicturePath("trade-workspace");
  desktop_.Click(gridTab);
  const int below = tabsBottom;
  const ScreenPicture grid = CaptureWhen(
      "broker-grid", [&](const ScreenPicture& p) { return ButtonsBelow(p, below, kGridButtons).size() >= kGridButtons; },
      kGridWait);
  const std::vector<CRect> buttons = ButtonsBelow(grid, below, kGridButtons);
  ASSERT_GE(buttons.size(), kGridButtons) << "the grid's buttons in " << PicturePath("broker-grid");
  const CRect rows = GridRows(grid, buttons.front().bottom);
  ASSERT_FALSE(rows.IsRectEmpty()) << "the grid's rows area in " << PicturePath("broker-grid");
  EXPECT_LT(InkShare(grid, rows), kDrawnInkShare) << "a fresh grid lists no row";
  const std::vector<CRect> reports = ReportLists(grid);
  ASSERT_EQ(reports.size(), 1u) << "the docked order report's rows";
  EXPECT_LT(InkShare(grid, RowAt(reports.front(), 0)), kDrawnInkShare) << "the fresh report lists no order";

  TypeOrder(form, "580");
  TypeOrder(form, "570");
  const ScreenPicture listed = CaptureWhen(
      "broker-grid-rows",
      [&](const ScreenPicture& p) {
        return InkShare(p, RowAt(rows, 0)) >= kDrawnInkShare &&
               InkShare(p, RowAt(rows, 1)) >= kDrawnInkShare;
      },
      kGridWait);
  ASSERT_GE(InkShare(listed, RowAt(rows, 1)), kDrawnInkShare)
      << "the two typed orders are not listed in " << PicturePath("broker-grid-rows");

  desktop_.Click(buttons[kSendButton].CenterPoint());
  int answered = 0;
  XWindow dialog;
  while (answered < kMaxAnswers && WaitForDialog(kDialogWait, &dialog)) {
    const std::string name = "broker-grid-dialog-" + std::to_string(answered);
    const ScreenPicture shown = CaptureWhen(
        name, [&](const ScreenPicture& p) { return InkShare(p, dialog.client) >= kDrawnInkShare; }, kDialogWait);
    EXPECT_GE(InkShare(shown, dialog.client), kDrawnInkShare) << name << " is one flat colour";
    ASSERT_TRUE(AnswerDialog(dialog)) << "Enter did not answer " << name;
    ++answered;
  }
  EXPECT_GE(answered, 1) << "the send asked nothing and told nothing";
  const ScreenPicture sent = CaptureWhen(
      "broker-grid-sent",
      [&](const ScreenPicture& p) {
        const std::vector<CRect> lists = ReportLists(p);
        return InkShare(p, RowAt(rows, 0)) < kDrawnInkShare && lists.size() == 1 &&
               InkShare(p, RowAt(lists.front(), 0)) >= kDrawnInkShare;
      },
      kReportWait);
  EXPECT_LT(InkShare(sent, RowAt(rows, 0)), kDrawnInkShare) << "the accepted rows stay in the grid";
  const std::vector<CRect> after = ReportLists(sent);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_GE(InkShare(sent, RowAt(after.front(), 0)), kDrawnInkShare) << "the report lists no order";
  EXPECT_GE(InkShare(sent, RowAt(after.front(), 1)), kDrawnInkShare)
      << "the report lists one order, not both";
  CloseDialogs();
  StopProgram();
}

}  // namespace
