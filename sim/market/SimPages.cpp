/*
 * Turns a page path and its parameters into HTML text, built from the simulated universe's
 * symbols. Answer matches the path, checks the parameters and calls one builder, and its false
 * return becomes the server's 404. The builders start from PageHead, which carries the shared
 * style and bridge script, and all but the page map close with kPageTail, whose note element that
 * script writes to. Live quotes are not in the HTML: the quote, base and tick pages hold "--"
 * cells and a script that subscribes through window.external and fills them in. Nothing is kept
 * between two requests.
 */
#include "sim/market/SimPages.h"

#include <string>
#include <vector>

#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"
#include "sim/market/SimBasicAttr.h"
#include "sim/market/SimChequeRatePage.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimHtmlData.h"
#include "sim/market/SimTickSubPages.h"

namespace {

constexpr const char* kHtmlType = "text/html; charset=utf-8";

// A text as a script string literal: quotes, backslashes, line ends and "</" cannot end it early.
std::string ScriptString(const std::string& text) {
  // Takes raw text and adds the surrounding quotes itself, so callers must neither quote nor
  // escape first: a"b becomes "a\"b". Bytes outside the listed cases, such as UTF-8 Chinese names,
  // pass through unchanged.
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '<': out += "\\u003c"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// A parameter that is absent and one given without a value read alike, so callers test for empty
// only.
std::string Param(const CSimPages::Params& params, const std::string& name) {
  auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

// What every page shares: the program's style sheet once the page asked for it (EnableCss (0, 1), then
// "CSSTYPE" on every "OnSetCSS"), and a note where the page is opened outside the program.
constexpr const char* kBridgeScript = R"JS(
function vkHost() { return window.external && typeof window.external.GetAppValue === "function" ? window.external : null; }
async function OnSetCSS() {
  var host = vkHost(); if (!host) return;
  var css = await host.GetAppValue("CSSTYPE", "", "");
  document.getElementById("vkcss").textContent = css || "";
}
async function vkStartPage() {
  var host = vkHost();
  if (!host) { document.getElementById("vknote").textContent = "此頁面的即時資料只在看盤程式內顯示"; return null; }
  await host.EnableCss(0, 1);
  await OnSetCSS();
  return host;
}
)JS";

// Takes the title unescaped and leaves the body element open for the caller to close. The vkcss
// style element stands after the built-in rules, so at equal specificity the program's sheet wins
// once OnSetCSS fills it. The bridge functions are defined in the head, ahead of the page scripts
// in the body that call them.
std::string PageHead(const std::string& title) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + EscapeXmlText(title) +
         "</title><style>body{font-family:sans-serif;font-size:14px;margin:10px;background:#fff;color:#222}"
         "h2{font-size:18px;margin:4px 0 8px}table{border-collapse:collapse}"
         "td,th{padding:3px 10px;border-bottom:1px solid rgba(128,128,128,0.45);text-align:right}"
         "th{background:rgba(128,140,160,0.3)}td.t,th.t{text-align:left}.up{color:#d00}.down{color:#080}"
         "#vknote{color:#888}</style><style id=\"vkcss\"></style><script>" +
         std::string(kBridgeScript) + "</script></head><body>";
}

// A date as the period page is asked for it: yyyy-mm-dd.
bool IsPageDate(const std::string& text) {
  // The length test comes first so that positions 4 and 7 exist. Only the form is checked, not the
  // calendar: 2024-13-45 passes, 2024-1-5 does not. PeriodPage relies on this check, because it
  // writes both dates into the HTML as they come.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

// vkStartPage looks up vknote by its id when it finds no host, so a page that calls it needs this
// tail.
constexpr const char* kPageTail = "<p id=\"vknote\"></p></body></html>";

}  // namespace

// Both output pointers must be valid. The content type is set at once, but the body is written
// only when a page is found: each false return comes before its assignment, so on failure the
// caller's body keeps what it held.
bool CSimPages::Answer(const std::string& path, const Params& params, std::string* body,
                       std::string* contentType) const {
  *contentType = kHtmlType;
  if (path == kSimPageMapPath) {
    *body = PageMap();
  } else if (path == kSimQuotePagePath) {
    // Only a missing or empty list falls back to the default symbols. A list that names nothing
    // but unknown symbols gives an empty table with its note instead.
    const std::string ids = Param(params, "ids");
    *body = QuotePage("即時報價", ids.empty() ? DefaultQuoteSymbols() : SymbolsOf(ids));
  } else if (path == kSimBasePagePath) {
    *body = BasePage(Param(params, "a"), Param(params, "s"), Param(params, "m"));
  } else if (path == kSimIndustryPagePath) {
    const SimSymbol* symbol = m_universe.Find(Param(params, "s"));
    // The sector and the exchange are read from the symbol, so without one there is nothing to
    // list and the page counts as not found.
    if (symbol == nullptr) return false;
    *body = QuotePage(symbol->sector.empty() ? "同類股" : symbol->sector + " 同類股", IndustryOf(*symbol));
  } else if (path == kSimWarrantPagePath) {
    // Unlike the industry page, an unknown or missing symbol is no failure here: the page then
    // lists the warrants of the whole universe under the plain title. A known symbol without
    // warrants gives an empty table.
    const SimSymbol* symbol = m_universe.Find(Param(params, "s"));
    std::vector<const SimSymbol*> warrants;
    if (symbol != nullptr) {
      warrants = m_universe.WarrantsOn(symbol->id);
    } else {
      for (const SimSymbol& s : m_universe.Symbols())
        if (s.kind == SimKind::Warrant) warrants.push_back(&s);
    }
    // One cut serves both branches, since the loop above gathers warrants without a limit.
    if (warrants.size() > kListPageMaxSymbols) warrants.resize(kListPageMaxSymbols);
    *body = QuotePage(symbol != nullptr ? symbol->name + " 相關權證" : "權證", warrants);
  } else if (path == kSimProfilePagePath) {
    // "@symbolid=2330.TW|list" or "b=2330.TW|list": the list after "|" is the terminal's, not the page's.
    std::string symbol = Param(params, "@symbolid");
    // The name "@symbolid" wins when both parameters carry a value, as "b" is read only if the
    // first is empty.
    if (symbol.empty()) symbol = Param(params, "b");
    // For "2330.TW|list" the bar is at position 7, so the first seven characters, 2330.TW, remain.
    // Without a bar, find gives npos and the whole text is kept.
    symbol = symbol.substr(0, symbol.find('|'));
    // ProfilePage looks the symbol up again and uses the result without a null test, so an unknown
    // one has to be turned away here.
    if (m_universe.Find(symbol) == nullptr) return false;
    *body = ProfilePage(symbol);
  } else if (path == kSimTemplatePagePath) {
    *body = TemplatePage(Param(params, "t"));
  } else if (path == kSimTickSubPagePath) {
    // A page number the server does not have is not found.
    const SimSymbol* symbol = m_universe.Find(Param(params, "s"));
    const std::string number = Param(params, "p");
    // The text must be one to three digits before std::stoi sees it, so the conversion can neither
    // throw nor overflow. "12" and "012" both ask for page 12; "-1" and "1234" are refused.
    if (symbol == nullptr || number.empty() || number.size() > 3 ||
        number.find_first_not_of("0123456789") != std::string::npos)
      return false;
    std::string title, table;
    // The title and the table are filled by this call, and the page is built from them only when
    // it returns true.
    if (!SimTickSubPage(m_universe, *symbol, std::stoi(number), &title, &table)) return false;
    *body = TickSubPage(*symbol, title, table);
  } else if (path == kSimPeriodPagePath) {
    // A symbol the universe lacks or a date that is not one has no page.
    const SimSymbol* symbol = m_universe.Find(Param(params, "s"));
    const std::string from = Param(params, "from"), to = Param(params, "to");
    if (symbol == nullptr || !IsPageDate(from) || !IsPageDate(to)) return false;
    *body = PeriodPage(*symbol, from, to);
  } else if (path == kSimOldPagePath) {
    *body = OldPage(params);
  } else if (path == kSimChequeRatePagePath) {
    // Only the two bills-rate pages of area "S" are kept here.
    const std::string page = Param(params, "c");
    // The page number is compared as text with the decimal form of the two constants, so a leading
    // zero or a blank does not match. Both numbers get the same HTML.
    if (Param(params, "a") != kSimChequeRatePageArea ||
        (page != std::to_string(kSimChequeRateChartPage) && page != std::to_string(kSimChequeRateDetailPage)))
      return false;
    *body = SimChequeRatePage();
  } else if (path == kSimNoticePagePath) {
    *body = NoticePage(Param(params, "v"));
  } else {
    return false;
  }
  return true;
}

// The title may be plain text, as it is escaped with the heading, but the table goes in as markup
// and must already be finished HTML.
std::string CSimPages::TickSubPage(const SimSymbol& s, const std::string& title, const std::string& table) const {
  // Above the server's table, the symbol's last trade as the terminal has it: the page subscribes the symbol
  // through the bridge and reads its price and volume again at every quote change the terminal reports.
  const std::string heading = s.name + " (" + s.code + ") " + title;
  std::string html = PageHead(heading) + "<h2>" + EscapeXmlText(heading) + "</h2>" +
                     "<p id=\"vkquote\">成交 <span id=\"vkprice\">--</span> 總量 <span id=\"vkvolume\">--</span></p>" +
                     table + "<script>var vkId = " + ScriptString(s.id) + ";\n";
  // The answer lists values in the order of the Field text, so q[0] is field 48, the price, and
  // q[1] is field 52, the volume; a change to one needs the other. Quote changes of other symbols
  // are ignored. The call after the subscription fills the first values without waiting for a
  // change, and a missing or empty value shows as "--".
  html += R"JS(async function vkRefresh() {
  var host = vkHost(); if (!host) return;
  var answer = await host.ReadQuoteJson(JSON.stringify({ ReadQuote: { IDS: vkId, Field: "48,52" } }));
  if (!answer || !answer.result || answer.text === "failed") return;
  var quotes; try { quotes = JSON.parse(answer.text); } catch (e) { return; }
  var q = quotes[vkId]; if (!q) return;
  document.getElementById("vkprice").textContent = q[0] === undefined || q[0] === "" ? "--" : q[0];
  document.getElementById("vkvolume").textContent = q[1] === undefined || q[1] === "" ? "--" : q[1];
}
function OnSymbolQuoteChange(symbol, type, unused) { if (symbol === vkId) vkRefresh(); }
window.addEventListener("load", async function () {
  var host = await vkStartPage(); if (!host) return;
  await host.SubscribeQuotesJson(JSON.stringify({ IDS: vkId }));
  vkRefresh();
});
</script>)JS";
  return html + kPageTail;
}

