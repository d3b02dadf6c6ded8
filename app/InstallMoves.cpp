#include "app/InstallMoves.h"

#include <pugixml.hpp>

#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameDataUtil.h"
#include "config/Config.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "ext/base/RcRWFiles.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderBounds.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "util/RegCopyBase.h"
#include "util/UtilConstants.h"

namespace {

constexpr const char* kOldKvcKey = "KVC";
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kSettingSection = "Setting";
constexpr const char* kApPathValue = "ApPath";
constexpr const char* kUserIdFullValue = "UserIDFull";
constexpr const char* kInstallDateValue = "InstallDate";
constexpr const char* kVersionValue = "Version";
constexpr const char* kLangValue = "Lang";
constexpr const char* kHistoryFormat = "Hist%zu";
constexpr const char* kUninstallStringValue = "UninstallString";
constexpr const char* kUninstallProgram = "\\UNWISE.EXE";
constexpr const char* kOldListFolder = "config\\elf\\";
constexpr const char* kOldListFormat = "Selfboard%d.cfg";
constexpr const char* kOldListSuffix = ".TW";
constexpr const char* kSysParamFile = "Data\\SysParam.xml";
constexpr const char* kNoUserIdText = "User full ID is not exist !";
// Registry texts the older installation could hold are read up to these sizes, as it wrote them.
constexpr size_t kRecordTextMax = 260;
constexpr size_t kUninstallTextMax = 128;

void LogFailure(const std::string& text) { MainLog()(kLogFailure).Write("%s", text.c_str()); }

CRegistryStore* Store(HKEY root) {
  CRegistryStore* store = GetRegistryStore(root);
  if (store != nullptr) store->Refresh();
  return store;
}

void Save(CRegistryStore* store, const char* operation) {
  if (store != nullptr && !store->Save()) LogFailure(StrFormat("%s: the registry cannot be saved", operation));
}

// A text value, cut to the size the older installation read; nothing when missing or not text.
std::optional<std::string> Text(const CRegistryStore& store, const std::string& key, const std::string& name,
                                size_t max) {
  std::optional<RegValue> value = store.GetValue(key, name);
  if (!value || (value->type != REG_SZ && value->type != REG_EXPAND_SZ)) return std::nullopt;
  std::string text = value->data;
  if (text.size() > max) text.resize(max);
  return text;
}

// The FileDate of a page text's /Page element; nothing when it does not parse or has none above 0.
std::optional<long long> PageFileDate(const std::string& text) {
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) return std::nullopt;
  pugi::xml_attribute date = doc.child("Page").attribute("FileDate");
  if (!date) return std::nullopt;
  return date.as_llong();
}

void MoveTree(HKEY from, HKEY to, const std::string& path) {
  CRegCopyBase copier;
  copier.SetKeys(from, path, to, path, std::string());
  copier.Copy(TRUE);
}

}  // namespace

void LogAdminLine(const std::string& text) { MainLog()(kLogInfo).Write("%s", text.c_str()); }

CInstallMoves::CInstallMoves(InstallPlaces places) : places_(std::move(places)) {}

std::string CInstallMoves::AppKey() const {
  return StrFormat("Software\\%s\\%s\\%s", places_.companyKey.c_str(), places_.productKey.c_str(),
                   places_.editionCode.c_str());
}

std::string CInstallMoves::AppListKey() const {
  return StrFormat("Software\\%s\\%s\\%s\\%s", places_.companyKey.c_str(), places_.productKey.c_str(), kAppListKey,
                   places_.editionCode.c_str());
}

std::string CInstallMoves::UserFolder() const { return ResolveWinPath(places_.dataFolder, "User"); }
std::string CInstallMoves::UserDataFolder() const { return ResolveWinPath(UserFolder(), "Data"); }

bool CInstallMoves::WriteConfined(const std::string& path, const std::string& text, const char* operation) const {
  if (!IsPathInsideFolder(path, places_.dataFolder)) {
    LogFailure(StrFormat("%s: %s lies outside the installation; nothing written", operation, path.c_str()));
    return false;
  }
  CreateFolderTree(std::filesystem::path(path).parent_path().string());
  if (WriteFileAtomic(path, text)) return true;
  LogFailure(StrFormat("%s: %s cannot be written", operation, path.c_str()));
  return false;
}

