#pragma once
// The simulated broker's limits on what one request may ask of it.

#include <climits>
#include <cstddef>

namespace simbroker {
// The most parameter sets (orders or cancellations) one list post may carry: the terminal's order list, which
// sends them, holds at most 500 rows.
constexpr int kMostListSets = 500;
// The largest order quantity the books take: every count they keep of it stays an int.
constexpr int kMostQuantity = INT_MAX;
// The longest a test may make the query pages answer late: a delay set longer is cut to it, so no test keeps a
// server thread for long.
constexpr int kLongestAnswerDelayMs = 15000;
// The most entries each record of what the broker was asked keeps (its requests, the web pages it showed, the
// logouts, the token requests): the newest ones; what its answers need is kept apart from them.
constexpr std::size_t kKeptRequests = 2000;
}  // namespace simbroker
