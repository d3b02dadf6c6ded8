// The login-service manager's part in the update path: what it tells the service of the installed
// applications, the update list it refills on a version notice, and the newest version it finds there.
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/KvcUtil.h"
#include "ext/login/KvsProxy.h"
#include "config/AppRegConfig.h"
#include "config/UserSettings.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "services/FileUpdate.h"
#include "services/MgrKvsConstants.h"
#include "services/StoredLoginData.h"
#include "services/TickMeter.h"
#include "util/DownloadConstants.h"
#include "util/HttpDownload.h"
#include "util/SignedProgram.h"
#include "services/ServiceHost.h"
#include "services/MgrKvs.h"
#include "ext/base/BaseConstants.h"

namespace {

// The version an entry has to beat before any is taken.
constexpr const char* kNoVersion = "0.00";
// The data key's buffer and the most of the local address the headers carry.
constexpr int kRequestHeaderKeySize = 256;
constexpr size_t kRequestHeaderIpMax = 128;
// A message's title in its line: at most this many bytes of Big5, then "...".
constexpr size_t kMessageTitleBytes = 24;
// Added after the cut, so it does not count towards the 24 bytes: a cut title can take 27.
constexpr const char* kMessageTitleCut = "...";
// A time text longer than this carries the date and time the line shows (characters 4 to 11).
constexpr size_t kMessageTimeMinLength = 14;
// The time text of the one entry that says there is no message ends so.
constexpr const char* kNoMessageMark = "-1";
// A file update goes through these folders of the installation: fetched into the first, the file it replaces
// kept in the second.
constexpr const char* kFileUpdateStaging = "Download";
constexpr const char* kFileUpdateBackup = "Backup";
// Added to the target's file name while it is staged, so a fetched "a.ini" waits as
// "Download/a.ini.update" and does not carry its final name before it has passed the checks.
constexpr const char* kStagedSuffix = ".update";
// An updated file is read-only; a program the update signer signed may run.
constexpr unsigned kUpdatedFileMode = 0444;
// Read and execute for everybody, write for nobody; the plain mode 0444 lacks the execute bits.
constexpr unsigned kUpdatedProgramMode = 0555;
constexpr size_t kRunnableHeadBytes = 4;
// A configuration file the program lacks is older than any the service has.
constexpr const char* kMissingFileTime = "19701231235959";

}  // namespace

std::string CMgrKvs::GetRequestHeaders() const {
  // Zeroed because the call's result is not checked: if nothing is written, the HQ-COOKIE line
  // goes out with an empty value instead of stray stack bytes.
  char key[kRequestHeaderKeySize] = {};
  KVSGetLoginInfo(KVS_INFO_KEY, key, sizeof key);
  std::string ip = CKvcUtil::GetLocalIP();
  if (ip.size() > kRequestHeaderIpMax) ip.resize(kRequestHeaderIpMax);
  const IServiceHost& host = Host();
  return StrFormat("KVC-VER: %s,%s,%s\r\nKVC-IP: %s\r\nKVC-USER: %s\r\nHQ-COOKIE: %s\r\n\r\n", host.GetVersionLong().c_str(),
                   host.GetLang().c_str(), host.GetEditionCode().c_str(), ip.c_str(),
                   GetUserSettings().LoginName().c_str(), key);
}

// The name is only the front part of the value: "App" is stored as "AppAuth". BuildStoredLoginData
// reads the same three values back, so a change to the suffix or the section has to reach both.
BOOL CMgrKvs::SaveEntitlements(const std::string& name, const KVS_AUTHINFO* records, int count) {
  if (records == nullptr || count <= 0) return FALSE;
  CAppRegConfig reg;
  if (!reg.Open(-1)) return FALSE;
  return reg.RegConfigSaveString(kKvsRegSettings, name + kKvsRegAuthSuffix, FormatEntitlements(records, count));
}

void CMgrKvs::SaveLoginEntitlements() {
  // These names must stay equal to the ones BuildStoredLoginData loads, or the next start finds no
  // stored entitlements.
  const struct {
    int kind;
    const char* name;
  } kinds[] = {{KVS_AUTH_APP, "App"}, {KVS_AUTH_EXCH, "Exch"}, {KVS_AUTH_NEWS, "News"}};
  for (const auto& kind : kinds) {
    BYTE* records = nullptr;
    int count = 0;
    // A kind that cannot be read is skipped, so its value from an earlier login stays in the
    // registry and the other kinds are still saved.
    if (!KVSGetLoginInfoAuth(kind.kind, &records, &count)) continue;
    SaveEntitlements(kind.name, reinterpret_cast<const KVS_AUTHINFO*>(records), count);
    // The records come back in an array this caller owns. It is released through the BYTE pointer
    // it was returned in, also when SaveEntitlements wrote nothing.
    delete[] records;
  }
}

