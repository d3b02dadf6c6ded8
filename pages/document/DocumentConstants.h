#pragma once
// Numbers of page documents: the error codes of opening and saving, the texts of titles, tool tips and the save
// question, the module numbers with a window of their own, the widths that choose a screen-sized system page,
// and the document commands.

#include "platform/core/WinTypes.h"

// Errors recorded by opening and saving (shown by whoever asked for the open or the save).
constexpr DWORD kErrDocMemoryFile = 20003;
constexpr DWORD kErrDocAddress = 35051;
constexpr DWORD kErrDocParse = 35052;
constexpr DWORD kErrDocPageSetLoad = 35054;
constexpr DWORD kErrDocLayoutContent = 35055;
constexpr DWORD kErrDocModule = 35057;
constexpr DWORD kErrDocWebAddress = 35058;
constexpr DWORD kErrDocSystemFile = 35059;
constexpr DWORD kErrDocNeedsLogin = 35060;
constexpr DWORD kErrDocPageWrite = 35061;
constexpr DWORD kErrDocLinkWrite = 35062;
constexpr DWORD kErrDocLayoutWrite = 35063;

// Messages the main frame shows with a path.
constexpr UINT IDS_DOC_SAVE_FAILED = 35043;
constexpr UINT IDS_DOC_LAYOUT_EXPORT_FAILED = 35045;
constexpr UINT IDS_DOC_NEW_FROM_SET_FAILED = 35041;

// Titles.
constexpr UINT IDS_DOC_WEB_TITLE = 40000;
constexpr UINT IDS_DOC_NULL_MODULE_TITLE = 47291;
constexpr UINT IDS_DOC_ATTR_MODULE_TITLE = 42067;
constexpr UINT IDS_DOC_HK_MODULE_TITLE = 37001;
constexpr UINT IDS_DOC_RATE_MODULE_TITLE = 42180;
constexpr UINT IDS_DOC_TS_MODULE_TITLE = 42190;
constexpr UINT IDS_DOC_SYMBOL_RATE_MODULE_TITLE = 42181;
constexpr UINT IDS_DOC_ACC_RATE_MODULE_TITLE = 42182;
constexpr UINT IDS_DOC_UNTITLED = 61443;      // "%d": the number of an untitled page
constexpr UINT IDS_DOC_SAVE_CHANGES = 61699;  // "%s": the page the question is about

// Tool tips of the page commands.
constexpr UINT IDS_TIP_UNLINK = 43771;
constexpr UINT IDS_TIP_LINK = 43772;
constexpr UINT IDS_TIP_RESTORE_PANE = 43773;
constexpr UINT IDS_TIP_ZOOM_PANE = 43774;
constexpr UINT IDS_TIP_UNLOCK_PAGE = 43775;
constexpr UINT IDS_TIP_LOCK_PAGE = 43776;
constexpr UINT IDS_TIP_PAGE_MENU = 5073;
constexpr size_t kToolTipMaxLength = 80;  // bytes of the code page for ANSI tips, characters for wide ones
// The commands whose tips depend on the page window's state: link, zoom and the third state.
constexpr UINT ID_TIP_LINK = 5062;
constexpr UINT ID_TIP_ZOOM = 5063;
constexpr UINT ID_TIP_THIRD_STATE = 5064;

// The untitled counter runs from 1 and starts again at 1 when it reaches this.
constexpr int kUntitledCounterEnd = 10000;
// Capacity and menu length of a document's navigation history.
constexpr int kNavCapacity = 100;
constexpr int kNavMenuLength = 10;

// Modified levels: 1 is saved without asking, 2 and above are asked about unless pages save themselves.
constexpr int kModifiedNone = 0;
constexpr int kModifiedSilent = 1;
constexpr int kModifiedAsk = 2;

// Module numbers.
constexpr int kModuleNull = 0;
constexpr int kModuleAttr = 7;
constexpr int kModuleHK = 16;
constexpr int kModuleUnused = 17;  // no window: an address naming it is refused
constexpr int kModuleRate = 18;
constexpr int kModuleTS = 19;
constexpr int kModuleSymbolRate = 20;
constexpr int kModuleAccRate = 21;
constexpr int kModuleTradeView = 23;
constexpr int kModuleLast = 23;
// Modules that neither print nor preview (with 0 and 23), and those that only preview.
constexpr int kModuleNoPrint3 = 3;
// The view's own message: a print-preview button (its id in wParam) handled after the click has returned.
constexpr UINT kMsgViewPreviewAction = 0x0400 + 1790;
// Texts of the preview: the zoom items, the print, close and set-up buttons; the command-failure message.
constexpr UINT IDS_PREVIEW_ZOOM_FIRST = 47001;
constexpr UINT IDS_PREVIEW_PRINT = 47050;
constexpr UINT IDS_PREVIEW_CLOSE = 47051;
constexpr UINT IDS_PREVIEW_SETUP = 47052;
constexpr UINT IDS_COMMAND_FAILED = 61705;
constexpr int kModuleNoPrintFirst = 8;
constexpr int kModuleNoPrintLast = 11;
constexpr int kModuleNoPrint14 = 14;

// Screen-sized system pages: a frame wider than the first width reads the file itself, one at most that wide
// but wider than the second reads the "_1024" variant, a narrower one the "_800" variant.
constexpr int kFitMonitorWide = 1024;
constexpr int kFitMonitorNarrow = 800;

// Workspaces with no login needed for web pages, and those that keep no page of their own.
constexpr int kWorkspaceModule = 2;
constexpr int kWorkspaceSpecialFirst = 3;
constexpr int kWorkspaceNoLoginFirst = 4;
constexpr int kWorkspaceSpecialLast = 6;

// Flags of the template's opens: value 4 keeps the address off the recent-file list.
constexpr int kOpenNoRecent = 4;

// Document commands.
constexpr UINT ID_PAGE_SAVE = 6003;
constexpr UINT ID_PAGE_SAVE_AS = 6004;
constexpr UINT ID_PAGE_EXPORT_LAYOUT = 6005;
constexpr UINT ID_NAV_BACK = 6201;
constexpr UINT ID_NAV_FORWARD = 6202;
constexpr UINT ID_NAV_BACK_FIRST = 6301;
constexpr UINT ID_NAV_BACK_LAST = 6350;
constexpr UINT ID_NAV_FORWARD_FIRST = 6351;
constexpr UINT ID_NAV_FORWARD_LAST = 6399;
constexpr UINT ID_RESET_WORKSPACE_PAGE = 6484;
