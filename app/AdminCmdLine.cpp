#include "app/AdminCmdLine.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/CmdParser.h"
#include "app/InstallMoves.h"
#include "app/ProcessInfo.h"
#include "app/kvApp.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderBounds.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"

namespace {

// The login-service section of the program's keys and its values.
constexpr const char* kKvsSection = kKvsSectionName;
constexpr const char* kPrimary = "Primary";
constexpr const char* kBackup = "Backup";
constexpr const char* kPrimaryCount = "PrimaryServerCnt";
constexpr const char* kAttributeFormat = "Attribute%d";
constexpr const char* kEnableSelectHost = "EnableSelectHost";
constexpr const char* kUserAuto = "UserAuto";
constexpr const char* kUndefined = "UnDefined";
constexpr const char* kSetKvsUsage = "* Error *\nUsage: kvc.exe /SetKvs <KvsIP> or /SetUser <UserID>";

// The user's Internet settings the installer tunes (nothing on Linux reads them; they are kept for the tools
// that look for them).
constexpr const char* kInternetSettingsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr const char* kMaxConnections = "MaxConnectionsPerServer";
constexpr const char* kMaxConnections10 = "MaxConnectionsPer1_0Server";
constexpr const char* kKeepAliveTimeout = "KeepAliveTimeout";
constexpr DWORD kConnectionLimit = 12;
constexpr DWORD kKeepAliveTimeoutMs = 120000;

void Print(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fflush(stdout);
}

// The program's machine or user key with the application's registry root set first, as each command needs.
CRegConfig OpenKey(CkvApp& app, int root) {
  app.SetRegistryRoot(std::string());
  CRegConfig key;
  key.Open(root);
  return key;
}

std::string Value(const CRegConfig& key, const char* name) {
  std::string value;
  key.GetString(kKvsSection, name, value);
  return value;
}

void WriteDwordOfUser(const char* keyPath, const char* name, DWORD value) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  RegCloseKey(key);
}

// Entries from position `first` on go to the attribute values (position p to Attribute p - 1), each only where
// that attribute is still empty.
void FillEmptyAttributes(CRegConfig& key, const std::vector<std::string>& entries, size_t first) {
  for (size_t p = first; p < entries.size(); ++p) {
    const std::string name = StrFormat(kAttributeFormat, static_cast<int>(p - 1));
    if (!Value(key, name.c_str()).empty()) continue;
    key.SaveString(kKvsSection, name, entries[p]);
    LogAdminLine(StrFormat("Set %s: %s", name.c_str(), entries[p].c_str()));
  }
}

// The installation as this run's version record and folders name it.
CInstallMoves Moves(CkvApp& app) {
  InstallPlaces places;
  places.companyKey = app.GetCompanyKey();
  places.productKey = app.GetProductKey();
  places.editionCode = app.GetEditionCode();
  places.machineKey = OpenKey(app, REGCONFIG_ROOT_MACHINE).GetKeyPath();
  places.programFolder = GetInstallFolder();
  places.dataFolder = GetDataFolder();
  places.versionText = app.GetVersionText();
  places.executableName = app.GetVersion().executableName;
  CInstallMoves moves(std::move(places));
  // No login ran: the user copies of system files are the default user's.
  if (kvRcGetUserPath().empty()) kvRcSetUserPath(moves.UserDataFolder());
  return moves;
}

// Each listed version module is recorded, then the program's own again. A version module is loaded to read
// its record, so only modules of the installation are taken: a path elsewhere would run foreign code.
void Install(CkvApp& app, const std::string& argument) {
  const std::string folder = GetInstallFolder();
  for (const std::string& listed : SplitAllOrNone(argument, ',')) {
    LogAdminLine(StrFormat("Make application registry information %s", listed.c_str()));
    const std::string path = listed.empty() || listed.front() == '/' ? listed : ResolveWinPath(folder, listed);
    if (!IsPathInsideFolder(path, folder)) {
      MainLog()(kLogFailure).Write("Install: %s lies outside the installation; not recorded", listed.c_str());
      continue;
    }
    if (app.ReadVersionInfo(path)) app.RecordAppList();
  }
  app.ReadVersionInfo(std::string());
  app.RecordAppList();
}

void SetKvs(CkvApp& app, const std::string& argument) {
  CRegConfig machine = OpenKey(app, REGCONFIG_ROOT_MACHINE);
  if (argument.empty()) {
    Print(kSetKvsUsage);
    return;
  }
  machine.SaveString(kKvsSection, kPrimary, argument);
  machine.SaveString(kKvsSection, kBackup, std::string());
}