std::string CSimPages::PageMap() const {
  // The map of old links: value A names the page, value B its symbol. getPageJSON answers the address and
  // whether the page comes with the help panel; getPageUrl the address alone. Unknown links answer empty, so
  // the terminal keeps the old address.
  std::string html = PageHead("page map");
  // For example, getPageJSON("QUOTE", "2330.TW", "") gives the url /VESKAWeb/quote.htm?ids=2330.TW
  // with hMenu 1, and without a symbol the bare path. The symbol entry is the parameter name that
  // Answer reads for that page. The paths are spelled out in the script, so they have to be kept
  // in step with the path constants Answer compares against.
  html += R"JS(<script>
var vkPages = {
  "QUOTE":   { path: "/VESKAWeb/quote.htm", menu: 1, symbol: "ids" },
  "PROFILE": { path: "/VESKAWeb/profile.htm", menu: 0, symbol: "@symbolid" },
  "BASE":    { path: "/VESKAWeb/baseinfo.htm", menu: 1, symbol: "s" },
  "WARRANT": { path: "/VESKAWeb/warrant.htm", menu: 0, symbol: "s" }
};
function vkPath(a, b) {
  var page = vkPages[a];
  if (!page) return "";
  return b ? page.path + "?" + page.symbol + "=" + encodeURIComponent(b) : page.path;
}
function getPageUrl(a, b, c) { return vkPath(a, b); }
function getPageJSON(a, b, c) {
  var path = vkPath(a, b);
  return path ? JSON.stringify({ url: path, hMenu: vkPages[a].menu }) : "";
}
</script>)JS";
  // Closed without kPageTail: this page never calls vkStartPage, so it needs no note element.
  return html + "</body></html>";
}