void CInstallMoves::MoveKvcRegistry() {
  CRegistryStore* machine = Store(HKEY_LOCAL_MACHINE);
  if (machine == nullptr || places_.companyKey.empty()) return;
  const std::string old = StrFormat("Software\\%s\\%s\\%s", places_.companyKey.c_str(), places_.productKey.c_str(),
                                    kOldKvcKey);
  const std::vector<std::string> subKeys = machine->SubKeyNames(old).value_or(std::vector<std::string>{});
  if (subKeys.empty()) return;
  // Only the values of the direct sub-keys move: the older key kept nothing else the program reads.
  for (const std::string& subKey : subKeys) {
    const std::string from = old + "\\" + subKey;
    const std::string to = places_.machineKey + "\\" + subKey;
    machine->CreateKey(to);
    for (const std::string& name : machine->ValueNames(from).value_or(std::vector<std::string>{}))
      if (std::optional<RegValue> value = machine->GetValue(from, name)) machine->SetValue(to, name, *value);
  }
  machine->DeleteTree(old);
  Save(machine, "MoveKvcRegistry");
  LogAdminLine("KVC registry copy/delete finish\n");
}

void CInstallMoves::CopyReg() {
  MoveTree(HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, AppKey() + "\\" + kSettingsSection);
}

void CInstallMoves::CopyVerHist() {
  MoveTree(HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, AppListKey() + "\\" + kAppListHistory);
}

void CInstallMoves::AddPrevVerToHist() {
  CRegistryStore* machine = Store(HKEY_LOCAL_MACHINE);
  CRegistryStore* user = Store(HKEY_CURRENT_USER);
  if (machine == nullptr || user == nullptr) return;
  const std::string record = AppListKey();
  std::vector<std::string> texts;
  for (const char* name : {kInstallDateValue, kVersionValue, kLangValue}) {
    std::optional<std::string> text = Text(*machine, record, name, kRecordTextMax);
    if (!text || text->empty()) return;
    texts.push_back(*text);
  }
  // The user's own record keeps that user's history.
  if (user->KeyExists(record)) return;
  const std::string history = record + "\\" + kAppListHistory;
  const size_t count = machine->ValueNames(history).value_or(std::vector<std::string>{}).size();
  machine->SetValue(history, StrFormat(kHistoryFormat, count),
                    RegValue::Text(StrFormat("%s,%s,%s", texts[0].c_str(), texts[1].c_str(), texts[2].c_str())));
  Save(machine, "AddPrevVerToHist");
}

void CInstallMoves::SetApPath() {
  if (places_.programFolder.empty()) return;
  CRegistryStore* user = Store(HKEY_CURRENT_USER);
  if (user == nullptr) return;
  user->SetValue(AppKey() + "\\" + kSettingSection, kApPathValue,
                 RegValue::Text(places_.programFolder + "/" + places_.executableName));
  Save(user, "SetApPath");
}

void CInstallMoves::BackUpLogin() {
  CRegistryStore* machine = Store(HKEY_LOCAL_MACHINE);
  if (machine == nullptr) return;
  const std::string key = places_.machineKey + "\\" + kKvsSectionName;
  const std::optional<std::vector<std::string>> names = machine->ValueNames(key);
  if (!names) return;
  std::string attributes;
  for (const std::string& name : *names) {
    const std::optional<RegValue> value = machine->GetValue(key, name);
    if (!value) continue;
    if (value->type == REG_SZ || value->type == REG_EXPAND_SZ) {
      std::string text = value->data;
      if (name.find("Attribute") != std::string::npos) {
        for (char& c : text) {
          if (c == '=') c = ':';
          if (c == '&') c = '_';
        }
      }
      attributes += StrFormat("%s='%s' ", name.c_str(), text.c_str());
    } else if (std::optional<DWORD> number = value->AsDword()) {
      attributes += StrFormat("%s='%d' ", name.c_str(), static_cast<int>(*number));
    }
  }
  if (attributes.empty()) return;
  WriteConfined(ResolveWinPath(places_.dataFolder, kLoginBackupFile),
                places_.versionText + "<KvsInfo " + attributes + "/>", "BackUpLogin");
}

void CInstallMoves::MoveRWDLLs() {
  const std::string folder = UserFolder();
  CreateFolderTree(folder);
  const std::pair<const char*, const char*> copies[] = {{kRWFileSource, kSysFileCopy},
                                                         {kRWTitleSource, kSysTitleCopy}};
  for (const auto& [source, target] : copies) {
    const std::string to = ResolveWinPath(folder, target);
    if (PathExists(to)) continue;  // an existing copy is never replaced
    const std::string from = ResolveWinPath(places_.programFolder, source);
    if (!IsPathInsideFolder(from, places_.programFolder) || !IsPathInsideFolder(to, places_.dataFolder)) {
      LogFailure(StrFormat("MoveRWDLLs: %s or %s lies outside the installation; not copied", from.c_str(),
                           to.c_str()));
      continue;
    }
    if (!PathExists(from)) {
      LogFailure(StrFormat("MoveRWDLLs: no %s to copy", from.c_str()));
      continue;
    }
    if (!CopyFileAtomic(from, to)) LogFailure(StrFormat("MoveRWDLLs: %s not copied", from.c_str()));
  }
}

