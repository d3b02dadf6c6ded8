#pragma once
// The numbers of the order and fill notices: report kinds and markets, order kinds, the notice window's
// message and timing, the sound, and the return-report list's and the settings dialog's controls and texts.

#include <cstddef>
#include <cstdint>

#include "config/UserSettings.h"  // kActReportAutoPopups
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

// Dynamic-data report kinds the notices build (header field 5); 1, 2 and 5 are valid kinds not notified.
constexpr int kDynamicKindStock = 3;
constexpr int kDynamicKindFutures = 4;
constexpr int kDynamicKindEmerging = 6;
// Header field 1, the message class of order reports, and field 5, the report kind.
constexpr int kReportTagClass = 1;
constexpr int kReportTagKind = 5;
constexpr const char* kReportClassOrders = "2";
// The longest instant-data line.
constexpr std::size_t kInstantLineMax = 510;

// Report markets of the act-report configuration: securities, futures and options, overseas, emerging.
constexpr int kReportMarketStock = 1;
constexpr int kReportMarketFutures = 2;
constexpr int kReportMarketOverseas = 3;
constexpr int kReportMarketEmerging = 4;

// Order kinds of the records: securities fixed-price and emerging, futures and options with their spreads,
// the overseas working order.
constexpr int kReportKindFixed = 2;
constexpr int kReportKindEmerging = 9;
constexpr int kReportKindFutures = 5;
constexpr int kReportKindOption = 6;
constexpr int kReportKindOptionSpread = 8;
constexpr int kReportKindFuturesSpread = 10;
constexpr int kReportKindOverseasWorking = 100;
// Market classes the builders set: securities, and the grouped futures markets.
constexpr int kReportMarketClassStock = 2;
constexpr int kReportMarketClassGrouped = 4;
// The price type of the letter 'O', and the order-type code the letter "G" stands for.
constexpr int kReportPriceKindO = 24;
constexpr int kReportOrderTypeG = 16;
// A futures line longer than this carries its prices at the long positions.
constexpr std::size_t kFuturesLineLongPrice = 180;
constexpr int kReportYearFirst = 1900;
// Seconds from 1601 to 1970, and FILETIME steps a second.
constexpr std::int64_t kFileTimeEpochOffset = 11644473600LL;
constexpr std::uint64_t kFileTimeTicksPerSecond = 10000000ULL;

// ---- the notice window ----
constexpr UINT WM_ACTREPORT_FLUSH = WM_USER + 611;
constexpr UINT kActReportWndId = 338;
// A notice shows for this long after it came (seconds).
constexpr int kNoticeLeadSeconds = 5;
// At most one notice sound a second on each path (a gap of exactly this many milliseconds plays nothing).
constexpr DWORD kNoticeSoundGapMs = 1000;
constexpr UINT kNoticeSound = 825;
// Holdings keys of the trade-server bridge: securities, futures and options, overseas, emerging.
constexpr int kHoldingsKeyStock = 1;
constexpr int kHoldingsKeyFutures = 2;
constexpr int kHoldingsKeyOverseas = 3;
constexpr int kHoldingsKeyEmerging = 4;
// Trade-message notification types the window takes when it is sent one: instant and dynamic data.
constexpr WPARAM kTradeMsgInstant = 5;
constexpr WPARAM kTradeMsgDynamic = 10;
// The type of the message manager's dynamic-data hand-over.
constexpr int kTradeDataDynamic = 10;

// The user settings' notice items (the login service's items) and their bits.
constexpr int kLoginInfoActReportAuto = 19;
constexpr int kLoginInfoActReportWarn = 20;
constexpr int kLoginInfoActReportLight = 21;
constexpr int kLoginInfoActReportSound = 22;
constexpr int kLoginInfoActReportAutoClose = 32;
constexpr int kLoginInfoActReportAutoCloseTime = 33;
constexpr int kActReportAutoSwitch = 0x8;
constexpr int kActReportWarnOrders = 0x1;
constexpr int kActReportWarnFills = 0x2;
// ActReportStyle: a pop-up window per notice (flag 0x1), or the return-report list.
constexpr int kActReportStylePopup = 1;
constexpr int kActReportStyleList = 2;