// Takes the first stocks in the exchange's own order, skipping other kinds, and returns fewer when
// the exchange has fewer. The limit is tested after each addition.
std::vector<const SimSymbol*> CSimPages::DefaultQuoteSymbols() const {
  std::vector<const SimSymbol*> symbols;
  for (const SimSymbol* s : m_universe.OfExchange(kSimExchTW)) {
    if (s->kind != SimKind::Stock) continue;
    symbols.push_back(s);
    if (static_cast<int>(symbols.size()) == kQuotePageDefaultSymbols) break;
  }
  return symbols;
}

// Keeps the order of the text and any repeated id. Unknown and empty pieces are dropped without a
// message, and blanks around an id are not trimmed. The limit counts symbols found, not pieces
// read.
std::vector<const SimSymbol*> CSimPages::SymbolsOf(const std::string& ids) const {
  std::vector<const SimSymbol*> symbols;
  std::size_t from = 0;
  // from may equal the length after a trailing comma. In "2330.TW," it becomes 8, the text's size,
  // where substr still legally gives an empty piece and find gives npos, which ends the loop.
  while (from <= ids.size() && static_cast<int>(symbols.size()) < kListPageMaxSymbols) {
    std::size_t comma = ids.find(',', from);
    const std::string id = ids.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (const SimSymbol* s = m_universe.Find(id)) symbols.push_back(s);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return symbols;
}

// The symbol itself is among the results when it is a stock and the limit is not reached before
// it. An empty sector matches the other stocks without one, which is why Answer has a plain title
// for that case.
std::vector<const SimSymbol*> CSimPages::IndustryOf(const SimSymbol& symbol) const {
  std::vector<const SimSymbol*> symbols;
  for (const SimSymbol* s : m_universe.OfExchange(symbol.exchange)) {
    if (s->kind != SimKind::Stock || s->sector != symbol.sector) continue;
    symbols.push_back(s);
    if (static_cast<int>(symbols.size()) == kListPageMaxSymbols) break;
  }
  return symbols;
}

std::string CSimPages::QuotePage(const std::string& title, const std::vector<const SimSymbol*>& symbols) const {
  // The rows are the server's; the prices come from the terminal: the page subscribes its ids and reads their
  // quotes again at every quote change the terminal reports.
  std::string html = PageHead(title) + "<h2>" + EscapeXmlText(title) + "</h2><table id=\"quotes\"><tr>"
                     "<th class=\"t\">代號</th><th class=\"t\">名稱</th><th>成交</th><th>漲跌</th><th>幅度</th>"
                     "<th>總量</th></tr>";
  // Gathered in the same loop as the rows, so that the script subscribes exactly the ids that have
  // a row.
  std::string ids;
  for (const SimSymbol* s : symbols) {
    if (!ids.empty()) ids += ",";
    ids += s->id;
    // data-id is the key under which the script finds this row's quote. The four "--" cells are
    // columns 2 to 5, and the script fills them by position.
    html += "<tr data-id=\"" + EscapeXmlText(s->id) + "\"><td class=\"t\">" + EscapeXmlText(s->code) +
            "</td><td class=\"t\">" + EscapeXmlText(s->name) + "</td><td>--</td><td>--</td><td>--</td><td>--</td></tr>";
  }
  html += "</table>";
  // With no symbols vkIds is empty as well, so the script still loads the style sheet but neither
  // subscribes nor reads quotes.
  if (symbols.empty()) html += "<p>沒有符合的商品</p>";
  html += "<script>var vkIds = " + ScriptString(ids) + ";\n";
  // The field order is the column order: q[0] to q[3] go to cells 2 to 5. The sign of the change,
  // q[1], colours the first three: at -1.5 price, change and percentage become "down" and the
  // volume stays plain. A change of zero, or one that is no number, colours nothing.
  html += R"JS(var vkFields = "48,78,79,52";
async function vkRefresh() {
  var host = vkHost(); if (!host || !vkIds) return;
  var answer = await host.ReadQuoteJson(JSON.stringify({ ReadQuote: { IDS: vkIds, Field: vkFields } }));
  if (!answer || !answer.result || answer.text === "failed") return;
  var quotes; try { quotes = JSON.parse(answer.text); } catch (e) { return; }
  document.querySelectorAll("#quotes tr[data-id]").forEach(function (row) {
    var q = quotes[row.getAttribute("data-id")]; if (!q) return;
    var change = parseFloat(q[1]);
    for (var i = 0; i < 4; ++i) {
      var cell = row.cells[2 + i];
      cell.textContent = q[i] === undefined || q[i] === "" ? "--" : q[i];
      cell.className = i < 3 && change > 0 ? "up" : i < 3 && change < 0 ? "down" : "";
    }
  });
}
function OnSymbolQuoteChange(symbol, type, unused) { vkRefresh(); }
window.addEventListener("load", async function () {
  var host = await vkStartPage(); if (!host || !vkIds) return;
  await host.SubscribeQuotesJson(JSON.stringify({ IDS: vkIds }));
  vkRefresh();
});
</script>)JS";
  return html + kPageTail;
}

