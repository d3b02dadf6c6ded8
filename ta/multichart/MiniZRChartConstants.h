#pragma once
// The numbers of the floating mini chart: its template, windows, timer, pictures, texts and colours.

#include "platform/core/WinTypes.h"

constexpr UINT kMiniChartTemplateId = 25532;
// The dialog's size as its template lays it out: the board over the day's chart.
constexpr int kMiniChartWidth = 320;
constexpr int kMiniChartHeight = 400;
constexpr UINT kMiniChartWndId = 1009;
constexpr UINT kMiniChartTabsId = 1001;
// The fade timer: every 50 ms while the dialog is shown.
constexpr UINT_PTR kMiniChartFadeTimer = 12;
constexpr UINT kMiniChartFadeMs = 50;
// The close button's pictures (normal, under the pointer) and the colour left out of them.
constexpr UINT kMiniChartCloseBitmap = 25530;
constexpr UINT kMiniChartCloseHotBitmap = 25531;
constexpr COLORREF kMiniChartBitmapKey = RGB(192, 192, 192);
// The close button: from 28 pixels left of the caption's right end to 5 pixels left of it, 16 pixels high.
constexpr int kMiniChartCloseLeft = 28;
constexpr int kMiniChartCloseRight = 5;
constexpr int kMiniChartCloseHeight = 16;
// Texts: the "&" of a caption, the close button's tip; the caption's form of name and code.
constexpr UINT IDS_MINICHART_AMPERSAND = 62996;
constexpr UINT IDS_MINICHART_CLOSE_TIP = 63106;
constexpr char kMiniChartCaptionFormat[] = "%s(%s)";
// Colours of the colour set: the frame and the gradient of the caption and the windows' backgrounds.
constexpr int kMiniChartFrameColor = 422;
constexpr int kMiniChartGradientTop = 435;
constexpr int kMiniChartGradientBottom = 436;
// Without a colour set: a grey frame and white text.
constexpr COLORREF kMiniChartNoSetFrame = RGB(178, 178, 178);
constexpr COLORREF kMiniChartNoSetText = RGB(255, 255, 255);
// The caption's text: Arial 18 bold, from two frame widths and 3 pixels in; a status icon of 18 x 18 (its
// caption in Arial 14) moves it 20 pixels right.
constexpr char kMiniChartCaptionFace[] = "Arial";
constexpr int kMiniChartCaptionFontHeight = 18;
constexpr int kMiniChartCaptionTextInset = 3;
constexpr int kMiniChartStatusIconSize = 18;
constexpr int kMiniChartStatusFontHeight = 14;
constexpr int kMiniChartStatusShift = 20;
// The alert marks' strip: 16 pixels high, 2 pixels after the text.
constexpr int kMiniChartAlertHeight = 16;
constexpr int kMiniChartAlertGap = 2;
// Fading: the alpha steps (11 - position) x 2550 / 100 coming back, (9 - position) x 2550 / 100 going away.
constexpr int kMiniChartAlphaStep = 2550;
constexpr int kMiniChartFadeInBase = 11;
constexpr int kMiniChartFadeOutBase = 9;
