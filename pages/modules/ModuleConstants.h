#pragma once
// Numbers of the module windows: the commands their function keys give and the workspace from which a module
// window that refuses symbol entry keeps its keys to itself.

#include "ext/symbols/FieldNumbers.h"
#include "pages/document/DocumentConstants.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// Commands of the function-key table of a module window (Insert and numeric-pad plus and minus send the panes'
// ID_PANE_ADD_TO_LIST, ID_PANE_NEXT_SYMBOL and ID_PANE_PREV_SYMBOL).
constexpr UINT kCmdReload = 6203;            // F5: reload the active view
// What a cell or a label too narrow for its text ends in.
constexpr const char* kEllipsis = "...";
constexpr UINT kCmdExecuteSymbolBox = 6483;  // F9: run the frame's symbol box
// Mapped commands that belong to the main frame rather than the module window.
constexpr UINT kCmdModuleFrameCommands[] = {6201, 6203, 6251, 6271, 6483, 6484};

// The run-time class of the Hong Kong page's module view, which reloads its own children.
constexpr const char* kHKModuleViewClass = "CHKModuleViewWnd";

// From this workspace on, a module window that refuses symbol entry gets its messages untouched.
constexpr int kModuleSymbolEntryFirstPlainWorkspace = 2;
// The system parameter KeyBoardType with which module windows take the function keys.
constexpr int kModuleKeyBoardTypeFunctionKeys = 1;
// The key that leaves auto-play running.
constexpr UINT kModuleKeyKeepsAutoPlay = 0x75;  // F6

// The keyboard map of kind 1: the typed texts "*21" to "*34" give 0 to 13 and "*36" gives 15; "*34" is refused
// while the order-return class is one of the two without order returns.
constexpr int kKeyMapKindPage = 1;
constexpr char kKeyMapPrefix = '*';
constexpr int kKeyMapFirstCode = 21;
constexpr int kKeyMapLastRunCode = 34;
constexpr int kKeyMapExtraCode = 36;
constexpr int kKeyMapExtraValue = 15;
constexpr int kKeyMapOrderReturnCode = 34;
constexpr int kOrderReturnClassNone = 0;
constexpr int kOrderReturnClassNoMatch = 4;

// The program's own clipboard format, under which the panes of one pane frame are copied and pasted, and the
// errors of copying and pasting: the clipboard could not be opened, gave no data or refused it; the data could
// not be built or read.
constexpr const char* kPaneClipboardFormatName = "VESKA 1.0 Clip board Data";
constexpr DWORD kErrClipboardAccess = 20001;
constexpr DWORD kErrClipboardData = 20003;

// ---- Child frames, their views and the empty module window ----
// The view fills its child frame under the first pane id; the content window is child 1 of the view.
constexpr UINT kViewControlId = 0xE900;
constexpr UINT kContentControlId = 1;

// The content window's class for a page whose page rule's content is kSplitPageContent.
constexpr const char* kSplitPageContent = "SplitPage";
constexpr const char* kSplitPageClass = "CSplitPageView";
constexpr const char* kPageWindowClass = "CPageViewWnd";
constexpr const char* kHtmlWindowClass = "CHtmlViewWnd";
constexpr const char* kProfileWindowClass = "CF10ProfileView";

// A page set showing its page tabs insets the page window by this much (the tab strip's frame line).
constexpr int kPageTabInset = 2;
// The strip of page tabs the view paints behind the page window.
constexpr int kPageTabStripWidth = 25;
// Colour indexes the view paints with: the tab strip, the page behind tabs, a page without tabs.
constexpr int kColorViewTabStrip = 20;
constexpr int kColorViewTabPage = 12;
constexpr int kColorViewPlain = 0;
// Colours of the empty module window: background and text.
constexpr int kColorNullViewBack = 20;
constexpr int kColorNullViewText = 21;

// Posted to the main frame after the view resized: it lays its docked bars out again.
constexpr UINT WM_VIEW_RESIZED = WM_USER + 451;

// Commands of the view.
constexpr UINT ID_VIEW_PRINT_PREVIEW = 6007;
constexpr UINT ID_VIEW_PRINT = 6008;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_VIEW_SAVE_PICTURE = 6009;

// The save-as-picture command: its registry value, the default folder text, the dialog filter, the messages
// shown when the memory DC or its bitmap cannot be made, and the extension the file always gets.
constexpr const char* kPictureSection = "Setting";
constexpr const char* kPictureFolderValue = "LastDirectory";
constexpr UINT IDS_PICTURE_DEFAULT_FOLDER = 47020;
constexpr UINT IDS_PICTURE_FILTER = 47258;
constexpr UINT IDS_PICTURE_DC_FAILED = 35075;
constexpr UINT IDS_PICTURE_BITMAP_FAILED = 35076;
constexpr const char* kPictureExtension = ".bmp";

