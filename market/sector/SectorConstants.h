#pragma once
// The sector pane's numbers: its child windows' control ids, timers, text ids and colour indices.

#include <cstddef>
#include <cstdint>

#include "ext/login/KvsConstants.h"
#include "market/MarketConstants.h"
#include "pages/panes/ZIVConstants.h"
#include "platform/core/WinTypes.h"
#include "quote/QuoteConstants.h"

namespace sector {

// Child windows of the pane.
constexpr UINT kChartId = 8420;
constexpr UINT kGridId = 8421;
constexpr UINT kTabId = 8426;
constexpr UINT kUpperInfoId = 8029;
constexpr UINT kLowerInfoId = 8030;
constexpr UINT kDynamicId = 8031;
// The grid's scroll bar and its auto-cycle button.
constexpr UINT kGridScrollBarId = 8058;
constexpr UINT kGridCycleButtonId = 8428;
constexpr int kGridScrollStrip = 16;

// The pane's rotation of the measure; the grid's change marks (every 100 ms).
constexpr UINT kRotationTimer = 4;
constexpr UINT kMarkTimer = 1;
constexpr UINT kMarkTimerMs = 100;
// The grid's own paging through its sectors, every CycleSec seconds (three until the pane sets it).
constexpr UINT kCycleTimer = 2;
constexpr UINT kCycleTimerMs = 3000;
constexpr UINT kHoverTimer = 3;
constexpr UINT kHoverTimerMs = 500;
constexpr int kSectorMsPerSecond = 1000;
// A change mark shows from its second to the end of the next.
constexpr int kMarkSeconds = 1;

// The measures of the chart and the grid's bar column (the mode data's Type).
constexpr int kTypeChange = 1;
constexpr int kTypeShare = 2;
constexpr int kTypeShareChange = 3;
constexpr int kTypeCount = 3;
constexpr int kLayoutBarColumn = 1;
constexpr int kLayoutChart = 2;

// Texts: the grid's column titles 40302 to 40310, the measures 40311 to 40313, the national index's name title.
constexpr UINT IDS_SECTOR_COLUMN_FIRST = 40302;
constexpr UINT IDS_SECTOR_MEASURE_BEFORE_FIRST = 40310;
constexpr UINT IDS_SECTOR_CHANGE_RATE = 40306;
constexpr UINT IDS_SECTOR_SHARE = 40308;
constexpr UINT IDS_SECTOR_INDEX_NAME = 62697;
constexpr UINT IDS_SECTOR_CYCLE_TIP = 43671;
constexpr UINT IDS_SECTOR_MENU_SETTINGS = 40318;
constexpr UINT IDS_SECTOR_MENU_ADD_TO_LIST = 40031;

// The scatter view's tabs (members by share and by change, sectors likewise), its axes' and volume's captions.
constexpr UINT IDS_SECTOR_DYN_TAB_MEMBERS = 40312;
constexpr UINT IDS_SECTOR_DYN_TAB_MEMBER_CHANGE = 40313;
constexpr UINT IDS_SECTOR_DYN_TAB_SECTORS = 40316;
constexpr UINT IDS_SECTOR_DYN_TAB_SECTOR_CHANGE = 40317;
constexpr UINT IDS_SECTOR_DYN_SHARE = 40314;
constexpr UINT IDS_SECTOR_DYN_SHARE_CHANGE = 40315;
constexpr UINT IDS_SECTOR_DYN_CHANGE = 62696;
constexpr UINT IDS_SECTOR_DYN_VOLUME = 40307;
// The index-information views' tabs: the lower view's quotes, bid and ask, and ratios; the upper view's change
// rates (the ratios' tab) and weights.
constexpr UINT IDS_SECTOR_INFO_TAB_QUOTES = 62694;
constexpr UINT IDS_SECTOR_INFO_TAB_BIDASK = 62695;
constexpr UINT IDS_SECTOR_INFO_TAB_RATIOS = IDS_SECTOR_DYN_CHANGE;
constexpr UINT IDS_SECTOR_INFO_TAB_WEIGHTS = 62698;
// The strips under the grid, the scatter view and the index-information views are this high.
constexpr int kSectorTabHeight = 18;

// The display toggles of the pane's menu (their texts are the commands' own ids), the page reload and the frame's
// command it forwards to: the numbers the other panes' menus and the frame give them.
constexpr UINT kCmdToggleTitle = ID_PANE_SHOW_TITLE;
constexpr UINT kCmdToggleHeader = ID_QUOTE_SHOW_HEADER;
constexpr UINT kCmdToggleUpDownSymbol = ID_QUOTE_SHOW_UPDOWN;
constexpr UINT kCmdToggleSuttle = ID_QUOTE_SHOW_SUTTLE;
constexpr UINT kCmdReloadPage = ID_PAGE_RELOAD_ITEM;

// The mode data's fonts: the text face and the digit face.
constexpr int kSectorTextFont = 0;
constexpr int kSectorDigitFont = 1;
constexpr double kSectorPercent = 100.0;
// A member's weight in its sectors is worked out in 1/10000 % and shown in % to two places.
constexpr double kSectorWeightScale = 10000.0;

// Colour indices of the colour set.
constexpr int kSectorColorBack = 20;
constexpr int kSectorColorText = 21;
constexpr int kSectorColorSymbol = 25;
constexpr int kSectorColorFlat = 27;
constexpr int kSectorColorRise = 28;
constexpr int kSectorColorFall = 29;
constexpr int kSectorColorShareBar = 34;
constexpr int kSectorColorPlot = 41;
constexpr int kSectorColorHeaderBack = 50;
constexpr int kSectorColorHeaderEdgeLight = 52;
constexpr int kSectorColorHeaderEdgeDark = 53;
constexpr int kSectorColorHeaderText = 56;
constexpr int kSectorColorSelectMark = 57;
constexpr int kSectorColorRowEven = 58;
constexpr int kSectorColorRowOdd = 59;
constexpr int kSectorColorMark = 60;
constexpr int kSectorColorBorder = 70;
constexpr int kSectorColorAxis = 73;
constexpr int kSectorColorEmptyBar = 78;
constexpr int kSectorColorSeparator = 2;
constexpr COLORREF kGridLineColor = 0x7B7877;

// The login service's command notices carry a code: 18 asks the index information and the scatter view to lay
// themselves out again, 27 and 28 ask for a repaint.
constexpr WPARAM kKvsNotifyData = KVS_NOTIFY_COMMAND;
constexpr size_t kKvsCodeOffset = KVS_NOTICE_CODE_OFFSET;
constexpr std::int32_t kKvsRelayout = 18;
constexpr std::int32_t kKvsRepaintFirst = 27;
constexpr std::int32_t kKvsRepaintSecond = 28;

// The grid's value arrays hold this for no value.
constexpr double kNoValue = -100.0;
// Change rates outside this many 1/100 % are no rates; changes below the floor are missing.
constexpr int kRateLimit = 1000;
constexpr int kChangeFloor = -100000;

}  // namespace sector
