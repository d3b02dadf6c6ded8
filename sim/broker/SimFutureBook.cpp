/*
 * Keeps futures and options orders, their event history and each account's net positions, and
 * answers the order and query pages from them. A request goes from Answer to a handler; Place
 * stores an order, and fills reach it either from the board's opposite best (FillAtBest) or from a
 * reported trade (Trade). Both ways end in BookFill, which updates the order and then the position
 * through Book. Order answers are written before the fill that may follow, so a client sees the
 * acknowledgement first. Nothing here takes a lock, so callers must keep overlapping calls apart.
 */
#include "sim/broker/SimFutureBook.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/StrFormat.h"
#include "sim/broker/SimContractTerms.h"
#include "sim/broker/SimListAnswer.h"
#include "sim/broker/SimPostFields.h"
#include "sim/broker/SimXml.h"

namespace {
using namespace simxml;
using Book = CSimFutureBook;

// A rejected order and any state not listed share the last text.
const char* FutureStateText(int state) {
  switch (state) {
    case Book::kStateNew: return "委託成功";
    case Book::kStatePartly: return "部分成交";
    case Book::kStateFilled: return "完全成交";
    case Book::kStateCancelled: return "已刪單";
    default: return "委託失敗";
  }
}

// Only an open order can be filled, changed or cancelled; the CanCancel and CanModify columns
// follow the same test.
bool Open(const Book::Order& o) { return o.state == Book::kStateNew || o.state == Book::kStatePartly; }

// The shared columns of an order row, so placing, changing and querying describe an order alike.
// AvgPrice is the amount over the contracts filled: 2 at 100 and 1 at 103 give 303 / 3 = 101, and
// an unfilled order gives 0 without dividing.
Attrs OrderColumns(const Book& book, const Book::Order& o) {
  bool open = Open(o);
  return {{"Mode", "1"}, {"Type", "0"}, {"IsPreOrder", "N"}, {"TDate", o.tdate}, {"AID", o.account},
          {"OID", o.oid}, {"OrderNo", o.orderNo}, {"ROID", ""}, {"ProductType", o.productType},
          {"CommID", o.comm}, {"CommName", book.NameOf(o.comm)}, {"BS", o.side}, {"CommID2", o.comm2},
          {"CommName2", o.comm2.empty() ? "" : book.NameOf(o.comm2)}, {"BS2", o.side2}, {"PriceType", o.priceType},
          {"Price", P(o.price)}, {"Offset", o.offset}, {"Cond", o.cond}, {"Qoriginal", D(o.qty)},
          {"Qcurrent", D(o.current)}, {"Qmatched", D(o.matched)},
          {"Code", o.state == Book::kStateRejected ? "000001" : "000000"}, {"CodeMsg", FutureStateText(o.state)},
          {"CanCancel", open ? "Y" : "N"}, {"CanModify", open ? "Y" : "N"}, {"Source", "W"},
          {"AvgPrice", P(o.matched ? o.amount / o.matched : 0.0)}, {"State", D(o.state)},
          {"StateMsg", FutureStateText(o.state)}, {"CID", o.cid}, {"Session", "0"}, {"CreateTime", o.createTime},
          {"UpdateTime", o.updateTime}, {"ConfirmTime", o.createTime}};
}

// The whole history as detail rows, including events that traded nothing: those have quantity 0, a
// blank PriceMatch and no fee. A fill of 3 contracts shows a fee of 50 * 3 = 150.
std::string Subrows(const Book::Order& o) {
  std::string inner;
  for (const Book::Fill& f : o.fills) {
    inner += Element("Subrow", {{"Action", f.action}, {"CreateTime", f.time}, {"ODID", f.odid}, {"TDate", o.tdate},
                                {"ProductType", o.productType}, {"CommID", o.comm}, {"BS", o.side},
                                {"Qcancel", D(f.qcancel)}, {"Qcurrent", D(f.qcurrent)},
                                {"PriceMatch", f.qty ? P(f.price) : ""}, {"QtyMatch", D(f.qty)},
                                {"OrderNo", o.orderNo}, {"MatchTime", f.matchTime}, {"Fee", D(kSimFuturesFee * f.qty)},
                                {"Tax", "0"}, {"OID", o.oid}, {"OMID", f.omid}, {"CID", o.cid}, {"Source", "W"},
                                {"Currency", "NTD"}, {"ConfirmTime", f.time}, {"Cond", o.cond}, {"Session", "0"},
                                {"Price", P(o.price)}, {"PriceType", o.priceType}});
  }
  return inner.empty() ? inner : Element("Detail", {}, inner);
}

std::string RowError(const std::string& code, const std::string& msg) {
  return Element("Row", {{"ErrCode", code}, {"ErrMsg", msg}});
}
}  // namespace

