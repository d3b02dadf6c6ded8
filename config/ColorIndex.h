#pragma once
// Indices of the colour table that the colour rules, quote cells and grids read, and the colour resource's ids.

#include "platform/core/WinTypes.h"

constexpr int kColorCount = 560;
constexpr int kColorSchemeCount = 6;

constexpr int CLR_BACKGROUND = 20;
constexpr int CLR_TEXT = 21;
constexpr int CLR_LINK = 23;  // links in text and web views
constexpr int CLR_SYMBOL_NAME = 24;
constexpr int CLR_SYMBOL_NOT_ENTITLED = 25;
constexpr int CLR_UP = 28;
constexpr int CLR_DOWN = 29;
constexpr int CLR_LIMIT_UP_BACK = 31;
constexpr int CLR_LIMIT_DOWN_BACK = 33;
constexpr int CLR_GRID_TEXT = 50;
constexpr int CLR_GRID_LINE = 51;
constexpr int CLR_GRID_HEADER_BACK = 52;
constexpr int CLR_GRID_HEADER_TEXT = 53;
constexpr int CLR_GRID_SELECT_BACK = 54;
constexpr int CLR_NEGATIVE = 67;
constexpr int CLR_LINE_FIRST = 79;         // lines 0 to 9
constexpr int CLR_LINE_SECOND_BASE = 124;  // line n (10 to 24) reads 124 + n
constexpr int CLR_LIMIT_UP = 347;
constexpr int CLR_LIMIT_DOWN = 348;
constexpr int CLR_STYLE_TEXT = 370;
constexpr int CLR_VIEW_TEXT = 382;
constexpr int CLR_STATUS2_BACK = 468;
constexpr int CLR_STATUS3_BACK = 471;
constexpr int CLR_STATUS7_BACK = 477;

// The colour resource of the built-in schemes and palettes.
constexpr int IDR_COLORSET = 141;

// Cursor resource ids by the user scheme (0, 1, other).
constexpr int IDC_SCHEME_CURSOR[3] = {992, 993, 994};
constexpr int IDC_SCHEME_CURSOR_BASE[3] = {1401, 1451, 1501};
constexpr int IDC_SCHEME_PAGE_CURSOR[3] = {996, 997, 998};
