#pragma once
// Numbers of the page dialogs: dialog and control ids, the texts they load, the bitmaps of their buttons, the
// folder-list settings they pass, and the limits of names and page numbers.

#include "platform/core/WinTypes.h"

// Dialog templates.
constexpr UINT IDD_PAGE_COMMON = 200;
constexpr UINT IDD_PAGE_NEW = 201;
constexpr UINT IDD_PAGE_OPEN = 202;
constexpr UINT IDD_PAGE_SAVE = 203;
constexpr UINT IDD_LAYOUT_SAVE = 204;
constexpr UINT IDD_ADD_FAV = 205;
constexpr UINT IDD_EDIT_FAV = 211;
constexpr UINT IDD_PAGE_EXPORT = 213;
constexpr UINT IDD_SYMBOL_EXPORT = 224;

// Controls of the folder-list dialogs.
constexpr int IDC_PD_UP = 1101;
constexpr int IDC_PD_DELETE = 1102;
constexpr int IDC_PD_NEWFOLDER = 1103;
constexpr int IDC_PD_RENAME = 1104;
constexpr int IDC_PD_PLACE = 1105;
constexpr int IDC_PD_PLACE2 = 1106;
constexpr int IDC_PD_PLACE3 = 1107;
constexpr int IDC_PD_VIEW_OPEN = 1108;
constexpr int IDC_PD_VIEW_SAVE = 1106;
constexpr int IDC_PD_VIEW_FAV = 1105;
constexpr int IDC_PD_PAGENO_BUTTON = 1106;
constexpr int IDC_PD_NODEFAULT = 1109;
constexpr int IDC_PD_NAME = 1121;
constexpr int IDC_PD_PAGENO_SPIN = 1122;
constexpr int IDC_PD_PAGENO_CHECK = 1198;
constexpr int IDC_PD_SYSTEM_PAGE = 1199;
constexpr int IDC_PD_LIST = 1225;
constexpr int IDC_PD_UNUSED = 1245;
constexpr int IDC_PD_NAME_LABEL = 1246;
constexpr int IDC_PD_CAPTION_NEW = 5951;
constexpr int IDC_PD_CAPTION_OPEN = 5952;
constexpr int IDC_PD_CAPTION_SAVE = 5953;
constexpr int IDC_PD_CAPTION_EXPORT = 5954;
constexpr int IDC_PD_VIEW_EXPORT = 1105;

// Controls of the symbol-list export dialog: the list, the placeholder of its two buttons, check all and clear
// all.
constexpr int IDC_SE_LIST = 1225;
constexpr int IDC_SE_PLACEHOLDER = 1153;
constexpr int IDC_SE_CHECK_ALL = 1101;
constexpr int IDC_SE_CLEAR_ALL = 1102;

// Controls of the common-pages dialog.
constexpr int IDC_PC_UP = 1102;
constexpr int IDC_PC_DOWN = 1103;
constexpr int IDC_PC_ADD = 1104;
constexpr int IDC_PC_RENAME = 1105;
constexpr int IDC_PC_DELETE = 1106;
constexpr int IDC_PC_TREE = 1315;
constexpr int IDC_PC_LIST = 1316;

// The dialogs' own message of the default button (the dialog-manager message of Windows).
constexpr UINT DM_GETDEFID = 0x0400;
constexpr UINT DM_SETDEFID = 0x0401;

// Texts.
constexpr UINT IDS_PAGE_EXT = 36031;
constexpr UINT IDS_LINK_EXT = 36032;
constexpr UINT IDS_LAYOUT_EXT = 36033;
constexpr UINT IDS_NAME_REFUSED = 35071;
constexpr UINT IDS_ASK_OVERWRITE = 35072;
constexpr UINT IDS_OK_OPEN_FOLDER = 43700;
constexpr UINT IDS_OK_SAVE = 43701;
constexpr UINT IDS_OK_CLOSE = 43702;
constexpr UINT IDS_OK_ADD = 43703;
constexpr UINT IDS_CAPTION_LAYOUTS = 47700;
constexpr UINT IDS_CAPTION_PAGES = 47701;
constexpr UINT IDS_CAPTION_SAVE_IN = 47702;
constexpr UINT IDS_CAPTION_EXPORT = 47703;
// The export dialogs' titles (theirs and their file dialogs') and the symbol-list filter's name.
constexpr UINT IDS_SYMBOL_EXPORT_TITLE = 47406;
constexpr UINT IDS_PAGE_EXPORT_TITLE = 47407;
constexpr UINT IDS_SYMBOL_LIST_FILES = 62984;
// The page and symbol-list packages' extensions and file-dialog filters (the symbol lists' filter follows the
// text of IDS_SYMBOL_LIST_FILES).
constexpr char kPagePackageExt[] = "kvo";
constexpr char kPagePackageFilter[] = "kvo Files (*.kvo)|*.kvo||";
constexpr char kSymbolPackageExt[] = "ksl";
constexpr char kSymbolPackageFilterTail[] = "(*.ksl)|*.ksl||";
constexpr UINT IDS_ASK_PAGENO_TAKEN = 43507;
constexpr UINT IDS_COMMON_FULL = 63510;
constexpr UINT IDS_COMMON_EMPTY_NAME = 63511;
constexpr UINT IDS_COMMON_DUPLICATE = 63512;
constexpr UINT IDS_TIP_UP = 43615;
constexpr UINT IDS_TIP_DOWN = 43616;
constexpr UINT IDS_TIP_RENAME = 43617;
constexpr UINT IDS_TIP_DELETE = 43618;
// The built-in layouts: one name per non-empty text of this range.
constexpr UINT IDS_BUILTIN_LAYOUT_FIRST = 47302;
constexpr UINT IDS_BUILTIN_LAYOUT_LAST = 47329;
// Captions and labels of our own.
constexpr UINT IDS_DLG_PAGE_NEW = 36966;
constexpr UINT IDS_DLG_PAGE_OPEN = 36967;
constexpr UINT IDS_DLG_PAGE_SAVE = 36968;
constexpr UINT IDS_DLG_ADD_FAV = 36969;
constexpr UINT IDS_DLG_EDIT_FAV = 36970;
constexpr UINT IDS_DLG_LAYOUT_SAVE = 36971;
constexpr UINT IDS_DLG_PAGE_COMMON = 36972;
constexpr UINT IDS_VIEW_ICONS = 36973;
constexpr UINT IDS_VIEW_DETAILS = 36974;
constexpr UINT IDS_PAGE_NUMBERS = 36975;
constexpr UINT IDS_NAME_LABEL = 36976;
constexpr UINT IDS_ADD = 36977;
constexpr UINT IDS_SYSTEM_PAGE = 36978;
constexpr UINT IDS_PAGE_NUMBER = 36979;