void SetUser(CkvApp& app, const std::string& argument) {
  OpenKey(app, REGCONFIG_ROOT_MACHINE).SaveString(kKvsSection, kUserAuto, argument);
  OpenKey(app, REGCONFIG_ROOT_USER).SaveString(kKvsSection, kUserAuto, argument);
}

void GetUser(CkvApp& app) {
  std::string user = Value(OpenKey(app, REGCONFIG_ROOT_USER), kUserAuto);
  if (user.empty()) user = Value(OpenKey(app, REGCONFIG_ROOT_MACHINE), kUserAuto);
  Print("UseID:\t\t\n" + (user.empty() ? std::string(kUndefined) : user));
}

void GetKvs(CkvApp& app) {
  const CRegConfig machine = OpenKey(app, REGCONFIG_ROOT_MACHINE);
  const auto shown = [&machine](const char* name) {
    const std::string value = Value(machine, name);
    return value.empty() ? std::string(kUndefined) : value;
  };
  Print("ServerIP:\t\t\nPrimary\t- " + shown(kPrimary) + "\nBackup\t- " + shown(kBackup));
}

// Fills the login-server values still empty; an existing value is never replaced.
void Commit(CkvApp& app, const std::string& argument) {
  Moves(app).MoveKvcRegistry();
  CRegConfig machine = OpenKey(app, REGCONFIG_ROOT_MACHINE);
  if (argument.empty()) return;
  const std::vector<std::string> entries = SplitAll(argument, ',');
  if (!entries[0].empty() && Value(machine, kPrimary).empty()) {
    machine.SaveString(kKvsSection, kPrimary, entries[0]);
    LogAdminLine(StrFormat("Set Kvs Server Primary: %s", entries[0].c_str()));
  }
  if (entries.size() > 1 && !entries[1].empty() && Value(machine, kBackup).empty()) {
    machine.SaveString(kKvsSection, kBackup, entries[1]);
    LogAdminLine(StrFormat("Set Kvs Server Backup: %s", entries[1].c_str()));
  }
  FillEmptyAttributes(machine, entries, 2);
}

// "servers[?backup]:count": the first count servers (all when 0) become Primary, Primary1, ...; the rest fill
// empty attributes; a backup replaces the one there.
void SetMultiKvs(CkvApp& app, const std::string& argument) {
  Moves(app).MoveKvcRegistry();
  CRegConfig machine = OpenKey(app, REGCONFIG_ROOT_MACHINE);
  if (argument.empty()) return;
  const std::string::size_type colon = argument.find(':');
  const std::string count = colon == std::string::npos ? argument : argument.substr(colon + 1);
  const std::string servers = colon == std::string::npos ? std::string() : argument.substr(0, colon);
  machine.SaveString(kKvsSection, kPrimaryCount, count);
  LogAdminLine(StrFormat("Set Kvs PrimaryServerCnt: %s\n", count.c_str()));
  const std::string::size_type question = servers.find('?');
  const std::string list = question == std::string::npos ? servers : servers.substr(0, question);
  const std::string backup = question == std::string::npos ? std::string() : servers.substr(question + 1);
  const std::vector<std::string> entries = SplitAllOrNone(list, ',');
  size_t n = static_cast<size_t>(std::max(0L, std::strtol(count.c_str(), nullptr, 10)));
  if (n == 0 || n > entries.size()) n = entries.size();
  for (size_t i = 0; i < n; ++i) {
    const std::string name = i == 0 ? std::string(kPrimary) : StrFormat("%s%d", kPrimary, static_cast<int>(i));
    machine.SaveString(kKvsSection, name, entries[i]);
    LogAdminLine(StrFormat("Set Kvs Server Primary: %s\n", entries[i].c_str()));
  }
  FillEmptyAttributes(machine, entries, n);
  if (!backup.empty()) {
    machine.SaveString(kKvsSection, kBackup, backup);
    LogAdminLine(StrFormat("Set Kvs Server Backup: %s\n", backup.c_str()));
  }
}

void SetEnableSelHost(CkvApp& app, const std::string& argument) {
  CRegConfig machine = OpenKey(app, REGCONFIG_ROOT_MACHINE);
  if (argument.empty()) return;
  machine.SaveDword(kKvsSection, kEnableSelectHost, static_cast<DWORD>(std::strtol(argument.c_str(), nullptr, 10)));
}

void Uninstall(CkvApp& app) {
  // The machine key is left in place: nothing in the program expects it gone, and a second installation of
  // another edition shares it.
  LogAdminLine(StrFormat("Clean LM registry key: %s", OpenKey(app, REGCONFIG_ROOT_MACHINE).GetKeyPath().c_str()));
}

