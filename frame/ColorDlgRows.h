#pragma once
// What the field and symbol colour dialogs edit: one row per quote field or symbol category with its name, its
// six values (one per colour scheme) and its id, and the palette each scheme column offers.

#include <array>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "platform/core/WinTypes.h"

struct ColorDlgRow {
  std::string name;
  std::array<COLORREF, kColorSchemeCount> colors{};
  int id = 0;  // the field id, or the category's position
};

struct ColorDlgPalette {
  std::vector<COLORREF> colors;
  COLORREF defaultColor = 0;
};

// The dialogs' numbers: templates, the list, the group box, the reset button, the columns' titles.
constexpr UINT IDD_SELECT_SYMBOL_COLOR = 359;
constexpr UINT IDD_SELECT_FIELD_COLOR = 360;
constexpr int IDC_COLOR_DLG_LIST = 1225;
constexpr int IDC_COLOR_DLG_GROUP = 1275;
constexpr int IDC_COLOR_DLG_RESET = 1101;
constexpr UINT IDS_COLOR_DLG_SYMBOL_NAME = 37011;
constexpr UINT IDS_COLOR_DLG_SCHEME_FIRST = 37012;  // 37012 to 37017
constexpr UINT IDS_COLOR_DLG_FIELD_NAME = 37025;
// The colour columns: 1 to 6, scheme = column - 1.
constexpr int kColorDlgFirstColumn = 1;
// A scheme column is at most this wide.
constexpr int kColorDlgMaxColumnWidth = 150;
// The colours each palette offers (64 of palette scheme mod 3).
constexpr int kColorDlgPaletteSize = 64;
constexpr int kColorDlgPaletteKinds = 3;