// ---- the notice settings dialog ----
constexpr UINT IDD_ACTREPORT_SETTING = 386;
constexpr int IDC_ACTREPORT_POPUPS = 1199;
constexpr int IDC_ACTREPORT_WARN_ORDERS = 1200;
constexpr int IDC_ACTREPORT_WARN_FILLS = 1201;
constexpr int IDC_ACTREPORT_SWITCH = 1198;
constexpr int IDC_ACTREPORT_SOUND = 6686;
constexpr int IDC_ACTREPORT_LIGHT = 1202;
constexpr int IDC_ACTREPORT_STYLE_POPUP = 1178;
constexpr int IDC_ACTREPORT_STYLE_LIST = 1179;
constexpr int IDC_ACTREPORT_AUTOCLOSE = 1203;
constexpr int IDC_ACTREPORT_CLOSE_SECONDS = 1121;
constexpr int kActReportCloseSecondsChars = 2;
// Texts: no kind of report chosen for pop-ups, the caption and the labels.
constexpr UINT IDS_ACTREPORT_NO_KIND = 43530;
constexpr UINT IDS_ACTREPORT_SETTING_TITLE = 64660;
constexpr UINT IDS_ACTREPORT_POPUPS = 64661;
constexpr UINT IDS_ACTREPORT_WARN_ORDERS = 64662;
constexpr UINT IDS_ACTREPORT_WARN_FILLS = 64663;
constexpr UINT IDS_ACTREPORT_SWITCH = 64664;
constexpr UINT IDS_ACTREPORT_SOUND = 64665;
constexpr UINT IDS_ACTREPORT_LIGHT = 64666;
constexpr UINT IDS_ACTREPORT_STYLE_POPUP = 64667;
constexpr UINT IDS_ACTREPORT_STYLE_LIST = 64668;
constexpr UINT IDS_ACTREPORT_AUTOCLOSE = 64669;
constexpr UINT IDS_ACTREPORT_SECONDS = 64670;
constexpr UINT IDS_ACTREPORT_OK = 64671;
constexpr UINT IDS_ACTREPORT_CANCEL = 64672;
// The registry values of section "Settings" the dialog writes.
inline constexpr const char* kActReportRegSection = "Settings";
inline constexpr const char* kRegActReportAuto = "ActReportAuto";
inline constexpr const char* kRegActReportWarn = "ActReportWarn";
inline constexpr const char* kRegActReportLight = "ActReportLight";
inline constexpr const char* kRegActReportSound = "ActReportSound";
inline constexpr const char* kRegActReportAutoClose = "ActReportAutoClose";
inline constexpr const char* kRegActReportAutoCloseTime = "ActReportAutoCloseTime";
inline constexpr const char* kRegActReportStyle = "ActReportStyle";