BOOL CMgrKvs::TermPre() {
  CTickMeter meter(MainLog(), "MgrKvs TermPre");
  if (IsTerminated()) return TRUE;
  // Only while the user is still logged in: a seed is no login of its own.
  if (KVSIsLogin()) SaveLoginEntitlements();
  return CMgrObj::TermPre();
}

// Most texts come from the user settings, while the two times are this object's own members from
// its last login. The entitlements come from the registry, where SaveEntitlements put them.
std::string CMgrKvs::BuildStoredLoginData() const {
  CUserSettings& settings = GetUserSettings();
  StoredLoginTexts texts;
  texts.hqKey = settings.Key();
  texts.app = settings.AppID();
  texts.exch = settings.ExchID();
  texts.news = settings.NewsID();
  texts.lastAuthTime = settings.LastAuthTime();
  texts.defExch = settings.DefExch();
  texts.defExchPush = settings.DefExchPush();
  texts.userIdFull = settings.UserIDFull();
  texts.serverTime = loginTime_;
  texts.autoLogoutTime = autoLogoutTime_;
  texts.sysMsgSeq = settings.GetSysMsgSeq();
  CAppRegConfig reg;
  // Without the registry the three entitlement texts stay unset and the XML is still built from
  // the rest.
  if (reg.Open(-1)) {
    texts.appAuth = reg.RegConfigLoadString(kKvsRegSettings, std::string("App") + kKvsRegAuthSuffix, std::string());
    texts.exchAuth = reg.RegConfigLoadString(kKvsRegSettings, std::string("Exch") + kKvsRegAuthSuffix, std::string());
    texts.newsAuth = reg.RegConfigLoadString(kKvsRegSettings, std::string("News") + kKvsRegAuthSuffix, std::string());
  }
  return BuildStoredLoginXml(texts);
}

// Replaces the whole list under the mutex that both answer callbacks take, so a callback on the
// service's thread sees either the old list or the new one, never a half-moved one.
void CMgrKvs::SetInstalledApps(std::vector<InstalledApp> apps) {
  std::lock_guard<std::mutex> lock(installedMutex_);
  installed_ = std::move(apps);
}

// The context is the manager itself, passed through the service as a plain pointer. The answer is
// emptied before the other checks, so FALSE leaves no old text in it. Version "2.10", language
// "en" and key "Quote" give "2.10,en,Quote".
BOOL CMgrKvs::AnswerVersionInfo(const char* key, std::string* out, void* context) {
  if (out == nullptr) return FALSE;
  out->clear();
  const auto* self = static_cast<const CMgrKvs*>(context);
  if (self == nullptr || key == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(self->installedMutex_);
  for (const InstalledApp& app : self->installed_) {
    // The key has to match exactly, case included, and the first match answers.
    if (app.key != key) continue;
    *out = StrFormat("%s,%s,%s", app.version.c_str(), app.lang.c_str(), app.key.c_str());
    return TRUE;
  }
  return FALSE;
}

BOOL CMgrKvs::AnswerConfigInfo(const char* key, std::string* out, void* context) {
  if (out == nullptr) return FALSE;
  out->clear();
  const auto* self = static_cast<const CMgrKvs*>(context);
  if (self == nullptr || key == nullptr) return FALSE;
  std::string file;
  {
    // Only the file name is copied under the lock; the disk is asked after its release, so a slow
    // disk does not hold up SetInstalledApps. The loop has no early exit: of several entries with
    // this key and a file, the last one counts.
    std::lock_guard<std::mutex> lock(self->installedMutex_);
    for (const InstalledApp& app : self->installed_)
      if (app.key == key && !app.file.empty()) file = app.file;
  }
  if (file.empty()) return FALSE;
  struct stat st {};
  // Stays in place when stat fails, so a missing file is still answered with TRUE and a very old
  // time.
  std::string time = kMissingFileTime;
  if (::stat((GetInstallFolder() + "/" + file).c_str(), &st) == 0) time = CFileUpdate::TimeText(st.st_mtime);
  *out = StrFormat("%s,%s", file.c_str(), time.c_str());
  return TRUE;
}

// The context is only tested for null; the sequence comes from the program-wide user settings, not
// from the manager.
BOOL CMgrKvs::AnswerSysMsgInfo(std::string* out, void* context) {
  if (out == nullptr || context == nullptr) return FALSE;
  *out = StrFormat("%u", static_cast<unsigned>(GetUserSettings().GetSysMsgSeq()));
  return TRUE;
}

int CMgrKvs::OnVersionNotify() {
  // The request is taken and cleared before the list is read, so one version check covers one
  // notification, even when the read fails.
  const int asked = versionCheck_;
  versionCheck_ = 0;
  // Emptied before the read, so the entries of an earlier notification are not offered again by
  // FindNewestVersion.
  updates_.clear();
  if (!KVSGetUpdateInfo(&updates_)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "MgrKvs the update list cannot be read: %s", GetLastError().c_str());
    return 0;
  }
  if ((!updates_.empty() || asked != 0) && links_.showUpdateNotice) links_.showUpdateNotice();
  return 0;
}