void CInstallMoves::UpdateSysPage() {
  for (int id : kvRcGetRWFileArr()) {
    std::string system;
    if (!kvRcLoadSysFile(id, system)) continue;
    const std::optional<long long> systemDate = PageFileDate(system);
    if (!systemDate || *systemDate <= 0) continue;
    const std::string name = kvRcMapIDToFileName(id);
    std::string copy;
    if (!kvRcLoadRWFile(name, copy)) continue;
    const std::optional<long long> copyDate = PageFileDate(copy);
    // A newer user copy is the user's own change and stays.
    if (copyDate && *systemDate >= *copyDate) kvRcDoResetSysFileByName(name);
  }
}

void CInstallMoves::TransUserList() {
  CRegistryStore* machine = Store(HKEY_LOCAL_MACHINE);
  if (machine == nullptr || !machine->KeyExists(kOldProductUninstallKey)) return;
  const std::string uninstall =
      TrimRightSpaces(Text(*machine, kOldProductUninstallKey, kUninstallStringValue, kUninstallTextMax).value_or(""));
  const std::string::size_type at = uninstall.find(kUninstallProgram);
  std::string oldFolder = at == std::string::npos ? std::string() : uninstall.substr(0, at + 1);
  // The older product wrote its folder the Windows way.
  for (char& c : oldFolder)
    if (c == '\\') c = '/';
  if (PathExists(ResolveWinPath(UserDataFolder(), kOldListMarker))) return;
  // The older product's folder is read, never written: only the four list files below it are opened.
  std::string collected;
  for (int n = 0; n < kOldListFiles; ++n) {
    std::string bytes;
    const std::string file = ResolveWinPath(oldFolder, kOldListFolder + StrFormat(kOldListFormat, n));
    if (oldFolder.empty() || !ReadFileContent(file, &bytes)) continue;
    for (size_t record = 0; record + kOldListRecordSize <= bytes.size(); record += kOldListRecordSize) {
      std::string id(bytes.data() + record, kOldListIdSize);
      id.resize(std::strlen(id.c_str()));
      id = TrimRightSpaces(id);
      if (!id.empty() && id[0] >= '0' && id[0] <= '9') collected += id + kOldListSuffix + ",";
    }
    collected += "|";
  }
  std::string out = places_.versionText + "<HolmarUserList>\n";
  int index = 0;
  for (const std::string& piece : SplitAll(collected, '|')) {
    if (piece.empty()) continue;
    const std::string ids = piece.back() == ',' ? piece.substr(0, piece.size() - 1) : piece;
    out += StrFormat("\t<List Index = '%d' IDs = '%s'>\n", index++, ids.c_str());
    out += "\t</List>\n";
  }
  out += "</HolmarUserList>";
  WriteConfined(ResolveWinPath(UserDataFolder(), kOldListFile), out, "TransUserList");
}

void CInstallMoves::SetupUserFolder() {
  if (PathExists(ResolveWinPath(UserFolder(), kSysParamFile))) return;
  CRegistryStore* user = Store(HKEY_CURRENT_USER);
  if (user == nullptr) return;
  const std::string full =
      Text(*user, AppKey() + "\\" + kSettingsSection, kUserIdFullValue, kRegTextMax).value_or("");
  if (full.empty()) {
    // The administrative run has no window to ask in; the installer reads the log.
    LogFailure(StrFormat("SetupUserFolder: %s", kNoUserIdText));
    return;
  }
  std::string userId;
  if (!CKvcUtil::Base64Dec(full, userId) || !CConfig::IsSafePathComponent(userId)) {
    LogFailure("SetupUserFolder: the stored user id is not one folder name; nothing copied");
    return;
  }
  const std::string target = ResolveWinPath(UserFolder(), userId);
  if (!IsPathInsideFolder(target, UserFolder())) {
    LogFailure(StrFormat("SetupUserFolder: %s lies outside the user folder; nothing copied", target.c_str()));
    return;
  }
  CFrameDataUtil::CopyUserData(UserFolder(), target, true);
}