// ---- the return-report list ----
constexpr UINT IDD_ACTREPORT_LIST = 26250;
constexpr int IDC_ACTREPORT_ALL = 1101;
constexpr int IDC_ACTREPORT_ORDERS = 1102;
constexpr int IDC_ACTREPORT_FILLS = 1103;
constexpr int IDC_ACTREPORT_SETTINGS = 1104;
constexpr int IDC_ACTREPORT_DELETE_ALL = 1105;
constexpr int IDC_ACTREPORT_CARDS = 6947;
constexpr UINT_PTR kActReportListTimer = 101;
constexpr UINT kActReportListTimerMs = 100;
// Filters: every card, order cards, fill cards (the card kinds 1 and 2).
constexpr int kActReportFilterAll = 0;
constexpr int kActReportFilterOrders = 1;
constexpr int kActReportFilterFills = 2;
constexpr int kActReportCardOther = 0;
constexpr int kActReportCardOrder = 1;
constexpr int kActReportCardFill = 2;
// Card icons: buy and sell orders, buy and sell fills, another side, a failed order.
constexpr int kCardIconBuyOrder = 1;
constexpr int kCardIconSellOrder = 2;
constexpr int kCardIconBuyFill = 3;
constexpr int kCardIconSellFill = 4;
constexpr int kCardIconOther = 5;
constexpr int kCardIconFailed = 6;
// The pictures: the strip of the settings (image 0) and delete-all (image 1) buttons, 24 x 24 on a mask colour,
// and the cards' icons by index (0 the close icon, then the card icons 1 to 6).
constexpr UINT IDB_ACTREPORT_BUTTONS = 26251;
constexpr int kActReportButtonImageSize = 24;
constexpr COLORREF kActReportButtonMask = 0x00C0C0C0;
constexpr int kActReportSettingsImage = 0;
constexpr int kActReportDeleteImage = 1;
constexpr UINT kActReportIconIds[] = {26252, 26253, 26254, 26255, 26256, 26260, 26259};
constexpr int kCardIconClose = 0;
// The kit's button style of the two picture buttons, and of the filter buttons (they stay down while chosen).
constexpr int kActReportPictureButtonStyle = 0x1001;
constexpr int kActReportFilterButtonStyle = 0x0001;
// The card's measures at 96 dots per inch: row height, title and icon places, the close icon.
constexpr int kCardRowHeight96 = 130;
constexpr int kCardTitleLeft = 52;
constexpr int kCardTitleTop = 11;
constexpr int kCardIconLeft = 11;
constexpr int kCardIconSize = 35;
constexpr int kCardNoteRight = 31;
constexpr int kCardLineGap = 6;
constexpr int kCardCloseRight = 25;
constexpr int kCardCloseTop = 9;
constexpr int kCardCloseSize = 16;
constexpr int kScreenDpiBase = 96;
// The list's one column (its caption never shows: the list has no heading).
inline constexpr const char* kCardColumnCaption = "xxx";
constexpr int kCardColumnWidth = 30;
constexpr int kActReportListMinHeight = 235;
// The character height of the list's text face, in pixels (its bold copy is the children's font).
constexpr int kActReportListFontSize = 12;
constexpr int kActReportListWidth = 330;
constexpr int kActReportListHeight = 460;
// Card colours (0x00BBGGRR): text and background of buy, sell and other cards, of failed orders, and the note.
constexpr COLORREF kCardBuyText = 0x002020C0;
constexpr COLORREF kCardBuyBack = 0x00E8E8FF;
constexpr COLORREF kCardSellText = 0x00208020;
constexpr COLORREF kCardSellBack = 0x00E8FFE8;
constexpr COLORREF kCardOtherText = 0x00404040;
constexpr COLORREF kCardOtherBack = 0x00F0F0F0;
constexpr COLORREF kCardFailedText = 0x000060C0;
constexpr COLORREF kCardFailedBack = 0x00D8F0FF;
constexpr COLORREF kCardNoteText = 0x00808080;
constexpr COLORREF kCardListBack = 0x00FFFFFF;
// Texts: the filter buttons, the settings menu, the delete-all question and its caption, the window's title,
// the settings and delete buttons, the notice texts and the empty list.
constexpr UINT IDS_ACTREPORT_ALL = 64650;
constexpr UINT IDS_ACTREPORT_ORDER_CARDS = 64651;
constexpr UINT IDS_ACTREPORT_FILL_CARDS = 64652;
constexpr UINT IDS_ACTREPORT_MENU_ORDERS = 64653;
constexpr UINT IDS_ACTREPORT_MENU_FILLS = 64654;
constexpr UINT IDS_ACTREPORT_DELETE_ASK = 64655;
constexpr UINT IDS_ACTREPORT_DELETE_CAPTION = 64656;
constexpr UINT IDS_ACTREPORT_LIST_TITLE = 64657;
constexpr UINT IDS_ACTREPORT_SETTINGS_BUTTON = 64658;
constexpr UINT IDS_ACTREPORT_DELETE_BUTTON = 64659;
constexpr UINT IDS_ACTREPORT_TITLE_TEXT = 64673;
constexpr UINT IDS_ACTREPORT_STOCK_LINE = 64674;
constexpr UINT IDS_ACTREPORT_ACCOUNT_LINE = 64675;
constexpr UINT IDS_ACTREPORT_FUTURES_LINE = 64676;
constexpr UINT IDS_ACTREPORT_EMPTY = 64677;
// The notice's click to the list's owner (the frame manager): wParam 1, lParam the card.
constexpr UINT WM_ACTREPORT_NOTIFY_CARD = WM_USER + 459;
constexpr WPARAM kActReportNotifyOpen = 1;
// A card of an order of this kind (options spread) keeps the first character of its first line.
constexpr int kCardKeepsFirstCharacterKind = 8;

