/*
 * Keeps a map from module name to the loaded module, its window and the frame that opened it. Open
 * turns a link's query into a module name, checks the permission hook, then loads the module or
 * reuses its entry. The module's exports are looked up by name at each use, and a missing optional
 * one is skipped. Finishing a window leaves its module loaded with a null window, so a later Open
 * can create another; FinishAll unloads the modules as well. OfferAddOnTrade works apart from the
 * map, with a load of its own.
 */
#include "app/AddOnPlugins.h"

#include <utility>

#include "app/AppConstants.h"
#include "app/AppLogs.h"

namespace {

// The active trade service's HTML messages: the user may not use add-ons, and how to install the add-on trade
// plug-in (shown at 400 x 100).
constexpr const char* kAuthWarningName = "TellaroAuthWarning";
constexpr int kAuthWarningNumber = 10023;
constexpr const char* kInstallHintName = "TelTradeIntall";
constexpr int kInstallHintNumber = 10022;
constexpr int kInstallHintWidth = 400;
constexpr int kInstallHintHeight = 100;

// Null when the module lacks the export, so callers test the result before calling. The cast is
// unchecked: Fn must match the export's real signature.
template <class Fn>
Fn Export(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(GetProcAddress(module, name));
}

}  // namespace

CAddOnPlugins::CAddOnPlugins(std::string folder, IZRApp* app, CWnd* frameMgr, AddOnPluginHooks hooks)
    : folder_(std::move(folder)), app_(app), frameMgr_(frameMgr), hooks_(std::move(hooks)) {
  sink_.SetFrameMgr(this);
}

CAddOnPlugins::~CAddOnPlugins() {
  // Windows are finished while the sink still has its owner; only then is the owner taken away.
  FinishAll();
  sink_.SetFrameMgr(nullptr);
}

std::string CAddOnPlugins::ModuleOfKey(const std::string& key) {
  return key == kAddOnTradeKey ? kAddOnTradeModule : std::string();
}

IExtUIWindow* CAddOnPlugins::InitWindow(HMODULE module, const std::string& name, bool* missing) {
  // Null comes back both for a missing export and for a refusal; the missing flag tells Open which
  // it was.
  auto init = Export<ZRPluginInitFn>(module, kZRPluginInit);
  *missing = init == nullptr;
  if (init == nullptr) {
    MainLog()(kLogFailure).Write("CAddOnPlugins %s has no %s: unloaded", name.c_str(), kZRPluginInit);
    return nullptr;
  }
  IExtUIWindow* window = init(app_, frameMgr_);
  if (window == nullptr) MainLog()(kLogInfo).Write("CAddOnPlugins %s refused to open", name.c_str());
  return window;
}

int CAddOnPlugins::Open(const std::string& query, CWnd* frame, BOOL show) {
  if (query.empty()) return 0;
  const size_t start = query.find_first_not_of('?');
  const std::string key = start == std::string::npos ? std::string() : query.substr(start);
  const std::string name = ModuleOfKey(key);
  if (name.empty()) {
    MainLog()(kLogInfo).Write("CAddOnPlugins no plug-in has the key %s", key.c_str());
    return 1;
  }
  // An unset permission hook counts as a refusal.
  if (!hooks_.permitted || !hooks_.permitted()) {
    if (hooks_.showMessage) hooks_.showMessage(kAuthWarningName, kAuthWarningNumber, 0, 0);
    return 1;
  }
  auto it = entries_.find(name);
  if (it != entries_.end()) {
    Entry& entry = it->second;
    // The module is still loaded but its window was finished, so init runs again without another
    // load.
    if (entry.window == nullptr) {
      bool missing = false;
      entry.window = InitWindow(entry.module, name, &missing);
      if (missing) {
        FreeLibrary(entry.module);
        entries_.erase(it);
        return 1;
      }
      // After a refusal the entry stays with a null window, and the next Open asks again.
      if (entry.window == nullptr) return 1;
      entry.frame = frame;
      entry.window->Advise(&sink_);
    }
    if (entry.window->IsAlive()) entry.window->Show(TRUE);
    return 1;
  }
  HMODULE module = LoadLibraryFromFolder(folder_, name);
  if (module == nullptr) {
    MainLog()(kLogInfo).Write("CAddOnPlugins %s is not installed in %s: %s", name.c_str(), folder_.c_str(),
                              GetModuleErrorText().c_str());
    if (name == kAddOnTradeModule && hooks_.showMessage)
      hooks_.showMessage(kInstallHintName, kInstallHintNumber, kInstallHintWidth, kInstallHintHeight);
    return 1;
  }
  bool missing = false;
  IExtUIWindow* window = InitWindow(module, name, &missing);
  if (window == nullptr) {
    // A module that opened nothing keeps nothing loaded: the next opening starts afresh.
    FreeLibrary(module);
    return 1;
  }
  // The entry is stored before Advise and Show, so a FinishPluginWindow call arriving during
  // either finds it.
  entries_[name] = Entry{module, window, frame};
  window->Advise(&sink_);
  if (show) window->Show(TRUE);
  return 1;
}

