#include "ext/marketdata/HQTestSwitch.h"


#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQLibrary.h"
#include "sim/market/SimMarket.h"

void HQTestSetFail(HQOp op, bool fail) { CHQLibrary::Get().SetFail(op, fail); }

void HQTestReset(std::uint64_t seed) {
  HQCmdSvr::hqCmdSvcFini();
  CHQLibrary::Get().Reset(seed, false);
  HQRefreshEnd();
  HQTestClearRefreshCalls();
}

int HQTestAdvance(int milliseconds) { return CHQLibrary::Get().Advance(milliseconds); }

void HQTestSetStartDate(int date) { CHQLibrary::Get().SetTestStartDate(date); }

void HQTestSetRate(int ratePerSecond) {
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

void HQTestRaiseMsgEvent(int kind, const std::vector<BYTE>& data) { CHQLibrary::Get().RaiseMsgEvent(kind, data, false); }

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