// ---- the pop-up of the first style ----
constexpr UINT IDD_ACTREPORT_POPUP = 26261;
constexpr int kActReportPopupWidth = 282;
constexpr int kActReportPopupHeight = 168;
constexpr int kActReportPopupTallHeight = 198;
// How opaque the pop-up is drawn (255 would hide what lies under it entirely).
constexpr BYTE kActReportPopupAlpha = 242;

// ---- the texts of a notice (the frame manager's builders and the pop-up) ----
// Results, action words of line 1, and the fill words (all filled, partly filled).
constexpr UINT IDS_REPORT_RESULT_OK = 37168;
constexpr UINT IDS_REPORT_RESULT_FAILED = 37169;
constexpr UINT IDS_REPORT_ACTION_NEW = 37254;
constexpr UINT IDS_REPORT_ACTION_OTHER = 37255;
constexpr UINT IDS_REPORT_ACTION_CANCEL = 37250;
constexpr UINT IDS_REPORT_ACTION_CHANGE = 37251;
constexpr UINT IDS_REPORT_FILLED_ALL = 37256;
constexpr UINT IDS_REPORT_FILLED_PART = 37257;
// Price-type words: trade type 2, price types 1 to 4 (37226 + type - 1), 24, and the auction mark of type 5.
constexpr UINT IDS_REPORT_PRICE_FIXED = 37231;
constexpr UINT IDS_REPORT_PRICE_TYPE_FIRST = 37226;
constexpr UINT IDS_REPORT_PRICE_MARKET = 37229;
constexpr UINT IDS_REPORT_PRICE_RANGE = 37249;
constexpr UINT IDS_REPORT_PRICE_AUCTION = 37230;
constexpr int kReportPriceTypeAuction = 5;
// Units: lots (trade types 0 and 2), shares, points, the dollar; the growing and shrinking change words.
// The language module's 37274 is already the reports' lot word here, so the share word has an id of its own.
constexpr UINT IDS_REPORT_UNIT_LOTS = 37273;
constexpr UINT IDS_REPORT_UNIT_SHARES = 64940;
constexpr UINT IDS_REPORT_UNIT_POINTS = 41056;
constexpr UINT IDS_REPORT_CURRENCY = 41055;
constexpr UINT IDS_REPORT_CHANGE_UP = 37243;
constexpr UINT IDS_REPORT_CHANGE_DOWN = 37244;
// Futures time-in-force words.
constexpr UINT IDS_REPORT_CONDITION_FOK = 37282;
constexpr UINT IDS_REPORT_CONDITION_IOC = 37283;
constexpr UINT IDS_REPORT_CONDITION_ROD = 37279;
// Overseas: the side words (the module's 37142 to 37144 already name the download periods here, so the
// report detail's side words serve), the currency word of "MUT", the cancel results, the price-change mark.
constexpr UINT IDS_REPORT_SIDE_OTHER = 63941;
constexpr UINT IDS_REPORT_SIDE_BUY = 63942;
constexpr UINT IDS_REPORT_SIDE_SELL = 63943;
inline constexpr const char* kReportCurrencyMixed = "MUT";
constexpr UINT IDS_REPORT_CURRENCY_MIXED = 62976;
constexpr UINT IDS_REPORT_CANCEL_OK = 37252;
constexpr UINT IDS_REPORT_CANCEL_FAILED = 37253;
constexpr UINT IDS_REPORT_HK2_CHANGE = 37259;
// Detail formats: securities 58104-58106, futures 58107-58109 and 58116, overseas 37265-37268 and 58111-58114.
constexpr UINT IDS_REPORT_STOCK_DETAIL = 58104;
constexpr UINT IDS_REPORT_STOCK_CANCEL = 58105;
constexpr UINT IDS_REPORT_STOCK_CHANGE = 58106;
constexpr UINT IDS_REPORT_FUT_DETAIL = 58107;
constexpr UINT IDS_REPORT_FUT_CANCEL = 58108;
constexpr UINT IDS_REPORT_FUT_CHANGE = 58109;
constexpr UINT IDS_REPORT_FUT_CONDITION = 58116;
constexpr UINT IDS_REPORT_HK_QUANTITY = 37265;
constexpr UINT IDS_REPORT_HK_NEW = 37266;
constexpr UINT IDS_REPORT_HK_FILL = 37267;
constexpr UINT IDS_REPORT_HK_CHANGE = 37268;
constexpr UINT IDS_REPORT_HK2_NEW = 58111;
constexpr UINT IDS_REPORT_HK2_CHANGE_DETAIL = 58112;
constexpr UINT IDS_REPORT_HK2_FILL = 58113;
constexpr UINT IDS_REPORT_HK2_CANCEL = 58114;
// The type-text forms of the builders, and the source list of the futures builder.
constexpr int kReportStockTypeForm = 15;
constexpr int kReportKind5TypeForm = 7;
constexpr int kReportFutTypeForm = 6;
constexpr int kReportFutConditionTypeForm = 3;
constexpr int kReportFutSpreadTypeForm = 7;
constexpr int kReportSourceList = 2;

