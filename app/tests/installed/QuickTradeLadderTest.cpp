// An order a new user sends from the quick-trade ladder of the installed program, and its fill on the trade report
// pane: the pane shows from the first start, the status bar's report button hides it and shows it again, and its switch
// button splits it into the order and the fill report; the order menu's last item opens the quick-trade dialog (after
// the risk notice), the symbol and a lot are typed into its order bar, and a double click on the buy side of the
// ladder's top price row (the day's limit-up price, so the market's next trade fills it) sends the buy, confirmed and
// answered in message boxes. Once the market traded through it, the fill report shows a new row whose side word is
// drawn in the trade colours' buy red.

#include "app/tests/installed/OrderScreenTest.h"

#include "ext/trade/TradeColors.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kSymbol = "2330";
constexpr auto kDialogWait = 15s;
constexpr auto kPaneWait = 10s;
constexpr auto kLadderWait = 15s;
constexpr auto kFillWait = 60s;
constexpr auto kSettle = 2s;
// The demo's menu bar reads: the application menu, 檔案, 檢視, 頁面, 工具, 視窗, 交易, 說明, 下單 (the order menu, whose
// last item is the quick trade).
constexpr size_t kOrderMenu = 8;
// The status bar's trade-pane buttons (the pane chooser, the order pane's and the report pane's) stand together,
// each captioned with three characters; the report pane's is the last. Its words stand closer than the menu
// bar's, and the edges of its text field are lines narrower than a character.
constexpr size_t kTradeButtons = 3;
constexpr int kSameWidth = 3;
constexpr int kStatusGap = 6;
constexpr int kCharacterWidth = 8;
// Above a report's rows area its heading row; above the heading the pane's tool row, whose buttons stand a few
// pixels apart.
constexpr int kHeadingHeight = 22;
constexpr int kToolRowHeight = 24;
constexpr int kButtonGap = 3;
// The ladder's seven columns (cancel, buy orders, bids, price, asks, sell orders, cancel): the bid column's
// middle lies at this share of the ladder's width, the price column within this share either side of the middle.
constexpr double kBidColumn = 0.357;
constexpr double kPriceColumnHalf = 0.07;
// The ladder's top rows: the market row, then the day's highest price (the limit-up price).
constexpr size_t kTopPriceRow = 1;

class QuickTradeLadderTest : public OrderScreenTest {
 protected:
  // The report pane shows from the first start; its status-bar button hides it and shows it again where it
  // stood. The pane's rows areas.
  std::vector<CRect> ShowReportPane() {
    const ScreenPicture bar = Capture("status-bar");
    const std::vector<CRect> atStart = ReportLists(bar);
    if (atStart.empty()) ADD_FAILURE() << "the report pane's rows do not show at the first start in "
                                       << PicturePath("status-bar");
    const std::vector<CRect> tabs = FindStatusBarTabs(bar, frame_.client);
    if (tabs.empty()) {
      ADD_FAILURE() << "no tabs on the status bar";
      return {};
    }
    const CRect band(tabs.back().right + 1, tabs.front().top, frame_.client.right, tabs.front().bottom);
    std::vector<CRect> texts;
    std::string seen;
    for (const InkRun& run : FindInkRuns(bar, band, kStatusGap)) {
      if (!run.boxed && run.rect.Width() >= kCharacterWidth) texts.push_back(run.rect);
      seen += " " + Describe(run.rect) + (run.boxed ? " boxed" : "");
    }
    const CRect* toggle = nullptr;
    for (size_t i = 0; i + kTradeButtons <= texts.size() && toggle == nullptr; ++i) {
      bool same = true;
      for (size_t k = 1; k < kTradeButtons; ++k)
        same = same && std::abs(texts[i + k].Width() - texts[i].Width()) <= kSameWidth;
      if (same) toggle = &texts[i + kTradeButtons - 1];
    }
    if (toggle == nullptr) {
      ADD_FAILURE() << "no trade-pane buttons on the status bar in " << PicturePath("status-bar") << " among"
                    << seen;
      return {};
    }
    const CPoint button = toggle->CenterPoint();
    desktop_.Click(button);
    const ScreenPicture hidden = CaptureWhen(
        "report-pane-hidden", [&](const ScreenPicture& p) { return ReportLists(p).empty(); }, kPaneWait);
    if (!ReportLists(hidden).empty()) ADD_FAILURE() << "the report button did not hide the report pane in "
                                                    << PicturePath("report-pane-hidden");
    desktop_.Click(button);
    const ScreenPicture shown = CaptureWhen("report-pane", [&](const ScreenPicture& p) { return !ReportLists(p).empty(); },
                                            kPaneWait);
    const std::vector<CRect> lists = ReportLists(shown);
    if (!lists.empty() && !atStart.empty() && Describe(lists.front()) != Describe(atStart.front()))
      ADD_FAILURE() << "the report pane's rows show again at " << Describe(lists.front()) << ", not where they stood ("
                    << Describe(atStart.front()) << ")";
    return lists;
  }

