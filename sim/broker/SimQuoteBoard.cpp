/*
 * Keeps one quote per symbol id and serves the fills from it: Opposite gives the price an order
 * may trade at, then Take draws that side's volume down, so later orders find what is left until
 * the next Quote.
 */
#include "sim/broker/SimQuoteBoard.h"

#include <algorithm>

void CSimQuoteBoard::Quote(const std::string& id, const SimBrokerQuote& quote) {
  SimBrokerQuote& q = m_quotes[id];
  const double last = q.last;
  q = quote;
  // A quote without a trade keeps the last price known before it.
  if (q.last <= 0) q.last = last;
}

void CSimQuoteBoard::Trade(const std::string& id, double price) {
  if (price > 0) m_quotes[id].last = price;
}

const SimBrokerQuote* CSimQuoteBoard::Find(const std::string& id) const {
  const auto it = m_quotes.find(id);
  return it != m_quotes.end() ? &it->second : nullptr;
}

std::string CSimQuoteBoard::NameOf(const std::string& id) const {
  const SimBrokerQuote* q = Find(id);
  return q != nullptr ? q->name : std::string();
}

double CSimQuoteBoard::LastOr(const std::string& id, double fallback) const {
  const SimBrokerQuote* q = Find(id);
  return q != nullptr && q->last > 0 ? q->last : fallback;
}

double CSimQuoteBoard::Opposite(const std::string& id, int sign, bool market, double limit) const {
  const SimBrokerQuote* q = Find(id);
  if (q == nullptr || sign == 0) return 0;
  const double best = sign > 0 ? q->ask : q->bid;
  if (best <= 0) return 0;
  // A buy limited at 99 does not reach an ask of 100; one at 101 does, and gets 100.
  if (!market && (sign > 0 ? limit < best : limit > best)) return 0;
  return best;
}

long long CSimQuoteBoard::Take(const std::string& id, int sign, long long want, long long unit) {
  const auto it = m_quotes.find(id);
  if (it == m_quotes.end() || want <= 0 || unit <= 0) return 0;
  long long& volume = sign > 0 ? it->second.askVolume : it->second.bidVolume;
  // With 2500 standing, 5000 wanted and unit 1000, this takes 2000 and leaves 500.
  const long long taken = std::min(volume / unit, want / unit) * unit;
  volume -= taken;
  return taken;
}
