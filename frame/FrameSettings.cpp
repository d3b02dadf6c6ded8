/*
 * Reads and writes one frame's settings in the registry through config_, which Open binds to a
 * frame number and trade-bar state. Many values go to a section worked out on each call from the
 * login user, while a few use fixed sections that a login does not change. Workspace pages, the
 * last workspace and the monitor are saved so that a later start can pick them up, and the start
 * rectangle is chosen from the saved monitor. An older generation's keys can be moved under the
 * current user key.
 */
#include "frame/FrameSettings.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "ext/base/KVLog.h"
#include "ext/base/RegConfig.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"

namespace {

// Registry key names ignore case, so "SETTING" has to match too.
bool IsSettingKey(const std::string& name) {
  const std::string fixed = kFixedSettingSection;
  if (name.size() != fixed.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(fixed[i])))
      return false;
  }
  return true;
}

// Copies the text and number values of every key without sub-keys below oldPath to the same place below
// newPath; keys named "Setting" are left behind with everything under them.
void CopyLeafKeys(CRegistryStore& store, const std::string& oldPath, const std::string& newPath, int* copied) {
  // No answer ends this branch quietly, whereas an empty list marks a leaf whose values are
  // copied. A key with sub-keys is only walked through; its own values are not copied.
  const std::optional<std::vector<std::string>> subKeys = store.SubKeyNames(oldPath);
  if (!subKeys) return;
  if (subKeys->empty()) {
    const std::optional<std::vector<std::string>> names = store.ValueNames(oldPath);
    if (!names) return;
    for (const std::string& name : *names) {
      const std::optional<RegValue> value = store.GetValue(oldPath, name);
      // Values of other types, and values that cannot be read, are neither copied nor counted.
      if (!value || (value->type != REG_SZ && value->type != REG_DWORD)) continue;
      store.SetValue(newPath, name, *value);
      ++*copied;
    }
    return;
  }
  for (const std::string& sub : *subKeys) {
    if (IsSettingKey(sub)) continue;
    CopyLeafKeys(store, oldPath + "\\" + sub, newPath + "\\" + sub, copied);
  }
}

}  // namespace

// The order-return tab ignores colorSet: any non-zero matchColorSet selects its one scheme, and 0
// selects scheme 0. Other tabs take colorSet as it stands.
WorkspaceColorScheme ColorSchemeForWorkspace(int tabKind, const FrameSettingValues& values) {
  if (tabKind == kOrderReturnTabKind) return {values.matchColorSet != 0 ? kOrderReturnScheme : 0, true};
  return {values.colorSet, false};
}

BOOL CFrameSettings::Open(int frameIndex, int tradeBarState) {
  if (tradeBarState != 0 && tradeBarState != 1) return FALSE;
  if (!config_.Open(frameIndex, tradeBarState)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFrameSettings::Open(%d, %d) fail", frameIndex, tradeBarState);
    return FALSE;
  }
  // Recorded only once the configuration has opened, so a refused or failed call leaves the
  // earlier index and state in these fields.
  frameIndex_ = frameIndex;
  tradeBarState_ = tradeBarState;
  return TRUE;
}

// The section is worked out on each call, so a login or logout moves later loads and saves to
// another section. A missing source function counts as no user or as the per-account setting being
// off, and either one gives the fixed section.
std::string CFrameSettings::GetFrameSection() const {
  const std::string user = source_.userId ? source_.userId() : std::string();
  const BOOL byAccount = source_.saveSettingByAcc ? source_.saveSettingByAcc() : FALSE;
  if (byAccount && !user.empty()) return user + kAccountSectionSuffix;
  return kFixedSettingSection;
}

int CFrameSettings::LoadInt(const std::string& name, int defaultValue) const {
  return config_.RegConfigLoadInt(GetFrameSection(), name, defaultValue);
}

BOOL CFrameSettings::SaveInt(const std::string& name, int value) {
  return config_.RegConfigSaveInt(GetFrameSection(), name, value);
}

std::string CFrameSettings::LoadString(const std::string& name, const std::string& defaultText) const {
  return config_.RegConfigLoadString(GetFrameSection(), name, defaultText);
}

BOOL CFrameSettings::SaveString(const std::string& name, const std::string& text) {
  return config_.RegConfigSaveString(GetFrameSection(), name, text);
}

void CFrameSettings::LoadSettings(FrameSettingValues& values) const {
  // One section for the whole load, so a login arriving meanwhile cannot split the values over two users.
  const std::string section = GetFrameSection();
  auto load = [&](const char* name, int def) { return config_.RegConfigLoadInt(section, name, def); };
  values.showSync = load(kValShowSync, kDefShowSync);
  values.colorSet = load(kValColorSet, kDefColorSet);
  values.showTickPane = load(kValShowTickPane, kDefShowTickPane);
  values.matchPage = load(kValMatchPage, kDefMatchPage);
  values.fxoiPage = load(kValFXOIPage, kDefFXOIPage);
  values.matchColorSet = load(kValMatchColorSet, kDefMatchColorSet);
  // The help panel's stored value is not read here; each load starts the field at FALSE.
  values.restoreHelpPanel = FALSE;
  values.showBottomNewsBar = load(kValShowBottomNewsBar, kDefShowBottomNewsBar);
  values.showMatchReportBar = load(kValShowMatchReportBar, kDefShowMatchReportBar);
  values.floating = load(kValFloating, kDefFloating);
  values.showEasyBar = load(kValShowEasyBar, kDefShowEasyBar);
}

