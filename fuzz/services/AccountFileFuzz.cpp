// The account file of a main id from arbitrary bytes: loads or is refused, never a crash; every identity it
// keeps has an id, and what loads is saved under the file's digest and loads back with a matching digest and
// the same identities, account rows and default accounts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/ProtectedStore.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "services/AccountMgr.h"
#include "services/TradeSvcAccount.h"

namespace {

constexpr const char* kMainUid = "A123456789";
const char* const kAccountTypes[] = {"S", "F", "HK", "E", "1", ""};

bool Prepare() {
  QuietMainLog();
  // The digest key is one of the user's keys, made in the fuzz folder at its first use.
  CProtectedStore::SetKeyFolder(FuzzFolder::Path().string());
  return true;
}

// What a manager holds, as the program reads it back.
struct Held {
  std::vector<std::string> uids;
  std::vector<int> accounts;
  std::vector<std::string> defaults;
  bool operator==(const Held&) const = default;
};

Held HeldBy(const CAccountMgr& mgr) {
  Held held;
  for (int i = 0; i < mgr.GetUIDCount(); ++i) {
    const CUIDItem* item = mgr.GetUIDItem(i);
    if (item == nullptr || item->GetUID().empty()) std::abort();
    held.uids.push_back(item->GetUID());
    held.accounts.push_back(item->GetAccountCount());
  }
  for (const char* type : kAccountTypes) held.defaults.push_back(mgr.GetDefaultAccount(type));
  return held;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  (void)prepared;
  static CTradeSvcAccount service("VESKA");
  service.UpdateMainUID(kMainUid);
  const std::string folder = FuzzFolder::Path().string();
  FuzzFolder::Write(kMainUid + std::string(CAccountMgr::kFileSuffix), data, size);

  CAccountMgr mgr([] { return &service; });
  mgr.Reload(folder);
  const Held loaded = HeldBy(mgr);
  if (mgr.GetFileUIDCount() != mgr.GetUIDCount()) std::abort();
  if (!mgr.SaveFile(std::string())) std::abort();

  CAccountMgr again([] { return &service; });
  if (!again.Reload(folder) || again.GetCheckState() != 0) std::abort();
  // Texts the file's reader normalises (white space in attributes) settle after the first load: compare the
  // second reading with a third.
  const Held second = HeldBy(again);
  if (second.uids.size() != loaded.uids.size()) std::abort();
  if (!again.SaveFile(std::string())) std::abort();
  CAccountMgr third([] { return &service; });
  if (!third.Reload(folder) || third.GetCheckState() != 0 || !(HeldBy(third) == second)) std::abort();
  return 0;
}
