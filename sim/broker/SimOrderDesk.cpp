/*
 * Finds out what changed in the stock and futures books and records it as numbered events for
 * pollers and one hook. Observe gets the full order lists and ObserveOne compares each order with
 * the state last seen for it, calling Record for a booking, a change or a fill. The events, the
 * seen states and the hook are guarded by the mutex of m_poll, which also gives the sequence
 * numbers. Answer filters the kept events by number and account.
 */
#include "sim/broker/SimOrderDesk.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "sim/broker/SimXml.h"

namespace {

using simxml::Element;

std::string EventElement(const CSimOrderDesk::Event& e) {
  return Element("Event", {{"Seq", StrFormat("%lld", e.seq)},
                           {"Kind", std::string(1, e.kind)},
                           {"Account", e.account},
                           {"Market", simxml::D(e.market)},
                           {"OrderNo", e.orderNo},
                           {"OID", e.oid},
                           {"MatchID", e.matchId},
                           {"Symbol", e.symbol},
                           {"State", simxml::D(e.state)},
                           {"Qty", simxml::D(e.quantity)},
                           {"Price", simxml::P(e.price)},
                           {"TT", simxml::D(e.tradeType)},
                           {"TDate", simxml::D(e.tdate)},
                           {"FillNo", simxml::D(e.fillNo)},
                           {"Extra", simxml::D(e.extra)}});
}

// The fills an order had so far: a match event's id counts them.
std::size_t FillCount(const CSimStockBook::Order& o) {
  // Only actions that matched a quantity count; an order's other actions do not raise the fill
  // number.
  return static_cast<std::size_t>(
      std::count_if(o.actions.begin(), o.actions.end(), [](const CSimStockBook::Action& a) { return a.qmatched > 0; }));
}
std::size_t FillCount(const CSimFutureBook::Order& o) { return o.fills.size(); }

// The report fields of a securities order and of a futures order.
void TakeReportFields(const CSimStockBook::Order& o, CSimOrderDesk::Event& e) {
  e.side = o.side;
  e.priceType = o.priceType;
  e.time = o.updateTime;
}
void TakeReportFields(const CSimFutureBook::Order& o, CSimOrderDesk::Event& e) {
  e.side = o.side;
  e.priceType = o.priceType;
  e.offset = o.offset;
  e.condition = o.cond;
  e.time = o.updateTime;
}

}  // namespace

// Runs with the poll's mutex held, so the hook must not call a method of this desk that locks it,
// or it would deadlock. The event passed to the hook is an element of m_events, which later events
// may move, so a hook that keeps it needs a copy.
void CSimOrderDesk::Record(Event event) {
  event.seq = m_poll.Next();
  m_events.push_back(std::move(event));
  if (m_hook) m_hook(m_events.back());
}

void CSimOrderDesk::SetRecordHook(std::function<void(const Event&)> hook) {
  std::lock_guard<std::mutex> lock(m_poll.Mutex());
  m_hook = std::move(hook);
}


