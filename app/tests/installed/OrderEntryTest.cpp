// Orders a new user sends on the installed program after the trade login, with the mouse and the keyboard: from
// the docked order pane after a double click on a price of the quote table (the pane takes the symbol and the
// price), and from the trade workspace that the status bar's trade tab opens (symbol, market price and quantity
// typed). Each send asks for a confirmation, the broker's answer comes in a message box, and the form then
// shows the answer beside its send button.

#include "app/tests/installed/InstalledProgramTest.h"

#include "config/ColorIndex.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kQuotePage = "501";
constexpr const char* kSymbol = "2330";
// One trading unit of a Taiwan stock, in shares.
constexpr const char* kQuantity = "1000";
constexpr auto kConfirmationWait = 10s;
constexpr auto kAnswerWait = 20s;
constexpr auto kFormSettle = 2s;
// A form's fields: white boxes at least this wide; the symbol, the price and the quantity, in that order.
constexpr int kFieldMinWidth = 30;
constexpr size_t kFormFields = 3;
constexpr size_t kSymbolField = 0;
constexpr size_t kPriceField = 1;
constexpr size_t kQuantityField = 2;
constexpr int kFieldInset = 3;
// A row of the quote table is about this tall.
constexpr int kPriceRowBand = 10;
// The answer beside the send button: what it adds to the form's row.
constexpr int kBandSlack = 3;
constexpr int kAnswerGap = 4;

class OrderEntryTest : public InstalledProgramTest {
 protected:
  // From the quantity field the keyboard reaches the condition and then the send button.
  void SendAndAnswer(const std::string& name, const std::vector<CRect>& form) {
    ClickField(form[kQuantityField]);
    desktop_.Key("ctrl+a");
    desktop_.Type(kQuantity);
    const ScreenPicture filled = Capture(name + "-filled");
    // The form's row beside its send button is empty before the answer.
    CRect band(frame_.client.left, form.front().top - kBandSlack, frame_.client.right - kBandSlack,
               form.front().bottom + kBandSlack);
    band.left = RightmostInk(filled, band) + kAnswerGap;
    desktop_.Key("Tab Tab space");

    XWindow confirmation;
    ASSERT_TRUE(WaitForDialog(kConfirmationWait, &confirmation)) << "no confirmation after the send button";
    const ScreenPicture asked = Capture(name + "-confirmation");
    EXPECT_GE(InkShare(asked, confirmation.client), kDrawnInkShare) << "the confirmation is one flat colour";
    ASSERT_TRUE(AnswerDialog(confirmation)) << "Enter (its default button) did not answer the confirmation";
    XWindow answer;
    ASSERT_TRUE(WaitForDialog(kAnswerWait, &answer)) << "no answer of the broker on the screen";
    const ScreenPicture answered = Capture(name + "-answer");
    EXPECT_GE(InkShare(answered, answer.client), kDrawnInkShare) << "the answer is one flat colour";
    ASSERT_TRUE(AnswerDialog(answer)) << "Enter did not close the answer";
    Pause(kFormSettle);
    const ScreenPicture after = Capture(name + "-answered");
    ASSERT_GT(band.Width(), 0) << "no room beside the send button in " << Describe(form.front());
    EXPECT_GE(InkShare(after, band), kDrawnInkShare) << "the form shows no answer beside its send button in "
                                                      << Describe(band);
  }

  // The white fields of the frame below `from`: the first row of them that holds a form.
  std::vector<CRect> FormBelow(const ScreenPicture& picture, int from) {
    return FormRowBelow(picture, frame_.client, from, kFormFields, kFieldMinWidth, kFieldMinHeight);
  }
  // Double-clicks the first price of the quote table and sends the order the docked order pane then holds.
  void SendFromOrderPane() {
    OpenPage(kQuotePage);
    const ScreenPicture quotes = Capture("quote-table");
    const CRect page = PageArea(quotes);
    ASSERT_FALSE(page.IsRectEmpty());
    // The first price the table shows in the up or the down colour.
    const COLORREF up = program_.SchemeColour(CLR_UP);
    const COLORREF down = program_.SchemeColour(CLR_DOWN);
    CRect prices = ColourSpan(quotes, page, up);
    prices.UnionRect(prices, ColourSpan(quotes, page, down));
    ASSERT_FALSE(prices.IsRectEmpty()) << "no price in the up or down colour in " << PicturePath("quote-table");
    // Its row: the band of text rows from the first coloured pixel down; its cell: the leftmost coloured one.
    CPoint price(prices.right, prices.top + kPriceRowBand / 2);
    for (int y = prices.top; y < prices.top + kPriceRowBand && y < prices.bottom; ++y)
      for (int x = prices.left; x < price.x; ++x)
        if (quotes.At(x, y) == up || quotes.At(x, y) == down) price.x = x;
    desktop_.DoubleClick(CPoint(price.x + kFieldInset, price.y));
    Pause(kFormSettle);
    const ScreenPicture taken = Capture("order-pane-price");
    // The docked order pane lies between the page area and the status bar. Its fields are found while they are
    // still empty: a price as wide as "198.00" leaves too little white beside it in the price field.
    const std::vector<CRect> form = FormBelow(quotes, page.bottom);
    ASSERT_EQ(form.size(), kFormFields) << "the order pane's symbol, price and quantity fields below the page";
    CRect symbol = form[kSymbolField], priceField = form[kPriceField];
    symbol.DeflateRect(kFieldInset, kFieldInset);
    priceField.DeflateRect(kFieldInset, kFieldInset);
    EXPECT_GE(InkShare(taken, symbol), kDrawnInkShare) << "the order pane shows no symbol after the double click";
    EXPECT_GE(InkShare(taken, priceField), kDrawnInkShare) << "the order pane shows no price after the double click";
    SendAndAnswer("order-pane", form);
  }

  // Opens the trade workspace by its tab and sends a market order typed into its form.
  void SendFromTradeWorkspace() {
    const ScreenPicture before = Capture("before-trade-tab");
    const std::vector<CRect> tabs = FindStatusBarTabs(before, frame_.client);
    ASSERT_FALSE(tabs.empty()) << "no tabs on the status bar";
    // The workspaces' tabs: the pages' first, the trade workspace's last.
    desktop_.Click(tabs.back().CenterPoint());
    Pause(kFormSettle);
    const ScreenPicture workspace = Capture("trade-workspace");
    const std::vector<CRect> symbolBox = FieldRowBelow(
        FindWhiteFields(workspace, frame_.client, kFieldMinWidth, kFieldMinHeight), frame_.client.top);
    ASSERT_FALSE(symbolBox.empty()) << "no symbol box in the tool bar";
    const std::vector<CRect> form = FormBelow(workspace, symbolBox.front().bottom);
    ASSERT_EQ(form.size(), kFormFields) << "the trade workspace's symbol, price and quantity fields";
    ClickField(form[kSymbolField]);
    desktop_.Type(kSymbol);
    // The price kind follows the symbol: its second choice is the market price.
    desktop_.Key("Tab Down");
    SendAndAnswer("trade-workspace", form);
  }
};

TEST_F(OrderEntryTest, AnOrderFromTheOrderPaneAndFromTheTradeWorkspaceIsAnsweredOnTheScreen) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  {
    SCOPED_TRACE("the docked order pane after a double click on a price of the quote table");
    SendFromOrderPane();
    // Whatever a failed send left open (an error's message box) is closed before the next.
    CloseDialogs();
  }
  {
    SCOPED_TRACE("the trade workspace opened by the status bar's trade tab");
    SendFromTradeWorkspace();
    CloseDialogs();
  }
  StopProgram();
}

}  // namespace