// The caption of a child frame: the marks of modified levels 1 and 2, and the separator before the mode name.
constexpr const char* kModifiedMark1 = "*";
constexpr const char* kModifiedMark2 = "**";
constexpr const char* kModeNameSeparator = "-";
// Module documents whose title never reaches the workspace tab: module 0 and modules 8 to 16.
constexpr int kTabSilentModuleFirst = 8;
constexpr int kTabSilentModuleLast = 16;

// Module numbers the view treats apart: the fixed views and the trade view keep no picture; the navigation
// window takes every symbol.
constexpr int kModuleFixView = 2;
constexpr int kModuleNavigation = 15;
constexpr int kModuleFixViewEx = 22;

// The pane-settings dialog (pane command 6131): its template and the check boxes of its six switches.
constexpr UINT IDD_PAGE_SET = 222;
constexpr int kPageSetFirstSwitch = 1198;
constexpr int kPageSetUserFont = 1198;
constexpr int kPageSetUserSymbol = 1199;
constexpr int kPageSetUserList = 1200;
constexpr int kPageSetSubMode = 1201;
constexpr int kPageSetDualSymbol = 1202;
constexpr int kPageSetSyncTradeBar = 1203;
constexpr int kPageSetSwitchCount = 6;

// An HTML content window is reused for another web address until it has navigated this often; the next
// address then gets a fresh window (a browser grows with every page it keeps in its history).
constexpr int kHtmlReuseNavigations = 500;
// A key map's table: the text after the prefix of the keyboard type (or the whole text in a table without one)
// and the number it gives.
struct KeyMapCode {
  const char* digits;
  int number;
};
// Kind 2: the main frame's workspace keys "*1" to "*4", whatever the keyboard type.
constexpr int kKeyMapKindFrame = 2;
constexpr KeyMapCode kKeyMapFrameCodes[] = {{"*1", 0}, {"*2", 1}, {"*3", 2}, {"*4", 3}};
// Kind 4: the tick pane's keyboard commands, "*nn" with keyboard type 0 and "/nn" with any other. 41 to 70 give
// the sub-window kinds 1 to 30; the codes after them name the remaining kinds (no code for 38), the frame
// commands 71 and 79, the quote board of kind 50 (98), the symbol's page (99) and its profile page (999).
constexpr int kKeyMapKindTick = 4;
constexpr char kKeyMapTickPrefix0 = '*';
constexpr char kKeyMapTickPrefixOther = '/';
constexpr int kKeyMapTickRunFirstCode = 41;
constexpr int kKeyMapTickRunLastCode = 70;
constexpr int kKeyMapTickRunFirstKind = 1;
constexpr KeyMapCode kKeyMapTickCodes[] = {
    {"72", 31}, {"73", 32}, {"74", 33}, {"75", 34}, {"76", 35}, {"78", 49}, {"80", 36},
    {"81", 37}, {"82", 39}, {"83", 40}, {"84", 41}, {"85", 42}, {"86", 43}, {"87", 44},
    {"79", 79}, {"71", 71}, {"98", 50}, {"99", 99}, {"999", 999}};
// Kind 3: the K-chart pane's typed codes, "*nn" with keyboard type 0 and "/nn" with type 1; another keyboard
// type has no map. The texts shared by both types, as two digits after the prefix, with their numbers.
constexpr int kKeyMapKindKChart = 3;
constexpr char kKeyMapKChartPrefix0 = '*';
constexpr char kKeyMapKChartPrefix1 = '/';
constexpr KeyMapCode kKeyMapKChartShared[] = {
    {"07", 7},  {"08", 8},  {"09", 6},  {"84", 9},  {"83", 10}, {"85", 11}, {"82", 12}, {"81", 13},
    {"80", 14}, {"79", 15}, {"78", 16}, {"77", 17}, {"76", 18}, {"75", 19}, {"74", 20}, {"73", 21},
    {"71", 22}, {"72", 23}, {"86", 24}, {"87", 25}, {"88", 26}, {"89", 27}, {"90", 28}, {"91", 31},
    {"00", 0},  {"01", 1},  {"05", 5}};
// Keyboard type 0 only: the settings commands 2 to 4 under their own codes.
constexpr KeyMapCode kKeyMapKChartType0[] = {{"02", 2}, {"03", 3}, {"04", 4}};
// Keyboard type 1 only: the settings commands 2 to 4, the indicator titles (29) and the symbol search (30).
constexpr KeyMapCode kKeyMapKChartType1[] = {{"28", 2}, {"32", 3}, {"27", 4}, {"23", 29}, {"26", 30}};
// Kind 5: the bid/ask pane's two frame commands, whatever the keyboard type.
constexpr int kKeyMapKindBidAsk = 5;
constexpr KeyMapCode kKeyMapBidAskCodes[] = {{"*71", 0}, {"*79", 1}};
// Kind 6: the symbol box's short page numbers of the order-return pages; TranslateCode gives the page number of
// each number (981 for 0, 891 for 1).
constexpr int kKeyMapKindTranslate = 6;
constexpr KeyMapCode kKeyMapTranslateCodes[] = {{"98", 0}, {"89", 1}};
constexpr const char* kKeyMapTranslatedCodes[] = {"981", "891"};