// The time stamp goes only to the pages that write history; the query pages read alone. An unknown
// page returns false and leaves inner as it was.
bool CSimFutureBook::Answer(const std::string& page, const Form& form, const std::string& tdate,
                            const std::string& stamp, std::string& inner) {
  if (page == "efOrder.aspx") inner = NewOrder(form, tdate, stamp);
  else if (page == "efModifyOrder.aspx") inner = Modify(form, stamp);
  else if (page == "efMultiOrder.aspx") inner = MultiOrder(form, tdate, stamp);
  else if (page == "efMultiCancelOrder.aspx") inner = MultiCancel(form, stamp);
  else if (page == "efQueryAll.aspx") inner = QueryAll(form);
  else if (page == "efPosition.aspx") inner = PositionRows(form);
  else if (page == "efMatch.aspx") inner = Matches(form);
  else if (page == "efQueryTrade.aspx") inner = QueryTrade(form);
  else return false;
  return true;
}

// The book works without a board; names are then empty and orders fill from trades alone.
std::string CSimFutureBook::NameOf(const std::string& comm) const {
  return m_board != nullptr ? m_board->NameOf(comm) : std::string();
}

// Until a contract has traded here the caller's fallback stands in for its price.
double CSimFutureBook::LastPrice(const std::string& comm, double fallback) const {
  const auto last = m_last.find(comm);
  return last != m_last.end() ? last->second : fallback;
}

// These names must match the two list pages that Answer routes to MultiOrder and MultiCancel.
bool CSimFutureBook::IsListPage(const std::string& page) {
  return page == "efMultiOrder.aspx" || page == "efMultiCancelOrder.aspx";
}

// Stores a new order from positional fields and returns a pointer into the book, or null with
// error set. It does not try to fill: the callers first write their answer and then call
// FillAtBest.
CSimFutureBook::Order* CSimFutureBook::Place(const std::vector<std::string>& f, const std::string& tdate,
                                             const std::string& stamp, std::string& error) {
  // Fields 0 to 8 are required. The size is tested first, so f[3] is not read from a short list.
  if (f.size() < 9 || Sign(f[3]) == 0) {
    error = "買賣別錯誤";
    return nullptr;
  }
  // A quantity of 0 is refused here, before a number is taken, so refused requests leave no gap in
  // the order numbers.
  const int qty = simpost::Quantity(f[6]);
  if (qty == 0 || f[2].empty()) {
    error = "口數錯誤";
    return nullptr;
  }
  Order o;
  // One number per order, as in the securities book: its id is its order number.
  o.orderNo = StrFormat("f%04lld", m_next);
  o.oid = o.orderNo;
  // The number is padded to four digits, so 7 gives "f0007"; from 10000 on the text simply grows
  // longer.
  ++m_next;
  o.account = f[0];
  o.productType = f[1];
  o.comm = f[2];
  o.side = f[3];
  o.priceType = f[4];
  o.price = std::atof(f[5].c_str());
  // qty keeps what was first asked, while current shrinks with each reduction or cancellation.
  // matched never passes current, and their difference is what can still fill.
  o.qty = o.current = qty;
  o.offset = f[7];
  o.cond = f[8];
  // The second leg and the client's id are optional, as a list order passes fewer fields than a
  // single one.
  o.comm2 = f.size() > 9 ? f[9] : std::string();
  o.side2 = f.size() > 10 ? f[10] : std::string();
  o.cid = f.size() > 12 ? f[12] : std::string();
  o.tdate = tdate;
  o.createTime = o.updateTime = stamp;
  // The history starts with the placing itself, suffix "-0". Later events take the history's size
  // as their suffix, so the ids run on without a gap and entries must not be removed.
  o.fills.push_back(Fill{"0", stamp, o.oid + "-0", "", "", 0, o.qty, 0, 0});
  m_orders.push_back(o);
  return &m_orders.back();
}

