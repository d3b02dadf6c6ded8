// The order bucket file of any bytes: the store reads what it can, and what it writes of it reads back as the
// same tabs (group, name, key, flags and number of orders). Never a crash; a file that does not read leaves
// the store empty.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"

namespace {

struct TabFacts {
  std::string inst, name, key;
  int type, active, keep, orders;
  bool operator==(const TabFacts&) const = default;
};

std::vector<TabFacts> Facts(const CBucketOrderMgr& store) {
  std::vector<TabFacts> out;
  for (const CBucketTabItem* tab : store.GetTabs())
    out.push_back({tab->Inst, tab->Name, tab->Key, tab->Type, tab->ActiveTab, tab->KeepOrder, tab->GetOrderCount()});
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  const std::string folder = FuzzFolder::Path().string();
  FuzzFolder::Write(kOrderBucketFile, data, size);
  CBucketOrderMgr store;
  if (!store.Load(folder)) {
    if (!store.GetTabs().empty()) std::abort();
    return 0;
  }
  const std::vector<TabFacts> read = Facts(store);
  if (!store.Save(std::string())) std::abort();
  CBucketOrderMgr again;
  if (!again.Load(folder) || Facts(again) != read) std::abort();
  return 0;
}