  // Splits the report pane into its order and fill reports by its switch button, the last button of the pane's
  // tool row before the pane's close button at the row's right end; the fill report's rows area.
  CRect SplitReportPane(const std::vector<CRect>& lists) {
    const ScreenPicture pane = Capture("report-pane-combined");
    const CRect list = lists.front();
    const CRect toolRow(list.left, list.top - kHeadingHeight - kToolRowHeight, list.right, list.top - kHeadingHeight);
    const std::vector<InkRun> runs = FindInkRuns(pane, toolRow, kButtonGap);
    if (runs.size() < 2) {
      ADD_FAILURE() << "no buttons in the report pane's tool row " << Describe(toolRow) << " of "
                    << PicturePath("report-pane-combined");
      return CRect();
    }
    std::string seen;
    for (const InkRun& run : runs) seen += " " + Describe(run.rect);
    desktop_.Click(runs[runs.size() - 2].rect.CenterPoint());
    const ScreenPicture split = CaptureWhen(
        "report-pane-split", [&](const ScreenPicture& p) { return ReportLists(p).size() == 2; }, kPaneWait);
    const std::vector<CRect> halves = ReportLists(split);
    if (halves.size() != 2) {
      ADD_FAILURE() << "the switch button did not split the pane into two reports in "
                    << PicturePath("report-pane-split") << "; the tool row's buttons:" << seen;
      return CRect();
    }
    return halves.back();
  }

  // The quick-trade dialog: the program's other large window.
  bool FindQuickTrade(XWindow* dialog) const {
    for (const XWindow& window : desktop_.WindowsOf(program_.Pid()))
      if (window.id != frame_.id && window.client.Width() >= frame_.client.Width() / 2) {
        *dialog = window;
        return true;
      }
    return false;
  }

  // Opens the quick-trade dialog by the order menu's last item, past the risk notice.
  bool OpenQuickTrade(XWindow* dialog) {
    // Up from a menu just opened goes to its last item.
    if (!ChooseFromMenu(kOrderMenu, "Up Return")) return false;
    XWindow notice;
    if (!WaitForDialog(kDialogWait, &notice)) {
      ADD_FAILURE() << "no risk notice before the quick-trade dialog";
      return false;
    }
    Capture("risk-notice");
    if (!AnswerDialog(notice)) {
      ADD_FAILURE() << "Enter did not close the risk notice";
      return false;
    }
    if (!WaitUntil([&] { return FindQuickTrade(dialog); }, kDialogWait)) {
      ADD_FAILURE() << "no quick-trade dialog";
      return false;
    }
    return true;
  }

  // The ladder of the dialog: the span of the ground its price rows are painted on, the colour that fills the
  // middle of the dialog's left part.
  static CRect Ladder(const ScreenPicture& picture, const XWindow& dialog) {
    const CRect& c = dialog.client;
    const CRect middle(c.left + c.Width() / 10, c.top + c.Height() * 2 / 5, c.left + c.Width() / 2,
                       c.top + c.Height() * 3 / 5);
    return ColourSpan(picture, c, MainColour(picture, middle));
  }
  // The text lines of the ladder's price column, top to bottom: each a band of rows that hold ink.
  static std::vector<CRect> PriceRows(const ScreenPicture& picture, const CRect& ladder) {
    const int half = static_cast<int>(ladder.Width() * kPriceColumnHalf);
    const CRect column(ladder.CenterPoint().x - half, ladder.top, ladder.CenterPoint().x + half, ladder.bottom);
    const COLORREF ground = MainColour(picture, ladder);
    std::vector<CRect> rows;
    bool inRow = false;
    for (int y = column.top; y < column.bottom; ++y) {
      bool ink = false;
      for (int x = column.left; x < column.right && !ink; ++x) ink = picture.At(x, y) != ground;
      if (ink && !inRow) rows.push_back(CRect(column.left, y, column.right, y + 1));
      if (ink) rows.back().bottom = y + 1;
      inRow = ink;
    }
    return rows;
  }

