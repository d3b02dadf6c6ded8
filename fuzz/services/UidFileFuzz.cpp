// The ".uid" file of a main id's secondary identities from arbitrary bytes: loads or is refused, never a crash;
// every identity it adds has an id and a display id, no id twice, and the identities saved load back the same.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/Config.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "platform/core/FileSystem.h"
#include "services/TradeSvcAccount.h"

namespace {

constexpr const char* kMainUid = "U1";

bool Prepare() {
  QuietMainLog();
  SetDataFolder(FuzzFolder::Path().string());
  return CConfig::SetBaseFolder(FuzzFolder::Path().string()) != FALSE;
}

using Identities = std::vector<std::pair<std::string, std::string>>;

// The identities after the file's, with the main one first as the program adds it before loading.
Identities Load(bool* loaded) {
  CTradeSvcAccount service("VESKA");
  service.UpdateMainUID(kMainUid);
  service.AddUserAcc(kMainUid, "Main");
  *loaded = service.LoadUidFile(TRUE) != FALSE;
  Identities identities;
  std::set<std::string> ids;
  for (int i = 0; i < service.GetUserCount(); ++i) {
    const CUserAcc* user = service.GetUserAcc(i);
    if (user->GetUID().empty() || user->GetDispUID().empty() || !ids.insert(user->GetUID()).second) std::abort();
    identities.emplace_back(user->GetUID(), user->GetDispUID());
  }
  return identities;
}

void Save(const Identities& identities) {
  CTradeSvcAccount service("VESKA");
  service.UpdateMainUID(kMainUid);
  for (const auto& [uid, dispUid] : identities) service.AddUserAcc(uid, dispUid);
  if (!service.LoadUidFile(FALSE)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  if (!prepared) std::abort();
  static const std::string path = [] {
    CTradeSvcAccount service("VESKA");
    service.UpdateMainUID(kMainUid);
    const std::string folder = CConfig::GetUserPath(FALSE) + "/UID";
    if (!FolderExists(folder) && !CreateFolderTree(folder)) std::abort();
    return service.GetUidFilePath();
  }();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  bool loaded = false;
  const Identities first = Load(&loaded);
  if (!loaded) return 0;
  // Texts the file's reader normalises (white space in attributes) settle after the first load: a second save
  // and load give back what the first load gave.
  Save(first);
  const Identities second = Load(&loaded);
  if (!loaded || second.size() != first.size()) std::abort();
  Save(second);
  if (Load(&loaded) != second || !loaded) std::abort();
  return 0;
}
