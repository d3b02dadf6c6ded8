#include "frame/KVBarsMgr.h"

#include <vector>

#include "ext/base/KVLog.h"
#include "frame/FrameServiceIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"

namespace {

constexpr UINT kBarsCmdStatusBar = 59393;
constexpr UINT kBarsCmdHelpPane = 6256;
constexpr UINT kBarsCmdFullScreen = 6251;
constexpr UINT kBarsCmdCustomize = 6220;
constexpr UINT kBarsSeparator = kMenuResourceSeparator;

// The items of the two menu resources: the frame's bars and panes, the fills report bar and the bar settings;
// with the trade bar on, the fills report bar's commands come first.
const std::vector<UINT>& ResourceItems(UINT id) {
  static const std::vector<UINT> kMenu10 = {kBarsCmdStatusBar, kBarsCmdHelpPane,         kBarsCmdFullScreen,
                                            kBarsSeparator,    kCmdFillsReportBar,       kCmdFillsReportSettings,
                                            kBarsSeparator,    kBarsCmdCustomize};
  static const std::vector<UINT> kMenu21 = {kCmdFillsReportBar, kCmdFillsReportSettings, kBarsSeparator,
                                            kBarsCmdStatusBar,  kBarsCmdHelpPane,        kBarsCmdFullScreen,
                                            kBarsSeparator,     kBarsCmdCustomize};
  static const std::vector<UINT> kNone;
  return id == kBarsMenuResource ? kMenu10 : id == kBarsTradeMenuResource ? kMenu21 : kNone;
}

// A command's menu text: its string's part after the line break (the prompt's short form), else all of it.
std::string MenuText(const std::string& prompt) {
  const size_t lineBreak = prompt.find('\n');
  return lineBreak == std::string::npos ? prompt : prompt.substr(lineBreak + 1);
}

// A separator that no longer stands between two commands (at an end, or after another) goes.
void DropLooseSeparators(CMenu& menu) {
  for (int i = menu.GetMenuItemCount() - 1; i >= 0; --i) {
    if (menu.GetMenuItemID(i) != kBarsSeparator) continue;
    const bool loose = i == 0 || i == menu.GetMenuItemCount() - 1 || menu.GetMenuItemID(i - 1) == kBarsSeparator;
    if (loose) menu.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
  }
}

}  // namespace

UINT CKVBarsMgr::ContextMenuResource(int tradeBarState) {
  return tradeBarState == kBarsTradeBarState ? kBarsTradeMenuResource : kBarsMenuResource;
}

std::unique_ptr<CMenu> CKVBarsMgr::LoadMenuResource(UINT id, const std::function<std::string(UINT)>& loadText) {
  const std::vector<UINT>& items = ResourceItems(id);
  if (items.empty()) return nullptr;
  return MenuFromResourceItems(items,
                               [&](UINT command) { return loadText ? MenuText(loadText(command)) : std::string(); });
}

std::unique_ptr<CMenu> CKVBarsMgr::BuildContextMenu(const Facts& facts,
                                                    const std::function<std::string(UINT)>& loadText) {
  if (facts.workspaceTabKind == kBarsNoMenuTabKind) return nullptr;
  const UINT resource = ContextMenuResource(facts.tradeBarState);
  std::unique_ptr<CMenu> loaded = LoadMenuResource(resource, loadText);
  CMenu* first = loaded != nullptr ? loaded->GetSubMenu(0) : nullptr;
  if (first == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKVBarsMgr::BuildContextMenu() menu resource %u has no pop-up", resource);
    return nullptr;
  }
  std::unique_ptr<CMenu> menu = first->Clone();
  if (!facts.fillsReportModule) {
    menu->RemoveMenu(kCmdFillsReportBar, MF_BYCOMMAND);
    menu->RemoveMenu(kCmdFillsReportSettings, MF_BYCOMMAND);
  }
  DropLooseSeparators(*menu);
  return menu;
}
