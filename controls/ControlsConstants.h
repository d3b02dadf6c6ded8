#pragma once
// Numbers of the controls: resource strings of unit labels, grid notifications and layout limits.

#include "ext/ui/UiConstants.h"
#include "platform/core/WinTypes.h"

// Unit labels of symbol kinds and amounts.
constexpr UINT IDS_UNIT_SHARES = 41059;
constexpr UINT IDS_UNIT_CONTRACTS = 41061;
constexpr UINT IDS_UNIT_HUNDRED_MILLION_AMOUNT = 41062;
constexpr UINT IDS_UNIT_TRILLION_AMOUNT = 41115;
constexpr UINT IDS_UNIT_TEN_THOUSAND_AMOUNT = 41167;
constexpr UINT IDS_UNIT_LOTS = 41170;
// Unit words for ten thousand and a hundred million.
constexpr UINT IDS_UNIT_WORD_TEN_THOUSAND = 41461;
constexpr UINT IDS_UNIT_WORD_HUNDRED_MILLION = 41463;

// The text of a font-size combo entry: a printf text applied to the size.
constexpr UINT IDS_FONT_SIZE_ENTRY = 44194;

// The drop-down button: its arrow zone at the right edge, the gap between its border and its zones, and the
// tracking flags of its menu (the command returned, no notification, the right mouse button allowed).
constexpr int kDropDownArrowZoneWidth = 10;
constexpr int kDropDownBorderGap = 4;
constexpr UINT kDropDownTrackFlags = 0x182;
// The pane's mode tool bar carries this many drop-down buttons.
constexpr int kModeToolBarButtonCount = 5;

// The colour button: the selection-change notification it sends its parent (WM_COMMAND), the drop-down message
// that opens its pop-up, the picker style that puts the default colour's row on the pop-up, and the row's text.
constexpr WORD kColorPickerSelChange = 10028;
constexpr UINT kColorPickerDropDown = 10053;
constexpr DWORD kColorPickerStyleDefaultRow = 64;
constexpr UINT IDS_COLOR_PICKER_DEFAULT = IDS_COLOR_POPUP_DEFAULT;
