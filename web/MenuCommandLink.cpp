#include "web/MenuCommandLink.h"

#include <climits>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/MenuCustomHandler.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr const char* kCommandScheme = "command://";
constexpr const char* kFrameMgrTarget = "FrameMgr?";
constexpr const char* kMainFrameTarget = "MainFrame?";
constexpr const char* kCaWebCommand = "sz_InvokeCaWeb?";

bool TakePrefix(std::string& text, const char* prefix) {
  const std::string p(prefix);
  if (text.compare(0, p.size(), p) != 0) return false;
  text.erase(0, p.size());
  return true;
}

std::optional<int> PlainNumber(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool IsMenuCommandLink(const std::string& link) { return link.rfind(kCommandScheme, 0) == 0; }

std::optional<MenuCommandLink> ParseMenuCommandLink(const std::string& link) {
  if (!IsMenuCommandLink(link)) return std::nullopt;
  std::string rest = link.substr(std::string(kCommandScheme).size());
  MenuCommandLink command;
  command.frameManager = TakePrefix(rest, kFrameMgrTarget);
  command.mainFrame = TakePrefix(rest, kMainFrameTarget);
  command.caWeb = TakePrefix(rest, kCaWebCommand);
  const std::optional<int> number = PlainNumber(rest);
  if (!number) return std::nullopt;
  command.number = *number;
  return command;
}

BOOL PostMenuCommand(const MenuCommandLink& command) {
  const MenuHandlerServices& services = GetMenuHandlerServices();
  const HWND frame = command.mainFrame && services.firstMainFrameWnd ? services.firstMainFrameWnd() : nullptr;
  const HWND manager = command.frameManager && services.frameManagerWnd ? services.frameManagerWnd() : nullptr;
  if ((command.mainFrame && frame == nullptr) || (command.frameManager && manager == nullptr) ||
      (!command.mainFrame && !command.frameManager)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "command link %d: no window to post it to", command.number);
    return FALSE;
  }
  if (frame != nullptr) ::PostMessage(frame, WM_COMMAND, static_cast<WPARAM>(command.number), 0);
  if (manager != nullptr) ::PostMessage(manager, WM_COMMAND, static_cast<WPARAM>(command.number), 0);
  return TRUE;
}
