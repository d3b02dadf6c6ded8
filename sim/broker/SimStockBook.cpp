/*
 * Books securities orders for the simulated broker and answers its order, query and
 * conditional-order pages from them. Answer picks the method by the page's name. New orders,
 * single, listed or from a conditional order, pass through Place, which checks and books them,
 * after which FillAtBest tries them against the quote board. Later quotes (Quoted) and trades
 * (Trade) fill what still stands open, both through Fill. Each change appends a step to the
 * order's actions, and the match pages are drawn from those steps. Current holdings are not stored
 * but reckoned anew from the opening ones and the orders' fills.
 */
#include "sim/broker/SimStockBook.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "platform/core/StrFormat.h"
#include "sim/broker/SimAccountPages.h"
#include "sim/broker/SimListAnswer.h"
#include "sim/broker/SimPostFields.h"
#include "sim/broker/SimXml.h"

namespace {
using namespace simxml;

// An order in either state can still be filled, changed or cancelled; Modify, Cancel and
// FillAtBest turn the others away.
bool Open(const CSimStockBook::Order& o) {
  return o.state == CSimStockBook::kStateNew || o.state == CSimStockBook::kStatePartly;
}

// The columns every order page answers for one order.
Attrs OrderColumns(const CSimStockBook::Order& o) {
  bool open = Open(o);
  // Qoriginal stays what was ordered, while Qcurrent is what remains after cuts, fills included:
  // 10 ordered, 3 cut and 2 filled reads 10, 7 and 2. The average divides the sum of units times
  // price by the units, so fills of 2 at 100 and 1 at 103 give 303 / 3 = 101; without a fill it is
  // 0 instead of a division by zero.
  return {{"OrderNo", o.orderNo}, {"TDate", o.tdate}, {"OID", o.oid}, {"Mode", "1"}, {"IsPreOrder", "N"},
          {"UpdateTime", o.updateTime}, {"Type", "0"}, {"CreateTime", o.createTime}, {"TT", o.kind}, {"OT", "0"},
          {"BS", o.side}, {"StockID", o.stock}, {"Qoriginal", D(o.qty)}, {"Price", P(o.price)},
          {"PriceType", o.priceType}, {"Qcurrent", D(o.current)}, {"Qnext", D(o.current)},
          {"Qmatched", D(o.matched)}, {"Code", o.state == CSimStockBook::kStateRejected ? "000001" : "000000"},
          {"CodeMsg", CSimStockBook::StateText(o.state)}, {"CanCancel", open ? "Y" : "N"}, {"CanModify", open ? "Y" : "N"},
          {"CanHigh", open && o.priceType == "L" ? "Y" : "N"}, {"Source", "W"}, {"PayType", "0"}, {"AvgPrice", P(o.matched ? o.amount / o.matched : 0.0)},
          {"State", D(o.state)}, {"StateMsg", CSimStockBook::StateText(o.state)}, {"CID", o.cid}, {"AID", o.account}};
}

std::string Subrows(const CSimStockBook::Order& o) {
  std::string inner;
  for (const CSimStockBook::Action& a : o.actions) {
    // A step's time is yyyymmdd hhmmssmmm; its first 15 characters drop the milliseconds for
    // ConfirmTime.
    inner += Element("Subrow", {{"Action", a.code}, {"CreateTime", a.time}, {"Qcancel", D(a.qcancel)},
                                {"Qcurrent", D(a.qcurrent)}, {"ODID", a.odid}, {"TDate", o.tdate}, {"TT", o.kind},
                                {"StockID", o.stock}, {"BS", o.side}, {"OT", "0"}, {"Price", P(a.price)},
                                {"Qmatched", D(a.qmatched)}, {"OrderNo", o.orderNo}, {"MatchTime", a.matchTime},
                                {"Fee", a.qmatched ? "20" : "0"}, {"Tax", "0"}, {"OID", o.oid}, {"OMID", a.omid},
                                {"CID", o.cid}, {"Source", "W"}, {"ConfirmTime", a.time.substr(0, 15)}});
  }
  return inner.empty() ? inner : Element("Detail", {}, inner);
}
}  // namespace

int CSimStockBook::Unit(const std::string& kind) {
  // An empty kind, or one that is not a number, reads as 0 and so counts in lots of 1000 shares.
  int k = std::atoi(kind.c_str());
  return k == 0 || k == 2 ? 1000 : 1;
}

std::string CSimStockBook::NameOf(const std::string& stock) const {
  return m_board != nullptr ? m_board->NameOf(stock) : std::string();
}