std::string CSimPages::BasePage(const std::string& area, const std::string& symbol, const std::string& mode) const {
  const SimSymbol* s = m_universe.Find(symbol);
  // An unknown symbol still gets a page that says so, and Answer returns true for it, where the
  // industry and profile pages are not found.
  if (s == nullptr) return PageHead("基本資料") + "<p>查無此商品</p>" + kPageTail;
  // The neighbours in the exchange's order, for the terminal's previous and next symbol commands.
  std::string previous, next;
  const std::vector<const SimSymbol*> same = m_universe.OfExchange(s->exchange);
  for (std::size_t i = 0; i < same.size(); ++i) {
    // Compared by address, not by id. In an exchange listing A, B, C, the symbol C gets B as
    // previous and an empty next; the first symbol likewise has an empty previous.
    if (same[i] != s) continue;
    if (i > 0) previous = same[i - 1]->id;
    if (i + 1 < same.size()) next = same[i + 1]->id;
  }
  const SimExchange* exchange = m_universe.FindExchange(s->exchange);
  std::string html = PageHead(s->name + " 基本資料");
  html += "<h2>" + EscapeXmlText(s->name) + " (" + EscapeXmlText(s->code) + ")</h2><table>";
  html += "<tr><th class=\"t\">市場</th><td class=\"t\">" + EscapeXmlText(exchange ? exchange->name : "") + "</td></tr>";
  if (!s->sector.empty())
    html += "<tr><th class=\"t\">產業</th><td class=\"t\">" + EscapeXmlText(s->sector) + "</td></tr>";
  html += "<tr><th class=\"t\">交易單位</th><td class=\"t\">" + std::to_string(s->lot) + "</td></tr>";
  html += "<tr><th class=\"t\">成交</th><td class=\"t\" id=\"last\">--</td></tr></table>";
  // The latest trades come from the data service's HTML data item of the symbol, told at every change.
  html += "<h2>最近成交</h2><table id=\"trades\"><tr><th class=\"t\">時間</th><th>成交價</th><th>單量</th></tr></table>";
  // The side menu of the symbol's pages, which the terminal shows in its help panel; "[SYM]" becomes the symbol.
  const std::string menu = "<Menu><PopupMenu Text=\"" + EscapeXmlText(s->name) + "\">"
                           "<MenuItem Text=\"基本資料\" Url=\"" + std::string(kSimBasePagePath) + "?s=[SYM]\" Code=\"1\"/>"
                           "<MenuItem Text=\"同類股\" Url=\"" + std::string(kSimIndustryPagePath) + "?s=[SYM]\" Code=\"2\"/>"
                           "<MenuItem Text=\"相關權證\" Url=\"" + std::string(kSimWarrantPagePath) + "?s=[SYM]\" Code=\"3\"/>"
                           "</PopupMenu><MenuItem Text=\"即時報價\" Url=\"" + std::string(kSimQuotePagePath) +
                           "?ids=[SYM]\" Code=\"4\"/></Menu>";
  // The menu is XML full of quotes and angle brackets, so it reaches the script only through
  // ScriptString.
  html += "<script>var vkMenu = " + ScriptString(menu) + ";\n";
  html += "var vkContext = [" + ScriptString(area) + ", " + ScriptString(s->id) + ", " +
          ScriptString(mode) + "]; var vkNeighbours = [" + ScriptString(previous) + ", " + ScriptString(next) +
          "]; var vkTradesItem = [" + ScriptString(kSimHtmlDataService) + ", " + ScriptString(kSimHtmlDataTrades) +
          ", " + ScriptString(s->id) + "];\n";
  // The replacement rule is set before the menu that contains "[SYM]", and the selection last,
  // because "1" is the Code of an item in that menu. The same three values of vkTradesItem
  // register the trades, read them and filter the change events. vkShowTrades deletes all rows but
  // the header before it inserts, so the table shows the latest list and does not grow; text that
  // is no JSON array leaves it as it was.
  html += R"JS(async function vkRefresh() {
  var host = vkHost(); if (!host) return;
  var answer = await host.ReadQuoteJson(JSON.stringify({ ReadQuote: { IDS: vkContext[1], Field: "48" } }));
  if (!answer || !answer.result || answer.text === "failed") return;
  try { var q = JSON.parse(answer.text)[vkContext[1]]; if (q) document.getElementById("last").textContent = q[0]; } catch (e) {}
}
function OnSymbolQuoteChange(symbol, type, unused) { vkRefresh(); }
async function vkShowTrades() {
  var host = vkHost(); if (!host) return;
  var text = await host.GetHtmlData(vkTradesItem[0], vkTradesItem[1], vkTradesItem[2]);
  var trades; try { trades = JSON.parse(text); } catch (e) { return; }
  if (!Array.isArray(trades)) return;
  var table = document.getElementById("trades");
  while (table.rows.length > 1) table.deleteRow(1);
  trades.forEach(function (t) {
    var row = table.insertRow(-1);
    [t.time, t.price, t.volume].forEach(function (v, i) {
      var cell = row.insertCell(-1); cell.textContent = v; if (i === 0) cell.className = "t";
    });
  });
}
function OnHtmlDataChange(service, key, param) {
  if (service === vkTradesItem[0] && key === vkTradesItem[1] && param === vkTradesItem[2]) vkShowTrades();
}
window.addEventListener("load", async function () {
  var host = await vkStartPage(); if (!host) return;
  await host.SetPageContext(vkContext[0], vkContext[1], vkContext[2]);
  await host.SetNeighbourSymbols(vkNeighbours[0], vkNeighbours[1]);
  await host.SubscribeQuotesJson(JSON.stringify({ IDS: vkContext[1] }));
  await host.AddHtmlData(vkTradesItem[0], vkTradesItem[1], vkTradesItem[2]);
  await host.SetMenuReplaceRules("[SYM]$" + vkContext[1]);
  await host.SetMenuXml(vkMenu);
  await host.SetMenuSelection("1");
  vkRefresh();
  vkShowTrades();
});
</script>)JS";
  return html + kPageTail;
}

