/*
 * Draws the order books as HTML tables, for one account's report page and for sections over
 * several accounts. StockTables and FutureTables each walk a whole book once, keep the orders of
 * one account and collect their rows in a BookTables, so the code after them treats both books
 * alike. Render wraps one book's two tables in a page, while AccountSections returns a fragment
 * without the page around it. Nothing is kept between calls.
 */
#include "sim/broker/SimReportPage.h"

#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"
#include "sim/broker/SimXml.h"

namespace {

constexpr int kStatusOk = 200;
// The fill step of an order's actions.
constexpr const char* kActionFilled = "5";

// A side other than B or S is shown as it was given.
std::string SideText(const std::string& side) { return side == "B" ? "買" : side == "S" ? "賣" : side; }

// Cell texts are escaped here, so the row builders can pass an order's fields on as they are.
std::string Cell(const std::string& text) { return "<td>" + EscapeXmlText(text) + "</td>"; }

// The two tables of a book: its orders and their fills, with the book's words for the product and the quantity.
struct BookTables {
  // Rows only, without the table around them: an empty string means there are none, which
  // AccountSections tests before it draws a heading.
  std::string orders, fills;

  void AddOrder(const std::string& orderNo, const std::string& time, const std::string& product,
                const std::string& side, double price, int qty, int matched, int state) {
    // The cells must keep the order of the headings: the six of Head, then the filled quantity and
    // the state that OrdersTable adds.
    orders += "<tr>" + Cell(orderNo) + Cell(time) + Cell(product) + Cell(SideText(side)) +
              Cell(StrFormat("%.2f", price)) + Cell(StrFormat("%d", qty)) + Cell(StrFormat("%d", matched)) +
              Cell(CSimStockBook::StateText(state)) + "</tr>";
  }
  void AddFill(const std::string& orderNo, const std::string& time, const std::string& product,
               const std::string& side, double price, int qty) {
    fills += "<tr>" + Cell(orderNo) + Cell(time) + Cell(product) + Cell(SideText(side)) +
             Cell(StrFormat("%.2f", price)) + Cell(StrFormat("%d", qty)) + "</tr>";
  }
  static std::string Head(const std::string& product, const std::string& quantity) {
    // Product and quantity go in unescaped, since the callers pass the fixed words below.
    return "<th>委託書號</th><th>時間</th><th>" + product + "</th><th>買賣</th><th>價格</th><th>" + quantity + "</th>";
  }
  std::string OrdersTable(const std::string& product, const std::string& quantity) const {
    return "<table id=\"orders\"><tr>" + Head(product, quantity) + "<th>成交</th><th>狀態</th></tr>" + orders +
           "</table>";
  }
  std::string FillsTable(const std::string& product, const std::string& quantity) const {
    return "<table id=\"fills\"><tr>" + Head(product, quantity) + "</tr>" + fills + "</table>";
  }
  std::string Html(const std::string& product, const std::string& quantity) const {
    return "<h2>委託</h2>" + OrdersTable(product, quantity) + "<h2>成交</h2>" + FillsTable(product, quantity);
  }
};

constexpr const char* kStockProduct = "商品";
constexpr const char* kStockQuantity = "數量";
constexpr const char* kFutureProduct = "契約";
constexpr const char* kFutureQuantity = "口數";

BookTables StockTables(const std::string& account, const std::vector<CSimStockBook::Order>& orders) {
  BookTables tables;
  for (const CSimStockBook::Order& o : orders) {
    if (o.account != account) continue;
    tables.AddOrder(o.orderNo, o.createTime, o.stock, o.side, o.price, o.qty, o.matched, o.state);
    // An order's steps also hold its booking, cuts, price changes and cancellation; only the fill
    // steps become rows. An order of 5 filled as 3 and 2 gives one order row and two fill rows.
    for (const CSimStockBook::Action& a : o.actions)
      if (a.code == kActionFilled) tables.AddFill(o.orderNo, a.matchTime, o.stock, o.side, a.price, a.qmatched);
  }
  return tables;
}

BookTables FutureTables(const std::string& account, const std::vector<CSimFutureBook::Order>& orders) {
  BookTables tables;
  for (const CSimFutureBook::Order& o : orders) {
    if (o.account != account) continue;
    tables.AddOrder(o.orderNo, o.createTime, o.comm, o.side, o.price, o.qty, o.matched, o.state);
    for (const CSimFutureBook::Fill& f : o.fills)
      if (f.action == kActionFilled) tables.AddFill(o.orderNo, f.matchTime, o.comm, o.side, f.price, f.qty);
  }
  return tables;
}

}  // namespace

std::string CSimReportPage::Render(const std::vector<std::pair<std::string, std::string>>& form, bool allowed,
                                   const std::vector<CSimStockBook::Order>& stocks,
                                   const std::vector<CSimFutureBook::Order>& futures, int& status) {
  const std::string account = simxml::Get(form, "a");
  const bool futuresBook = simxml::Get(form, "f") == "1";
  // The refusal comes before any table is drawn, so its page shows nothing of the books.
  if (!allowed) {
    status = kStatusRefused;
    return Page("帳務查詢", "<p id=\"refused\">帳號 " + EscapeXmlText(account) + " 尚未登入，請登入後再查詢。</p>");
  }
  status = kStatusOk;
  // Left unescaped here, because Page escapes the title itself.
  const std::string title = (futuresBook ? "期貨與選擇權帳務：" : "證券帳務：") + account;
  return Page(title, futuresBook ? FutureTables(account, futures).Html(kFutureProduct, kFutureQuantity)
                                 : StockTables(account, stocks).Html(kStockProduct, kStockQuantity));
}

std::string CSimReportPage::AccountSections(const std::vector<std::string>& accounts, Part part,
                                            const std::vector<CSimStockBook::Order>& stocks,
                                            const std::vector<CSimFutureBook::Order>& futures) {
  std::string body;
  const auto add = [&](const std::string& account, const BookTables& tables, const char* product,
                       const char* quantity) {
    // The rows of the asked part decide: an account with orders but no fills gets no section under
    // Part::Fills.
    const std::string& rows = part == Part::Orders ? tables.orders : tables.fills;
    if (rows.empty()) return;
    body += "<h2>帳號 " + EscapeXmlText(account) + "</h2>" +
            (part == Part::Orders ? tables.OrdersTable(product, quantity) : tables.FillsTable(product, quantity));
  };
  for (const std::string& account : accounts) {
    // Sections follow the order of accounts, securities before futures; an account named twice is
    // drawn twice.
    add(account, StockTables(account, stocks), kStockProduct, kStockQuantity);
    add(account, FutureTables(account, futures), kFutureProduct, kFutureQuantity);
  }
  return body.empty() ? "<p id=\"empty\">查無資料</p>" : body;
}

std::string CSimReportPage::Page(const std::string& title, const std::string& body) {
  // The body goes in as it stands, so whoever builds it must have escaped its texts.
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EscapeXmlText(title) +
         "</title></head><body><h1>" + EscapeXmlText(title) + "</h1>" + body + "</body></html>\n";
}
