/*
 * Holds the settings of a program run behind one mutex and builds folder and file paths from them
 * on demand. On top of these paths it loads the application XML from disk or from the resources,
 * and it loads and saves def.xml and MatchReport.xml through handlers registered beforehand.
 * SetBaseFolder belongs at the start, and SetUserID before any per-user path is asked for, because
 * a path is worked out anew at each call. The mutex is not recursive, so methods copy what they
 * need under the lock and release it before calling one another or a handler.
 */
#include "config/Config.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <mutex>

#include <pugixml.hpp>

#include "config/ColorSet.h"
#include "config/ConfigConstants.h"
#include "config/RcData.h"
#include "config/XmlText.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"
#include "platform/core/TextCompare.h"

namespace {

// The declaration of the configuration files until the start-up hands down its own.
constexpr const char* kStartXmlDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// What a run of the program hands the configuration; Reset gives back a default-made one, so a setting added
// here starts the next run as it started the first.
struct RunSettings {
  std::string base;
  std::string userId;
  std::string moduleFileName;
  std::string language;
  // Kept apart from the text, so that a language set to an empty string still counts as set and
  // kvRCFileGetLang is not asked.
  bool languageSet = false;
  std::string resourceModule;
  std::string xmlDeclaration = kStartXmlDeclaration;
  CConfig::DefaultPageHandler defaultPage;
  CConfig::MatchReportHandler matchReport;
};

// The settings are a base class so that Reset can assign that part alone; the mutex and configPath
// cannot be overwritten by it.
struct Folders : RunSettings {
  std::mutex mutex;
  std::string configPath;  // kept for the clean-up at exit, when other statics may be gone; Reset keeps it too

  ~Folders() { DeleteTemp(configPath); }

