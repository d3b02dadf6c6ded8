#pragma once
// Numbers of the user's page lists: the page-number table with its file and dialogs, and the play lists that
// show pages in turn with their file and dialogs.

#include "platform/core/WinTypes.h"

// ---- Page numbers ---------------------------------------------------------------------------------------------
constexpr int kPageNumberCount = 1000;
constexpr int kFirstUserPageNumber = 500;
// Numbers that open order-return commands instead of pages; their names show only for an order-return class.
constexpr int kHiddenPageNumbers[] = {891, 893, 895, 981, 983, 985};
// The table of all numbers shows two numbers per row.
constexpr int kPageNoListColumns = 2;
// Column texts of the page-number lists.
constexpr UINT IDS_PAGENO_NUMBER = 44310;
constexpr UINT IDS_PAGENO_PAGE = 44311;
// The buttons of the two page-number dialogs: assign, clear, the list of all numbers and OK; print and close.
constexpr UINT IDS_PAGENO_ASSIGN = 44312;
constexpr UINT IDS_PAGENO_CLEAR = 44313;
constexpr UINT IDS_PAGENO_SHOW_LIST = 44314;
constexpr UINT IDS_PAGENO_OK = 44315;
constexpr UINT IDS_PAGENO_PRINT = 44316;
constexpr UINT IDS_PAGENO_CLOSE = 44317;
// Header and footer of the printed table.
constexpr UINT IDS_PAGENO_PRINT_HEADER = 47022;
constexpr UINT IDS_PAGENO_PRINT_FOOTER = 47023;

// ---- Play lists -----------------------------------------------------------------------------------------------
constexpr int kPlayItemDefaultTime = 10;  // seconds of an entry made without a time
constexpr int kPlaySecondsMin = 5;
constexpr int kPlaySecondsMax = 120;
constexpr int kPlaySecondsDefault = 5;
// The main frame's play timer: its id and period; the countdown falls by half a second a tick.
constexpr UINT kAutoPlayTimerId = 3;
constexpr UINT kAutoPlayTimerPeriodMs = 500;
constexpr double kAutoPlayTickSeconds = 0.5;
// Longest file name a list name may be.
constexpr size_t kMaxFileNameLength = 260;
// Messages of the play-list dialogs.
constexpr UINT IDS_PLAY_NAME_INVALID = 35071;
constexpr UINT IDS_PLAY_NAME_TAKEN = 35079;
constexpr UINT IDS_PLAY_LIST_EMPTY = 35084;
constexpr UINT IDS_PLAY_NAME_EMPTY = 47441;
constexpr UINT IDS_PLAY_DELETE_CONFIRM = 47440;
constexpr UINT IDS_PLAY_NEW_TITLE = 47380;
constexpr UINT IDS_PLAY_CHANGE_TITLE = 47381;
// The five page sources of the chooser (texts 47390 to 47394).
constexpr UINT IDS_PLAY_SOURCE_FIRST = 47390;
constexpr int kPlaySourceCount = 5;
constexpr int kPlaySourcePages = 0;
constexpr int kPlaySourceFavorites = 1;
constexpr int kPlaySourceMenuFirst = 2;
// A menu entry whose ExtType is this lists the symbol lists of a group; the first number of their list ids.
constexpr int kMenuExtTypeSymbolGroup = 1;
constexpr int kSymbolGroupListKind = 2;

// ---- Dialogs --------------------------------------------------------------------------------------------------
constexpr UINT IDD_PAGENO = 206;
constexpr UINT IDD_PAGENO_LIST = 209;
constexpr UINT IDD_AUTOPLAY = 214;
constexpr UINT IDD_AUTOPLAY_PAGES = 215;
constexpr int IDC_PAGELIST_LIST = 1225;
constexpr int IDC_PAGELIST_BUTTON1 = 1101;
constexpr int IDC_PAGELIST_BUTTON2 = 1102;
constexpr int IDC_PAGELIST_BUTTON3 = 1103;
constexpr int IDC_PAGELIST_BUTTON4 = 1104;
constexpr int IDC_PAGELIST_VIEW = 1105;
// The play-list dialog's view menu (button 1105): the list view or the details view with its one "Name" column.
constexpr UINT kPlayViewList = 10000;
constexpr UINT kPlayViewDetails = 10001;
constexpr UINT IDS_PLAY_VIEW_LIST = 36980;
constexpr UINT IDS_PLAY_VIEW_DETAILS = 36974;
// The login service is told of every save or reload of the page numbers with this KVSCall code.
constexpr int kKvsCallPageNumbersChanged = 13;
// Controls of the page chooser.
constexpr int IDC_PLAY_SOURCE = 1275;
constexpr int IDC_PLAY_TREE = 1225;
constexpr int IDC_PLAY_LIST = 1226;
constexpr int IDC_PLAY_NAME = 1122;
constexpr int IDC_PLAY_SECONDS = 1121;
constexpr int IDC_PLAY_SEPARATOR = 1151;
// The tree box posts this to its parent on a double click, which adds the page as the Add button does.
constexpr UINT WM_PLAY_TREE_DBLCLK = 0x0400 + 501;
// The view commands of the list dialog's view menu.
constexpr UINT ID_PLAY_VIEW_LIST = 10000;
constexpr UINT ID_PLAY_VIEW_DETAILS = 10001;
// The chooser's OK and Cancel texts.
constexpr UINT IDS_PLAY_OK = 36041;
constexpr UINT IDS_PLAY_CANCEL = 36042;
// The caption of the play-list dialog (a text of our own: the template's caption is the implementer's).
constexpr UINT IDS_PLAY_DIALOG_CAPTION = 47382;
// The page-number list dialog: the place of its browser control, and the PDF its print writes in the user's
// data folder.
constexpr int IDC_PAGENO_LIST_VIEW = 1152;
constexpr const char* kPageNoListPdfName = "PageNoList.pdf";
