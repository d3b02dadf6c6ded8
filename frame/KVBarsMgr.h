#pragma once
// CKVBarsMgr: what the main frame's command bars offer besides their buttons: the tool bars' context menu. It is
// built from menu resource 10, or 21 while the frame manager's trade-bar state is 1 (the trade bar's own set),
// without the fills report bar's commands (6262, 6263) where the edition has no fills report module, and shows
// nothing while the status bar shows a tab of kind 3 for the frame's current workspace.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CMenu;

constexpr UINT kBarsMenuResource = 10;
constexpr UINT kBarsTradeMenuResource = 21;
constexpr int kBarsTradeBarState = 1;
constexpr int kBarsNoMenuTabKind = 3;
constexpr int kBarsFillsReportModule = 14;

class CKVBarsMgr {
 public:
  // What the menu depends on: the kind of the status bar's tab of the current workspace, the trade-bar state
  // and whether the fills report module is in the edition.
  struct Facts {
    int workspaceTabKind = 0;
    int tradeBarState = 0;
    bool fillsReportModule = true;
  };
  // The menu resource for a trade-bar state.
  static UINT ContextMenuResource(int tradeBarState);
  // Menu resource 10 or 21: one pop-up holding the items, each a command whose text is the part after the line
  // break of its string (the command's prompt); null for another id.
  static std::unique_ptr<CMenu> LoadMenuResource(UINT id, const std::function<std::string(UINT)>& loadText);
  // The context menu (the resource's first pop-up, adjusted); null when none is to show.
  static std::unique_ptr<CMenu> BuildContextMenu(const Facts& facts, const std::function<std::string(UINT)>& loadText);
};
