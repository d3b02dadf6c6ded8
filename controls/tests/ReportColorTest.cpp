// The report rows' two palettes: the scheme that picks them, the default text colour of ids no block lists, and
// ids whose pairs differ from their neighbours'.

#include <gtest/gtest.h>

#include "controls/ReportColor.h"

namespace {

constexpr COLORREF Hex(unsigned rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

TEST(ReportColorTest, EachIdHasItsDarkAndLightColour) {
  struct Row {
    UINT id;
    unsigned dark, light;
  };
  const Row kRows[] = {
      {0, 0xFFFFFF, 0x000000},   {1, 0xFFFFFF, 0x000000},   {2, 0x242424, 0xF1F2F2},   {3, 0xFF0000, 0xFF0000},
      {4, 0x00C000, 0x00C000},   {5, 0xFFFFFF, 0x000000},   {7, 0xFF0000, 0xFF0000},   {19, 0x242424, 0xFFFFFF},
      {20, 0x242424, 0xF1F2F2},  {21, 0x00C400, 0x008C00},  {34, 0xFFA2FC, 0x3DB7B4},  {35, 0xFF0000, 0xFF0000},
      {36, 0xFF0000, 0xFF0000},  {37, 0x00C400, 0x008C00},  {40, 0xFFFFFF, 0x242424},  {41, 0x00C400, 0x008C00},
      {42, 0xFFFFFF, 0x000000},  {43, 0xFFFFFF, 0x000000},  {129, 0xFFA2FC, 0x3366FF}, {144, 0x00FFFF, 0x0090D5},
      {184, 0x3EBCEF, 0x0090D5}, {196, 0xFF0000, 0x008C00}, {197, 0x00C400, 0xFF0000}, {198, 0xFFA2FC, 0x008C00},
      {205, 0xFFFFFF, 0x000000}, {207, 0x0000FF, 0x0000FF}, {270, 0x3366FF, 0x3366FF}, {271, 0xFFFFFF, 0x000000},
      {300, 0xFFFFFF, 0x000000},
  };
  CReportColor colors;
  EXPECT_EQ(colors.GetScheme(), CReportColor::kSchemeLight) << "a new object is light";
  for (int scheme : {CReportColor::kSchemeDark, 1, 5, -3}) {
    colors.SetScheme(scheme);
    EXPECT_EQ(colors.GetScheme(), scheme);
    for (const Row& row : kRows) {
      SCOPED_TRACE(testing::Message() << "scheme " << scheme << ", id " << row.id);
      EXPECT_EQ(colors.GetColor(row.id), Hex(scheme == CReportColor::kSchemeDark ? row.dark : row.light));
    }
  }
}

// Dark rows keep one ground while light rows alternate, and no id of the palette's range is left black in the dark
// palette (every id has a colour of its own or the default white).
TEST(ReportColorTest, DarkRowsDoNotAlternateAndLightRowsDo) {
  CReportColor dark;
  dark.SetScheme(CReportColor::kSchemeDark);
  CReportColor light;
  EXPECT_EQ(dark.GetColor(19), dark.GetColor(20));
  EXPECT_NE(light.GetColor(19), light.GetColor(20));
  for (UINT id = 0; id <= CReportColor::kLastId + 1; ++id) EXPECT_NE(dark.GetColor(id), Hex(0x000000)) << id;
}