// Bitmaps: 16 x 16 tool icons, 32 x 32 place icons, 16 x 16 list icons, the common-page list's images.
constexpr UINT IDB_PD_TOOLS = 51;
constexpr UINT IDB_PD_PLACES = 52;
constexpr UINT IDB_PD_LIST_TOOLS = 55;
constexpr UINT IDB_PD_COMMON_LIST = 1001;
constexpr int kPdSmallIcon = 16;
constexpr int kPdPlaceIcon = 32;
constexpr COLORREF kPdMaskColour = 0x00C0C0C0;
// Icons of bitmap 51 (up, delete, new folder, rename, view) and 52 (layouts, pages) and 55 (up, down).
constexpr int kPdIconUp = 0;
constexpr int kPdIconDelete = 1;
constexpr int kPdIconNewFolder = 2;
constexpr int kPdIconRename = 3;
constexpr int kPdIconView = 4;
constexpr int kPdPlaceLayouts = 0;
constexpr int kPdPlacePages = 3;
constexpr int kPdListIconUp = 3;
constexpr int kPdListIconDown = 4;
// The button-style numbers of tool buttons, place buttons and list buttons.
constexpr int kPdToolBtnStyle = 1;
constexpr int kPdPlaceBtnStyle = 53;
constexpr int kPdListBtnStyle = 2;

// Folder-list settings: operation masks, sort style, display styles (thumbnails; the registry's two).
constexpr DWORD kPdOpAll = 255;
constexpr DWORD kPdOpLayouts = 51;
constexpr DWORD kPdOpNone = 0;
constexpr int kPdSortStyle = 1;
constexpr int kPdDispThumbnails = 3;
constexpr int kPdDispIcons = 1;
constexpr int kPdDispDetails = 4;
// The view menu: command 10000 + style (0 icons, 1 details), kept under the user key.
constexpr UINT kPdViewMenuFirst = 10000;
constexpr const char* kPdRegSection = "Settings";
constexpr const char* kPdRegDisplayStyle = "DisplayStyle";

// Folder kinds the dialogs show.
constexpr int kPdKindUserPages = 1;
constexpr int kPdKindBuiltinLayouts = 2;

// Names and numbers.
constexpr size_t kPdMaxName = 260;
constexpr int kPdPageNoFirst = 500;
constexpr int kPdPageNoLast = 999;
// The login service hears this code after the page-number table was saved.
constexpr int kKvsCallPageNoSaved = 13;
// The common pages: at most this many entries.
constexpr int kPdMaxCommonPages = 20;

// The quote pane's column-set dialog (quick command 7104): template, controls and its button pictures (images 5
// and 6 of the list-tools strip).
constexpr UINT IDD_QUOTE_TITLE = 345;
constexpr int IDC_QT_NEW = 1102;
constexpr int IDC_QT_EDIT = 1103;
constexpr int IDC_QT_FIELDS = 1121;
constexpr int IDC_QT_SEPARATOR = 1152;
constexpr int IDC_QT_TITLES = 1275;
constexpr int kQuoteTitleNewImage = 5;
constexpr int kQuoteTitleEditImage = 6;
constexpr int kQuoteTitleButtonStyle = 16;
// The separator stops this many dialog units short of the right edge.
constexpr int kQuoteTitleSeparatorMargin = 7;

