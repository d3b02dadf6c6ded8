#include "frame/MenuLinkRules.h"

#include <algorithm>
#include <cctype>

#include "frame/ModuleLink.h"
#include "platform/core/TextCompare.h"
#include "util/PageURL.h"

namespace {

constexpr char kHttpPrefix[] = "http://";
constexpr char kOHttpPrefix[] = "ohttp://";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

bool ContainsNoCase(const std::string& text, const std::string& part) {
  return Upper(text).find(Upper(part)) != std::string::npos;
}

std::string WidenHtmlKey(const std::string& htmlKey) { return ReplaceAll(htmlKey, "CN", "SZ;SH"); }

std::string SymbolExchangeOf(const std::string& id, const std::string& tableExchange) {
  if (!tableExchange.empty()) return tableExchange;
  const size_t dot = id.rfind('.');
  // A symbol without a suffix names no exchange.
  if (dot == std::string::npos) return std::string();
  return id.substr(dot + 1);
}

bool LinkTakesMenuSymbol(MenuLinkSource source, const std::string& link, const std::string& exchange) {
  const bool hasExchange = ContainsNoCase(link, exchange);
  const bool hasServer = ContainsNoCase(link, kHtmlServerMacro);
  const bool hasTw = ContainsNoCase(link, "TW");
  const bool isTe = Upper(exchange) == "TE";
  if (source == MenuLinkSource::kAppMenu) return !(!hasExchange && hasServer && !hasTw && !isTe);
  if ((!exchange.empty() && hasExchange) || (!hasExchange && !hasServer)) return true;
  return hasTw || isTe;
}

std::string ResolveMenuLink(MenuLinkSource source, const std::string& link, const MenuSymbolContext& context) {
  auto expand = [&context](const std::string& text, const char* symbol) {
    return context.expand ? context.expand(text, symbol) : text;
  };
  if (link.find(kMenuSymbolMacro) == std::string::npos) return expand(link, nullptr);

  std::string symbol = context.symbolId;
  const std::string exchange = SymbolExchangeOf(symbol, context.tableExchange);
  // The user may see pages of the exchanges of the HtmlKey only; the symbol of another one is not handed on.
  if (WidenHtmlKey(context.htmlKey).find(exchange) == std::string::npos) symbol.clear();

  if (!LinkTakesMenuSymbol(source, link, exchange)) return expand(ReplaceAll(link, kMenuSymbolMacro, ""), nullptr);
  CPageURL url;
  url.Parse(link);
  if (url.GetSchemeIndex() != kSchemeHttp)
    return expand(ReplaceAll(link, kMenuSymbolMacro, kSymbolMacro), symbol.c_str());
  return expand(ReplaceAll(link, kMenuSymbolMacro, symbol.empty() ? std::string(kDefSymbolMacro) : symbol), nullptr);
}

bool IsPortalLink(const std::string& link, const std::string& portalAddress) {
  return !portalAddress.empty() && ContainsNoCase(link, portalAddress);
}

std::string ExternalBrowserLink(const std::string& address) {
  const size_t at = address.find(kHttpPrefix);
  if (at == std::string::npos) return kOHttpPrefix + address;
  std::string link = address;
  link.replace(at, sizeof(kHttpPrefix) - 1, kOHttpPrefix);
  return link;
}

std::string CompanyPageLink(const std::string& urlItem, const std::string& attribute) {
  if (urlItem.empty() || attribute.empty()) return std::string();
  return FillLinkTemplate(urlItem, ReplaceAll(attribute, ".", ","));
}
