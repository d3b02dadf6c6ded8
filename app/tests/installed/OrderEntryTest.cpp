// Orders a new user sends on the installed program after the trade login, with the mouse and the keyboard: from
// the docked order pane after a double click on a price of the quote table (the pane takes the symbol and the
// price), and from the trade workspace that the status bar's trade tab opens (symbol, market price and quantity
// typed). Each send asks for a confirmation, the broker's answer comes in a message box, and the form then
// shows the answer beside its send button.

#include "app/tests/installed/OrderScreenTest.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kSymbol = "2330";

class OrderEntryTest : public OrderScreenTest {
 protected:
  // Double-clicks the first price of the quote table and sends the order the docked order pane then holds.
  void SendFromOrderPane() {
    OpenPage(kQuoteTablePage);
    const std::vector<CRect> form = TakePriceFromQuoteTable(CaptureQuoteTable("quote-table"));
    ASSERT_EQ(form.size(), kOrderFormFields);
    SendAndAnswer("order-pane", form);
  }

  // Opens the trade workspace by its tab and sends a market order typed into its form.
  void SendFromTradeWorkspace() {
    ScreenPicture workspace;
    const std::vector<CRect> form = OpenTradeWorkspace("trade-workspace", &workspace);
    ASSERT_EQ(form.size(), kOrderFormFields) << "the trade workspace's symbol, price and quantity fields";
    ClickField(form[kOrderSymbolField]);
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
