#pragma once
// Numbers of the page window and its split windows.

#include "pages/document/DocumentConstants.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/WinTypes.h"

// Colour-set entries of the background between a page's frames: in bare full screen, and otherwise.
constexpr int kColorSplitBareBack = 2;
constexpr int kColorSplitBack = 0;

// The page tab strip: control id, its width on the left of the page window, the gap to the split window and
// the gap's colour; the tab font size.
constexpr unsigned kPageTabCtrlId = 9301;
constexpr int kPageTabGap = 3;
constexpr int kColorPageTabGap = 12;
constexpr int kPageTabFontSize = 13;
// The control id of each page's split window.
constexpr unsigned kPageSplitId = 1;

// The page set's rotation timer (period: the page set's RotateTimer in seconds).
constexpr UINT_PTR kPageRotateTimerId = 6149;
constexpr UINT kPageMsPerSecond = 1000;

// Commands of the page window and the items whose state it gives.
constexpr UINT kCmdPageUndoDrag = 6101;

// The pixel row on which a bar moved by a pane is looked for.
constexpr int kMoveBarRow = 1;

// Splitting the active frame: commands 6109 to 6112 give the split types 0, 2, 1 and 3 (two columns, three
// columns, two rows, three rows); a split in two counts 2 panes against the page set's limit, in three 3.
// Merging the active frame away (6108) asks 47080 first when its pane is assigned, and tries the sides in the
// order 0 to 3.
constexpr UINT kCmdPageSplitFirst = 6109;
constexpr UINT kCmdPageSplitLast = 6112;
constexpr int kPageSplitTypes[] = {0, 2, 1, 3};
constexpr int kPageSplitTwoPanes = 2;
constexpr int kPageSplitThreePanes = 3;
constexpr UINT kCmdPageMerge = 6108;
constexpr UINT IDS_MERGE_ASSIGNED_PANE = 47080;
constexpr int kPageMergeSides[] = {0, 1, 2, 3};

// Symbol and list routing: the texts a warrant frame's message window shows (an empty list name; the list name
// that means "no list", and what is shown for it) and the extended attributes whose "V1" value is read (the
// underlying of a warrant; the group of an index's component stocks).
constexpr unsigned IDS_PAGE_RULE_EMPTY_LIST = 35091;
constexpr unsigned IDS_PAGE_RULE_NO_LIST_NAME = 62902;
constexpr unsigned IDS_PAGE_RULE_NO_LIST = 62903;
constexpr int kExtAttrUnderlying = 101;
constexpr int kExtAttrComponentStocks = 10;
// The word of a page rule or list text that asks for a sort order.
constexpr const char* kSortWord = "sort";
// In a sort text, the tag before the row indices, and the value of a field that keeps the current setting.
constexpr const char* kSortRowsTag = "Idxs:";
constexpr int kSortFieldKept = -1;

// Printing and pictures of the page: the print range of the active pane alone (1 and 2 print the whole page),
// and the colour-set entries of a frame's border on the print (the active frame, the others).
constexpr int kPrintRangePage = 1;
constexpr int kPrintRangeActivePane = 3;
constexpr int kColorPrintActiveFrame = 1;
constexpr int kColorPrintFrame = 2;
// Printed pages: the header and footer text colour, their rectangle's corners at half the printer's units and
// the page-number line.
constexpr int kColorPrintHeaderText = 46;
constexpr int kPrintHeaderLeft = 75;
constexpr int kPrintHeaderTop = 15;
constexpr int kPrintHeaderBottom = 100;
constexpr UINT IDS_PRINT_PAGE_NUMBER = 47021;
// The keyboard type with which the page window leaves every key alone.
constexpr int kPageKeyBoardTypeNone = 0;
// The cursor panes show while the page's link dialog runs, one per colour style (0, 1, 2).
constexpr int kLinkCursorIds[] = {996, 997, 998};

// Page commands: the order and names of the pages (dialog), delete the active page, rename it, page tabs on
// or off, the next page; the most pages a set holds; the delete question and its caption.
constexpr UINT kCmdPageOrder = 6142;
constexpr UINT kCmdPageDelete = 6143;
constexpr UINT kCmdPageRename = 6144;
constexpr UINT kCmdPageTabs = 6145;
constexpr UINT kCmdPageNext = 6147;
constexpr int kMaxPagesPerSet = 16;
constexpr UINT IDS_PAGE_DELETE_ASK = 59010;
constexpr UINT IDS_PAGE_DELETE_CAPTION = 59011;

