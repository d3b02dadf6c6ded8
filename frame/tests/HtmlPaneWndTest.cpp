// The web trade page's address: the account values in their order, the order's values, each value
// percent-encoded, and what of it the log may keep.
#include <gtest/gtest.h>

#include <string>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "frame/HtmlPaneWnd.h"

namespace {

// Sets only the three fields the address tests vary; the rest of the order keeps what COrder's own
// construction gives it.
COrder MakeOrder(const char* symbol, char side, double price) {
  COrder order;
  order.symbolId = symbol;
  order.side = side;
  order.price = price;
  return order;
}

TEST(HtmlPaneWndTest, TheWebTradeAddressCarriesTheAccountAndTheOrderValues) {
  // The braces fill the values in the order a, b, d, e, c, so the fifth one, "C3", goes out as c,
  // ahead of "D1" and "E2".
  const WebTradeValues plain{"A123", "bee", "D1", "E2", "C3"};
  const WebTradeValues odd{"li&n#a=1", "b b", "20270102", "x+y", "z/w"};
  const COrder buy = MakeOrder("2330.TW", kOrderSideBuy, 12.5);
  const COrder sell = MakeOrder("2330", kOrderSideSell, 100);
  // Pins three rules at once: the symbol is cut at its first dot (TXF.TF.X gives TXF), a side that
  // is not a buy goes out as S, and the price is rounded to two decimals, 0.005 becoming 0.01.
  const COrder none = MakeOrder("TXF.TF.X", kOrderSideNone, 0.005);
  const struct {
    const char* page;
    const WebTradeValues* values;
    const COrder* order;
    const char* address;
  } cases[] = {
      {"https://b.example/wt", &plain, nullptr, "https://b.example/wt?a=A123&b=bee&c=C3&d=D1&e=E2"},
      {"https://b.example/wt?x=1", &plain, nullptr, "https://b.example/wt?x=1?a=A123&b=bee&c=C3&d=D1&e=E2"},
      {"https://b.example/wt", &plain, &buy, "https://b.example/wt?a=A123&b=bee&c=C3&d=D1&e=E2&f=2330&g=B&h=0&i=12.50"},
      {"https://b.example/wt", &plain, &sell, "https://b.example/wt?a=A123&b=bee&c=C3&d=D1&e=E2&f=2330&g=S&h=0&i=100.00"},
      {"https://b.example/wt", &plain, &none, "https://b.example/wt?a=A123&b=bee&c=C3&d=D1&e=E2&f=TXF&g=S&h=0&i=0.01"},
      {"https://b.example/wt", &odd, nullptr,
       "https://b.example/wt?a=li%26n%23a%3D1&b=b%20b&c=z%2Fw&d=20270102&e=x%2By"},
      {"", &plain, &buy, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CHtmlPaneWnd::WebTradeAddress(c.page, *c.values, c.order), c.address) << c.page;
}

TEST(HtmlPaneWndTest, TheLogKeepsTheAddressWithoutItsValues) {
  const std::string address =
      CHtmlPaneWnd::WebTradeAddress("https://b.example/wt", WebTradeValues{"A123", "b", "d", "e", "c"}, nullptr);
  // The cut falls at the question mark, so no account value reaches the log; an address without
  // one comes back whole.
  EXPECT_EQ(CHtmlPaneWnd::AddressForLog(address), "https://b.example/wt");
  EXPECT_EQ(CHtmlPaneWnd::AddressForLog("https://b.example/wt"), "https://b.example/wt");
}

}  // namespace
