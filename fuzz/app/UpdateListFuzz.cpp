// The update lists from arbitrary bytes: a trade server's version text taken into the installed applications,
// and the login service's file of update items. Never a crash; an application takes a version only with its
// address and language and then has an update to show, one not named keeps nothing, and each update item of the
// service's file lists entries whose versions the applications can be offered.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/AppUpdates.h"
#include "ext/login/KvsServiceFile.h"
#include "fuzz/FuzzFiles.h"

namespace {

CAppUpdates Installed() {
  CAppUpdates updates;
  for (const char* key : {"VK", "TOOL"}) {
    AppUpdateEntry entry;
    entry.key = key;
    entry.version = "1.2.0";
    entry.lang = "TW";
    updates.Add(entry);
  }
  AppUpdateEntry absent;
  absent.key = "GONE";
  absent.version = "0.1";
  absent.installedCount = 0;
  updates.Add(absent);
  return updates;
}

void CheckOffered(const AppUpdateEntry& entry) {
  if (entry.level == 0) {
    if (!entry.newVersion.empty() || !entry.url.empty()) std::abort();
    return;
  }
  if (entry.level != 1 || entry.newVersion.empty() || entry.url.empty() || entry.newLang.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CAppUpdates updates = Installed();
  const int taken = updates.CheckVersions(input);
  int levelled = 0;
  for (const AppUpdateEntry& entry : updates.Entries()) {
    CheckOffered(entry);
    if (entry.level > 0) ++levelled;
  }
  if (taken != levelled || updates.Find("GONE")->level != 0) std::abort();

  FuzzFolder::Write(CKvsServiceFile::kFileName, data, size);
  CKvsServiceFile file;
  std::string error;
  if (!file.Load((FuzzFolder::Path() / CKvsServiceFile::kFileName).string(), &error)) return 0;
  CAppUpdates offered = Installed();
  for (const KvsUpdate& update : file.GetUpdates()) {
    AppUpdateEntry* entry = offered.Find(update.item.name);
    if (entry == nullptr) continue;
    for (const CUpdateEntry& candidate : update.item.entries) {
      const bool took = entry->Offer(candidate.version, entry->lang, candidate.url);
      if (took && (entry->newVersion != candidate.version || entry->level != 1)) std::abort();
    }
  }
  return 0;
}
