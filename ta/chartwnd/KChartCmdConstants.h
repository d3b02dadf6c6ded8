#pragma once
// Numbers of the K-chart pane's commands, menus, chart styles and keys.

#include "config/FontSize.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/WinTypes.h"

namespace kcmd {

// The settings sheet's sixth button. The font size commands are config/FontSize.h's; the settings sheet of the
// menu, the title row, adding the symbol to a list, the system fonts, the previous and next symbol and the
// inspector tool are the panes' (pages/panes/PaneConstants.h).
inline constexpr UINT kCmdSettingsButton = 8555;
// Time range: zoom out, zoom in, reset.
inline constexpr UINT kCmdZoomOut = 8552;
inline constexpr UINT kCmdZoomIn = 8553;
inline constexpr UINT kCmdZoomReset = 8554;
inline constexpr UINT kCmdFrequencyMenu = 8558;
inline constexpr UINT kCmdExport = 8559;
inline constexpr UINT kCmdStyleSelect = 8560;
inline constexpr UINT kCmdStyleAdd = 8561;
inline constexpr UINT kCmdStyleManage = 8562;
inline constexpr UINT kCmdStylePickFirst = 25600;
inline constexpr UINT kCmdStylePickLast = 25699;
inline constexpr UINT kCmdButtonMenu = 8563;
// Frequencies: 8582 (tick) is never offered; 8598-8600 are the adjusted daily, weekly and monthly bars.
inline constexpr UINT kCmdFreqFirst = 8582;
inline constexpr UINT kCmdFreqLast = 8603;
inline constexpr UINT kCmdFreqTick = 8582;
inline constexpr UINT kCmdFreqAdjusted[] = {8598, 8599, 8600};
inline constexpr UINT kCmdFreqAdjustedTwinBase = 8595;
// Main chart types 0 to 6 by command; 8606 (type 1) stands for an unknown type.
inline constexpr UINT kCmdMainTypeFirst = 8605;
inline constexpr UINT kCmdMainTypeLast = 8611;
inline constexpr UINT kCmdMainTypeNone = 8611;
inline constexpr int kMainTypeOfCommand[] = {0, 1, 2, 3, 4, 6, 5};
inline constexpr int kMainTypeDefault = 1;
inline constexpr UINT kCmdMainTypeDefault = 8606;
// Main-chart overlays: MA lines 0-7, then Alligator, MA channel, Bollinger band, SAR, CDP, IKH, PVHAccum, ZigZag,
// CtrlCost.
inline constexpr UINT kCmdOverlayFirst = 8620;
inline constexpr UINT kCmdOverlayMALast = 8627;
inline constexpr UINT kCmdOverlayLast = 8636;
inline constexpr UINT kCmdCompareSymbol = 8641;
// Sub-chart indicators.
inline constexpr UINT kCmdIndicatorFirst = 8651;
inline constexpr UINT kCmdIndicatorLast = 8867;
inline constexpr UINT kCmdHighLow = 8989;
inline constexpr UINT kCmdInspectorTool = 8990;
inline constexpr UINT kCmdIndexSetting = 8991;
inline constexpr UINT kCmdIndexParamSetting = 8992;
inline constexpr UINT kCmdAddSubChart = 8993;
inline constexpr UINT kCmdRemoveChart = 8994;
inline constexpr UINT kCmdSymbolSearch = 8995;
// Pane commands the page window forwards: 9242-9250 show 1 to 9 areas, 9251 the log chart, 9252 the twin
// frequency.
inline constexpr UINT kCmdSliceFirst = 9242;
inline constexpr UINT kCmdSliceLast = 9250;
inline constexpr UINT kCmdSliceBase = 9241;
inline constexpr UINT kCmdLogChart = 9251;
inline constexpr UINT kCmdAdjustK = 9252;
// Drawing-tool commands of the main frame: the range the tool command posts, the inspector tool.
inline constexpr UINT kCmdToolFirstExclusive = 7149;
inline constexpr UINT kCmdToolLast = 7172;

// One range of sub-chart indicator commands: command c belongs to it when base < c and c - base < span.
struct IndicatorCommandRange {
  int base;
  int firstId;
  int span;
};
inline constexpr IndicatorCommandRange kIndicatorRanges[] = {
    {8650, 0, 55}, {8720, 100, 8}, {8750, 200, 38}, {8800, 1000, 34}, {8850, 2000, 19}};

// Main types drawn by windows of their own: no overlays, indicators or export there.
inline constexpr int kOtherWindowTypes[] = {3, 4, 6};
inline constexpr int kMainTypeNone = 5;
inline constexpr int kLastSubChart = 5;
// ShowPan entries: 1 the main-chart page (main type commands), 2 the averages (area 0), 3 the overlays.
inline constexpr int kShowPanMainType = 1;
inline constexpr int kShowPanMainIndex = 2;
inline constexpr int kShowPanSubIndex = 3;
// Sub charts 0-4 one of which must be shown for "no main chart".
inline constexpr int kSubChartsForNoMain = 5;

// Chart styles: at most 100, at most 20 offered in the context menu.
inline constexpr int kMaxStyles = 100;
inline constexpr int kMaxMenuStyles = 20;
inline constexpr int kStyleMenuPosition = 17;

// Settings sheet page sets: every page from the menu, the indicator pages from the sixth button.
inline constexpr int kSheetPagesAll = 1;
inline constexpr int kSheetPagesIndicators = 2;
inline constexpr int kSheetPagesMain = 3;

// Coordinates of the main chart: 1 linear, 2 logarithmic.
inline constexpr int kCoordLinear = 1;
inline constexpr int kCoordLog = 2;

// Document-modified levels: symbol, list and time range; everything else.
inline constexpr int kModifiedSymbol = 1;
inline constexpr int kModifiedSettings = 2;
// The key map kind of the pane.
inline constexpr int kKeyMapKChart = 3;

// Strings.
inline constexpr UINT IDS_REMOVE_REFUSED = 43525;
inline constexpr UINT IDS_ADD_REFUSED = 43526;
inline constexpr UINT IDS_NOTHING_TO_EXPORT = 62961;
inline constexpr UINT IDS_EXPORT_TITLE = 47300;
inline constexpr UINT IDS_STYLE_LIMIT = 62972;
inline constexpr UINT IDS_ADD_TO_LIST = 40031;
inline constexpr UINT IDS_COMPARE_ITEM = 43681;

// Virtual keys.
inline constexpr UINT kKeyPageUp = 0x21;
inline constexpr UINT kKeyPageDown = 0x22;
inline constexpr UINT kKeyHome = 0x24;
inline constexpr UINT kKeyLeft = 0x25;
inline constexpr UINT kKeyRight = 0x27;
inline constexpr UINT kKeyD = 0x44;
inline constexpr UINT kKeyM = 0x4D;
inline constexpr UINT kKeyMultiply = 0x6A;
inline constexpr UINT kKeyAdd = 0x6B;
inline constexpr UINT kKeySubtract = 0x6D;
inline constexpr UINT kKeyF2 = 0x71;
inline constexpr UINT kKeyF3 = 0x72;
inline constexpr UINT kKeyF4 = 0x73;
inline constexpr UINT kKeyF5 = 0x74;
inline constexpr UINT kKeyF6 = 0x75;
inline constexpr UINT kKeyF7 = 0x76;
inline constexpr UINT kKeyF8 = 0x77;
inline constexpr UINT kKeyF9 = 0x78;
inline constexpr UINT kKeyF10 = 0x79;
inline constexpr UINT kKeyF12 = 0x7B;
inline constexpr UINT kKeyF24 = 0x87;
// The key codes the drawing-tool layer reads as its own (translated to 0x5B), always and with capture or Ctrl.
inline constexpr UINT kToolKeyCode = 0x5B;
inline constexpr UINT kToolKeysAlways[] = {0x21, 0x22, 0x27, 0x5D};
inline constexpr UINT kToolKeysCaptured[] = {0x41, 0x51, 0x61, 0x71};
// The main type on which keys are translated for the tool layer.
inline constexpr int kToolKeyMainType = 0;

// Command numbers of the typed codes: 9-11 and 31 fixed tools, 12-21 and 22-28 runs of tools.
inline constexpr int kKeyNumberToolA = 9;
inline constexpr int kKeyNumberToolB = 10;
inline constexpr int kKeyNumberToolC = 11;
inline constexpr UINT kKeyToolA = 7150;
inline constexpr UINT kKeyToolB = 7151;
inline constexpr UINT kKeyToolC = 7162;
inline constexpr int kKeyNumberToolRun1First = 12;
inline constexpr int kKeyNumberToolRun1Last = 21;
inline constexpr UINT kKeyToolRun1Base = 7152;
inline constexpr int kKeyNumberToolRun2First = 22;
inline constexpr int kKeyNumberToolRun2Last = 28;
inline constexpr UINT kKeyToolRun2Base = 7163;
inline constexpr int kKeyNumberTitles = 29;
inline constexpr int kKeyNumberSearch = 30;
inline constexpr int kKeyNumberToolD = 31;
inline constexpr UINT kKeyToolD = 7170;

}  // namespace kcmd
