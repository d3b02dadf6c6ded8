#pragma once
// Numbers of the group link view: its grid's id, the parameter text's marks and defaults, the group types whose
// links keep their type, the colour-set entries it draws with and its print layout.

#include <cstddef>

#include "config/FontSize.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneConstants.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/WinTypes.h"

constexpr UINT kLinkViewGridId = 9570;
// The parameter text: "type,name?target[,columns][;suffix]".
constexpr char kLinkViewTargetMark = '?';
constexpr char kLinkViewFieldMark = ',';
constexpr char kLinkViewSuffixMark = ';';
constexpr int kLinkViewDefaultColumns = 4;
// The state the grid gets: loaded, or its group not found.
constexpr int kLinkViewStateLoaded = 0;
constexpr int kLinkViewStateMissing = -1;
// Groups of these types name their links by their own type; the others by the next one.
constexpr int kLinkViewKeptTypeA = 3;
constexpr int kLinkViewKeptTypeB = 5;
// Groups of the option products' type leave out the members whose products the product table hides: a row of
// more than five texts whose product id (text 4) the member lists and whose sixth text reads 1.
constexpr int kLinkViewProductGroupType = 5;
constexpr size_t kLinkViewProductIdText = 4;
constexpr size_t kLinkViewProductHiddenText = 5;
constexpr int kLinkViewProductHidden = 1;
// The commands the window greys and its combo boxes (its font commands are config/FontSize.h's).
constexpr UINT kCmdLinkViewComboFirst = 5022;
constexpr UINT kCmdLinkViewComboLast = 5023;
// Colour-set entries: window background, caption text and border, the grid's text, cell fill, cell border, two
// spare values and the highlighted link; the spare value that stands between them is 255.
constexpr int kLinkViewColorBack = 20;
constexpr int kLinkViewColorCaption = 336;
constexpr int kLinkViewColorCaptionBorder = 337;
constexpr int kLinkViewColorText = 335;
constexpr COLORREF kLinkViewSpareValue = 255;
constexpr int kLinkViewColorCellFill = 331;
constexpr int kLinkViewColorCellBorder = 330;
constexpr int kLinkViewColorSpareA = 333;
constexpr int kLinkViewColorSpareB = 332;
constexpr int kLinkViewColorSelected = 334;
constexpr int kLinkViewColorPrintHeader = 46;
// Printing: what is kept free of the device's height and width when the grid is fitted, the drop of print modes
// 1 and 2, the header's band (in the doubled mapping) and its page-number text.
constexpr int kLinkViewPrintSpareHeight = 400;
constexpr int kLinkViewPrintSpareWidth = 300;
constexpr int kLinkViewPrintDrop = 200;
constexpr int kLinkViewPrintModeDropFirst = 1;
constexpr int kLinkViewPrintModeDropLast = 2;
constexpr int kLinkViewPrintHeaderLeft = 20;
constexpr int kLinkViewPrintHeaderTop = 20;
constexpr int kLinkViewPrintHeaderLine = 40;
constexpr UINT IDS_LINK_VIEW_PRINT_PAGE = 47021;
// The page window's commands on its frames, tabs, pages and link groups: a link page has none of them, so its
// window greys them (a menu item over a link page never does nothing).
constexpr UINT kLinkViewPageCommands[] = {
    kCmdPageUndoDrag,     kCmdPageLink,         kCmdPageUnlink,  kCmdPageMerge,      ID_PANE_COPY,   ID_PANE_PASTE,
    ID_PANE_LOCK_PAGE,    ID_PANE_PASTE_INSERT, ID_TAB_REORDER,  ID_TAB_CLOSE,       ID_TAB_RENAME,  ID_PANE_SET,
    kCmdPagePasteChoice,  ID_TAB_STRIP,         ID_TAB_ROTATION, kCmdPageNew,        kCmdPageInsert, kCmdPageOrder,
    kCmdPageDelete,       kCmdPageRename,       kCmdPageTabs,    kCmdPageSyncSymbol, kCmdPageNext,   kCmdPageRotation,
    ID_FRAME_ZOOM_TOGGLE, kCmdPageShowLinks};

// Whether a command is one of the page window's (its splits and the commands above), which a module window
// without pages greys.
inline bool IsPageWindowCommand(UINT id) {
  if (id >= kCmdPageSplitFirst && id <= kCmdPageSplitLast) return true;
  for (UINT command : kLinkViewPageCommands)
    if (command == id) return true;
  return false;
}