bool CSimStockBook::IsListPage(const std::string& page) {
  // These are the pages answered through simpost::ListAnswer; a new list page belongs here as well
  // as in Answer.
  return page == "eMultiOrder.aspx" || page == "eMultiCancelOrder.aspx" || page == "eIOrderMultiCancel.aspx";
}

bool CSimStockBook::Answer(const std::string& page, const SimForm& form, const std::string& tdate,
                           const std::string& stamp, std::string& inner) {
  // An unknown page returns false and leaves inner untouched, so the caller can tell it from an
  // empty answer.
  if (page == "eOrder.aspx") inner = NewOrder(form, tdate, stamp);
  else if (page == "eModifyOrder.aspx") inner = Modify(form, stamp);
  else if (page == "eMultiOrder.aspx") inner = MultiOrder(form, tdate, stamp);
  else if (page == "eMultiCancelOrder.aspx") inner = MultiCancel(form, stamp);
  else if (page == "eQueryAll.aspx") inner = QueryAll(form);
  else if (page == "eMatch.aspx" || page == "eHisMatch.aspx") inner = Matches(form);
  else if (page == "eMatchSum.aspx") inner = MatchSums(form);
  else if (page == "eQueryHisOrder.aspx") inner = QueryAll(form);  // the day's orders stand in for the past
  else if (page == "eQueryTrade.aspx") inner = QueryTrade(form, false);
  else if (page == "eQueryTrade2.aspx") inner = QueryTrade(form, true);
  else if (page == "eRtPosition.aspx") inner = "<Data>" + HoldingRows(form, "Type") + "</Data>";
  else if (page == "eIOrderSet.aspx") inner = ISet(form, tdate, stamp);
  else if (page == "eIExecute.aspx") inner = IExecute(form, tdate, stamp);
  else if (page == "eIOrderCancel.aspx") inner = ICancel(form);
  else if (page == "eIOrderMultiCancel.aspx") inner = IMultiCancel(form);
  else if (page == "eIQuery.aspx") inner = IQuery(form);
  else return false;
  return true;
}

// Checks a record and books it, or returns null with the reason in error, nothing booked and no
// number used up. Nothing is filled here: the callers call FillAtBest themselves once they have
// taken what they need of the order as booked. They use the returned pointer at once, before
// another order is booked.
CSimStockBook::Order* CSimStockBook::Place(const std::string& account, const std::vector<std::string>& f,
                                           const std::string& tdate, const std::string& stamp, std::string& error) {
  // f: account, kind, second code, side letters, symbol, quantity, price type, price, -, client order id
  if (f.size() < 8 || Sign(f[3]) == 0) {
    error = "買賣別錯誤";
    return nullptr;
  }
  const int qty = simpost::Quantity(f[5]);
  if (qty == 0 || f[4].empty()) {
    error = "數量錯誤";
    return nullptr;
  }
  // A cash sell needs the shares; margin, short and day-trade orders keep their own rules.
  const bool cash = f[2].empty() || f[2] == "0";
  // Both sides are in shares: 3 units of kind 0 need 3000. Without m_kept the check covers all
  // accounts, otherwise those it accepts. Sellable has already taken off what open cash sells ask
  // for, so a second sell cannot claim the same shares.
  if (cash && f[3] == "S" && (!m_kept || m_kept(account)) &&
      static_cast<long>(qty) * Unit(f[1]) > Sellable(account, f[4], f[1] == kHoldingOwnType)) {
    error = kRefusalNoShares;
    return nullptr;
  }
  Order o;
  // The broker's one number of the order: the answers name it by it (OID) and show it (OrderNo), so every
  // window of the terminal shows the same number whichever of the two it reads.
  o.orderNo = StrFormat("B%04lld", m_next);
  o.oid = o.orderNo;
  // ISet numbers its conditional orders from the same counter, so the order numbers can have gaps.
  ++m_next;
  o.account = account;
  o.kind = f[1];
  o.orderType = f[2];
  o.side = f[3];
  o.stock = f[4];
  o.qty = o.current = qty;
  o.priceType = f[6];
  o.price = std::atof(f[7].c_str());
  // IExecute passes eight fields and so has no client order id to give.
  o.cid = f.size() > 9 ? f[9] : std::string();
  o.tdate = tdate;
  // The counter fills the place of the milliseconds: order B0041 gets a time ending in 042,
  // because the counter has already moved on.
  o.createTime = o.updateTime = stamp + StrFormat("%03lld", m_next % 1000);
  // The booking is the step with suffix -0. Later steps take the count of steps so far as their
  // suffix, which stays unique within the order because steps are appended and not removed.
  o.actions.push_back(Action{"0", o.createTime, o.oid + "-0", "", "", 0, o.qty, 0, o.price});
  m_orders.push_back(o);
  return &m_orders.back();
}

