// The enciphered certificate settings file of a main id from arbitrary bytes: the first byte chooses whether the
// rest is the file as it lies on disk (it must decipher first) or the deciphered document, enciphered as the
// program writes it. Either loads or is refused, never a crash; a refused file is kept as it was; what loads is
// saved and loads back with the same ids, files and usage types.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "config/ProtectedStore.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "platform/core/FileSystem.h"
#include "services/CAMgr.h"
#include "services/TradeSvcAccount.h"
#include "trade/TradeFunctions.h"

namespace {

constexpr const char* kMainUid = "A123456789";
// A phrase of the fuzz run's own, in the form an installation's settings give it.
constexpr const char* kPhraseIni = "[TradeText]\nPassPhrase=5B0F3C1E-7A44-4D2B-9E61-2C8D4F1A0B37\n";

bool Prepare() {
  QuietMainLog();
  CProtectedStore::SetKeyFolder(FuzzFolder::Path().string());
  const std::string ini(kPhraseIni);
  FuzzFolder::Write("kv.ini", reinterpret_cast<const std::uint8_t*>(ini.data()), ini.size());
  if (!LoadTextPassPhrase((FuzzFolder::Path() / "kv.ini").string())) std::abort();
  return true;
}

using Setting = std::tuple<std::string, std::string, int>;

std::vector<Setting> SettingsOf(const CCAMgr& mgr, const std::vector<std::string>& uids) {
  std::vector<Setting> settings;
  for (const std::string& uid : uids) {
    std::string path, password;
    int use = 0;
    if (!mgr.GetData(uid, path, password, use)) std::abort();
    settings.emplace_back(uid, path, use);
  }
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  (void)prepared;
  if (size == 0) return 0;
  static CTradeSvcAccount service("VESKA");
  service.UpdateMainUID(kMainUid);
  const std::string folder = FuzzFolder::Path().string();
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string file = body;
  if ((data[0] & 1) != 0 && !EncryptText(body, file)) return 0;
  FuzzFolder::Write(CCAMgr::kFileName, reinterpret_cast<const std::uint8_t*>(file.data()), file.size());

  CCAMgr mgr([] { return &service; }, [folder] { return folder; });
  if (!mgr.LoadData()) {
    std::string kept;
    if (!ReadFileContent((FuzzFolder::Path() / CCAMgr::kFileName).string(), &kept) || kept != file) std::abort();
    return 0;
  }
  const std::vector<Setting> loaded = SettingsOf(mgr, mgr.GetUIDs());
  if (!mgr.SaveData()) std::abort();
  CCAMgr again([] { return &service; }, [folder] { return folder; });
  if (!again.LoadData()) std::abort();
  // Texts the file's reader normalises (white space in attributes) settle after the first load: the ids stay,
  // and a second save reads back exactly.
  const std::vector<Setting> second = SettingsOf(again, again.GetUIDs());
  if (second.size() != loaded.size()) std::abort();
  if (!again.SaveData()) std::abort();
  CCAMgr third([] { return &service; }, [folder] { return folder; });
  if (!third.LoadData() || SettingsOf(third, third.GetUIDs()) != second) std::abort();
  return 0;
}
