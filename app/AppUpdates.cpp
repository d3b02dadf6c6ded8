/*
 * Builds the list of installed applications from the registry store and attaches to each entry
 * what is known of a newer version. Load fills the list first, since version texts and downloaded
 * files are matched only against entries already there. CheckVersions feeds offers from an XML
 * text and ScanDownloads looks for installer files; both write the same update fields, whose level
 * goes from 0 to 1 (offered) or 2 (downloaded). HighestLevel and PendingInstaller then read those
 * levels. ResolveExecutable, ChooseHelpFile and DeleteInstallers use no list state.
 */
#include "app/AppUpdates.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/PropExchangeXMLNode.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/TextCompare.h"
#include "util/DownloadConstants.h"

namespace {

constexpr const char* kVersionXmlRoot = "Data";
constexpr const char* kVersionSection = "Version";
constexpr int kLevelOffered = kAppUpdateOffered;
constexpr int kLevelDownloaded = kAppUpdateDownloaded;

// A value of the store's key as text; empty when missing or not text.
std::string TextOf(const CRegistryStore& store, const std::string& key, const char* name) {
  std::optional<RegValue> value = store.GetValue(key, name);
  return value && value->type == REG_SZ ? value->data : std::string();
}

// A download's name split as KEY_variant_version_rest; FALSE for a name of fewer fields.
bool SplitDownloadName(const std::string& name, std::string* key, std::string* version) {
  // Example: ABC_x_2.10_setup.exe has its underscores at 3, 5 and 10, so the key is ABC and the
  // version is the 4 characters from 6, "2.10". An empty variant is accepted; an empty key,
  // version or rest is not. The outputs are written only on success.
  const size_t first = name.find('_');
  if (first == std::string::npos || first == 0) return false;
  const size_t second = name.find('_', first + 1);
  if (second == std::string::npos) return false;
  const size_t third = name.find('_', second + 1);
  if (third == std::string::npos || third == second + 1 || third + 1 >= name.size()) return false;
  *key = name.substr(0, first);
  *version = name.substr(second + 1, third - second - 1);
  return true;
}

constexpr const char* kHistoryKey = "History";
constexpr const char* kHistoryPrefix = "Hist";

// The earlier versions in the order they were written (Hist0, Hist1 ...): each "date,version[,lang]".
std::vector<std::pair<std::string, std::string>> ReadHistory(const CRegistryStore& store, const std::string& key) {
  std::vector<std::pair<int, std::pair<std::string, std::string>>> numbered;
  for (const std::string& name : store.ValueNames(key).value_or(std::vector<std::string>{})) {
    const std::string text = TextOf(store, key, name.c_str());
    const size_t comma = text.find(',');
    // The min keeps substr within a name shorter than the prefix, which would otherwise throw;
    // such a name gives an empty number and is skipped.
    const std::string number = name.substr(std::min(name.size(), std::string(kHistoryPrefix).size()));
    // At most 8 digits pass, so std::stoi below can neither overflow an int nor meet a non-digit.
    const bool numberOk = name.rfind(kHistoryPrefix, 0) == 0 && !number.empty() &&
                          number.find_first_not_of("0123456789") == std::string::npos && number.size() < 9;
    // The version runs to the next comma (the language follows it): "date,,lang" has none and is skipped too.
    const size_t end = comma == std::string::npos ? comma : text.find(',', comma + 1);
    if (!numberOk || comma == std::string::npos || comma == 0 || comma + 1 >= text.size() || end == comma + 1) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "AppList history value %s of %s skipped: \"%s\"", name.c_str(), key.c_str(),
                text.c_str());
      continue;
    }
    // For "date,2.10,EN" the commas are at 4 and 9, so the version is the 4 characters from 5.
    // Without a language, end is npos and the oversized length makes substr run to the end of the
    // text.
    numbered.push_back({std::stoi(number), {text.substr(0, comma), text.substr(comma + 1, end - comma - 1)}});
  }
  // Sorting by number puts Hist10 after Hist2, where sorting by name would put it before.
  std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::string, std::string>> history;
  for (auto& [n, entry] : numbered) history.push_back(std::move(entry));
  return history;
}

}  // namespace

// Clears only what was learnt of an update; the installed version, key and history stay.
void AppUpdateEntry::ResetUpdate() {
  newVersion.clear();
  newLang.clear();
  url.clear();
  text.clear();
  installerPath.clear();
  level = 0;
}

