#pragma once
// The anchor of the round-trip benches: a plain libcurl client that posts a request of the plug-in, as the
// broker received it (its page, headers and body), to the same simulated broker, on a kept connection or on a
// new connection each time. A bench times its subject and this client alternately in one run, so the ratio is
// between what the whole road costs and what the transport alone costs on the same machine at the same moment.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "sim/broker/SimBroker.h"

class CBrokerAnchor {
 public:
  // url: the broker's base address and the request's page; caFile: the broker's certificate (https), or empty.
  CBrokerAnchor(const std::string& url, const CSimBroker::Recorded& request, const std::string& caFile);
  ~CBrokerAnchor();
  CBrokerAnchor(const CBrokerAnchor&) = delete;
  CBrokerAnchor& operator=(const CBrokerAnchor&) = delete;

  // One post on the anchor's kept connection (the first one opens it); milliseconds, negative when the broker
  // did not answer 200 with a body.
  double PostKept();
  // One post on a connection of its own, closed after the answer.
  double PostNew();

 private:
  double Post(void* curl);

  std::string m_url;
  std::string m_body;
  std::string m_caFile;
  std::vector<std::string> m_headers;
  void* m_kept = nullptr;
};

// The round trips of one bench run, milliseconds: the subject's and the anchor's on a kept and on a new
// connection, one of each per iteration.
struct RoundTrips {
  std::vector<double> subject;
  std::vector<double> kept;
  std::vector<double> fresh;
};

// Runs one iteration: the subject and the anchor's two posts, in an order that turns each time so none always
// goes first. subject returns its milliseconds, negative on failure. False (the bench skipped with why) on a
// failure.
template <typename Subject>
bool RunAlternated(benchmark::State& state, CBrokerAnchor& anchor, RoundTrips& trips, Subject&& subject) {
  const int turn = static_cast<int>(trips.subject.size() % 3);
  for (int step = 0; step < 3; ++step) {
    const int which = (turn + step) % 3;
    const double ms = which == 0 ? subject() : which == 1 ? anchor.PostKept() : anchor.PostNew();
    if (ms < 0) {
      state.SkipWithError(which == 0 ? "the subject's round trip failed" : "the anchor's post failed");
      return false;
    }
    (which == 0 ? trips.subject : which == 1 ? trips.kept : trips.fresh).push_back(ms);
    if (which == 0) state.SetIterationTime(ms / 1e3);
  }
  return true;
}

// Medians of the three as counters, and the subject's ratio to the anchor on a kept connection; returns the
// subject's median.
double ReportRoundTrips(benchmark::State& state, RoundTrips trips);