  static void DeleteTemp(const std::string& folder) {
    // With an empty folder the names below would become "/name", at the root of the file system.
    if (folder.empty()) return;
    for (const char* pattern : {"*.kvp", "*.TMP"})
      for (const FileFindData& entry : FindFiles(folder, pattern))
        if (!entry.status.isFolder) RemoveFile(folder + "/" + entry.name);
  }
};

// Made at the first call, so initialisers of other statics can already use it.
Folders& State() {
  static Folders folders;
  return folders;
}

std::atomic<int> g_tempCounter{0};

// Tests for a single folder name but lets an empty one through, because an empty user id means no
// user; IsSafePathComponent adds the test for empty. The length is counted in bytes.
bool IsSafeComponent(const std::string& name) {
  if (name.size() > kMaxUserIdLength || name == "." || name == "..") return false;
  // The bytes are taken as unsigned: as signed values, those from 0x80 up in a multibyte name
  // would be negative and fail the control character test.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

// The document in the code page its declaration names (the edition's, big5 in the TW edition), so that a name
// read back through that declaration is the name written.
std::string WriteDocument(const pugi::xml_document& doc) {
  // The same header line is written and used to choose the encoding, so it is fetched once; two
  // calls could differ if SetXmlDeclaration ran between them.
  const std::string header = CConfig::GetXmlDeclaration();
  return EncodeAsDeclared(header, header + "\n" + NodeXmlText(doc.document_element()) + "\n");
}

}  // namespace

BOOL CConfig::IsSafePathComponent(const std::string& name) {
  return !name.empty() && IsSafeComponent(name) ? TRUE : FALSE;
}

BOOL CConfig::SetBaseFolder(const std::string& installFolder) {
  if (installFolder.empty()) {
    // Back to no install folder, as before the program's start; the Config folder kept for the clean-up at exit
    // stays.
    std::lock_guard lock(State().mutex);
    State().base.clear();
    return TRUE;
  }
  if (!FolderExists(installFolder)) return FALSE;
  {
    // Held only for the assignment, since the calls below include methods that may need the same
    // mutex.
    std::lock_guard lock(State().mutex);
    State().base = installFolder;
  }
  // Writable folders lie under the install folder when it is writable, else under the user's data folder.
  if (GetDataFolder().empty()) return FALSE;
  std::string config = GetConfigPath();
  if (!CreateFolderTree(config)) return FALSE;
  // Recorded only once the folder exists, because the clean-up at exit works on this path.
  std::lock_guard lock(State().mutex);
  State().configPath = config;
  return TRUE;
}

void CConfig::Reset() {
  std::lock_guard lock(State().mutex);
  // The cast limits the assignment to the RunSettings part; handlers, user id and language go back
  // to their defaults together.
  static_cast<RunSettings&>(State()) = RunSettings();
}

std::string CConfig::GetBaseFolder() {
  std::lock_guard lock(State().mutex);
  return State().base;
}

std::string CConfig::GetDataRoot() { return GetDataFolder(); }
std::string CConfig::GetConfigPath() { return ResolveWinPath(GetDataRoot(), "Config"); }
std::string CConfig::GetSystemPath() { return ResolveWinPath(GetDataRoot(), "System"); }
std::string CConfig::GetSystemPagePath() { return ResolveWinPath(GetDataRoot(), "System\\Page"); }
std::string CConfig::GetSystemLayoutPath() { return ResolveWinPath(GetDataRoot(), "System\\Layout"); }

// Gives the user's own folder only when it is asked for and a user id is set. With the id "A12"
// the result is User\A12 under the data root; without an id, or with perUser FALSE, it is User
// itself, so the folders below are then shared.
std::string CConfig::GetUserPath(BOOL perUser) {
  std::string user = GetUserRoot();
  std::string id = GetUserID(FALSE);
  if (perUser && !id.empty()) user = ResolveWinPath(user, id);
  return user;
}

std::string CConfig::GetUserRoot() { return ResolveWinPath(GetDataRoot(), "User"); }
std::string CConfig::GetUserDataPath() { return ResolveWinPath(GetUserPath(TRUE), "Data"); }
std::string CConfig::GetKslPath() { return ResolveWinPath(GetUserPath(TRUE), "Data\\Ksl"); }
std::string CConfig::GetDslPath() { return ResolveWinPath(GetUserPath(TRUE), "Data\\Dsl"); }
std::string CConfig::GetPagePath() { return ResolveWinPath(GetUserPath(TRUE), "Page"); }
std::string CConfig::GetLayoutPath() { return ResolveWinPath(GetUserPath(TRUE), "Layout"); }
std::string CConfig::GetFavoritePath() { return ResolveWinPath(GetUserPath(TRUE), "Favorite"); }
std::string CConfig::GetRecentPath() { return ResolveWinPath(GetUserPath(TRUE), "Recent"); }

void CConfig::GetUserID(std::string& out, BOOL withSeparator) { out = GetUserID(withSeparator); }

std::string CConfig::GetUserID(BOOL withSeparator) {
  std::lock_guard lock(State().mutex);
  const std::string& id = State().userId;
  // The separator goes in front, and only for a real id: "A12" gives "\A12" and an empty id stays
  // empty, so GetMiniModePath can join the result without a stray separator. The returned copy is
  // made while the lock is still held.
  return withSeparator && !id.empty() ? "\\" + id : id;
}

BOOL CConfig::SetUserID(const std::string& userId) {
  if (!IsSafeComponent(userId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfig::SetUserID refuses a user id that is not one folder name");
    return FALSE;
  }
  std::lock_guard lock(State().mutex);
  State().userId = userId;
  return TRUE;
}

std::string CConfig::GetMiniModePath() {
  // Plain joining without ResolveWinPath or the data root, so each piece has to bring its own
  // separators.
  return GetUserFolderName() + GetUserID(TRUE) + GetDataFolderName() + GetMiniModeFileName();
}

// Only makes up a name and creates no file. The atomic counter gives concurrent callers different
// numbers, the first being 0.TMP; without an install folder the result is empty. The ending must
// stay one that DeleteTemp looks for.
std::string CConfig::GetTempFileName() {
  if (GetBaseFolder().empty()) return std::string();
  return GetConfigPath() + "/" + std::to_string(g_tempCounter.fetch_add(1)) + ".TMP";
}

void CConfig::DeleteTempFiles() {
  if (GetBaseFolder().empty()) return;
  Folders::DeleteTemp(GetConfigPath());
}

BOOL CConfig::OpenRegConfig(CRegConfig& config, int root) { return config.Open(root); }
BOOL CConfig::OpenRegConfig(CAppRegConfig& config, int root) { return config.Open(root, 0); }

// ---- The application XML --------------------------------------------------------------------------------

void CConfig::SetModuleFileName(const std::string& fileName) {
  std::lock_guard lock(State().mutex);
  State().moduleFileName = fileName;
}

// Works from the program's file name: the folder is cut off, then everything from the first dot.
// "C:\Apps\kv.exe" becomes "kv", is replaced by "Veska" and ends as "VESKA.XML"; "view.2.exe" ends
// as "VIEW.XML".
std::string CConfig::GetAppXmlName() {
  std::string file;
  {
    std::lock_guard lock(State().mutex);
    file = State().moduleFileName;
  }
  if (file.empty()) file = GetModuleFileName(nullptr);
  size_t slash = file.find_last_of("/\\");
  if (slash != std::string::npos) file = file.substr(slash + 1);
  std::string base = file.substr(0, file.find('.'));
  if (Upper(base) == "KV") base = "Veska";
  return Upper(base + ".XML");
}

void CConfig::SetLanguage(const std::string& lang) {
  std::lock_guard lock(State().mutex);
  State().language = lang;
  State().languageSet = true;
}

void CConfig::SetResourceModule(const std::string& moduleFolder) {
  std::lock_guard lock(State().mutex);
  State().resourceModule = moduleFolder;
}

std::string CConfig::GetResourceModule() {
  std::string lang;
  {
    std::lock_guard lock(State().mutex);
    if (!State().resourceModule.empty()) return State().resourceModule;
    lang = State().languageSet ? State().language : kvRCFileGetLang();
  }
  if (lang.empty()) lang = "TW";
  return ResolveWinPath(GetBaseFolder(), "res\\" + lang);
}

BOOL CConfig::LoadAppXml(pugi::xml_document& doc) {
  std::string name = GetAppXmlName();
  std::string path = ResolveWinPath(GetBaseFolder(), name);
  std::string lang;
  {
    std::lock_guard lock(State().mutex);
    lang = State().languageSet ? State().language : kvRCFileGetLang();
  }
  BOOL loaded = FALSE;
  // The language decides which copy goes first. For TW or no language the file in the install
  // folder overrides the resource; for any other language the resource comes first and the file
  // serves only when that fails. The comparison is exact, so "tw" counts as another language.
  if (!lang.empty() && lang != "TW") {
    loaded = LoadXmlResource(doc, name);
    if (!loaded) loaded = LoadXmlIfExists(doc, path);
  } else {
    loaded = LoadXmlIfExists(doc, path);
    if (!loaded) loaded = LoadXmlResource(doc, name);
  }
  if (!loaded) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfig::LoadAppXml no application XML %s", name.c_str());
  return loaded;
}

BOOL CConfig::LoadXmlIfExists(pugi::xml_document& doc, const std::string& path) {
  doc.reset();
  // A missing file is an ordinary case and leaves before the parse; otherwise it would be logged
  // and removed as a broken one.
  if (!PathExists(path)) return FALSE;
  if (LoadXmlFile(doc, path)) return TRUE;
  // A broken copy is removed so the resource copy serves from now on.
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfig: %s does not parse and is deleted", path.c_str());
  RemoveFile(path);
  doc.reset();
  return FALSE;
}

// Empties the document first, so nothing from an earlier attempt remains when the resource is not
// found.
BOOL CConfig::LoadXmlResource(pugi::xml_document& doc, const std::string& name) {
  doc.reset();
  std::string bytes;
  if (!LoadRcData(GetResourceModule(), name, bytes)) return FALSE;
  return ParseXmlText(doc, bytes) ? TRUE : FALSE;
}

BOOL CConfig::LoadColorSet(CColorSet* colorSet) {
  // The argument is only tested for null. The colours go to the store shared by all colour sets,
  // and a set takes them over at its next LoadScheme.
  if (colorSet == nullptr) return FALSE;
  return CColorSet::LoadFromResource(IDR_COLORSET);
}

// ---- def.xml and MatchReport.xml ------------------------------------------------------------------------

void CConfig::SetXmlDeclaration(const std::string& line) {
  // An empty line is ignored, so saved documents keep the declaration in force.
  if (line.empty()) return;
  std::lock_guard lock(State().mutex);
  State().xmlDeclaration = line;
}

std::string CConfig::GetXmlDeclaration() {
  std::lock_guard lock(State().mutex);
  return State().xmlDeclaration;
}

void CConfig::SetDefaultPageHandler(DefaultPageHandler handler) {
  std::lock_guard lock(State().mutex);
  State().defaultPage = std::move(handler);
}

std::string CConfig::GetDefaultPagePath() { return ResolveWinPath(GetUserDataPath(), "def.xml"); }
std::string CConfig::GetMatchReportPath() { return ResolveWinPath(GetUserDataPath(), "MatchReport.xml"); }

BOOL CConfig::LoadDefaultPage() {
  DefaultPageHandler handler;
  {
    std::lock_guard lock(State().mutex);
    // The handler is copied and run after the lock is gone, so it may itself call CConfig without
    // blocking on the mutex.
    handler = State().defaultPage;
  }
  pugi::xml_document doc;
  // A missing or unreadable file, or one without a root element, is not a failure: the page is
  // reset, if a reset handler is set, and the result is TRUE.
  if (!LoadXmlFile(doc, GetDefaultPagePath()) || !doc.document_element()) {
    if (handler.reset) handler.reset();
    return TRUE;
  }
  if (!handler.load) return FALSE;
  // Only exceptions derived from std::exception become a FALSE result; others pass on to the
  // caller.
  try {
    return handler.load(doc.document_element(), kDefaultPageVersion) ? TRUE : FALSE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfig::LoadDefaultPage %s", error.what());
    return FALSE;
  }
}

BOOL CConfig::SaveDefaultPage() {
  DefaultPageHandler handler;
  {
    std::lock_guard lock(State().mutex);
    handler = State().defaultPage;
  }
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Page");
  bool saved = false;
  try {
    // Without a save handler, saved stays false and the call ends below with the error code, just
    // as when the handler refuses or throws.
    saved = handler.save && handler.save(root, kDefaultPageVersion);
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfig::SaveDefaultPage %s", error.what());
  }
  // The document is produced before the file is touched: a failed save leaves the old file as it was.
  if (!saved) {
    _kvSetErrCode(kErrDefaultPageSave, 0, 0);
    return FALSE;
  }
  std::string path = GetDefaultPagePath();
  CreateFolderTree(GetUserDataPath());
  // The folder has to exist before this write. errno is read straight after a failure, since a
  // call put in between could change it.
  if (!WriteFileAtomic(path, WriteDocument(doc))) {
    _kvSetErrException(path, errno);
    return FALSE;
  }
  // Sent only after the file has been written, so a failed save is not announced.
  KVSCall("", -1, kKvsCallDefaultPageSaved, "");
  return TRUE;
}

void CConfig::SetMatchReportHandler(MatchReportHandler handler) {
  std::lock_guard lock(State().mutex);
  State().matchReport = std::move(handler);
}

BOOL CConfig::LoadMatchReport(std::string& brokerId, std::vector<std::string>& accounts) {
  MatchReportHandler handler;
  {
    std::lock_guard lock(State().mutex);
    handler = State().matchReport;
  }
  pugi::xml_document doc;
  // Unlike LoadDefaultPage, a missing file gives FALSE here and nothing is reset; brokerId and
  // accounts are then left as the caller passed them.
  if (!LoadXmlFile(doc, GetMatchReportPath()) || !doc.document_element() || !handler.read) return FALSE;
  try {
    return handler.read(doc.document_element(), brokerId, accounts) ? TRUE : FALSE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfig::LoadMatchReport %s", error.what());
    return FALSE;
  }
}

// Follows the order of SaveDefaultPage, with the document built before the file is replaced, but
// sends no KVSCall afterwards.
BOOL CConfig::SaveMatchReport(const std::vector<std::string>& accounts) {
  MatchReportHandler handler;
  {
    std::lock_guard lock(State().mutex);
    handler = State().matchReport;
  }
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Page");
  bool saved = false;
  try {
    saved = handler.write && handler.write(root, accounts);
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConfig::SaveMatchReport %s", error.what());
  }
  if (!saved) {
    _kvSetErrCode(kErrDefaultPageSave, 0, 0);
    return FALSE;
  }
  std::string path = GetMatchReportPath();
  CreateFolderTree(GetUserDataPath());
  if (!WriteFileAtomic(path, WriteDocument(doc))) {
    _kvSetErrException(path, errno);
    return FALSE;
  }
  return TRUE;
}

// One object for the whole program, made at the first call. The function itself calls no Open and
// takes no lock; callers share the same state through the reference.
CAppRegConfig& RegConfigLM() {
  static CAppRegConfig config;
  return config;
}

CAppRegConfig& RegConfigCU() {
  static CAppRegConfig config;
  return config;
}