long CSimStockBook::OpeningCash(const std::string& account, long fallback) const {
  const auto it = m_openingCash.find(account);
  // An account with an entry of 0 gets 0; fallback is for one without an entry.
  return it != m_openingCash.end() ? it->second : fallback;
}

CSimStockBook::Order* CSimStockBook::Find(const std::string& oid) {
  for (Order& o : m_orders) {
    if (o.oid == oid) return &o;
  }
  return nullptr;
}

bool CSimStockBook::Cancel(Order& o, const std::string& stamp) {
  if (!Open(o)) return false;
  // Only the unfilled part goes. An order of 10 with 4 filled records a cancel of 6 and keeps
  // current at 4; its fills go on counting in the holdings although its state is cancelled.
  int rest = o.current - o.matched;
  o.current = o.matched;
  o.state = kStateCancelled;
  o.updateTime = stamp + "000";
  o.actions.push_back(Action{"4", o.updateTime, o.oid + StrFormat("-%d", static_cast<int>(o.actions.size())), "",
                             "", rest, o.current, 0, o.price});
  return true;
}

std::string CSimStockBook::NewOrder(const SimForm& form, const std::string& tdate, const std::string& stamp) {
  std::vector<std::string> f;
  // p0 to p12 become f[0] to f[12], so p0 is the account and p9 the client order id.
  for (int i = 0; i < 13; ++i) f.push_back(Get(form, StrFormat("p%d", i)));
  std::string error;
  Order* o = Place(f[0], f, tdate, stamp, error);
  if (!o) {
    return "<Data>" + Element("Row", {{"Mode", "1"}, {"TDate", tdate}, {"Code", "000001"}, {"CodeMsg", error},
                                      {"State", D(kStateRejected)}, {"StateMsg", CSimStockBook::StateText(kStateRejected)}}) +
           "</Data>";
  }
  // The answer acknowledges the order as booked; a fill at the opposite best follows as the order's next step.
  const std::string answer = "<Data>" + Element("Row", OrderColumns(*o)) + "</Data>";
  FillAtBest(*o, stamp);
  return answer;
}

// A change names the order by p4; p14 says what changes: "C" cancels the rest, "Q" cancels p13 units of it,
// "P" moves the price to p12.
std::string CSimStockBook::Modify(const SimForm& form, const std::string& stamp) {
  Order* o = Find(Get(form, "p4"));
  if (!o) return "<Error Code='E_OID' Msg='查無委託' />";
  std::string what = Get(form, "p14");
  // A finished order answers a row with its present state, unlike an unknown id, which answers an
  // error element.
  if (!Open(*o)) {
    return "<Data>" + Element("Row", {{"OrderNo", o->orderNo}, {"TDate", o->tdate}, {"OID", o->oid}, {"Mode", "1"},
                                      {"Code", "000002"}, {"CodeMsg", "委託不可改"}, {"State", D(o->state)}}) +
           "</Data>";
  }
  if (what == "C") {
    Cancel(*o, stamp);
  } else if (what == "Q") {
    // A cut is a count of units to take away: a negative one would add units (and overflow the order's count).
    const int asked = simpost::Quantity(Get(form, "p13"));
    if (asked == 0) return "<Error Code='E_QTY' Msg='減量錯誤' />";
    // The cut stops at the unfilled rest: with 10 current and 4 filled, asking for 8 cuts 6.
    int cut = std::min(asked, o->current - o->matched);
    o->current -= cut;
    o->updateTime = stamp + "000";
    o->actions.push_back(Action{"3", o->updateTime, o->oid + StrFormat("-%d", static_cast<int>(o->actions.size())),
                                "", "", cut, o->current, 0, o->price});
    // With nothing left open the order is done: filled if it had a fill (4 current, 4 matched),
    // cancelled if it had none (0 and 0). Otherwise it keeps its state.
    if (o->current == o->matched) o->state = o->matched ? kStateFilled : kStateCancelled;
  } else if (what == "P") {
    o->price = std::atof(Get(form, "p12").c_str());
    o->updateTime = stamp + "000";
    o->actions.push_back(Action{"6", o->updateTime, o->oid + StrFormat("-%d", static_cast<int>(o->actions.size())),
                                "", "", 0, o->current, 0, o->price});
    // The row is drawn before the order is tried at its new price, so it shows the change alone; a
    // fill that follows appears in the next query.
    const std::string answer = "<Data>" + Element("Row", OrderColumns(*o)) + "</Data>";
    FillAtBest(*o, stamp);
    return answer;
  }
  // Reached after a cancel or a cut, and also for a p14 of any other value, which changes nothing
  // and answers the order as it stands.
  return "<Data>" + Element("Row", OrderColumns(*o)) + "</Data>";
}

