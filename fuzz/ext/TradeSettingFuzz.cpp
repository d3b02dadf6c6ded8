// The user's trade settings file (TradeSetting.xml) from arbitrary bytes: a file that reads is written back and
// reads again to the same settings; one that does not leaves the defaults.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ext/trade/DealMgr.h"
#include "fuzz/FuzzFiles.h"

namespace {

bool SameSettings(const CTradePriceSetting& a, const CTradePriceSetting& b) {
  for (int group = 0; group < CTradePriceSetting::kConfirmGroups; ++group)
    if (a.confirm[group] != b.confirm[group] || a.clickSide[group] != b.clickSide[group]) return false;
  for (int kind = 0; kind < CTradePriceSetting::kPriceDealKinds; ++kind)
    if (!(*a.GetTPSettingType(kind) == *b.GetTPSettingType(kind))) return false;
  return a.loginNotice == b.loginNotice && a.tradeBarPaneType == b.tradeBarPaneType && a.priceToOrder == b.priceToOrder &&
         a.viewSyncAccID == b.viewSyncAccID && a.simType == b.simType;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFolder::Write(CDealMgr::kSettingFile, data, size);
  const std::string folder = FuzzFolder::Path().string();
  CDealMgr deal;
  if (!deal.LoadSetting(folder)) {
    if (!SameSettings(*deal.GetTradeSetting(), CTradePriceSetting())) std::abort();
    return 0;
  }
  const CTradePriceSetting read = *deal.GetTradeSetting();
  if (!deal.SaveTradeSetting() || !deal.LoadSetting(folder)) std::abort();
  if (!SameSettings(*deal.GetTradeSetting(), read)) std::abort();
  return 0;
}
