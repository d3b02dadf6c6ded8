/*
 * Offers tests and demos plain functions over the one CHQLibrary instance. The reset functions
 * differ only in the step they hand to ResetService, which puts the same clean-up around it. The
 * others drive the market, raise events, or read back what the service was told; lists and texts
 * come back as copies, so later calls do not change a result already taken.
 */
#include "ext/marketdata/HQTestSwitch.h"


#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQLibrary.h"
#include "sim/market/SimMarket.h"

void HQTestSetFail(HQOp op, bool fail) { CHQLibrary::Get().SetFail(op, fail); }

namespace {
// Around the library's own reset: the command service ended first, no refresh left running or recorded after.
template <class F>
void ResetService(F&& resetLibrary) {
  // The command service ends while the old library state still stands. HQRefreshEnd is itself one
  // of the recorded refresh calls, so the record is cleared last; the other way round a fresh test
  // would start with an "End" in its list.
  HQCmdSvr::hqCmdSvcFini();
  resetLibrary(CHQLibrary::Get());
  HQRefreshEnd();
  HQTestClearRefreshCalls();
}
}  // namespace

void HQTestReset(std::uint64_t seed) {
  ResetService([seed](CHQLibrary& library) { library.Reset(seed, false); });
}

void HQTestResetAt(std::uint64_t seed, int hhmmss) {
  ResetService([seed, hhmmss](CHQLibrary& library) { library.ResetAt(seed, hhmmss); });
}

void HQTestResetDemo(std::uint64_t seed, std::int64_t wallClockUtcMs) {
  ResetService([&](CHQLibrary& library) { library.ResetDemo(seed, wallClockUtcMs); });
}

void HQTestResetAsNew() {
  ResetService([](CHQLibrary& library) { library.Reset(CHQLibrary::kNewProcessSeed, true); });
}

BOOL HQTestWaitDemoReady(int timeoutMs) { return CHQLibrary::Get().WaitDemoReady(timeoutMs) ? TRUE : FALSE; }

int HQTestAdvance(int milliseconds) { return CHQLibrary::Get().Advance(milliseconds); }

void HQTestSetStartDate(int date) { CHQLibrary::Get().SetTestStartDate(date); }

void HQTestSetRate(int ratePerSecond) {
  // WithMarket passes on the lambda's result, so a lambda that only sets something returns a dummy
  // 0.
  CHQLibrary::Get().WithMarket([&](CSimMarket& m) {
    m.SetRate(ratePerSecond);
    return 0;
  });
}

void HQTestSetPumpRate(int ratePerSecond) { CHQLibrary::Get().SetPumpRate(ratePerSecond); }

std::vector<HQPendingNotify> HQTestPendingNotifies() { return CHQLibrary::Get().Pending(); }

BOOL HQTestRaiseNotify(int type, const std::vector<BYTE>& payload) {
  return CHQLibrary::Get().Post(type, payload.data(), payload.size());
}

// The last argument chooses the callbacks: false for those of HQAddMsgEvent, true for those of
// HQAddAlertEvent.
void HQTestRaiseMsgEvent(int kind, const std::vector<BYTE>& data) { CHQLibrary::Get().RaiseMsgEvent(kind, data, false); }

void HQTestRaiseAlertEvent(int kind, const std::vector<BYTE>& data) { CHQLibrary::Get().RaiseMsgEvent(kind, data, true); }

int HQTestTickAlertCount(const std::string& id) {
  const SimSymbol* symbol = CHQLibrary::Get().Universe().Find(id);
  // Alerts are counted by the symbol's index, which is its handle less one.
  return symbol == nullptr ? 0 : CHQLibrary::Get().TickAlertCount(symbol->index);
}

std::vector<int> HQTestExchanges() { return CHQLibrary::Get().Exchanges(); }

std::vector<HQPullFreq> HQTestPullFreqs() {
  return CHQLibrary::Get().WithTold([](CHQLibrary::Told& t) { return t.pullFreqs; });
}

std::vector<std::string> HQTestUpdateDataCalls() {
  return CHQLibrary::Get().WithTold([](CHQLibrary::Told& t) { return t.updateData; });
}

HQRTOptions HQTestRTOptions() {
  return CHQLibrary::Get().WithTold([](CHQLibrary::Told& t) { return t.rt; });
}

BOOL HQTestIsRTConnected() { return CHQLibrary::Get().IsRTConnected() ? TRUE : FALSE; }
BOOL HQTestIsDBConnected() { return CHQLibrary::Get().IsDBConnected() ? TRUE : FALSE; }

std::string HQTestAuthKey() {
  return CHQLibrary::Get().WithTold([](CHQLibrary::Told& t) { return t.authKey; });
}
std::string HQTestMsgAuthKey() {
  return CHQLibrary::Get().WithTold([](CHQLibrary::Told& t) { return t.msgAuthKey; });
}