std::string CSimStockBook::MultiOrder(const SimForm& form, const std::string& tdate, const std::string& stamp) {
  return simpost::ListAnswer(form, [&](const std::string& set) {
    // A list record: account, -, kind, second code, side letters, symbol, quantity, price type, price.
    std::vector<std::string> v = Split(set, '|');
    // A short record is padded with empty texts so that v[10] exists, and a longer one is not cut.
    // Place then refuses a record whose quantity was left empty.
    v.resize(std::max<size_t>(v.size(), 11));
    // The list record has one more field ahead of the kind, so v[2] lands in f[1], and v[10], the
    // client order id, in f[9], where Place looks for it.
    std::vector<std::string> f = {v[0], v[2], v[3], v[4], v[5], v[6], v[7], v[8], "", v[10]};
    std::string error;
    Order* o = Place(v[0], f, tdate, stamp, error);
    // A refusal becomes this record's own row; orders booked from earlier records are not undone
    // here.
    if (!o) return Element("Row", {{"ErrCode", "9001"}, {"ErrMsg", error}});
    const std::string row = simpost::AcceptedRow(OrderColumns(*o));
    FillAtBest(*o, stamp);
    return row;
  });
}

std::string CSimStockBook::MultiCancel(const SimForm& form, const std::string& stamp) {
  return simpost::ListAnswer(form, [&](const std::string& set) {
    std::vector<std::string> v = Split(set, '|');
    v.resize(std::max<size_t>(v.size(), 9));
    Order* o = Find(v[4]);
    // Cancel runs only on an order that was found; a finished order answers the same error as an
    // unknown one.
    if (!o || !Cancel(*o, stamp)) return Element("Row", {{"ErrCode", "9002"}, {"ErrMsg", "委託不可刪"}, {"OID", v[4]}});
    return simpost::AcceptedRow(OrderColumns(*o));
  });
}

std::string CSimStockBook::QueryAll(const SimForm& form) const {
  std::string rows;
  for (const Order& o : m_orders) {
    if (!Mine(form, o.account)) continue;
    Attrs attrs = OrderColumns(o);
    // amount sums units times price, so money needs the unit as well: 2 lots of 1000 at 50 hold
    // 100 and answer 100000.
    attrs.emplace_back("Amt", P(o.amount * Unit(o.kind)));
    attrs.emplace_back("ConfirmTime", o.createTime.substr(0, 15));
    attrs.emplace_back("Cond", "ROD");
    rows += Element("Row", attrs, Subrows(o));
  }
  return "<Data>" + rows + "</Data>";
}

std::string CSimStockBook::Matches(const SimForm& form) const {
  std::string rows;
  for (const Order& o : m_orders) {
    if (!Mine(form, o.account)) continue;
    for (const Action& a : o.actions) {
      // Steps without matched units are bookings, changes and cancels.
      if (a.qmatched == 0) continue;
      rows += Element("Row", {{"TDate", o.tdate}, {"TT", o.kind}, {"StockID", o.stock}, {"OT", "0"},
                              {"Price", P(a.price)}, {"Qmatched", D(a.qmatched)}, {"OrderNo", o.orderNo},
                              {"Fee", "20"}, {"Tax", "0"}, {"AID", o.account}, {"OID", o.oid}, {"OMID", a.omid},
                              {"StockName", NameOf(o.stock)}, {"Source", "W"}, {"CID", o.cid}, {"BS", o.side},
                              {"MatchTime", a.matchTime}, {"Cond", "ROD"}});
    }
  }
  return "<Data>" + rows + "</Data>";
}

std::string CSimStockBook::MatchSums(const SimForm& form) const {
  std::string rows;
  for (const Order& o : m_orders) {
    // Passing over orders without a fill also keeps the average below from dividing by zero.
    if (!Mine(form, o.account) || o.matched == 0) continue;
    // The steps stand in the order they happened, so the loop ends with the time of the latest
    // fill.
    std::string last;
    for (const Action& a : o.actions) {
      if (a.qmatched) last = a.matchTime;
    }
    rows += Element("Row", {{"OMID", o.oid + "-S"}, {"OID", o.oid}, {"OrderNo", o.orderNo}, {"AID", o.account},
                            {"TT", o.kind}, {"OT", "0"}, {"StockID", o.stock}, {"StockName", NameOf(o.stock)},
                            {"Price", P(o.price)}, {"Qty", D(o.qty)}, {"MatchPrice", P(o.amount / o.matched)},
                            {"Qmatched", D(o.matched)}, {"TDate", o.tdate}, {"MatchTime", last}, {"CID", o.cid},
                            {"Source", "W"}, {"Amount", P(o.amount * Unit(o.kind))},
                            {"CreateTime", o.createTime}, {"BS", o.side}});
  }
  return "<Data>" + rows + "</Data>";
}