std::string CSimPages::ProfilePage(const std::string& symbol) const {
  // The symbol must be known to the universe, as Answer has checked: the pointer is used below
  // without a test. The exchange may be missing and then shows as empty text.
  const SimSymbol* s = m_universe.Find(symbol);
  const SimExchange* exchange = m_universe.FindExchange(s->exchange);
  std::string html = PageHead(s->name + " 公司資料");
  html += "<h2>" + EscapeXmlText(s->name) + " 公司資料</h2><table>";
  // Escapes both label and value, so the rows below pass plain text. It appends to html by
  // reference, and the calls' order is the table's order.
  auto row = [&](const std::string& label, const std::string& value) {
    html += "<tr><th class=\"t\">" + EscapeXmlText(label) + "</th><td class=\"t\">" + EscapeXmlText(value) + "</td></tr>";
  };
  row("公司名稱", s->name);
  row("股票代號", s->code);
  row("上市市場", exchange != nullptr ? exchange->name : std::string());
  if (!s->sector.empty()) row("產業類別", s->sector);
  row("交易單位", std::to_string(s->lot) + " 股");
  // The universe keeps prices in its fixed scale; the page shows them in the symbol's decimals.
  row("首日參考價", StrFormat("%.*f", s->decimals, SimPriceToDouble(s->basePrice)));
  // This counts all warrants the universe gives for the symbol, so it can exceed the rows of the
  // warrant page, which stops at kListPageMaxSymbols.
  const std::vector<const SimSymbol*> warrants = m_universe.WarrantsOn(s->id);
  row("相關權證", std::to_string(warrants.size()) + " 檔");
  html += "</table><script>window.addEventListener(\"load\", vkStartPage);</script>";
  return html + kPageTail;
}