// A spread has a key of its own, such as "A/B", so its fills do not offset positions held in
// either leg alone.
std::pair<std::string, std::string> CSimFutureBook::PositionKey(const std::string& account, const std::string& comm,
                                                                const std::string& comm2) {
  return {account, comm2.empty() ? comm : comm + "/" + comm2};
}

long CSimFutureBook::OpeningCash(const std::string& account, long fallback) const {
  const auto it = m_openingCash.find(account);
  return it != m_openingCash.end() ? it->second : fallback;
}

// Replaces whatever the account held under this key and does not add to it. Realised gain starts
// again at 0, whatever the given position says.
void CSimFutureBook::AddOpeningPosition(const Position& position) {
  Position& p = m_positions[PositionKey(position.account, position.comm, position.comm2)];
  p = position;
  p.realised = 0;
}

// Looks through all accounts, so callers must check the owner themselves.
CSimFutureBook::Order* CSimFutureBook::Find(const std::string& oid) {
  for (Order& o : m_orders) {
    if (o.oid == oid) return &o;
  }
  return nullptr;
}

bool CSimFutureBook::Cancel(Order& o, const std::string& stamp) {
  if (!Open(o)) return false;
  // With 5 contracts of which 2 are filled, rest is 3 and current drops to 2. The state is
  // cancelled even then; the filled contracts stay in matched and in the position.
  int rest = o.current - o.matched;
  o.current = o.matched;
  o.state = kStateCancelled;
  o.updateTime = stamp;
  o.fills.push_back(Fill{"4", stamp, o.oid + StrFormat("-%d", static_cast<int>(o.fills.size())), "", "", rest,
                         o.current, 0, 0});
  return true;
}

// A fill moves the account's net position; closing contracts take their share of the cost away.
void CSimFutureBook::Book(const Order& o, int contracts, double price) {
  // The first fill under a key creates the position with zero net and cost. Net is signed, above 0
  // for long and below 0 for short, while cost is the positive sum of price times contracts.
  Position& p = m_positions[PositionKey(o.account, o.comm, o.comm2)];
  p.account = o.account;
  p.productType = o.productType;
  p.comm = o.comm;
  p.comm2 = o.comm2;
  const long long signedQty = static_cast<long long>(Sign(o.side)) * contracts;
  // Flat or on the same side: the fill only enlarges the position and realises nothing.
  if (p.net == 0 || (p.net > 0) == (signedQty > 0)) {
    p.net += signedQty;
    p.cost += price * contracts;
    return;
  }
  // The fill is against the position. Long 3 with cost 300, selling 5 at 110: closing is 3, the
  // average is 100, realised gains 30 and cost falls to 0. The remaining 2 open a short of -2 with
  // cost 220. Realised counts price points times contracts; the point value is not applied here.
  const long long closing = std::min<long long>(std::llabs(p.net), contracts);
  double avg = p.cost / static_cast<double>(std::llabs(p.net));
  // A long position gains what the closing sale is above its average, a short one what the buy is below.
  p.realised += (p.net > 0 ? price - avg : avg - price) * static_cast<double>(closing);
  p.cost -= avg * static_cast<double>(closing);
  p.net += Sign(o.side) * closing;
  const long long opening = contracts - closing;
  // Contracts are left over only when the old position is fully closed, so cost is set afresh and
  // not added to.
  if (opening > 0) {
    p.net += Sign(o.side) * opening;
    p.cost = price * static_cast<double>(opening);
  }
  // Clears what floating-point rounding may leave, so that a flat position does not carry a
  // remnant into its next average.
  if (p.net == 0) p.cost = 0;
}

// Callers must pass no more than current - matched; otherwise the test for equality misses the
// filled state and the order stays open.
void CSimFutureBook::BookFill(Order& o, int contracts, double price, const std::string& stamp) {
  o.matched += contracts;
  o.amount += contracts * price;
  // Compared with current, not qty: an order of 5 cut to 3 is filled at 3.
  o.state = o.matched == o.current ? kStateFilled : kStatePartly;
  o.updateTime = stamp;
  // One serial for the whole book, so match ids differ across orders too.
  ++m_fillSerial;
  // The match time is six characters of the stamp from index 9. A stamp shorter than 9 characters
  // makes substr throw.
  o.fills.push_back(Fill{"5", stamp, o.oid + StrFormat("-%d", static_cast<int>(o.fills.size())),
                         StrFormat("FM%06lld", m_fillSerial), stamp.substr(9, 6), 0, o.current, contracts, price});
  Book(o, contracts, price);
}