std::vector<CSimStockBook::Holding> CSimStockBook::HoldingsNow() const {
  // Keyed by account, symbol and type, with each type but kHoldingOwnType folded into 0. The
  // opening holdings go in before the orders, so that a sell finds the cost it has to reduce.
  std::map<std::tuple<std::string, std::string, std::string>, Holding> held;
  auto typeOf = [](const std::string& type) {
    return type == kHoldingOwnType ? std::string(kHoldingOwnType) : std::string("0");
  };
  for (const Holding& h : m_opening) {
    Holding& into = held[{h.account, h.stock, typeOf(h.type)}];
    into.account = h.account, into.stock = h.stock, into.type = typeOf(h.type);
    into.shares += h.shares, into.cost += h.cost;
  }
  for (const Order& o : m_orders) {
    if (o.matched <= 0) continue;
    Holding& into = held[{o.account, o.stock, typeOf(o.kind)}];
    into.account = o.account, into.stock = o.stock, into.type = typeOf(o.kind);
    const long unit = Unit(o.kind);
    const long shares = static_cast<long>(o.matched) * unit;
    const long amount = std::lround(o.amount * static_cast<double>(unit));
    if (o.side == "B") {
      into.shares += shares;
      // The fee is reckoned once on the order's whole filled amount, not fill by fill.
      into.cost += amount + CSimAccountPages::Fee(amount);
    } else {
      const long before = into.shares;
      into.shares -= shares;
      // A sell takes cost out in proportion to the shares: 3000 shares that cost 300000, less
      // 1000, leave 2000 at 200000. When nothing was held before or nothing is left the cost is 0,
      // which also avoids dividing by zero.
      into.cost = before > 0 && into.shares > 0 ? std::lround(static_cast<double>(into.cost) * into.shares / before) : 0;
    }
  }
  std::vector<Holding> now;
  // Entries sold down to zero or below are dropped, so callers see positive share counts only.
  for (const auto& entry : held)
    if (entry.second.shares > 0) now.push_back(entry.second);
  return now;
}

std::string CSimStockBook::HoldingRows(const SimForm& form, const char* typeName) const {
  // Per symbol, in shares: the holding now (Info1), what open sells and buys still ask for (Info2 and Info3) and
  // what the day's fills sold and bought (Info4 and Info5). The reader nets them: Info1 + Info6 the holding now,
  // Info1 + Info6 + Info4 - Info5 the holding the day before. The holdings of trade type 9 are rows of their own.
  struct Held {
    long previous = 0, openBuy = 0, openSell = 0, bought = 0, sold = 0;
  };
  std::map<std::pair<std::string, std::string>, Held> held;
  auto typeOf = [](const std::string& type) { return type == kHoldingOwnType ? kHoldingOwnType : "0"; };
  for (const Holding& h : m_opening) {
    if (Mine(form, h.account)) held[{h.stock, typeOf(h.type)}].previous += h.shares;
  }
  for (const Order& o : m_orders) {
    if (!Mine(form, o.account)) continue;
    Held& h = held[{o.stock, typeOf(o.kind)}];
    const long unit = Unit(o.kind);
    // A finished order asks for nothing more, so only an open one counts its unfilled rest.
    const long open = Open(o) ? static_cast<long>(o.current - o.matched) * unit : 0;
    const long matched = static_cast<long>(o.matched) * unit;
    if (Sign(o.side) > 0) {
      h.bought += matched;
      h.openBuy += open;
    } else {
      h.sold += matched;
      h.openSell += open;
    }
  }
  // What the shares still held cost, fees in; the reports reckon the unrealised gain from it.
  std::map<std::pair<std::string, std::string>, long> cost;
  for (const Holding& h : HoldingsNow()) {
    // Added up over the asked accounts, because the rows are per symbol and type and not per
    // account.
    if (Mine(form, h.account)) cost[{h.stock, typeOf(h.type)}] += h.cost;
  }
  std::string rows;
  for (const auto& [key, h] : held) {
    // A symbol the account neither held nor traded has no row, whatever its open orders ask for.
    if (h.previous == 0 && h.bought == 0 && h.sold == 0) continue;
    const std::string& stock = key.first;
    Attrs attrs = {{typeName, key.second}, {"StockID", stock}, {"StockName", NameOf(stock)}};
    // In the order Info1 to Info6. With 5000 before, 2000 bought and 1000 sold, Info1 is 6000, and
    // 6000 + 0 + 1000 - 2000 gives the 5000 back.
    const long group0[] = {h.previous + h.bought - h.sold, h.openSell, h.openBuy, h.sold, h.bought, 0};
    // Group 0 alone carries figures; the others are answered as zeros, so that a row has all 24
    // columns.
    for (int g : {0, 3, 1, 2}) {
      for (int n = 1; n <= 6; ++n)
        attrs.emplace_back(StrFormat("Qty%dInfo%d", g, n), D(g == 0 ? group0[n - 1] : 0));
    }
    const long shares = h.previous + h.bought - h.sold;
    // A symbol that is sold out has no entry in cost, and the map then gives 0.
    const long heldCost = cost[key];
    attrs.emplace_back("Cost", D(heldCost));
    attrs.emplace_back("AvgPrice", P(shares > 0 ? static_cast<double>(heldCost) / static_cast<double>(shares) : 0.0));
    rows += Element("Row", attrs);
  }
  return rows;
}