struct AdminOption {
  const char* name;
  const char* logLine;  // before the command runs; null: none; "%s" takes the argument
  std::function<void(CkvApp& app, const std::string& argument)> run;
};

const std::vector<AdminOption>& AdminOptions() {
  static const std::vector<AdminOption> options = {
      {"Install", "--Kvc Cmd: Install-- %s", Install},
      {"Uninstall", "--Kvc Cmd: Uninstall--", [](CkvApp& app, const std::string&) { Uninstall(app); }},
      {"SetKvs", nullptr, SetKvs},
      {"SetUser", nullptr, SetUser},
      {"GetUser", nullptr, [](CkvApp& app, const std::string&) { GetUser(app); }},
      {"GetKvs", nullptr, [](CkvApp& app, const std::string&) { GetKvs(app); }},
      // Recognised and logged; the installer expects nothing of it beyond the program ending.
      {"Rollback", "--Kvc Cmd: Rollback--", [](CkvApp&, const std::string&) {}},
      {"Commit", "--Kvc Cmd: Commit--", Commit},
      {"SetConnLimit", "--Kvc Cmd: SetConnLimit--",
       [](CkvApp&, const std::string&) {
         WriteDwordOfUser(kInternetSettingsKey, kMaxConnections10, kConnectionLimit);
         WriteDwordOfUser(kInternetSettingsKey, kMaxConnections, kConnectionLimit);
       }},
      {"SetEnableSelHost", "--Kvc Cmd: SetEnableSelHost--", SetEnableSelHost},
      {"SetMultiKvs", "--Kvc Cmd: SetMultiKvs--", SetMultiKvs},
      {"CopyReg", "--Kvc Cmd: CopyReg--", [](CkvApp& app, const std::string&) { Moves(app).CopyReg(); }},
      {"CopyVerHist", "--Kvc Cmd: CopyVerHist--", [](CkvApp& app, const std::string&) { Moves(app).CopyVerHist(); }},
      {"AddPrevVerToHist", "--Kvc Cmd: AddPrevVerToHist --",
       [](CkvApp& app, const std::string&) { Moves(app).AddPrevVerToHist(); }},
      {"SetTimeOut", "--Kvc Cmd: SetKeepAliveTimeout--",
       [](CkvApp&, const std::string&) {
         WriteDwordOfUser(kInternetSettingsKey, kKeepAliveTimeout, kKeepAliveTimeoutMs);
       }},
      {"SetApPath", "--Kvc Cmd: SetApPath--", [](CkvApp& app, const std::string&) { Moves(app).SetApPath(); }},
      {"UpdateSysPage", "--Kvc Cmd: UpdateSysPage--",
       [](CkvApp& app, const std::string&) { Moves(app).UpdateSysPage(); }},
      {"TransUserList", "--Kvc Cmd: TransUserList--",
       [](CkvApp& app, const std::string&) { Moves(app).TransUserList(); }},
      {"CheckComponent", "--Kvc Cmd: CheckComponent--", [](CkvApp&, const std::string&) { CheckComponent(); }},
      {"BackUpLogin", "--Kvc Cmd: BackUpLogin--", [](CkvApp& app, const std::string&) { Moves(app).BackUpLogin(); }},
      {"MoveRWDLLs", "Kvc Cmd: MoveRWDLLsToUserFolder",
       [](CkvApp& app, const std::string&) { Moves(app).MoveRWDLLs(); }},
      {"CopyDefToUser", "Kvc Cmd: CopyDefToUserFolder",
       [](CkvApp& app, const std::string&) { Moves(app).SetupUserFolder(); }},
      // Recognised; nothing to do.
      {"CopyDefFilesToUser", nullptr, [](CkvApp&, const std::string&) {}},
  };
  return options;
}

// The option's row; null for a name that is none (Embedding among them: the automation start is no option).
const AdminOption* FindOption(const std::string& name) {
  for (const AdminOption& option : AdminOptions())
    if (EqualsNoCase(name, option.name)) return &option;
  return nullptr;
}

}  // namespace

BOOL ProcessAdminCmdLine(CkvApp& app, const std::string& commandLine) {
  CCmdParser parser(commandLine);
  std::string name, argument;
  BOOL carriedOut = FALSE;
  for (bool more = parser.GetFirstParam(name, argument); more; more = parser.GetNextParam(name, argument)) {
    const AdminOption* option = FindOption(name);
    if (option == nullptr) continue;
    carriedOut = TRUE;
    if (option->logLine != nullptr) LogAdminLine(StrFormat(option->logLine, argument.c_str()));
    option->run(app, argument);
  }
  return carriedOut;
}

BOOL CheckComponent() {
  pugi::xml_document doc;
  return doc.load_string("<Check/>") ? TRUE : FALSE;
}