BOOL CFrameSettings::SaveSettings(FrameSettingValues& values, BOOL helpPanelShown) {
  const std::string section = GetFrameSection();
  bool ok = true;
  // The save stands before "&& ok" so that one failed value does not stop the remaining ones from
  // being written.
  auto save = [&](const char* name, int value) { ok = config_.RegConfigSaveInt(section, name, value) && ok; };
  save(kValShowSync, values.showSync);
  save(kValColorSet, values.colorSet);
  save(kValShowTickPane, values.showTickPane);
  save(kValMatchPage, values.matchPage);
  save(kValFXOIPage, values.fxoiPage);
  save(kValMatchColorSet, values.matchColorSet);
  // The caller's values are updated as well, normalised to TRUE or FALSE, so they match what is
  // stored.
  values.restoreHelpPanel = helpPanelShown ? TRUE : FALSE;
  save(kValZRHelpDock, values.restoreHelpPanel);
  save(kValShowBottomNewsBar, values.showBottomNewsBar);
  save(kValShowMatchReportBar, values.showMatchReportBar);
  save(kValFloating, values.floating);
  save(kValShowEasyBar, values.showEasyBar);
  if (!ok) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFrameSettings::SaveSettings(%d) fail", frameIndex_);
  return ok ? TRUE : FALSE;
}

BOOL CFrameSettings::GetBarSaved() const { return LoadInt(kValBarSaved, kDefBarSaved) != 0 ? TRUE : FALSE; }

BOOL CFrameSettings::SetBarSaved() { return SaveInt(kValBarSaved, 1); }

// The mode goes to the fixed section, so it does not change with the login user. A mode at or
// above the limit is refused before anything is written.
BOOL CFrameSettings::SaveTradeViewInit(int mode) {
  if (mode >= kTradeViewModeLimit) return FALSE;
  return config_.RegConfigSaveInt(kFixedSettingSection, kValTradeViewInit, mode);
}

int CFrameSettings::LoadTradeViewInit(int defaultValue) const {
  return config_.RegConfigLoadInt(kFixedSettingSection, kValTradeViewInit, defaultValue);
}

int CFrameSettings::LoadZRHelpDocType() const {
  return config_.RegConfigLoadInt(kFixedSettingSection, kValZRHelpDocType, kDefZRHelpDocType);
}

BOOL CFrameSettings::SaveZRHelpDocType(int type) {
  return config_.RegConfigSaveInt(kFixedSettingSection, kValZRHelpDocType, type);
}

BOOL CFrameSettings::SaveLastUrl(int workspace, const std::string& caption, const std::string& link) {
  if (workspace < 0 || workspace >= kLastUrlWorkspaces) return FALSE;
  const std::string section = GetFrameSection();
  // Both saves run before their results are combined, so a failed link does not keep the caption
  // from being stored.
  const BOOL linkSaved = config_.RegConfigSaveString(section, StrFormat(kValLastUrl, workspace), link);
  const BOOL captionSaved = config_.RegConfigSaveString(section, StrFormat(kValLastUrlTitle, workspace), caption);
  return linkSaved && captionSaved ? TRUE : FALSE;
}

// TRUE means only that the workspace number is in range; with nothing stored, both texts come back
// empty. Out of range, the caller's strings are left untouched.
BOOL CFrameSettings::LoadLastUrl(int workspace, std::string& caption, std::string& link) const {
  if (workspace < 0 || workspace >= kLastUrlWorkspaces) return FALSE;
  const std::string section = GetFrameSection();
  link = config_.RegConfigLoadString(section, StrFormat(kValLastUrl, workspace), std::string());
  caption = config_.RegConfigLoadString(section, StrFormat(kValLastUrlTitle, workspace), std::string());
  return TRUE;
}