// A refused offer leaves earlier update data as they were. The arguments must not refer to this
// entry's own update fields, because the reset clears those before the arguments are copied.
bool AppUpdateEntry::Offer(const std::string& offered, const std::string& offeredLang, const std::string& offeredUrl) {
  int incomparable = 0;
  if (!CKvcUtil::VerStrLarger(offered, version, &incomparable) && incomparable != 1) return false;
  // The installer already downloaded is kept when it is of the version offered.
  const bool downloaded = level == kLevelDownloaded && newVersion == offered;
  // Copied before ResetUpdate clears the path; it is put back only when the same version is
  // offered again.
  const std::string installer = installerPath;
  ResetUpdate();
  newVersion = offered;
  newLang = offeredLang;
  url = offeredUrl;
  level = downloaded ? kLevelDownloaded : kLevelOffered;
  if (downloaded) installerPath = installer;
  return true;
}

// Rebuilds the list from nothing, so earlier update data are lost and pointers from Find or
// PendingInstaller become invalid. A key that cannot be listed gives no entries and 0.
int CAppUpdates::Load(const CRegistryStore& store, const std::string& appListKey) {
  entries_.clear();
  for (const std::string& sub : store.SubKeyNames(appListKey).value_or(std::vector<std::string>{})) {
    const std::string key = appListKey + "\\" + sub;
    AppUpdateEntry entry;
    if (TextOf(store, key, "Executable").empty()) continue;
    // Upper case here is what Find, the XML section lookup and the comparison in ScanDownloads
    // rely on.
    entry.key = Upper(sub);
    entry.name = TextOf(store, key, "Name");
    entry.version = TextOf(store, key, "Version");
    entry.lang = TextOf(store, key, "Lang");
    entry.file = TextOf(store, key, "CfgFile");
    entry.executable = TextOf(store, key, "Executable");
    entry.installDate = TextOf(store, key, "InstallDate");
    entry.history = ReadHistory(store, key + "\\" + kHistoryKey);
    entries_.push_back(std::move(entry));
  }
  return static_cast<int>(entries_.size());
}

// The comparison is exact, so callers pass the key in upper case for entries that Load made. The
// pointer holds only until the list changes.
AppUpdateEntry* CAppUpdates::Find(const std::string& key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const AppUpdateEntry& e) { return e.key == key; });
  return it != entries_.end() ? &*it : nullptr;
}

// Text that does not load changes nothing and gives 0. The count covers each offer taken,
// including one that repeats a version already known.
int CAppUpdates::CheckVersions(const std::string& xml) {
  CXTPPropExchangeXMLNode root(TRUE, kVersionXmlRoot);
  if (!root.LoadFromString(xml)) return 0;
  int taken = 0;
  for (AppUpdateEntry& entry : entries_) {
    if (entry.installedCount <= 0 || entry.key.empty()) continue;
    std::unique_ptr<CXTPPropExchangeXMLNode> section = root.GetSection(entry.key);
    if (!section || !section->OnBeforeExchange()) continue;
    std::unique_ptr<CXTPPropExchangeXMLNode> version = section->GetSection(kVersionSection);
    if (!version || !version->OnBeforeExchange()) continue;
    std::string lang, ver, url;
    version->ExchangeText("Lang", lang, std::string());
    version->ExchangeText("Ver", ver, std::string());
    version->ExchangeText("Url", url, std::string());
    if (lang.empty() || ver.empty() || url.empty()) continue;
    if (entry.Offer(ver, lang, url)) ++taken;
  }
  return taken;
}