// A spread's price is its legs' difference, which the board does not quote: it fills by trades only.
bool CSimFutureBook::AtBest(const Order& o) const {
  // The board must give a price above 0 for the opposite side; 0 or less means there is nothing to
  // fill against. Type "M" marks a market order.
  return m_board != nullptr && o.comm2.empty() &&
         m_board->Opposite(o.comm, Sign(o.side), o.priceType == "M", o.price) > 0;
}

void CSimFutureBook::FillAtBest(Order& o, const std::string& stamp) {
  if (!Open(o) || !AtBest(o)) return;
  const int sign = Sign(o.side);
  // The price is read before Take is called, so the fill is booked at the best that let the order
  // in.
  const double best = m_board->Opposite(o.comm, sign, o.priceType == "M", o.price);
  // The board decides how many contracts it gives up. Fewer than asked leaves the order partly
  // filled and open; none books nothing.
  const long long taken = m_board->Take(o.comm, sign, o.current - o.matched, 1);
  if (taken > 0) BookFill(o, static_cast<int>(taken), best, stamp);
}

// Run in the order the orders were placed, so earlier orders take from the board first.
void CSimFutureBook::Quoted(const std::string& comm, const std::string& stamp) {
  for (Order& o : m_orders) {
    if (o.comm == comm) FillAtBest(o, stamp);
  }
}

void CSimFutureBook::Trade(const std::string& comm, double price, int volume, const std::string& stamp) {
  // The last price and the board are updated before the loop, because AtBest below asks the board.
  // The last price is kept even when no order fills, as it also values positions.
  m_last[comm] = price;
  if (m_board != nullptr) m_board->Trade(comm, price);
  // The volume is handed out in order of placing, without price priority. With 3 contracts at 100,
  // a first buy of 2 limited to 101 takes 2 and a second buy of 5 limited to 100 takes 1, both at
  // 100.
  int left = volume;
  for (Order& o : m_orders) {
    if (left <= 0) break;
    // An order that reaches the opposite best fills there (Quoted), not at the trade's price.
    if (o.comm != comm || !Open(o) || AtBest(o)) continue;
    int sign = Sign(o.side);
    bool market = o.priceType == "M";
    // A limit buy below the trade's price or a limit sell above it cannot take part; an equal
    // price can, and a market order is not tested.
    if (!market && ((sign > 0 && o.price < price) || (sign < 0 && o.price > price))) continue;
    int contracts = std::min(o.current - o.matched, left);
    if (contracts <= 0) continue;
    left -= contracts;
    BookFill(o, contracts, price, stamp);
  }
}

// A closed position stays in the map with its realised gain, and closedToo includes it.
std::vector<CSimFutureBook::Position> CSimFutureBook::Positions(bool closedToo) const {
  std::vector<Position> out;
  for (const auto& [key, p] : m_positions) {
    if (p.net != 0 || closedToo) out.push_back(p);
  }
  return out;
}

std::string CSimFutureBook::NewOrder(const Form& form, const std::string& tdate, const std::string& stamp) {
  std::vector<std::string> f;
  // Thirteen values, p0 to p12, so that the client's id at index 12 is there.
  for (int i = 0; i < 13; ++i) f.push_back(Get(form, StrFormat("p%d", i)));
  // The account always comes from u0; what p0 held is overwritten.
  f[0] = Get(form, "u0");
  std::string error;
  Order* o = Place(f, tdate, stamp, error);
  // A refused order is answered with a rejected row but not stored, so the queries do not show it.
  if (!o) {
    return "<Data>" + Element("Row", {{"Mode", "1"}, {"TDate", tdate}, {"Code", "000001"}, {"CodeMsg", error},
                                      {"State", D(kStateRejected)}, {"StateMsg", FutureStateText(kStateRejected)}}) +
           "</Data>";
  }
  // The answer acknowledges the order as booked; a fill at the opposite best follows as the order's next step.
  const std::string answer = "<Data>" + Element("Row", OrderColumns(*this, *o)) + "</Data>";
  FillAtBest(*o, stamp);
  return answer;
}