// ---- the desktop pop-up of a notice ----
// Its items' ids: the order link, the close button, the close-all link.
constexpr int ID_ACTPOPUP_OPEN = 6701;
constexpr int ID_ACTPOPUP_CLOSE = 6702;
constexpr int ID_ACTPOPUP_CLOSE_ALL = 6698;
// Texts: the order link, the time line's lead, the captions (failed order, order, fill, other), close all.
constexpr UINT IDS_ACTPOPUP_LINK = 37238;
constexpr UINT IDS_ACTPOPUP_TIME = 37258;
constexpr UINT IDS_ACTPOPUP_ORDER_FAILED = 37239;
constexpr UINT IDS_ACTPOPUP_ORDER = 37235;
constexpr UINT IDS_ACTPOPUP_FILL = 37236;
constexpr UINT IDS_ACTPOPUP_OTHER = 37237;
constexpr UINT IDS_ACTPOPUP_CLOSE_ALL = 37240;
// Arial heights of the small texts and of line 1; the animation's length.
constexpr int kActPopupSmallFont = 15;
constexpr int kActPopupLargeFont = 18;
constexpr UINT kActPopupAnimateMs = 500;
// Colours: the frame's background and the borders, the body of a buy and a sell order, the text of each side.
constexpr COLORREF kActPopupFrameBack = RGB(236, 233, 217);
constexpr COLORREF kActPopupBorder = RGB(172, 168, 153);
constexpr COLORREF kActPopupBuyBack = RGB(254, 244, 244);
constexpr COLORREF kActPopupSellBack = RGB(225, 244, 253);
constexpr COLORREF kActPopupBuyInk = RGB(255, 50, 50);
constexpr COLORREF kActPopupSellInk = RGB(39, 92, 200);
constexpr COLORREF kActPopupOtherInk = RGB(0, 0, 0);
// The layout: the body inside the frame (inset, top below the caption), the link, the time line, the three
// lines' left, right and top, the icon, the close button and the close-all link.
constexpr int kActPopupBodyInset = 5;
constexpr int kActPopupBodyTop = 25;
inline constexpr CRect kActPopupLinkRect{222, 27, 282, 45};
constexpr int kActPopupTimeLeft = 50;
constexpr int kActPopupTimeTop = 45;
constexpr int kActPopupTimeBottom = 63;
constexpr int kActPopupLineLeft = 8;
constexpr int kActPopupLineRight = 8;
constexpr int kActPopupLineTop = 70;
inline constexpr CRect kActPopupIconRect{12, 30, 12 + 35, 30 + 35};
inline constexpr CRect kActPopupCloseRect{261, 4, 277, 20};
inline constexpr CRect kActPopupCloseAllRect{200, 4, 259, 30};