// The four outputs are written only on success; on FALSE the caller's strings keep what they held.
// Several items may share the key, and their entries compete together.
BOOL CMgrKvs::FindNewestVersion(const std::string& key, std::string& version, std::string& path, std::string& url,
                                std::string& extra) const {
  const CUpdateEntry* best = nullptr;
  std::string bestVersion = kNoVersion;
  for (const CUpdateItem& item : updates_) {
    if (item.name != key) continue;
    for (const CUpdateEntry& entry : item.entries) {
      // An entry without an address cannot be fetched, so it does not raise the bar either: with
      // 1.05 (no address), 1.02 and 1.03 the result is 1.03.
      if (entry.url.empty() || !CKvcUtil::VerStrLarger(entry.version, bestVersion)) continue;
      best = &entry;
      bestVersion = entry.version;
    }
  }
  if (best == nullptr) return FALSE;
  version = best->version;
  path = best->path;
  url = best->url;
  extra = best->extra;
  return TRUE;
}

// In a message entry the version field holds the time and the path field holds the title. A time
// of 15 characters that starts with "203107040915" gives "07/04 09:15". The length test also
// protects the substr calls, which throw when they start beyond the end of a short text.
std::string CMgrKvs::MessageLine(const CUpdateEntry& message) {
  const std::string& time = message.version;
  const std::string when = time.size() > kMessageTimeMinLength
                               ? StrFormat("%s/%s %s:%s", time.substr(4, 2).c_str(), time.substr(6, 2).c_str(),
                                           time.substr(8, 2).c_str(), time.substr(10, 2).c_str())
                               : std::string();
  std::string title = CutToCodePageBytes(message.path, CodePage::Big5, kMessageTitleBytes);
  const bool cut = title.size() < message.path.size();
  return StrFormat("%s %s%s\n", when.c_str(), title.c_str(), cut ? kMessageTitleCut : "");
}

// Reads into a list of its own, so the update list that FindNewestVersion searches is left alone.
// The asked flag is cleared first and so does not carry over to a later notification.
int CMgrKvs::OnMessageNotify() {
  const int asked = messageCheck_;
  messageCheck_ = 0;
  CUpItemVector list;
  if (!KVSGetUpdateInfo(&list)) return 0;
  auto item = std::find_if(list.begin(), list.end(), [](const CUpdateItem& i) {
    return i.name == KVS_SYSMSG_ITEM && !i.entries.empty();
  });
  if (item == list.end()) return 0;
  const std::vector<CUpdateEntry>& messages = item->entries;
  const CUpdateEntry& first = messages.front();
  const std::string& time = first.version;
  // Only a single entry can mean "no messages"; with two entries both are shown, whatever the
  // first one's time ends in. The size test comes first because size() - 2 would wrap around for a
  // shorter text.
  const bool none = messages.size() == 1 && time.size() >= 2 && time.compare(time.size() - 2, 2, kNoMessageMark) == 0;
  if (none) {
    // Only an asked check hears that there is nothing.
    if (asked == 0) return 0;
    if (links_.showNoMessages) {
      links_.showNoMessages(first.url);
    } else {
      MessageBoxA(GetParentWnd() ? GetParentWnd()->m_hWnd : nullptr, first.url, LoadString(IDS_KVS_APP_TITLE),
                  MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
    }
    return 0;
  }
  std::string lines;
  for (const CUpdateEntry& message : messages) lines += MessageLine(message);
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "MgrKvs %zu service messages", messages.size());
  // The key and the page are those of the first message, though the lines cover all of them.
  if (links_.showMessages) links_.showMessages(lines, StrFormat("%s,%s", first.extra.c_str(), time.c_str()), first.url);
  return 0;
}