// An empty text gives the window a stock title but leaves the heading empty; the page is answered
// either way.
std::string CSimPages::TemplatePage(const std::string& text) const {
  return PageHead(text.empty() ? "專題" : text) + "<h2>" + EscapeXmlText(text) +
         "</h2><script>window.addEventListener(\"load\", vkStartPage);</script>" + kPageTail;
}

// from and to are written without escaping, so a caller must pass only texts that IsPageDate
// accepts. Their order is not compared.
std::string CSimPages::PeriodPage(const SimSymbol& s, const std::string& from, const std::string& to) const {
  const std::string heading = s.name + " (" + s.code + ") 區間資料";
  return PageHead(heading) + "<h2>" + EscapeXmlText(heading) + "</h2><table><tr><th class=\"t\">起日</th><td id=\"from\">" +
         from + "</td></tr><tr><th class=\"t\">迄日</th><td id=\"to\">" + to +
         "</td></tr></table><script>window.addEventListener(\"load\", vkStartPage);</script>" + kPageTail;
}

// The version is only echoed; the notices below are the same for every value. The page does not
// call vkStartPage, so it neither asks for the program's style sheet on load nor fills the note.
std::string CSimPages::NoticePage(const std::string& version) const {
  return PageHead("客戶公告") + "<h2>客戶公告</h2><table><tr><th class=\"t\">公告版本</th><td class=\"t\" id=\"version\">" +
         EscapeXmlText(version) +
         "</td></tr></table><p>一、本公司網路下單系統將於每週六 08:00 至 12:00 進行例行維護，維護期間暫停委託與查詢服務。</p>"
         "<p>二、期貨夜盤委託請留意交易所公告之交易時段，並確認保證金足額。</p>"
         "<p>三、請勿將帳號、密碼及憑證交付他人使用；本公司不會以電話或郵件索取您的密碼。</p>" +
         kPageTail;
}

std::string CSimPages::OldPage(const Params& params) const {
  // An old page reached without the terminal's redirection: it only says where it moved.
  return PageHead("舊版頁面") + "<p>此頁面已移至新版網站 (" + EscapeXmlText(Param(params, "a")) + ")</p>" + kPageTail;
}