long CSimStockBook::Sellable(const std::string& account, const std::string& stock, bool ownType) const {
  // For example, 3000 opening shares, a cash buy filled for 1000 and a cash sell of 2000 with 1000
  // filled leave 3000 + 1000 - 1000 - 1000 = 2000 to sell.
  long shares = 0;
  for (const Holding& h : m_opening) {
    if (h.account == account && h.stock == stock && (h.type == kHoldingOwnType) == ownType) shares += h.shares;
  }
  for (const Order& o : m_orders) {
    if (o.account != account || o.stock != stock || (o.kind == kHoldingOwnType) != ownType) continue;
    // The shares of the account's own: its cash and day-trade fills; its open cash sells hold theirs already.
    const bool cash = o.orderType.empty() || o.orderType == "0";
    if (!cash && o.orderType != "3") continue;
    const long unit = Unit(o.kind);
    shares += static_cast<long>(Sign(o.side)) * o.matched * unit;
    if (cash && Sign(o.side) < 0 && Open(o)) shares -= static_cast<long>(o.current - o.matched) * unit;
  }
  return shares;
}

std::string CSimStockBook::QueryTrade(const SimForm& form, bool second) const {
  // One pass over the orders collects both sections. With second set, the holdings' type column is
  // named TT and the order rows carry no ROID.
  std::string orders, fills;
  for (const Order& o : m_orders) {
    if (!Mine(form, o.account)) continue;
    Attrs attrs = OrderColumns(o);
    attrs.emplace_back("Cond", "ROD");
    if (!second) attrs.emplace_back("ROID", "R" + o.oid);
    orders += Element("Row", attrs, Subrows(o));
    for (const Action& a : o.actions) {
      if (a.qmatched == 0) continue;
      fills += Element("Row", {{"TDate", o.tdate}, {"TT", o.kind}, {"StockID", o.stock}, {"BS", o.side}, {"OT", "0"},
                               {"Price", P(a.price)}, {"Qmatched", D(a.qmatched)}, {"OrderNo", o.orderNo},
                               {"MatchTime", a.matchTime}, {"Fee", "20"}, {"Tax", "0"}, {"AID", o.account},
                               {"OID", o.oid}, {"OMID", a.omid}, {"StockName", NameOf(o.stock)},
                               {"Source", "W"}, {"CID", o.cid}, {"Cond", "ROD"}});
    }
  }
  const std::string holdings = HoldingRows(form, second ? "TT" : "Type");
  // Sections in the order holdings, fills, orders: the reader must not rely on their order.
  return "<Data Type='2'>" + holdings + "</Data><Data Type='1'>" + fills + "</Data><Data Type='0'>" + orders +
         "</Data>";
}

void CSimStockBook::Fill(Order& o, int units, double price, const std::string& stamp) {
  // units must not exceed the open rest; both callers limit it first. The state compares with
  // current and not with qty, so an order of 10 cut to 6 is complete at 6.
  o.matched += units;
  o.amount += units * price;
  o.state = o.matched == o.current ? kStateFilled : kStatePartly;
  o.updateTime = stamp + "000";
  // The serial runs over the whole book, not per order: with a stamp ending in 093000, serial 12
  // gives the match time 093000012 and the id M000012.
  ++m_fillSerial;
  o.actions.push_back(Action{"5", o.updateTime, o.oid + StrFormat("-%d", static_cast<int>(o.actions.size())),
                             stamp.substr(9, 6) + StrFormat("%03lld", m_fillSerial % 1000),
                             StrFormat("M%06lld", m_fillSerial), 0, o.current, units, price});
}