void CAddOnPlugins::FinishWindow(Entry& entry) {
  if (entry.window == nullptr) return;
  IExtUIWindow* window = entry.window;
  // Cleared before the calls below, so a nested FinishPluginWindow for the same window finds no
  // entry and fini cannot run twice.
  entry.window = nullptr;
  window->Unadvise(&sink_);
  if (auto fini = Export<ZRPluginFiniFn>(entry.module, kZRPluginFini)) fini(window);
}

void CAddOnPlugins::FinishPluginWindow(IExtUIWindow* window) {
  if (window == nullptr) return;
  for (auto& [name, entry] : entries_) {
    if (entry.window != window) continue;
    FinishWindow(entry);
    MainLog()(kLogInfo).Write("CAddOnPlugins %s finished its window", name.c_str());
    return;
  }
}

void CAddOnPlugins::FinishAll() {
  for (auto& [name, entry] : entries_) {
    FinishWindow(entry);
    // Unloading comes after FinishWindow because the window's code and the fini export live in the
    // module.
    FreeLibrary(entry.module);
  }
  entries_.clear();
}

int CAddOnPlugins::PreTranslate(MSG* msg) {
  // Modules are asked in name order, the map's order, including those whose window is finished.
  for (auto& [name, entry] : entries_) {
    auto hook = Export<ZRPluginPreTranslateMessageFn>(entry.module, kZRPluginPreTranslateMessage);
    if (hook != nullptr && hook(msg) != 0) return 1;
  }
  return 0;
}

int CAddOnPlugins::UIAction(int action, int param) {
  if (entries_.empty()) return 0;
  for (auto& [name, entry] : entries_) {
    if (auto act = Export<ZRPluginUIActionFn>(entry.module, kZRPluginUIAction)) act(action, param);
  }
  return 1;
}

void CAddOnPlugins::ShowAll(BOOL show) {
  for (auto& [name, entry] : entries_) {
    if (entry.window != nullptr) entry.window->Show(show);
  }
}

std::vector<std::string> CAddOnPlugins::HideAll() {
  std::vector<std::string> visible;
  for (auto& [name, entry] : entries_) {
    if (entry.window == nullptr) continue;
    // Visibility must be read before the Show(FALSE) below, or the list would come back empty.
    if (entry.window->IsVisible()) visible.push_back(name);
    entry.window->Show(FALSE);
  }
  return visible;
}

void CAddOnPlugins::ShowAgain(const std::vector<std::string>& modules) {
  // A module unloaded meanwhile has no window to show.
  for (const std::string& module : modules)
    if (IExtUIWindow* window = WindowOf(module)) window->Show(TRUE);
}

IExtUIWindow* CAddOnPlugins::WindowOf(const std::string& module) const {
  auto it = entries_.find(module);
  return it != entries_.end() ? it->second.window : nullptr;
}

CWnd* CAddOnPlugins::FrameOf(const std::string& module) const {
  auto it = entries_.find(module);
  return it != entries_.end() ? it->second.frame : nullptr;
}

BOOL CAddOnPlugins::OfferAddOnTrade() {
  HMODULE module = LoadLibraryFromFolder(folder_, kAddOnTradeModule);
  if (module == nullptr) return FALSE;
  auto command = Export<ZRPluginCmdFn>(module, kZRPluginCmd);
  if (command == nullptr) {
    FreeLibrary(module);
    return FALSE;
  }
  const std::string loginId = hooks_.mainLoginId ? hooks_.mainLoginId() : std::string();
  const int enabled = static_cast<int>(command(kZRPluginCmdEnabled, loginId.c_str()));
  const double version = command(kZRPluginCmdVersion, nullptr);
  FreeLibrary(module);
  // The version is stored even when the add-on is disabled for this login.
  if (hooks_.storeVersion) hooks_.storeVersion(version);
  // TRUE means the plug-in answered, not that it was opened; an unset flag hook ends the offer
  // here.
  if (enabled == 0 || !hooks_.addOnFlag || !hooks_.addOnFlag()) return TRUE;
  // A non-zero notice suppresses the question, so the user is not asked to open the add-on right
  // after it.
  if (hooks_.versionNotice && hooks_.versionNotice() != 0) return TRUE;
  if (hooks_.askOpen && hooks_.askOpen() && hooks_.openAddOnTrade) hooks_.openAddOnTrade();
  return TRUE;
}
