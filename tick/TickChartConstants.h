#pragma once
// The intraday chart's numbers: chart kinds and settings values of the tick mode data, the key fields and tick
// frequencies it reads, layout measures and string ids.

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"
#include "tick/TickConstants.h"

// ---- Settings values (CTickModeData) --------------------------------------------------------------------------
constexpr int kChartKindTickIndex = 3;  // "Chart": one bar per tick, placed by tick index
constexpr int kChartKindClose = 4;      // "Chart": time chart in close style
constexpr int kChartKindSecs = 5;       // "Chart": time chart with the seconds buckets
constexpr int kVolumeSettingNone = 1;      // "Volume": no volume
constexpr int kVolumeSettingSeparate = 2;  // "Volume": volume in an area of its own
constexpr int kVolumeModeNone = 0;
constexpr int kVolumeModeSeparate = 1;
constexpr int kVolumeModeOverlay = 2;  // volume in the lower part of the price area

// ---- Sessions ---------------------------------------------------------------------------------------------------
constexpr int kChartMaxTradeTimes = 4;
// Minutes the last session is extended by, so the closing auction and late ticks stay on the chart.
constexpr int kTailMinutesLong = 10;
constexpr int kTailMinutesShort = 7;

// ---- Key fields, tick fields and frequencies ---------------------------------------------------------------------
constexpr int kChartFreqAnnotations = 28;  // the symbol's tick annotations
constexpr int kChartFreqMinuteRecords = 2;  // the ticks indicators 67 and 68 are computed from
constexpr int kChartDefaultTickFreq = 1;
constexpr int kChartDefaultMinuteFreq = 50;
constexpr int kChartCdpDbKind = 2;  // the named price levels (CDP among them)

// ---- Strings -----------------------------------------------------------------------------------------------------
constexpr UINT kChartStrExcludedTick = 39146;  // the annotation text that marks a tick every chart leaves out

// ---- Window --------------------------------------------------------------------------------------------------------
constexpr UINT kChartValueLabelId = 9000;  // both floating value labels of the drawing tools
constexpr unsigned kChartToolFlags = 0x1001;
constexpr int kChartKvsRepaint = 0;  // WM_KVS_NOTIFY type whose payload's first word 0 asks for a repaint
constexpr int kChartKvsUpdate = 3;
constexpr int kChartKvsKindOffset = kTickKvsKindOffset;
constexpr int kChartKvsKindAlerts = 38;

// ---- Layout ----------------------------------------------------------------------------------------------------------
constexpr int kChartLeftMargin = 10;  // room left of the value scales, and the inset of the time chart's data
constexpr int kChartAreaMargin = 3;   // between the scale strips and the areas, and at the right edge
constexpr int kChartMinLabelWidth = 2;
constexpr int kChartIndicatorPercent = 22;  // the indicator area's share of the band
constexpr int kChartVolumePercent = 33;     // the separate volume area's share without an indicator
constexpr int kChartNarrowBarWidth = 100;   // up to this width one pixel per tick
constexpr int kChartMediumBarWidth = 200;   // up to this width two pixels per tick, above four

// ---- Marks, labels and services (TickChartMarks.cpp, TickChartServices.cpp, TickChartLabels.cpp) ------------------
constexpr int kChartSecondsPerDay = 86400;
constexpr int kChartSymbolTypeHundredths = 2;  // CDP levels shown as whole numbers of hundredths
constexpr int kChartCdpLevels = 4;
constexpr UINT kChartStrCdpFirst = 39149;      // the level names, highest first (39149 .. 39152)
constexpr UINT kChartStrExtremeLead = 39155;   // before a price or volume of a mark standing right of its point
constexpr UINT kChartStrExtremeTrail = 39156;  // after it, when the mark stands left of its point
constexpr UINT kChartStrBuyOrder = 39011;
constexpr UINT kChartStrSellOrder = 39012;
constexpr UINT kChartStrBuyFill = 40153;
constexpr UINT kChartStrSellFill = 40154;
constexpr UINT kChartStrAlertTitle = 47363;
constexpr int kChartIndicatorMinuteA = 67;
constexpr int kChartIndicatorMinuteB = 68;
// Trade marks: a record's kind is its status (a working order or a fill); orders use the colours two below.
constexpr int kChartTradeKindOrder = 1;
constexpr int kChartTradeKindFill = 4;
constexpr int kChartColorTradeBuy = 425;
constexpr int kChartColorTradeSell = 426;
constexpr int kChartTradeOrderColorShift = 2;
constexpr int kChartYScalePercent = 4;
constexpr int kChartVolumeScaleLinear = 1;  // "VolumeScale": linear (any other value logarithmic)
constexpr int kChartVolumeScaleLog = 2;     // the logarithmic value the settings pages write
// The "VolumeScale" value the settings pages write for a linear or a logarithmic choice.
constexpr int ChartVolumeScaleOf(bool linear) { return linear ? kChartVolumeScaleLinear : kChartVolumeScaleLog; }
constexpr int kChartIndValueVolume = 3;     // indicator value kinds: a volume of the symbol
constexpr int kChartIndValueUnit = 4;       // a number with its unit
constexpr int kChartIndValueOption = 5;     // an option calculator figure
constexpr int kChartIndValuePercent = 6;    // an option calculator figure in percent
constexpr int kChartIndValueBasis = 7;      // a basis
constexpr int kChartIndValueInner = 8;      // an inner value
constexpr int kChartIndValueTheory = 9;     // a theoretical price
constexpr int kChartTheoryDigitsText = 2;   // its decimals in the cursor's value text
constexpr int kChartTheoryDigitsScale = 0;  // and on the scale labels and line values
constexpr int kVolumeSettingOverPrice = 3;  // "Volume": inside the price area
constexpr int kChartSymbolTypeListed = 1;   // listed stocks: prices by their tick sizes  // "YScale": price labels as the change to the reference price
// Colour-set indexes of the axes, grids and marks.
constexpr int kChartColorLabelBack = 20;
constexpr int kChartColorVolumeLabelBack = 21;
constexpr int kChartColorAxisText = 22;
constexpr int kChartColorUnchanged = 27;
constexpr int kChartColorUp = 28;
constexpr int kChartColorDown = 29;
constexpr int kChartColorLimitUpBack = 31;
constexpr int kChartColorLimitDownBack = 33;
constexpr int kChartColorTradeBox = 41;
constexpr int kChartColorFrame = 70;
constexpr int kChartColorGrid = 73;
constexpr int kChartColorHour = 74;
constexpr int kChartColorRefLine = 90;
constexpr int kChartColorLimitUpText = 347;
constexpr int kChartColorLimitDownText = 348;
constexpr int kChartColorCdpLine = 441;
constexpr int kChartColorCdpMark = 442;
constexpr int kChartColorMaxPrice = 443;
constexpr int kChartColorMinPrice = 444;
constexpr int kChartColorMaxVolume = 445;
constexpr COLORREF kChartAlertLineColor = RGB(255, 0, 128);
constexpr int kChartPriceLineTextGap = 5;  // the price-line texts stand this far left of the area's right edge