// The rotation dialog of pages and pane tabs: template, the two option buttons, the seconds box and its range.
constexpr UINT IDD_MULTIPAGE_ROTATE = 25183;
constexpr int IDC_ROTATE_OPTION0 = 1178;
constexpr int IDC_ROTATE_OPTION1 = 1179;
constexpr int IDC_ROTATE_SECONDS = 1121;
constexpr int kRotateMinSeconds = 3;
constexpr int kRotateMaxSeconds = 180;

// The split page's settings page: templates (normal, special), captions, controls, the count icons' bitmap
// and tips, and the counts the icons stand for.
constexpr UINT IDD_SPLIT_PAGE = 248;
constexpr UINT IDD_SPLIT_PAGE_SPECIAL = 249;
constexpr UINT IDS_SPLIT_PAGE_CAPTION = 63538;
constexpr UINT IDS_SPLIT_PAGE_SPECIAL_CAPTION = 63539;
constexpr int IDC_SPLIT_LIST_NAME = 1122;
constexpr int IDC_SPLIT_LIST_CHOOSE = 1102;
constexpr int IDC_SPLIT_COUNT_FIRST = 1103;
constexpr int IDC_SPLIT_SUBCHART1 = 1275;
constexpr int IDC_SPLIT_SUBCHART2 = 1276;
constexpr int IDC_SPLIT_FONT_SIZE = 1277;
constexpr int IDC_SPLIT_TEXT_FACE = 1278;
constexpr int IDC_SPLIT_DIGIT_FACE = 1279;
constexpr int IDC_SPLIT_SEPARATOR1 = 1151;
constexpr int IDC_SPLIT_SEPARATOR2 = 1152;
constexpr UINT IDB_SPLIT_COUNTS = 26046;
constexpr UINT IDS_SPLIT_COUNT_TIP_FIRST = 63704;
constexpr int kSplitCounts[] = {2, 3, 4, 6, 9};
constexpr int kSplitCountIconSize = 64;
// The split page's settings sheet: the texts of its OK and Cancel, the Help button it removes, and its
// invisible "(&D)" button.
constexpr UINT IDS_SPLIT_SHEET_OK = 36041;
constexpr UINT IDS_SPLIT_SHEET_CANCEL = 36042;
constexpr int IDC_SPLIT_SHEET_HIDDEN = 1115;
inline constexpr const char* kSplitSheetHiddenText = "(&D)";
// The tab rename dialog: its template, its name box, and the messages of a refused name.
constexpr UINT IDD_TAB_RENAME = 221;
constexpr int IDC_TAB_RENAME_EDIT = 1121;
constexpr UINT IDS_TAB_NAME_IN_USE = 59325;
constexpr UINT IDS_TAB_NAME_EMPTY = 59326;
constexpr UINT IDS_TAB_RENAME_CAPTION = 43617;

// The tab order dialog: its template, list, move-up, move-down and rename buttons, and their texts.
constexpr UINT IDD_CHANGE_COL_ORDER = 217;
constexpr int IDC_ORDER_LIST = 1225;
constexpr int IDC_ORDER_UP = 1101;
constexpr int IDC_ORDER_DOWN = 1102;
constexpr int IDC_ORDER_RENAME = 1103;
constexpr UINT IDS_ORDER_UP = 43615;
constexpr UINT IDS_ORDER_DOWN = 43616;
constexpr UINT IDS_ORDER_CAPTION = 59322;

// The paste choice dialog: its template and the check boxes of choices 0 to 3 (one is checked at a time).
constexpr UINT IDD_CHOOSE_PASTE = 216;
constexpr int IDC_PASTE_CHOICE_FIRST = 1178;
constexpr int kPasteChoiceCount = 4;
constexpr UINT IDS_PASTE_CAPTION = 6132;
constexpr UINT IDS_PASTE_CHOICE_FIRST = 35180;

// The news bar settings dialog: its template, face, size and rows combos, provider and category trees, the two
// "all" check boxes, and the messages of a missing provider or category choice.
constexpr UINT IDD_SET_NEWS_BAR = 336;
constexpr int IDC_NEWSBAR_FACE = 1275;
constexpr int IDC_NEWSBAR_SIZE = 1276;
constexpr int IDC_NEWSBAR_ROWS = 1277;
constexpr int IDC_NEWSBAR_PROVIDERS = 1225;
constexpr int IDC_NEWSBAR_CATEGORIES = 1226;
constexpr int IDC_NEWSBAR_ALL_PROVIDERS = 1198;
constexpr int IDC_NEWSBAR_ALL_CATEGORIES = 1199;
constexpr UINT IDS_NEWSBAR_NO_PROVIDER = 43513;
constexpr UINT IDS_NEWSBAR_NO_CATEGORY = 43514;

// The link dialog: its template, its caption and prompt, the prompt's id, and the last mouse position while no
// caption drag runs.
constexpr UINT IDD_SYNC = 207;
constexpr UINT IDS_SYNC_CAPTION = 59360;
constexpr UINT IDS_SYNC_PROMPT = 59361;
constexpr int IDC_SYNC_PROMPT = 1001;
constexpr int kSyncNoPosition = -32767;