// Each file stands alone: one that is refused or fails is logged and the loop goes on to the next.
// A path refused by TargetOf gets only the log line, while a file that was tried also gets a
// notice with its result.
int CMgrKvs::OnFileUpdate() {
  CUpItemVector list;
  if (!KVSGetUpdateInfo(&list)) return 0;
  std::string server, path;
  // The current server and path are what AddressOf gets to work out the address of each entry.
  GetServerText(server, path);
  const std::string folder = GetInstallFolder();
  for (const CUpdateItem& item : list) {
    // The service's messages name no files.
    if (item.name == KVS_SYSMSG_ITEM) continue;
    for (const CUpdateEntry& entry : item.entries) {
      if (entry.url.empty()) continue;
      const std::string url = CFileUpdate::AddressOf(entry.url, server, path);
      if (url.empty()) continue;
      std::string reason;
      const std::string target = CFileUpdate::TargetOf(folder, entry.path, &reason);
      if (target.empty()) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "MgrKvs the file update %s is refused: %s", entry.path.c_str(), reason.c_str());
        continue;
      }
      const BOOL taken = TakeFileUpdate(url, target, entry.version, &reason);
      if (taken) {
        // Reported only for a file that was taken, and with the path as the service sent it, not
        // the local target.
        KVSCall("", -1, KVS_CALL_FILE_UPDATED, StrFormat("%s,%s", item.name.c_str(), entry.path.c_str()).c_str());
      } else {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "MgrKvs the file update %s is not taken: %s", target.c_str(), reason.c_str());
      }
      if (links_.showPlainNotice)
        links_.showPlainNotice(StrFormat("%s\n%s", target.c_str(),
                                         LoadString(taken ? IDS_FILE_UPDATE_DONE : IDS_FILE_UPDATE_FAILED).c_str()));
    }
  }
  return 0;
}

// The order matters: the file is fetched to staging, read and checked there, and only then is the
// old file copied to the backup and the target written. A failure up to the check leaves the
// installed file untouched.
BOOL CMgrKvs::TakeFileUpdate(const std::string& url, const std::string& target, const std::string& time,
                             std::string* reason) {
  namespace fs = std::filesystem;
  const std::string name = fs::path(target).filename().string();
  const std::string staging = ResolveAppPath(kFileUpdateStaging);
  const std::string backup = ResolveAppPath(kFileUpdateBackup);
  std::error_code error;
  fs::create_directories(staging, error);
  const std::string staged = staging + "/" + name + kStagedSuffix;
  // Shared way out for failures: it removes the staged file and its signature, sets the reason and
  // returns FALSE, so callers can return its result directly.
  auto drop = [&](const char* why) {
    RemoveFile(staged);
    RemoveFile(CSignedProgram::SignaturePath(staged));
    *reason = why;
    return FALSE;
  };
  // A file left by an interrupted run is removed, so what is read below comes from this download.
  RemoveFile(staged);
  CHttpDownload download;
  download.SetBackupFolder(backup);
  download.OpenSession();
  const int fetched = download.Download(url, staged);
  download.CloseSession();
  if (fetched != kDownloadOk) return drop("the download failed");
  std::string content;
  if (!ReadFileContent(staged, &content)) return drop("the download cannot be read");
  // Judged by the target's name together with the first four bytes of the content, not by the
  // staged name, which ends in ".update".
  const bool runnable = CFileUpdate::IsRunnable(target, content.substr(0, kRunnableHeadBytes));
  if (runnable) {
    // A program, module or script runs later: only what the update signer signed is taken.
    std::string why;
    // Verify runs only once the signature has been fetched; if the fetch fails, the reason in the
    // log line is empty.
    if (!CSignedProgram::FetchSignature(url, staged, std::string()) ||
        !CSignedProgram(CSignedProgram::DefaultSigner()).Verify(staged, &why)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "MgrKvs %s fails the downloaded-program check: %s", url.c_str(), why.c_str());
      return drop("not signed by the update signer");
    }
  }
  fs::create_directories(fs::path(target).parent_path(), error);
  fs::create_directories(backup, error);
  if (PathExists(target)) CopyFileAtomic(target, backup + "/" + name);
  if (!WriteFileAtomic(target, content, runnable ? kUpdatedProgramMode : kUpdatedFileMode))
    return drop("the file cannot be written");
  RemoveFile(staged);
  RemoveFile(CSignedProgram::SignaturePath(staged));
  // The service's time; a text that is none leaves the file's time as it is.
  std::time_t stamp = 0;
  // Set after the write, which gives the file the current time. AnswerConfigInfo reports the
  // modification time, so a configuration file then answers with the time the service gave it.
  if (CFileUpdate::TimeOf(time, &stamp)) {
    const timeval times[2] = {{stamp, 0}, {stamp, 0}};
    ::utimes(target.c_str(), times);
  }
  return TRUE;
}
