#include "platform/ui/IconTheme.h"

#include <mutex>

#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

#include "platform/ui/IconThemeInternal.h"
#include "platform/ui/QtText.h"

namespace {

constexpr char kDefaultIconTheme[] = "breeze";
// The size a picture must render at to count as drawable (a tool-bar button's).
constexpr int kProbeIconSize = 22;

std::mutex& ThemeMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& ThemeName() {
  static std::string name = kDefaultIconTheme;
  return name;
}

// Qt keeps the theme name per application: it is set on the first lookup after a change.
bool& ThemeApplied() {
  static bool applied = false;
  return applied;
}

void ApplyTheme() {
  std::lock_guard<std::mutex> lock(ThemeMutex());
  if (ThemeApplied()) return;
  QIcon::setThemeName(Q(ThemeName()));
  ThemeApplied() = true;
}

}  // namespace

void SetIconThemeName(const std::string& name) {
  std::lock_guard<std::mutex> lock(ThemeMutex());
  ThemeName() = name.empty() ? std::string(kDefaultIconTheme) : name;
  ThemeApplied() = false;
}

std::string GetIconThemeName() {
  std::lock_guard<std::mutex> lock(ThemeMutex());
  return ThemeName();
}

// The folders themes are searched in. Qt takes them from the desktop's platform theme, which the offscreen and
// minimal platforms lack: the freedesktop "icons" folders of the data directories are added once.
static QStringList ThemeFolders() {
  static const QStringList folders = [] {
    QStringList list = QIcon::themeSearchPaths();
    for (const QString& found :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
      if (!list.contains(found)) list.append(found);
    QIcon::setThemeSearchPaths(list);
    return list;
  }();
  return folders;
}

BOOL IsIconThemeAvailable() {
  const QString name = Q(GetIconThemeName());
  for (const QString& folder : ThemeFolders())
    if (QFileInfo::exists(folder + "/" + name + "/index.theme")) return TRUE;
  return FALSE;
}

namespace wndlayer {

QIcon ThemeIcon(const std::string& name) {
  if (name.empty() || !IsIconThemeAvailable()) return QIcon();
  ApplyTheme();
  const QString qname = Q(name);
  if (!QIcon::hasThemeIcon(qname)) return QIcon();
  QIcon icon = QIcon::fromTheme(qname);
  // A theme of scalable pictures needs the platform's SVG engine; without it the icon draws nothing.
  if (icon.isNull() || icon.pixmap(kProbeIconSize, kProbeIconSize).isNull()) return QIcon();
  return icon;
}

}  // namespace wndlayer

BOOL HasThemeIcon(const std::string& name) { return wndlayer::ThemeIcon(name).isNull() ? FALSE : TRUE; }