// A change names the order by p2: kind "2" moves the price to p12, kind "1" takes p7 contracts off, any other
// kind cancels the rest.
std::string CSimFutureBook::Modify(const Form& form, const std::string& stamp) {
  Order* o = Find(Get(form, "p2"));
  // An order of another account gets the same answer as an unknown id.
  if (!o || !Mine(form, o->account)) return "<Error Code='E_OID' Msg='查無委託' />";
  if (!Open(*o)) {
    return "<Data>" + Element("Row", {{"OrderNo", o->orderNo}, {"TDate", o->tdate}, {"OID", o->oid}, {"Mode", "1"},
                                      {"Code", "000002"}, {"CodeMsg", "委託不可改"}, {"State", D(o->state)}}) +
           "</Data>";
  }
  if (Get(form, "p0") == "2") {
    // The new price may now reach the opposite best, so a fill is tried below, after the answer is
    // written. The history entry moves no contracts.
    o->price = std::atof(Get(form, "p12").c_str());
    o->priceType = Get(form, "p11");
    o->updateTime = stamp;
    o->fills.push_back(Fill{"6", stamp, o->oid + StrFormat("-%d", static_cast<int>(o->fills.size())), "", "", 0,
                            o->current, 0, 0});
    const std::string answer = "<Data>" + Element("Row", OrderColumns(*this, *o)) + "</Data>";
    FillAtBest(*o, stamp);
    return answer;
  } else if (Get(form, "p0") == "1") {
    const int asked = simpost::Quantity(Get(form, "p7"));
    if (asked == 0) return "<Error Code='E_QTY' Msg='減量錯誤' />";
    // A cut cannot reach into filled contracts: of 5 with 2 filled, asking for 9 off cuts 3 and
    // leaves current at 2.
    const int cut = std::min(asked, o->current - o->matched);
    o->current -= cut;
    o->updateTime = stamp;
    o->fills.push_back(Fill{"3", stamp, o->oid + StrFormat("-%d", static_cast<int>(o->fills.size())), "", "", cut,
                            o->current, 0, 0});
    // With nothing left to fill the order closes: filled if some contracts traded, cancelled if
    // none did. Otherwise its state stays as it was.
    if (o->current == o->matched) o->state = o->matched ? kStateFilled : kStateCancelled;
  } else {
    // The order was found open above, so the result needs no check.
    Cancel(*o, stamp);
  }
  return "<Data>" + Element("Row", OrderColumns(*this, *o)) + "</Data>";
}

