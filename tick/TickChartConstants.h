#pragma once
// The intraday chart's numbers: chart kinds and settings values of the tick mode data, the key fields and tick
// frequencies it reads, layout measures and string ids.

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
constexpr int kChartFieldTradeDate = 3;
constexpr int kChartFieldMarketState = 5;
constexpr int kChartFieldRefPrice = 6;
constexpr int kChartFieldLimitUp = 10;
constexpr int kChartFieldLimitDown = 11;
constexpr int kChartFieldQuoteStatus = 12;
constexpr int kChartFreqAnnotations = 28;  // the symbol's tick annotations
constexpr int kTickFieldAnnotationText = 197;
constexpr int kTickFieldAnnotationIndex = 198;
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
constexpr int kChartKvsKindOffset = 72;
constexpr int kChartKvsKindAlerts = 38;

// ---- Layout ----------------------------------------------------------------------------------------------------------
constexpr int kChartLeftMargin = 10;  // room left of the value scales, and the inset of the time chart's data
constexpr int kChartAreaMargin = 3;   // between the scale strips and the areas, and at the right edge
constexpr int kChartMinLabelWidth = 2;
constexpr int kChartIndicatorPercent = 22;  // the indicator area's share of the band
constexpr int kChartVolumePercent = 33;     // the separate volume area's share without an indicator
constexpr int kChartNarrowBarWidth = 100;   // up to this width one pixel per tick
constexpr int kChartMediumBarWidth = 200;   // up to this width two pixels per tick, above four
