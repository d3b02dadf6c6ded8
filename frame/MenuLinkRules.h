#pragma once
// The decisions behind the frame's link commands, kept free of windows: how a menu link takes the symbol of
// the symbol box ("[VESKA.MENUSYMBOL]"), which links belong to the portal, and how an address becomes a link
// for the outside browser or a company page.

#include <functional>
#include <string>

// Macro names of link texts.
constexpr char kMenuSymbolMacro[] = "[VESKA.MENUSYMBOL]";
constexpr char kSymbolMacro[] = "[VESKA.SYMBOL]";
constexpr char kDefSymbolMacro[] = "[VESKA.DEFSYMBOL0]";
constexpr char kHtmlServerMacro[] = "[VESKA.HTMLSERVER]";
// Links that follow the frame manager's strategy-store service in their update.
constexpr char kStrategyStoreMarker[] = "sz_StrategyStore";

// Which registry a menu link came from: the main menus (2001-3500) and the application menu (24001-25000)
// decide differently whether a link takes the symbol.
enum class MenuLinkSource { kMainMenu, kAppMenu };

// "CN" in the user's HtmlKey stands for both mainland exchanges.
std::string WidenHtmlKey(const std::string& htmlKey);
// The exchange of a symbol: the symbol table's, else the part after the last "." of the id; empty without one.
std::string SymbolExchangeOf(const std::string& id, const std::string& tableExchange);
// Whether the link takes the symbol (see the two rules in the .cpp); comparisons ignore case.
bool LinkTakesMenuSymbol(MenuLinkSource source, const std::string& link, const std::string& exchange);

// What resolving "[VESKA.MENUSYMBOL]" needs: the symbol box text resolved to an id, the symbol table's
// exchange of it, the user's HtmlKey and the application's macro expansion (symbol null: none given).
struct MenuSymbolContext {
  std::string symbolId;
  std::string tableExchange;
  std::string htmlKey;
  std::function<std::string(const std::string& text, const char* symbol)> expand;
};
// The link a menu command opens, before the active page's marker is appended.
std::string ResolveMenuLink(MenuLinkSource source, const std::string& link, const MenuSymbolContext& context);

// A portal link contains the portal's rich-page address; no address: no portal links.
bool IsPortalLink(const std::string& link, const std::string& portalAddress);
// The outside browser's form of an address: "http://" becomes "ohttp://", anything else gets it in front.
std::string ExternalBrowserLink(const std::string& address);
// A company page: the attribute with "." turned into "," put where the URL item has its "%s"; empty when
// either is empty.
std::string CompanyPageLink(const std::string& urlItem, const std::string& attribute);
// Whether text contains part, ignoring ASCII case; an empty part is contained in every text.
bool ContainsNoCase(const std::string& text, const std::string& part);