bool CSimStockBook::AtBest(const Order& o) const {
  // Opposite gives 0 without a quote or when the limit does not reach it, so a positive price
  // marks an order that FillAtBest deals with and Trade must pass over.
  return m_board != nullptr && m_board->Opposite(o.stock, Sign(o.side), o.priceType == "M", o.price) > 0;
}

void CSimStockBook::FillAtBest(Order& o, const std::string& stamp) {
  if (m_board == nullptr || !Open(o)) return;
  const int sign = Sign(o.side);
  const double best = m_board->Opposite(o.stock, sign, o.priceType == "M", o.price);
  if (best <= 0) return;
  const long long unit = Unit(o.kind);
  // Take works in shares and hands out whole units. With 5 lots of 1000 open and 3400 shares
  // standing it takes 3000, so 3 units fill and 2 stay open. The fill is made at the best price,
  // not at the order's own limit.
  const long long taken = m_board->Take(o.stock, sign, static_cast<long long>(o.current - o.matched) * unit, unit);
  if (taken > 0) Fill(o, static_cast<int>(taken / unit), best, stamp);
}

void CSimStockBook::Quoted(const std::string& stock, const std::string& stamp) {
  // Orders are tried as they were booked, so the earliest draws on the standing volume first,
  // whatever its limit. The board must hold the new quote before this runs, because price and
  // volume are read from there.
  for (Order& o : m_orders) {
    if (o.stock == stock) FillAtBest(o, stamp);
  }
}

void CSimStockBook::Trade(const std::string& stock, double price, int volume, const std::string& stamp) {
  if (m_board != nullptr) m_board->Trade(stock, price);
  // Counted in shares and handed out in booking order until used up.
  int left = volume;
  for (Order& o : m_orders) {
    if (left <= 0) break;
    // An order that reaches the opposite best fills there (Quoted), not at the trade's price.
    if (o.stock != stock || !Open(o) || AtBest(o)) continue;
    int sign = Sign(o.side);
    // A limit the trade did not reach gets nothing: a trade at 100 passes over a buy at 99 and a
    // sell at 101.
    if ((sign > 0 && o.price < price) || (sign < 0 && o.price > price)) continue;
    int unit = Unit(o.kind);
    int units = std::min(o.current - o.matched, left / unit);
    // Too few shares for one unit does not end the loop. Of 2500 shares an order in lots of 1000
    // takes at most 2 units, and the 500 left can still fill a later order counted in single
    // shares.
    if (units <= 0) continue;
    left -= units * unit;
    Fill(o, units, price, stamp);
  }
}

CSimStockBook::Conditional* CSimStockBook::FindConditional(const std::string& ioid) {
  for (Conditional& c : m_conditionals) {
    if (c.ioid == ioid) return &c;
  }
  return nullptr;
}

// A conditional order: p2 kind, p4 side letters, p5 symbol, p6 quantity, p8 price, p9 compare price, p10 reach
// type; the other fields are kept by the service only.
std::string CSimStockBook::ISet(const SimForm& form, const std::string& tdate, const std::string& stamp) {
  const int qty = simpost::Quantity(Get(form, "p6"));
  if (Sign(Get(form, "p4")) == 0 || qty == 0) {
    return "<Error Code='E_IORDER' Msg='條件單內容錯誤' />";
  }
  Conditional c;
  // Shares its counter with Place; the letter in front keeps the two kinds of id apart.
  c.ioid = StrFormat("I%05lld", m_next++);
  c.date = tdate;
  c.account = Get(form, "u0");
  c.kind = Get(form, "p2");
  c.side = Get(form, "p4");
  c.stock = Get(form, "p5");
  c.qty = qty;
  c.price = std::atof(Get(form, "p8").c_str());
  // Compare price and reach type stay as the texts they came in, and IQuery gives them back
  // unchanged.
  c.compare = Get(form, "p9");
  c.reach = Get(form, "p10");
  c.createTime = stamp;
  m_conditionals.push_back(c);
  return "<Data>" + Element("Row", {{"IOID", c.ioid}, {"Date", c.date}, {"Mode", "1"}}) + "</Data>";
}

