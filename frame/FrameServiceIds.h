#pragma once
// Numbers of the frame's shared services: the menu rules' commands, controls and texts, the quick bar's
// pending-symbol button and the messages sent when fonts and colours change.

#include "platform/core/WinTypes.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Messages.h"

// Menu visibility rules.
constexpr UINT kCmdTradeServiceDialog = 6699;       // its pop-up follows the trade service's menu switch
constexpr UINT kTradeMenuControlIds[] = {7007, 7008};  // pop-up controls holding the trade-service pop-up
constexpr UINT kCmdFillsReportBar = 6262;
constexpr UINT kCmdFillsReportSettings = 6263;
constexpr int kModuleFillsReport = 14;             // the module that enables the fills report bar
constexpr UINT IDS_FILLS_REPORT_MENU_PATH_1 = 47281;
constexpr UINT IDS_FILLS_REPORT_MENU_PATH_2 = 47282;
// Kinds of menu text SetMenuTextByPath sets.
constexpr int kMenuTextCaption = 0;
constexpr int kMenuTextShortcut = 1;
constexpr int kMenuTextToolTip = 2;

// The quick bar's button that updates the data service's pending symbols, placed before command 6264.
constexpr UINT kCmdUpdatePendingSymbols = 6294;
constexpr UINT kCmdQuickBarAnchor = 6264;

// Messages of a settings change and of the idle update.
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
