#pragma once
// The numbers of the tick pane's price-volume windows: their buttons' commands, controls, texts and pictures.

#include "platform/core/WinTypes.h"

namespace tickpvh {

// The kinds the windows take in the tick pane.
constexpr int kKindTable = 4;
constexpr int kKindChart = 5;
constexpr int kKindTableByVolume = 21;

// The button strip: fewer rows, more rows, all rows; the day's trades, the daily data; the scroll bar.
constexpr UINT kCmdFewer = 7601;
constexpr UINT kCmdMore = 7602;
constexpr UINT kCmdAll = 7603;
constexpr UINT kCmdToday = 7604;
constexpr UINT kCmdDays = 7605;
constexpr UINT kScrollBarId = 7606;

// The buttons' pictures: images 1 to 5 of bitmap 57, 16 by 16 on a grey that shows through.
constexpr UINT kButtonBitmap = 57;
constexpr int kImageFewer = 1;
constexpr int kImageMore = 2;
constexpr int kImageAll = 3;
constexpr int kImageToday = 4;
constexpr int kImageDays = 5;
constexpr int kButtonSize = 16;
constexpr COLORREF kButtonMask = 0xC0C0C0;

// Texts: the buttons' tips (7601 to 7605 in turn), the unsupported symbol, the tables' headers and row tips, the
// closed-market captions.
constexpr UINT kStrTipFewer = 43650;
constexpr UINT kStrTipMore = 43651;
constexpr UINT kStrTipAll = 43652;
constexpr UINT kStrTipToday = 43653;
constexpr UINT kStrTipDays = 43654;
constexpr UINT kStrUnsupported = 39122;
constexpr UINT kStrUnsupportedTable = 39054;
constexpr UINT kStrUnsupportedChart = 39055;
constexpr UINT kStrPriceHeader = 39001;
constexpr UINT kStrVolumeHeader = 39006;
constexpr UINT kStrTipSinglePrice = 43660;
constexpr UINT kStrTipPriceRange = 43661;
constexpr UINT kStrClosedEOD = 64615;
constexpr UINT kStrClosedTW = 64616;

// Colour indexes of the tables.
constexpr int kColorBack = 20;
constexpr int kColorClosedText = 21;
constexpr int kColorHeaderText = 93;
constexpr int kColorLastPrice = 94;
constexpr int kColorLastVolume = 95;
constexpr int kColorLevel = 27;
constexpr int kColorUp = 28;
constexpr int kColorDown = 29;
constexpr int kColorLimitUpBack = 31;
constexpr int kColorLimitDownBack = 33;
constexpr int kColorLimitUpText = 347;
constexpr int kColorLimitDownText = 348;
constexpr int kColorUnsupportedText = 120;
// And of the histogram: the plot, its frame, the grid's dots, the volume labels, the bars and the last price's.
constexpr int kColorPlot = 41;
constexpr int kColorPlotFrame = 70;
constexpr int kColorGrid = 73;
constexpr int kColorVolumeLabel = 96;
constexpr int kColorBar = 97;
constexpr int kColorLastBar = 99;

}  // namespace tickpvh