// Execute: p3 names the conditional order; it becomes an ordinary order at once.
std::string CSimStockBook::IExecute(const SimForm& form, const std::string& tdate, const std::string& stamp) {
  Conditional* c = FindConditional(Get(form, "p3"));
  // State 10 is waiting, 30 executed and 40 cancelled, as IQuery words them. Only a waiting one
  // may move on, so none is executed twice or cancelled after it was executed.
  if (!c || c->state != 10) return "<Error Code='E_IOID' Msg='條件單不可執行' />";
  std::string error;
  // The empty second code makes this a cash order, so a sell goes through the same check of the
  // shares held as one placed directly.
  Order* o = Place(c->account, {c->account, c->kind, "", c->side, c->stock, D(c->qty), "L", P(c->price)}, tdate,
                   stamp, error);
  if (!o) return "<Error Code='E_IORDER' Msg='" + EscapeXmlText(error) + "' />";
  // The state changes only once the order is booked: after a refusal the conditional order is
  // still waiting and can be executed again.
  c->state = 30;
  c->orderOid = o->oid;
  FillAtBest(*o, stamp);
  return "<Data>" + Element("Row", {{"IOID", c->ioid}, {"Date", c->date}, {"Mode", "2"}}) + "</Data>";
}

// Cancel: p0 names the conditional order.
std::string CSimStockBook::ICancel(const SimForm& form) {
  Conditional* c = FindConditional(Get(form, "p0"));
  if (!c || c->state != 10) return "<Error Code='E_IOID' Msg='條件單不可刪' />";
  c->state = 40;
  return "<Data>" + Element("Row", {{"IOID", c->ioid}, {"Date", c->date}, {"Mode", "3"}}) + "</Data>";
}

std::string CSimStockBook::IMultiCancel(const SimForm& form) {
  return simpost::ListAnswer(form, [&](const std::string& set) {
    std::vector<std::string> v = Split(set, '|');
    // Padding lets v[2], the conditional order's id, be read from a short record too.
    v.resize(std::max<size_t>(v.size(), 3));
    Conditional* c = FindConditional(v[2]);
    if (!c || c->state != 10) return Element("Row", {{"ErrCode", "9003"}, {"ErrMsg", "條件單不可刪"}});
    c->state = 40;
    return Element("Row", {{"IOID", c->ioid}, {"Date", c->date}, {"Mode", "3"}});
  });
}

std::string CSimStockBook::IQuery(const SimForm& form) const {
  std::string rows;
  for (const Conditional& c : m_conditionals) {
    if (!Mine(form, c.account)) continue;
    std::string sub;
    for (const Order& o : m_orders) {
      // IExecute sets orderOid, so the detail shows the resulting order as it stands now, fills
      // included, while the row's own Qmatched stays 0.
      if (o.oid != c.orderOid) continue;
      sub = Element("Detail", {}, Element("Subrow", {{"AID", o.account}, {"CreateTime", o.createTime}, {"TDate", o.tdate},
                                                     {"TT", o.kind}, {"BS", o.side}, {"StockID", o.stock},
                                                     {"Qoriginal", D(o.qty)}, {"Price", P(o.price)},
                                                     {"OrderNo", o.orderNo}, {"Qcurrent", D(o.current)},
                                                     {"Qmatched", D(o.matched)}, {"State", D(o.state)},
                                                     {"StateMsg", CSimStockBook::StateText(o.state)}}));
    }
    bool waiting = c.state == 10;
    // The quantity counts wholly as current or wholly as cancelled: a conditional order for 5
    // reads Qcurrent 5 and Qcancel 0 until it is cancelled, then 0 and 5.
    rows += Element("Row", {{"EndDate", c.date}, {"TT", c.kind}, {"StockID", c.stock}, {"OT", "0"},
                            {"PriceType", "L"}, {"Price", P(c.price)}, {"Qoriginal", D(c.qty)}, {"IOID", c.ioid},
                            {"FromDate", c.date}, {"Qcancel", D(c.state == 40 ? c.qty : 0)}, {"AID", c.account},
                            {"Qcurrent", D(c.state == 40 ? 0 : c.qty)}, {"Date", c.date}, {"State", D(c.state)},
                            {"StateMsg", waiting ? "等待中" : c.state == 30 ? "已執行" : "已刪除"}, {"BS", c.side},
                            {"Qmatched", "0"}, {"CanCancel", waiting ? "Y" : "N"}, {"CanExecute", waiting ? "Y" : "N"},
                            {"CreateTime", c.createTime}, {"ReachType", c.reach}, {"ComparePrice", c.compare}},
                    sub);
  }
  return "<Data>" + rows + "</Data>";
}

const char* CSimStockBook::StateText(int state) {
  switch (state) {
    case kStateNew: return "委託成功";
    case kStatePartly: return "部分成交";
    case kStateFilled: return "完全成交";
    case kStateCancelled: return "已刪單";
    // kStateRejected ends here, as does a number that is none of the states above.
    default: return "委託失敗";
  }
}