// Stores a caption and link per workspace, then the current workspace and, with several monitors,
// the monitor. Pages beyond the workspace limit are ignored, and a failed save is reported at the
// end without stopping the others.
BOOL CFrameSettings::SaveWorkspacePages(const std::vector<WorkspacePageState>& pages, const std::string& defaultLink,
                                        int currentKey, int monitorCount, int monitor) {
  bool ok = true;
  bool defaultSeen = false;
  const int count = std::min(static_cast<int>(pages.size()), kLastUrlWorkspaces);
  for (int key = 0; key < count; ++key) {
    const WorkspacePageState& page = pages[static_cast<size_t>(key)];
    // A workspace that has no window or document is skipped, so what was stored for it earlier
    // stays.
    if (!page.hasWindow || !page.hasDocument) continue;
    std::string caption;
    std::string link;
    if (!page.blank) {
      // A page on the default link is stored as empty texts, which leaves the default free to
      // change. The flag is not reset between workspaces: if workspace 0 shows the default,
      // workspace 1 no longer falls back to its remembered page.
      if (page.link == defaultLink) defaultSeen = true;
      if (!page.link.empty() && page.link != defaultLink) {
        link = page.link;
        caption = page.title;
      }
    }
    // A blank page or one with an empty link takes its remembered text, unless this or an earlier
    // workspace showed the default.
    if (!defaultSeen && link.empty() && page.remembered) {
      // The remembered text is "caption;link", split at the first semicolon: "News;a;b" gives
      // caption "News" and link "a;b". Without a semicolon the whole text is the caption and the
      // link stays empty.
      const size_t semicolon = page.remembered->find(';');
      caption = page.remembered->substr(0, semicolon);
      link = semicolon == std::string::npos ? std::string() : page.remembered->substr(semicolon + 1);
    }
    ok = SaveLastUrl(key, caption, link) && ok;
  }
  ok = SaveLastWS(currentKey) && ok;
  // SaveLastMonitor answers FALSE for a single monitor, so the test is made here first; otherwise
  // an ordinary one-monitor save would count as a failure.
  if (monitorCount > 1 && monitor >= 0) ok = SaveLastMonitor(monitorCount, monitor) && ok;
  if (!ok) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFrameSettings::SaveWorkspacePages(%d) fail", frameIndex_);
  return ok ? TRUE : FALSE;
}

BOOL CFrameSettings::SaveLastWS(int key) { return SaveInt(kValLastWS, key); }

BOOL CFrameSettings::SaveLastMonitor(int monitorCount, int monitor) {
  if (monitorCount <= 1 || monitor < 0) return FALSE;
  return SaveInt(kValLastMonitor, monitor);
}

int CFrameSettings::LoadLastMonitor() const { return LoadInt(kValLastMonitor, kDefLastMonitor); }

int CFrameSettings::LoadDispMode() const { return LoadInt(kValDispMode, kDefDispMode); }

BOOL CFrameSettings::SaveDispMode(int state) { return SaveInt(kValDispMode, state); }

// Read from the bookmark section, whoever is logged in.
int CFrameSettings::LoadBookmarkVisible() const {
  return config_.RegConfigLoadInt(kFrameBookmarkSection, kValBookmarkVisible, kDefBookmarkVisible);
}

// Picks a monitor from the saved preference and the frames already placed, and gives its work
// area. When no monitor is found the answer is FALSE and the rectangle is not touched.
BOOL CFrameSettings::GetStartMonitorRect(const std::vector<MonitorFrame>& frames, CRect* rect) const {
  if (rect == nullptr) return FALSE;
  const int count = CMonitor::GetMonitorCount();
  int preferred = LoadLastMonitor();
  // The monitors may have changed since the save: a stored 2 with only monitors 0 and 1 present
  // becomes -1, no preference.
  if (preferred < 0 || preferred >= count) preferred = -1;
  const int monitor = FindFreeMonitor(count, frames, preferred);
  if (monitor < 0) return FALSE;
  return CMonitor::GetWorkRect(monitor, rect);
}

// Moves one frame's values from the old generation's key to the current one, using the index set
// by Open. FALSE also covers having nothing to move, so a repeat after a successful move answers
// FALSE.
BOOL CFrameSettings::MigrateOldRegistry(const std::string& oldWord) {
  CRegConfig user;
  if (oldWord.empty() || !user.Open(REGCONFIG_ROOT_USER)) return FALSE;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  if (store == nullptr) return FALSE;
  // The user key is "Software\<maker>\<product>\<application id>"; the old generation sits beside the id.
  const std::string& userKey = user.GetKeyPath();
  // Only the last path part is exchanged: for frame 3, user key "Software\M\P\7" and old word
  // "Old", values move from "Software\M\P\Old\3" to "Software\M\P\7\3".
  const size_t slash = userKey.rfind('\\');
  if (slash == std::string::npos) return FALSE;
  const std::string frameKey = StrFormat("%d", frameIndex_);
  const std::string oldPath = userKey.substr(0, slash + 1) + oldWord + "\\" + frameKey;
  const std::string newPath = userKey + "\\" + frameKey;
  store->Refresh();
  if (!store->KeyExists(oldPath)) return FALSE;
  int copied = 0;
  CopyLeafKeys(*store, oldPath, newPath, &copied);
  // The deletion must follow the copy, since it removes the whole old tree, including the keys and
  // value types the copy passed over.
  store->DeleteTree(oldPath);
  if (!store->Save()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFrameSettings::MigrateOldRegistry(%d) cannot save", frameIndex_);
    return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CFrameSettings::MigrateOldRegistry(%d) moved %d values", frameIndex_, copied);
  return TRUE;
}
