#include "platform/ui/Icon.h"

#include <QIcon>
#include <QPixmap>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <QWidget>

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

struct IconTable {
  std::mutex mu;
  std::string folder;
  // Keyed by resource id; a handle is the address of its picture, which lives for the run.
  std::map<UINT, std::unique_ptr<QIcon>> icons;
};

IconTable& Icons() {
  static IconTable table;
  return table;
}

std::string IconPathIn(const std::string& folder, UINT iconId) {
  return !folder.empty() ? folder + StrFormat("/%u.png", iconId)
                         : ResolveWinPath(GetInstallFolder(), StrFormat("res\\icons\\%u.png", iconId));
}

}  // namespace

std::string GetResIconPath(UINT iconId) {
  IconTable& table = Icons();
  std::lock_guard<std::mutex> lock(table.mu);
  return IconPathIn(table.folder, iconId);
}

void SetResIconFolder(const std::string& folder) {
  IconTable& table = Icons();
  std::lock_guard<std::mutex> lock(table.mu);
  table.folder = folder;
  table.icons.clear();
}

HICON LoadResIcon(UINT iconId) {
  IconTable& table = Icons();
  std::lock_guard<std::mutex> lock(table.mu);
  auto found = table.icons.find(iconId);
  if (found == table.icons.end()) {
    const std::string path = IconPathIn(table.folder, iconId);
    // A picture that is not there is looked for again next time: asked before the installation's folder was
    // known, or from another folder, it would otherwise stay missing for the whole run.
    QPixmap picture;
    if (!picture.load(QString::fromStdString(path))) return nullptr;
    found = table.icons.emplace(iconId, std::make_unique<QIcon>(picture)).first;
  }
  return reinterpret_cast<HICON>(found->second.get());
}

namespace {

struct WindowIcons {
  HICON big = nullptr;
  HICON small = nullptr;
};

// Keyed by window handle (never reused within a run); a window's entry goes with the next setting after it is
// gone, which is enough for the few dialogs that set one.
std::map<HWND, WindowIcons>& IconsOfWindows() {
  static std::map<HWND, WindowIcons> windows;
  return windows;
}

}  // namespace

HICON SetWindowIcon(CWnd* wnd, HICON icon, BOOL bigIcon) {
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return nullptr;
  auto& windows = IconsOfWindows();
  for (auto it = windows.begin(); it != windows.end();) it = ::IsWindow(it->first) ? std::next(it) : windows.erase(it);
  WindowIcons& icons = windows[wnd->GetSafeHwnd()];
  HICON& slot = bigIcon ? icons.big : icons.small;
  const HICON old = std::exchange(slot, icon);
  const auto* shown = reinterpret_cast<const QIcon*>(icons.big != nullptr ? icons.big : icons.small);
  if (QWidget* widget = wndlayer::WidgetOf(wnd)) widget->setWindowIcon(shown != nullptr ? *shown : QIcon());
  return old;
}

HICON GetWindowIcon(const CWnd* wnd, BOOL bigIcon) {
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return nullptr;
  const auto& windows = IconsOfWindows();
  const auto found = windows.find(wnd->GetSafeHwnd());
  if (found == windows.end()) return nullptr;
  return bigIcon ? found->second.big : found->second.small;
}