  // Types the symbol and a lot into the dialog's order bar and double-clicks the buy side of the ladder's top
  // price row; the confirmation and the broker's answer are answered.
  void BuyAtTheTopOfTheLadder(const XWindow& dialog) {
    desktop_.Activate(dialog);
    const ScreenPicture empty = Capture("quick-trade");
    const std::vector<CRect> form =
        FormRowBelow(empty, dialog.client, dialog.client.top, kOrderFormFields, kOrderFieldMinWidth, kFieldMinHeight);
    ASSERT_GE(form.size(), kOrderFormFields) << "the order bar's symbol, price and quantity fields in "
                                       << PicturePath("quick-trade");
    ClickField(form[kOrderSymbolField]);
    desktop_.Type(kSymbol);
    desktop_.Key("Return");
    const ScreenPicture ladder = CaptureWhen(
        "quick-trade-ladder", [&](const ScreenPicture& p) { return PriceRows(p, Ladder(p, dialog)).size() > kTopPriceRow; },
        kLadderWait);
    const CRect rows = Ladder(ladder, dialog);
    const std::vector<CRect> prices = PriceRows(ladder, rows);
    ASSERT_GT(prices.size(), kTopPriceRow) << "no price rows on the ladder in " << PicturePath("quick-trade-ladder");
    ClickField(form[kOrderQuantityField]);
    desktop_.Key("ctrl+a");
    desktop_.Type(kOneLot);
    const CPoint buy(rows.left + static_cast<int>(rows.Width() * kBidColumn), prices[kTopPriceRow].CenterPoint().y);
    desktop_.DoubleClick(buy);
    XWindow confirmation;
    ASSERT_TRUE(WaitForDialog(kDialogWait, &confirmation)) << "no confirmation after the double click at "
                                                          << buy.x << "," << buy.y;
    Capture("quick-trade-confirmation");
    ASSERT_TRUE(AnswerDialog(confirmation)) << "Enter did not answer the confirmation";
    XWindow answer;
    ASSERT_TRUE(WaitForDialog(kDialogWait, &answer)) << "no answer of the broker on the screen";
    Capture("quick-trade-answer");
    ASSERT_TRUE(AnswerDialog(answer)) << "Enter did not close the answer";
  }
};

TEST_F(QuickTradeLadderTest, AnOrderFromTheLadderFillsAndItsFillShowsOnTheReportRowInTheBuyColour) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const std::vector<CRect> lists = ShowReportPane();
  ASSERT_FALSE(lists.empty()) << "the report pane's rows do not show in " << PicturePath("report-pane");
  const CRect fills = SplitReportPane(lists);
  ASSERT_FALSE(fills.IsRectEmpty());
  const COLORREF buyColour = GetColor(kTradeColorBuy);
  const int before = CountColour(Capture("fills-before"), fills, buyColour);

  XWindow dialog;
  ASSERT_TRUE(OpenQuickTrade(&dialog));
  BuyAtTheTopOfTheLadder(dialog);
  if (HasFatalFailure()) return;
  // The dialog stands over the frame's lower half: it goes as the user closes it, with Esc.
  Pause(kSettle);
  desktop_.Activate(dialog);
  desktop_.Key("Escape");
  ASSERT_TRUE(WaitUntil([&] { XWindow still; return !FindQuickTrade(&still); }, kDialogWait))
      << "Esc did not close the quick-trade dialog";

  const ScreenPicture filled = CaptureWhen(
      "fills-after", [&](const ScreenPicture& p) { return CountColour(p, fills, buyColour) > before; }, kFillWait);
  EXPECT_GT(CountColour(filled, fills, buyColour), before)
      << "no new row with a side word in the buy colour in the fill report " << Describe(fills) << " of "
      << PicturePath("fills-after");
  StopProgram();
}

}  // namespace
