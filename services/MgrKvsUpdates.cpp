// The login-service manager's part in the update path: what it tells the service of the installed
// applications, the update list it refills on a version notice, and the newest version it finds there.
#include <algorithm>
#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/KvcUtil.h"
#include "ext/login/KvsProxy.h"
#include "config/UserSettings.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "services/MgrKvsConstants.h"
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
constexpr const char* kMessageTitleCut = "...";
// A time text longer than this carries the date and time the line shows (characters 4 to 11).
constexpr size_t kMessageTimeMinLength = 14;
// The time text of the one entry that says there is no message ends so.
constexpr const char* kNoMessageMark = "-1";

}  // namespace

std::string CMgrKvs::GetRequestHeaders() const {
  char key[kRequestHeaderKeySize] = {};
  KVSGetLoginInfo(KVS_INFO_KEY, key, sizeof key);
  std::string ip = CKvcUtil::GetLocalIP();
  if (ip.size() > kRequestHeaderIpMax) ip.resize(kRequestHeaderIpMax);
  const IServiceHost& host = Host();
  return StrFormat("KVC-VER: %s,%s,%s\r\nKVC-IP: %s\r\nKVC-USER: %s\r\nHQ-COOKIE: %s\r\n\r\n", host.GetVersionLong().c_str(),
                   host.GetLang().c_str(), host.GetEditionCode().c_str(), ip.c_str(),
                   GetUserSettings().LoginName().c_str(), key);
}

void CMgrKvs::SetInstalledApps(std::vector<InstalledApp> apps) {
  std::lock_guard<std::mutex> lock(installedMutex_);
  installed_ = std::move(apps);
}

BOOL CMgrKvs::AnswerVersionInfo(const char* key, std::string* out, void* context) {
  if (out == nullptr) return FALSE;
  out->clear();
  const auto* self = static_cast<const CMgrKvs*>(context);
  if (self == nullptr || key == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(self->installedMutex_);
  for (const InstalledApp& app : self->installed_) {
    if (app.key != key) continue;
    *out = StrFormat("%s,%s,%s", app.version.c_str(), app.lang.c_str(), app.key.c_str());
    return TRUE;
  }
  return FALSE;
}

int CMgrKvs::OnVersionNotify() {
  const int asked = versionCheck_;
  versionCheck_ = 0;
  updates_.clear();
  if (!KVSGetUpdateInfo(&updates_)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "MgrKvs the update list cannot be read: %s", GetLastError().c_str());
    return 0;
  }
  if ((!updates_.empty() || asked != 0) && links_.showUpdateNotice) links_.showUpdateNotice();
  return 0;
}

BOOL CMgrKvs::FindNewestVersion(const std::string& key, std::string& version, std::string& path, std::string& url,
                                std::string& extra) const {
  const CUpdateEntry* best = nullptr;
  std::string bestVersion = kNoVersion;
  for (const CUpdateItem& item : updates_) {
    if (item.name != key) continue;
    for (const CUpdateEntry& entry : item.entries) {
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
  const bool none = messages.size() == 1 && time.size() >= 2 && time.compare(time.size() - 2, 2, kNoMessageMark) == 0;
  if (none) {
    // Only an asked check hears that there is nothing.
    if (asked != 0)
      MessageBoxA(GetParentWnd() ? GetParentWnd()->m_hWnd : nullptr, first.url, LoadString(IDS_KVS_APP_TITLE),
                  MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
    return 0;
  }
  std::string lines;
  for (const CUpdateEntry& message : messages) lines += MessageLine(message);
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "MgrKvs %zu service messages", messages.size());
  if (links_.showMessages) links_.showMessages(lines, StrFormat("%s,%s", first.extra.c_str(), time.c_str()), first.url);
  return 0;
}
