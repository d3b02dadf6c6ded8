/*
 * Renders a symbol's listing data as an HTML table of label and value rows; the block is that same
 * table inside a body element. Rows that do not apply to the symbol are left out rather than shown
 * empty.
 */
#include "sim/market/SimBasicAttr.h"

#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"
#include "sim/market/SimUniverse.h"

namespace {

const char* KindName(SimKind kind) {
  switch (kind) {
    case SimKind::Stock: return "股票";
    case SimKind::Warrant: return "權證";
    case SimKind::Index: return "指數";
    case SimKind::Futures: return "期貨";
    case SimKind::Option: return "選擇權";
    case SimKind::QuotedRate: return "報價利率";
    case SimKind::OptionProduct: return "選擇權商品";
  }
  return "";
}

// Only the value is escaped: the label goes into the markup as it stands, so it must be a literal
// without special characters.
void Row(std::string& html, const char* label, const std::string& value) {
  html += "<tr><th class=\"t\">";
  html += label;
  html += "</th><td class=\"t\">" + EscapeXmlText(value) + "</td></tr>";
}

}  // namespace

std::string SimBasicAttrBlock(const CSimUniverse& universe, const SimSymbol& s) {
  return "<body>" + SimBasicAttrTable(universe, s) + "</body>";
}

std::string SimBasicAttrTable(const CSimUniverse& universe, const SimSymbol& s) {
  const SimExchange* exchange = universe.FindExchange(s.exchange);
  std::string html = "<table class=\"attr\">";
  Row(html, "名稱", s.name);
  Row(html, "代碼", s.code);
  // An exchange the universe does not know leaves the cell empty but keeps the row.
  Row(html, "市場", exchange != nullptr ? exchange->name : std::string());
  Row(html, "類別", KindName(s.kind));
  if (!s.sector.empty()) Row(html, "產業", s.sector);
  Row(html, "交易單位", std::to_string(s.lot));
  Row(html, "價格小數位數", std::to_string(s.decimals));
  // The symbol's decimals set the precision, so 2 decimals print as 12.50.
  Row(html, "參考價", StrFormat("%.*f", s.decimals, SimPriceToDouble(s.basePrice)));
  if (!s.underlying.empty()) {
    const SimSymbol* under = universe.Find(s.underlying);
    // An underlying that the universe lacks is shown by its raw id.
    Row(html, "標的", under != nullptr ? under->name + " (" + under->code + ")" : s.underlying);
  }
  if (s.strike != 0) Row(html, "履約價", std::to_string(s.strike));
  if (s.side == 'C' || s.side == 'P') Row(html, "買賣權", s.side == 'C' ? "買權" : "賣權");
  if (s.lifeDays > 0) Row(html, "距到期日數", std::to_string(s.lifeDays));
  return html + "</table>";
}
