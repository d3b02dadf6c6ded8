// The proxy's channel under many callers, over real https to the simulated broker on loopback: every request
// gets its own answer, back-to-back requests of one caller keep one worker, workers left idle sleep, and a
// stop ends waiting workers at once instead of after their idle time. A channel of the test's own is set as
// the proxy's transport (a unit test of the channel: the program's start-up uses the proxy's own).

#include <ctime>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ext/trade/TSRequest.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/TSWebChannel.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/Event.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/SimBroker.h"

namespace {

constexpr const char* kChannelTsid = "SIMC";
constexpr DWORD kAnswerWaitMs = 10000;
// The date kinds the simulated broker keeps; the n-th request of a caller asks for one of them.
constexpr int kDateKinds[] = {0, 3, 100};
int KindOf(int n) { return kDateKinds[n % 3]; }

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

class TSWebChannelTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(m_sim.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    WriteServers(StrFormat("<TradeServers><Server TSID=\"%s\" Name=\"c\" Server=\"127.0.0.1:%d\" Path=\"trade\">"
                           "<Value Name=\"CAFile\">%s</Value></Server></TradeServers>",
                           kChannelTsid, m_sim.Port(), VK_TEST_CERT));
    Start();
    HVPSetTransport(&m_channel);
    m_object = Object(kChannelTsid);
    ASSERT_NE(m_object, nullptr);
  }
  void TearDown() override {
    m_channel.Shutdown();
    HVPSetTransport(nullptr);
    if (m_object) m_object->Release();
    m_sim.Stop();
    TradeTest::TearDown();
  }

  // One trading-date request of a date kind, started and waited for as the program does; the kind the answer
  // names, or -1 when none came.
  int AskDates(int kind) {
    ITSRequest* request = nullptr;
    const HVP_TDATE_REQUEST record{kind};
    if (!HVPRequest_TDate(m_object, &request, &record)) return -1;
    CEvent done(FALSE, TRUE);
    HVP_NOTIFYPARAM notify;
    notify.event = &done;
    int answered = -1;
    ITSResult* result = nullptr;
    ITSResultTDate* dates = nullptr;
    if (request->Call(&notify) == HVP_CALL_OK && done.Wait(kAnswerWaitMs) == WAIT_OBJECT_0 &&
        request->GetResult(&result) && HVPResult_TDate(result, &dates)) {
      int answeredKind = -1;
      HVP_TDATEINFO date{};
      if (dates->GetTDateCount() == 1 && dates->GetTDate(0, &answeredKind, &date)) answered = date.dateKind;
    }
    if (dates) dates->Release();
    if (result) result->Release();
    request->Release();
    return answered;
  }

  CSimBroker m_sim{""};
  CTSWebChannel m_channel;
  ITSObject* m_object = nullptr;
};

TEST_F(TSWebChannelTest, ManyCallersEachGetTheirOwnAnswersInTheirOrder) {
  constexpr int kCallers = 8;
  constexpr int kRequests = 25;
  std::vector<std::vector<int>> answered(kCallers);
  std::vector<std::thread> callers;
  for (int c = 0; c < kCallers; ++c) {
    callers.emplace_back([this, c, &answered] {
      for (int i = 0; i < kRequests; ++i) answered[c].push_back(AskDates(KindOf(c + i)));
    });
  }
  for (std::thread& caller : callers) caller.join();
  for (int c = 0; c < kCallers; ++c) {
    std::vector<int> asked;
    for (int i = 0; i < kRequests; ++i) asked.push_back(KindOf(c + i));
    EXPECT_EQ(answered[c], asked) << "caller " << c;
  }
  EXPECT_EQ(m_channel.Busy(), 0);
  // A worker serves one caller at a time, so no more are started than callers waited at once.
  EXPECT_LE(m_channel.Workers(), kCallers);
  EXPECT_GE(m_channel.Workers(), 1);
}

TEST_F(TSWebChannelTest, BackToBackRequestsOfOneCallerKeepOneWorker) {
  // The worker counts itself among the waiting ones before the answer wakes the caller, so the caller's next
  // request always finds it instead of starting a second worker.
  for (int i = 0; i < 30; ++i) ASSERT_EQ(AskDates(KindOf(i)), KindOf(i)) << i;
  EXPECT_EQ(m_channel.Workers(), 1);
}

TEST_F(TSWebChannelTest, IdleWorkersSleepAndAStopEndsThemAtOnce) {
  std::vector<std::thread> callers;
  for (int c = 0; c < 4; ++c) callers.emplace_back([this] { AskDates(KindOf(1)); });
  for (std::thread& caller : callers) caller.join();
  ASSERT_GE(m_channel.Workers(), 1);
  // Waiting workers (and the broker's idle server) over a second: far from the second one spinning core takes.
  const double before = ProcessCpuMs();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_LT(ProcessCpuMs() - before, 150);
  EXPECT_GE(m_channel.Workers(), 1);
  const auto start = std::chrono::steady_clock::now();
  m_channel.Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(m_channel.Workers(), 0);
  // The channel takes requests again after a stop.
  EXPECT_EQ(AskDates(KindOf(2)), KindOf(2));
}

}  // namespace