int CAppUpdates::ScanDownloads(const std::string& folder) {
  std::error_code error;
  // Opened only to learn whether the folder can be read; the loop below starts a fresh iterator
  // for each entry, as one pass uses an iterator up.
  std::filesystem::directory_iterator it(folder, error);
  if (error) return 0;
  int found = 0;
  for (AppUpdateEntry& entry : entries_) {
    std::string best;
    // Starting from the installed version means a file must be above it to count, and each match
    // raises the bar. With 2.0 installed and files of 2.1 and 2.3, the result is 2.3 in whichever
    // order the folder lists them.
    std::string bestVersion = entry.version;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
      if (!file.is_regular_file(error) || file.file_size(error) == 0) continue;
      const std::string name = file.path().filename().string();
      // The detached signatures beside the installers are not installers, nor is a download's temporary file.
      if (file.path().extension() == ".p7s" || file.path().extension() == kDownloadTempSuffix) continue;
      std::string key, version;
      if (!SplitDownloadName(name, &key, &version) || Upper(key) != entry.key) continue;
      if (!CKvcUtil::VerStrLarger(version, bestVersion)) continue;
      best = file.path().string();
      bestVersion = version;
    }
    // No newer file: the entry keeps whatever an earlier offer gave it.
    if (best.empty()) continue;
    // Address, text and language describe one version, so they survive only when the file is of
    // the version already known. They are copied out before ResetUpdate clears them.
    const std::string keepUrl = entry.newVersion == bestVersion ? entry.url : std::string();
    const std::string keepText = entry.newVersion == bestVersion ? entry.text : std::string();
    const std::string keepLang = entry.newVersion == bestVersion ? entry.newLang : std::string();
    entry.ResetUpdate();
    entry.newVersion = bestVersion;
    entry.newLang = keepLang;
    entry.url = keepUrl;
    entry.text = keepText;
    entry.installerPath = best;
    entry.level = kLevelDownloaded;
    ++found;
  }
  return found;
}

// Writes path only on TRUE and reason only on FALSE.
BOOL CAppUpdates::ResolveExecutable(const AppUpdateEntry& entry, const std::string& installFolder, std::string* path,
                                    std::string* reason) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::weakly_canonical(installFolder, error);
  if (entry.executable.empty() || installFolder.empty() || error) {
    *reason = "no program or installation folder";
    return FALSE;
  }
  std::filesystem::path named(entry.executable);
  if (named.is_relative()) named = std::filesystem::path(installFolder) / named;
  // Resolving links and ".." before the comparison makes it judge the file's real location, not
  // the way the entry spells it.
  const std::filesystem::path real = std::filesystem::weakly_canonical(named, error);
  if (error) {
    *reason = "the program cannot be found";
    return FALSE;
  }
  // Compares whole path components: with root /opt/app, the program /opt/app2/run differs at the
  // second name, though a plain text prefix would match. The second condition below rejects the
  // root folder itself.
  const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (rootEnd != root.end() || realAt == real.end()) {
    *reason = "the program lies outside the installation";
    return FALSE;
  }
  if (!std::filesystem::is_regular_file(real, error) || ::access(real.c_str(), X_OK) != 0) {
    *reason = "the program is no executable file";
    return FALSE;
  }
  *path = real.string();
  return TRUE;
}

// Gives 0 when no installed entry has an update.
int CAppUpdates::HighestLevel() const {
  int level = 0;
  for (const AppUpdateEntry& entry : entries_)
    if (entry.installedCount > 0) level = std::max(level, entry.level);
  return level;
}

// With several downloaded installers, the first in list order is returned; the pointer refers into
// the list.
AppUpdateEntry* CAppUpdates::PendingInstaller() {
  for (AppUpdateEntry& entry : entries_)
    if (entry.installedCount > 0 && entry.level == kLevelDownloaded && !entry.installerPath.empty()) return &entry;
  return nullptr;
}

std::string CAppUpdates::ChooseHelpFile(const AppUpdateEntry& entry) {
  if (EqualNoCaseAscii(entry.lang, kAppHelpLangCN)) return kAppHelpFileCN;
  if (Contains(entry.key, kAppHelpKeyTWC)) return kAppHelpFileTWC;
  return kAppHelpFile;
}

int CAppUpdates::DeleteInstallers(const std::string& folder) {
  std::error_code error;
  // Paths are collected first and deleted afterwards, because whether a running directory iterator
  // notices removals is unspecified.
  std::vector<std::filesystem::path> installers;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    std::string key, version;
    // A signature such as ABC_x_2.10_setup.exe.p7s still splits into the four fields, which is how
    // it goes along with its installer.
    if (!file.is_regular_file(error) || file.path().extension() == kDownloadTempSuffix ||
        !SplitDownloadName(file.path().filename().string(), &key, &version))
      continue;
    installers.push_back(file.path());
  }
  int deleted = 0;
  for (const std::filesystem::path& path : installers) {
    if (std::filesystem::remove(path, error)) ++deleted;
    else KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "AppUpdates the old installer %s stays: %s", path.c_str(), error.message().c_str());
  }
  return deleted;
}