// Pasting a copied frame: as one new tab without asking (the panes' ID_PANE_PASTE), or by the paste choice
// dialog (6132); the choices; the most tabs a frame holds; the frame-full message and the only-some-fit question.
constexpr UINT kCmdPagePasteChoice = 6132;
constexpr int kPasteAllTabs = 0;
constexpr int kPasteActiveTab = 1;
constexpr int kPasteReplaceTabs = 2;
constexpr int kPasteReplaceActive = 3;
constexpr int kMaxTabsPerFrame = 16;
constexpr UINT IDS_FRAME_FULL = 35086;
constexpr UINT IDS_PASTE_SOME_FIT = 35085;

// A new page (6140) and pages inserted from a file (6141): the new page's layout size, the file-not-inserted
// message, the only-some-pages-fit question, and the page-file extensions cut from a file name.
constexpr UINT kCmdPageNew = 6140;
constexpr UINT kCmdPageInsert = 6141;
constexpr int kNewPageLayoutSize = 1000;
constexpr UINT IDS_PAGE_INSERT_FAILED = 35042;
constexpr UINT IDS_PAGES_SOME_FIT = 35089;
constexpr int kPageOpenListInsert = 1;
// The page tab menu's command rows (string, command; 0: a separator), offered only in trade-bar state 0.
constexpr UINT kPageTabMenuRows[][2] = {{59331, kCmdPageNew},    {59332, kCmdPageInsert}, {59322, kCmdPageOrder},
                                        {59333, kCmdPageDelete}, {59324, kCmdPageRename}, {59330, 0},
                                        {59334, kCmdPageTabs},   {59330, 0},              {59320, 6146},
                                        {59330, 0},              {59336, 6148}};
constexpr int kTradeBarStatePageCommands = 0;
// The split page's symbol-count commands (the counts of kSplitCounts in order); it pages by the panes' previous
// and next symbol commands (ID_PANE_PREV_SYMBOL, ID_PANE_NEXT_SYMBOL).
constexpr UINT kCmdSplitCountFirst = 8020;
// The split page's font commands (larger, smaller, standard), which go to every frame's pane.
constexpr UINT kCmdSplitFontFirst = 6105;
constexpr UINT kCmdSplitFontLast = 6107;
// Commands a split page never offers (its frames come from the layout).
constexpr UINT kCmdSplitDisabled[] = {6103, 6113, 6117};
// The split page's menu (the special page's has no counts nor sub charts), and the item appended to it while
// system pages may be edited.
constexpr UINT IDR_SPLIT_MENU = 9751;
constexpr UINT IDR_SPLIT_MENU_SPECIAL = 9752;
// The split page passes on the panes' reload in place (ID_PAGE_RELOAD_ITEM as ID_PAGE_RELOAD_SYSTEM) and every
// pane back to the system fonts (ID_PANE_DEFAULT_FONTS as ID_PAGE_DEFAULT_FONTS).
// Appended to a reloaded page address so the navigation history replaces its current entry.
inline constexpr const char* kReloadReplaceNavSuffix = ";ReplaceCurNav";

// Link groups: the link dialog (6103), unlinking the active tab (6104), the frames' link marks on or off (6209)
// and the item that follows whether the active tab is linked (5062).
constexpr UINT kCmdPageLink = 6103;
constexpr UINT kCmdPageUnlink = 6104;
constexpr UINT kCmdPageShowLinks = 6209;

// One symbol for all pages (6146): the questions turning it on and off (caption, text); the pages' rotation
// settings (6148).
constexpr UINT kCmdPageSyncSymbol = 6146;
constexpr UINT IDS_SYNC_SYMBOL_ON_CAPTION = 59006;
constexpr UINT IDS_SYNC_SYMBOL_ON_ASK = 59007;
constexpr UINT IDS_SYNC_SYMBOL_OFF_CAPTION = 59008;
constexpr UINT IDS_SYNC_SYMBOL_OFF_ASK = 59009;
constexpr UINT kCmdPageRotation = 6148;