// p0 the count, p1 ... one record each: account, -, then the fields of a single order from the product type.
std::string CSimFutureBook::MultiOrder(const Form& form, const std::string& tdate, const std::string& stamp) {
  return simpost::ListAnswer(form, [&](const std::string& set) {
    std::vector<std::string> v = Split(set, '|');
    // Twelve parts are needed since v[11] is read below, and each record must name an account the
    // request may use. A bad record gets its own error row.
    if (v.size() < 12 || !Mine(form, v[0])) return RowError("E_ROW", "委託內容錯誤");
    // Skips v[1] so that the rest lines up with Place's fields. The list ends at index 10, the
    // second leg's side, so the client's id stays empty.
    std::vector<std::string> f = {v[0], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
    std::string error;
    Order* o = Place(f, tdate, stamp, error);
    if (!o) return RowError("E_ORDER", error);
    const std::string row = simpost::AcceptedRow(OrderColumns(*this, *o));
    // Filled before the next record is placed, so an earlier record reaches the board first.
    FillAtBest(*o, stamp);
    return row;
  });
}

// p0 the count, p1 ... one record each: account, trade date, order id, order number, -, kind, product type.
std::string CSimFutureBook::MultiCancel(const Form& form, const std::string& stamp) {
  return simpost::ListAnswer(form, [&](const std::string& set) {
    std::vector<std::string> v = Split(set, '|');
    Order* o = v.size() > 2 ? Find(v[2]) : nullptr;
    // The record's account must be the order's own as well as one of the request's. A short record
    // leaves the pointer null and stops here before v[0] is read.
    if (!o || o->account != v[0] || !Mine(form, v[0])) return RowError("E_OID", "查無委託");
    if (!Cancel(*o, stamp)) return RowError("E_STATE", "委託不可刪");
    return simpost::AcceptedRow(OrderColumns(*this, *o));
  });
}

std::string CSimFutureBook::QueryAll(const Form& form) const { return "<Data>" + OrderRows(form) + "</Data>"; }

std::string CSimFutureBook::OrderRows(const Form& form) const {
  std::string rows;
  for (const Order& o : m_orders) {
    if (!Mine(form, o.account)) continue;
    Attrs attrs = OrderColumns(*this, o);
    // The filled amount is in price points times contracts, without the contract's point value.
    attrs.emplace_back("Amt", P(o.amount));
    rows += Element("Row", attrs, Subrows(o));
  }
  return rows;
}

std::string CSimFutureBook::Matches(const Form& form) const { return "<Data>" + FillRows(form) + "</Data>"; }

std::string CSimFutureBook::FillRows(const Form& form) const {
  std::string rows;
  for (const Order& o : m_orders) {
    if (!Mine(form, o.account)) continue;
    for (const Fill& f : o.fills) {
      // Placing, changes and cancellations share the history with fills but have no quantity; only
      // fills belong in this list.
      if (f.qty == 0) continue;
      rows += Element("Row", {{"TDate", o.tdate}, {"ProductType", o.productType}, {"CommID", o.comm},
                              {"CommName", NameOf(o.comm)}, {"BS", o.side}, {"PriceMatch", P(f.price)},
                              {"QtyMatch", D(f.qty)}, {"Offset", o.offset}, {"Cond", o.cond},
                              {"OrderNo", o.orderNo}, {"MatchTime", f.matchTime}, {"OMID", f.omid}, {"Fee", D(kSimFuturesFee * f.qty)},
                              {"Tax", "0"}, {"AID", o.account}, {"Currency", "NTD"}, {"OID", o.oid},
                              {"Source", "W"}, {"CID", o.cid}, {"Session", "0"}, {"WDate", o.tdate}});
    }
  }
  return rows;
}

std::string CSimFutureBook::PositionRows(const Form& form) const {
  return "<Data>" + OpenPositionRows(form) + "</Data>";
}

std::string CSimFutureBook::OpenPositionRows(const Form& form) const {
  std::string rows;
  for (const auto& [key, p] : m_positions) {
    // Skipping flat positions also keeps the average below from dividing by zero.
    if (p.net == 0 || !Mine(form, p.account)) continue;
    const long long qty = std::llabs(p.net);
    double avg = p.cost / static_cast<double>(qty);
    // Without a trade the mark is the average and the gain is 0. Long 2 of a "TXF" contract at
    // 18000 with a mark of 18010 gains 10 * 2 * 200 = 4000; short 1 gives 10 * -1 * 200 = -2000,
    // as the signed net carries the direction.
    double mark = LastPrice(p.comm, avg);
    // Money, not points: the currency column beside it says NTD.
    double gain = (mark - avg) * static_cast<double>(p.net) * SimContractTermsOf(p.comm).pointValue;
    rows += Element("Row", {{"ProductType", p.productType}, {"CommID", p.comm}, {"CommName", NameOf(p.comm)},
                            {"CommID2", p.comm2}, {"BS", p.net > 0 ? "B" : "S"}, {"Qty", D(qty)}, {"AvgPrice", P(avg)},
                            {"Gain", P(gain)}, {"UnGain", P(gain)}, {"MPrice", P(mark)}, {"RealPrice", P(mark)},
                            {"Currency", "NTD"}, {"Session", "0"}, {"BQty", D(p.net > 0 ? qty : 0)},
                            {"SQty", D(p.net < 0 ? qty : 0)}});
  }
  return rows;
}

// Uses the same row builders as the single pages, so a change to one of them changes this answer
// too.
std::string CSimFutureBook::QueryTrade(const Form& form) const {
  // One answer with the account's positions, fills and orders, each list a typed section.
  return "<Data Type='2'>" + OpenPositionRows(form) + "</Data><Data Type='1'>" + FillRows(form) +
         "</Data><Data Type='0'>" + OrderRows(form) + "</Data>";
}