template <class Order>
void CSimOrderDesk::ObserveOne(const Order& o, size_t place, std::vector<SeenAt>& places, int market,
                               const std::string& symbol, int tradeType) {
  // Every order of the books passes here after each change of any: one that did not change costs a compare of
  // its id with the one last seen at its place.
  if (place >= places.size()) places.resize(place + 1);
  // Caches, per position in the book's list, pointers to the id and state held in m_seen. If
  // another order now stands at that position, the ids differ and the entry is looked up anew; an
  // id not found leaves both pointers null, which marks a new order.
  SeenAt& at = places[place];
  if (at.oid == nullptr || *at.oid != o.oid) {
    auto found = m_seen.find(o.oid);
    at = found == m_seen.end() ? SeenAt{} : SeenAt{&found->first, &found->second};
  }
  const bool isNew = at.seen == nullptr;
  const Seen before = isNew ? Seen{} : *at.seen;
  const bool moved = o.price != before.price;
  if (!isNew && o.matched <= before.matched && o.state == before.state && o.current == before.current && !moved)
    return;
  Event base;
  base.account = o.account;
  base.market = market;
  base.orderNo = o.orderNo;
  base.oid = o.oid;
  base.symbol = symbol;
  base.state = o.state;
  base.tradeType = tradeType;
  base.tdate = std::atoi(o.tdate.c_str());
  TakeReportFields(o, base);
  if (isNew && o.matched > 0) {
    // Booked and filled at once (at the opposite best): the booking is an order event of its own before the fill.
    Event order = base;
    order.kind = 'O';
    // The base event already carries the state after the fill, so the booking is put back to new,
    // with its creation time.
    order.state = CSimStockBook::kStateNew;
    order.time = o.createTime;
    order.quantity = o.current;
    order.price = o.price;
    Record(order);
  }
  // For an order already seen, a pass records one event, and a fill takes precedence over an order
  // event.
  if (o.matched > before.matched) {
    // A fill: one match event for what was filled since last seen, at the price of the order's last fill.
    Event match = base;
    match.kind = 'M';
    match.quantity = o.matched - before.matched;
    // The number counts all fills in the book, not match events. If the matched quantity goes from
    // 3 after one fill to 8 after two more, one event tells quantity 5 with fill number 3, and its
    // id ends in "-3".
    match.fillNo = static_cast<int>(FillCount(o));
    match.matchId = StrFormat("%s-%d", o.oid.c_str(), match.fillNo);
    match.price = o.matched > 0 ? o.amount / o.matched : o.price;
    Record(match);
  } else if (isNew || o.state != before.state || o.current != before.current || moved) {
    Event order = base;
    order.kind = 'O';
    order.quantity = o.current;
    order.price = o.price;
    Record(order);
  }
  const Seen now{o.state, o.current, o.matched, o.price};
  if (isNew) {
    // Points the place at the new entry, so the next pass finds the order without a lookup.
    auto made = m_seen.insert_or_assign(o.oid, now).first;
    at = SeenAt{&made->first, &made->second};
  } else {
    *at.seen = now;
  }
}

void CSimOrderDesk::Observe(const std::vector<CSimStockBook::Order>& stock,
                            const std::vector<CSimFutureBook::Order>& futures) {
  {
    std::lock_guard<std::mutex> lock(m_poll.Mutex());
    // If no event took a number in this pass, the held polls are not notified.
    const long long before = m_poll.Last();
    for (size_t i = 0; i < stock.size(); ++i) {
      const CSimStockBook::Order& o = stock[i];
      ObserveOne(o, i, m_stockPlaces, kMarketStock, o.stock, std::atoi(o.kind.c_str()));
    }
    for (size_t i = 0; i < futures.size(); ++i) {
      const CSimFutureBook::Order& o = futures[i];
      // Each book has its own places, because both lists count their positions from 0.
      ObserveOne(o, i, m_futurePlaces, kMarketFutures, o.comm, std::atoi(o.productType.c_str()));
    }
    if (m_poll.Last() == before) return;
  }
  m_poll.Changed();
}

std::string CSimOrderDesk::Answer(const std::vector<std::pair<std::string, std::string>>& form) {
  const std::string since = simxml::Get(form, "Since");
  const int wait = std::clamp(std::atoi(simxml::Get(form, "Wait").c_str()), 0, kLongestWaitMs);
  std::unique_lock<std::mutex> lock(m_poll.Mutex());
  // Without a number the page gives only the current one, at once and without events: the point
  // from which a terminal starts to follow.
  if (since.empty()) return Element("Events", {{"Last", StrFormat("%lld", m_poll.Last())}});
  const long long from = std::atoll(since.c_str());
  auto pending = [&] {
    std::string inner;
    for (const Event& e : m_events) {
      if (e.seq > from && simxml::Mine(form, e.account)) inner += EventElement(e);
    }
    return inner;
  };
  // Other accounts' events do not end the wait.
  const std::string inner = m_poll.Hold(lock, wait, pending);
  // Last may be beyond the events sent, as it also counts those of other accounts; the next poll
  // then starts after them.
  return Element("Events", {{"Last", StrFormat("%lld", m_poll.Last())}}, inner);
}

// Returns a copy made under the lock, which later events do not change.
std::vector<CSimOrderDesk::Event> CSimOrderDesk::Events() const {
  std::lock_guard<std::mutex> lock(m_poll.Mutex());
  return m_events;
}

int CSimOrderDesk::Waiting() const { return m_poll.Waiting(); }

void CSimOrderDesk::Stop() { m_poll.Stop(); }

void CSimOrderDesk::Start() { m_poll.Start(); }
