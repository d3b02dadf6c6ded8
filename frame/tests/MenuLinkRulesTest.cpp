// The decisions of the frame's link commands: whether a menu link takes the symbol box's symbol, what
// "[VESKA.MENUSYMBOL]" becomes, portal links, outside-browser links and company pages.
#include <gtest/gtest.h>

#include <string>

#include "frame/MenuLinkRules.h"
#include "frame/tests/LinkTestSupport.h"

namespace {

// Fits the context's expand hook and fixes 2330.TW as the default symbol. Expected links that end
// in 2330.TW although the box holds another symbol, or none, get it from here.
std::string ExpandLike(const std::string& text, const char* symbol) { return ExpandLinkLike(text, symbol, "2330.TW"); }

// The exchange is that of the symbol in the box; an empty one stands for a box whose symbol has no
// known exchange.
struct TakeCase {
  MenuLinkSource source;
  const char* link;
  const char* exchange;
  bool takes;
};

// The two menus differ most with an empty exchange. A server link without "TW" is refused by the
// main menu but accepted by the application menu, because there the empty exchange counts as named
// in the link. The rows with "tw", "hk" and "te" show that the case of letters does not matter.
TEST(MenuLinkRulesTest, MainMenuAndAppMenuDecideWhetherTheLinkTakesTheSymbol) {
  const TakeCase cases[] = {
      // Main menu: the exchange named in the link, or a link naming neither the exchange nor the server.
      {MenuLinkSource::kMainMenu, "http://x/HK/q?s=[VESKA.MENUSYMBOL]", "HK", true},
      {MenuLinkSource::kMainMenu, "http://x/q?s=[VESKA.MENUSYMBOL]", "HK", true},
      {MenuLinkSource::kMainMenu, "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "HK", false},
      {MenuLinkSource::kMainMenu, "http://[VESKA.HTMLSERVER]/tw/q?s=[VESKA.MENUSYMBOL]", "HK", true},
      {MenuLinkSource::kMainMenu, "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "te", true},
      // An empty exchange is found in every link: only "TW" in the link takes the symbol then.
      {MenuLinkSource::kMainMenu, "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "", false},
      {MenuLinkSource::kMainMenu, "http://x/q?s=[VESKA.MENUSYMBOL]", "", false},
      {MenuLinkSource::kMainMenu, "http://x/TW/q?s=[VESKA.MENUSYMBOL]", "", true},
      // Application menu: refused only for a server link without the exchange, "TW" or exchange TE.
      {MenuLinkSource::kAppMenu, "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "HK", false},
      {MenuLinkSource::kAppMenu, "http://[VESKA.HTMLSERVER]/hk/q?s=[VESKA.MENUSYMBOL]", "HK", true},
      {MenuLinkSource::kAppMenu, "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "TE", true},
      {MenuLinkSource::kAppMenu, "http://x/q?s=[VESKA.MENUSYMBOL]", "HK", true},
      {MenuLinkSource::kAppMenu, "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "", true},
  };
  for (const TakeCase& c : cases) {
    EXPECT_EQ(LinkTakesMenuSymbol(c.source, c.link, c.exchange), c.takes)
        << (c.source == MenuLinkSource::kMainMenu ? "main " : "app ") << c.link << " / " << c.exchange;
  }
}

struct ResolveCase {
  const char* name;
  MenuLinkSource source;
  const char* link;
  const char* symbolId;
  // When this is not empty it replaces the suffix of symbolId as the symbol's exchange.
  const char* tableExchange;
  // A list of exchanges separated by semicolons; a symbol of an exchange outside it is not put
  // into the link.
  const char* htmlKey;
  const char* expected;
};

// Two questions decide the outcome: does the link take the symbol, and does HtmlKey cover the
// symbol's exchange? For 0700.HK with "TW;HK" both hold, so the http link gets 0700.HK. With "TW"
// alone the exchange is not covered, so an http link falls back to 2330.TW and a page link loses
// the symbol. A link that does not take the symbol loses the macro whatever HtmlKey says.
TEST(MenuLinkRulesTest, MenuSymbolBecomesTheSymbolTheDefaultOrNothing) {
  const ResolveCase cases[] = {
      {"no macro: expanded as it stands", MenuLinkSource::kMainMenu, "http://[VESKA.HTMLSERVER]/a", "2330.TW", "",
       "TW", "http://web.example/a"},
      {"http takes the symbol itself", MenuLinkSource::kMainMenu, "http://x/q?s=[VESKA.MENUSYMBOL]", "0700.HK", "",
       "TW;HK", "http://x/q?s=0700.HK"},
      {"exchange missing from HtmlKey, http: the default symbol", MenuLinkSource::kMainMenu,
       "http://x/q?s=[VESKA.MENUSYMBOL]", "0700.HK", "", "TW", "http://x/q?s=2330.TW"},
      {"exchange missing from HtmlKey, page link: the symbol is removed", MenuLinkSource::kMainMenu,
       "page://quote.kvp?[VESKA.MENUSYMBOL]", "0700.HK", "", "TW", "page://quote.kvp?"},
      {"page link takes the symbol through the symbol macro", MenuLinkSource::kMainMenu,
       "page://quote.kvp?[VESKA.MENUSYMBOL]", "0700.HK", "", "HK", "page://quote.kvp?0700.HK"},
      {"CN in HtmlKey covers Shenzhen", MenuLinkSource::kMainMenu, "http://x/q?s=[VESKA.MENUSYMBOL]", "000001.SZ",
       "", "TW;CN", "http://x/q?s=000001.SZ"},
      {"the symbol table's exchange wins over the suffix", MenuLinkSource::kMainMenu,
       "http://x/q?s=[VESKA.MENUSYMBOL]", "TXFA", "TF", "TW", "http://x/q?s=2330.TW"},
      {"not taken: the macro is removed", MenuLinkSource::kMainMenu,
       "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "0700.HK", "", "HK", "http://web.example/q?s="},
      {"empty box, main menu: removed", MenuLinkSource::kMainMenu, "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]",
       "", "", "TW", "http://web.example/q?s="},
      {"empty box, application menu: the default symbol", MenuLinkSource::kAppMenu,
       "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "", "", "TW", "http://web.example/q?s=2330.TW"},
  };
  for (const ResolveCase& c : cases) {
    MenuSymbolContext context;
    context.symbolId = c.symbolId;
    context.tableExchange = c.tableExchange;
    context.htmlKey = c.htmlKey;
    // The expander replaces the macros that remain after the menu symbol is settled, such as the
    // HTML server's.
    context.expand = ExpandLike;
    EXPECT_EQ(ResolveMenuLink(c.source, c.link, context), c.expected) << c.name;
  }
}

// For a page link the menu macro is first rewritten to "[VESKA.SYMBOL]", and the expander then
// fills that in. With no expander set, this intermediate form is the result.
TEST(MenuLinkRulesTest, WithoutAnExpanderTheLinkKeepsItsOtherMacros) {
  MenuSymbolContext context;
  context.symbolId = "2330.TW";
  context.htmlKey = "TW";
  EXPECT_EQ(ResolveMenuLink(MenuLinkSource::kMainMenu, "page://q.kvp?[VESKA.MENUSYMBOL]", context),
            "page://q.kvp?[VESKA.SYMBOL]");
}

TEST(MenuLinkRulesTest, ExchangesAndHtmlKey) {
  // CN is replaced in its place by SZ and SH, so the order of the other exchanges stays.
  EXPECT_EQ(WidenHtmlKey("TW;CN;HK"), "TW;SZ;SH;HK");
  EXPECT_EQ(SymbolExchangeOf("2330.TW", ""), "TW");
  // Only the part after the last dot counts as the exchange; an id without a dot has none.
  EXPECT_EQ(SymbolExchangeOf("A.B.HK", ""), "HK");
  EXPECT_EQ(SymbolExchangeOf("TXFA", ""), "");
  EXPECT_EQ(SymbolExchangeOf("TXFA.X", "TF"), "TF");
}

struct TextCase {
  const char* input;
  const char* expected;
};

TEST(MenuLinkRulesTest, OutsideBrowserLinks) {
  const TextCase cases[] = {
      {"http://www.example.com/a", "ohttp://www.example.com/a"},
      {"www.example.com/a", "ohttp://www.example.com/a"},
      // Only the scheme changes: an address carried in the query stays as it is.
      {"http://a.example/r?to=http://b.example", "ohttp://a.example/r?to=http://b.example"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ExternalBrowserLink(c.input), c.expected) << c.input;
}

TEST(MenuLinkRulesTest, PortalLinksAndCompanyPages) {
  // The configured portal address has no scheme and is compared without regard to case.
  EXPECT_TRUE(IsPortalLink("http://Portal.Example/rich/page1", "portal.example/rich"));
  EXPECT_FALSE(IsPortalLink("http://other.example/rich", "portal.example/rich"));
  // An empty portal address must match no link, although an empty text is contained in every
  // string.
  EXPECT_FALSE(IsPortalLink("http://portal.example/rich", ""));

  // The dot of the id becomes a comma, so 2330.TW enters the page address as 2330,TW.
  EXPECT_EQ(CompanyPageLink("http://co.example/?id=%s&x=1", "2330.TW"), "http://co.example/?id=2330,TW&x=1");
  // A template from configuration is never a printf format: other conversions stay as they are.
  EXPECT_EQ(CompanyPageLink("http://co.example/%d?id=%s", "1.2"), "http://co.example/%d?id=1,2");
  // A missing template or a missing id gives no link at all, not one with a gap.
  EXPECT_EQ(CompanyPageLink("", "2330"), "");
  EXPECT_EQ(CompanyPageLink("http://co.example/%s", ""), "");
}

}  // namespace
