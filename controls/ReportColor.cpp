/*
 * Answers colour requests by numeric id from two lookup tables, one for the dark scheme and one
 * for the light. The source data is a short list of colour pairs, each with the ids it covers
 * written as text. The first request parses that text into the tables; later ones, from whichever
 * object, only index into them. An object holds nothing but its scheme, so two objects can show
 * different schemes at once.
 */
#include "controls/ReportColor.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

struct PalettePair {
  COLORREF dark;
  COLORREF light;
  // The ids of the pair: single ids and inclusive ranges "a-b", separated by commas.
  const char* ids;
};

// The palette by colour pair. An id of 1 to 270 that no pair lists, like every id above, takes the default text
// colour.
constexpr PalettePair kPairs[] = {
    {RGB(0x00, 0xC4, 0x00), RGB(0x00, 0x8C, 0x00),
     "21-23, 25, 30, 33, 37, 41, 62, 79-80, 82, 85, 87, 90, 93, 95, 97-98, 101-102, 110, 112, 115-116, "
     "124, 126, 147, 178-180, 182, 186, 191, 194, 202, 210-211, 214, 220, 222-223, 225, 234-235, "
     "238-241, 247, 249-250, 252, 261-264, 267"},
    {RGB(0xFF, 0x00, 0x00), RGB(0xFF, 0x00, 0x00),
     "3, 7, 26, 28, 31, 35-36, 39, 44, 58, 60, 65, 83, 88, 92, 94, 96, 103, 105, 109, 117, 119, 123, "
     "130, 145, 151, 165, 183, 187, 189, 192, 200, 212, 215, 217, 219, 224, 232, 236, 242, 244, 246, "
     "251, 265, 269"},
    {RGB(0x33, 0x66, 0xFF), RGB(0x33, 0x66, 0xFF),
     "104, 106-108, 118, 120-122, 213, 216, 218, 237, 243, 245, 266, 268, 270"},
    {RGB(0xFF, 0xFF, 0xFF), RGB(0x24, 0x24, 0x24),
     "17, 40, 54, 61, 75, 111, 125, 140, 146, 161, 174, 201, 221, 226, 248, 253"},
    {RGB(0xFF, 0xA2, 0xFC), RGB(0xFF, 0x00, 0x00),
     "11, 13, 48, 50, 69, 71, 134, 136, 155, 157, 170, 208, 259"},
    {RGB(0x00, 0xFE, 0xFF), RGB(0x00, 0x00, 0xFF),
     "12, 14, 49, 51, 70, 72, 135, 137, 156, 158, 171, 209, 260"},
    {RGB(0x3E, 0xBC, 0xEF), RGB(0x00, 0x90, 0xD5),
     "27, 32, 38, 59, 84, 89, 91, 184, 188, 193, 199"},
    {RGB(0x00, 0xFE, 0xFF), RGB(0x3E, 0xBC, 0xEF),
     "8, 10, 45, 47, 66, 68, 131, 133, 152, 154"},
    {RGB(0x24, 0x24, 0x24), RGB(0xF1, 0xF2, 0xF2),
     "2, 20, 57, 78, 143, 164, 177"},
    {RGB(0xF7, 0x8E, 0x1C), RGB(0xFF, 0x00, 0xFF),
     "24, 29, 81, 86, 181, 185, 190"},
    {RGB(0x36, 0x36, 0x36), RGB(0xEB, 0xEB, 0xEB),
     "15, 52, 73, 138, 159, 172"},
    {RGB(0x36, 0x36, 0x36), RGB(0xC3, 0xD9, 0xE7),
     "16, 53, 74, 139, 160, 173"},
    {RGB(0x55, 0x55, 0x55), RGB(0xC2, 0xC2, 0xC2),
     "18, 55, 76, 141, 162, 175"},
    {RGB(0x24, 0x24, 0x24), RGB(0xFF, 0xFF, 0xFF),
     "19, 56, 77, 142, 163, 176"},
    {RGB(0xFF, 0xA2, 0xFC), RGB(0x00, 0x00, 0xFF),
     "9, 46, 67, 132, 153"},
    {RGB(0xFF, 0xA2, 0xFC), RGB(0x33, 0x66, 0xFF),
     "129, 150, 166, 169"},
    {RGB(0x00, 0x00, 0xFF), RGB(0x00, 0x00, 0xFF),
     "207, 231, 233, 258"},
    {RGB(0xFF, 0xA2, 0xFC), RGB(0x3D, 0xB7, 0xB4),
     "34, 195"},
    {RGB(0x00, 0xC0, 0x00), RGB(0x00, 0xC0, 0x00),
     "4"},
    {RGB(0x00, 0xFF, 0xFF), RGB(0x00, 0x90, 0xD5),
     "144"},
    {RGB(0xFF, 0x00, 0x00), RGB(0x00, 0x8C, 0x00),
     "196"},
    {RGB(0x00, 0xC4, 0x00), RGB(0xFF, 0x00, 0x00),
     "197"},
    {RGB(0xFF, 0xA2, 0xFC), RGB(0x00, 0x8C, 0x00),
     "198"},
};

constexpr COLORREF kDarkText = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kLightText = RGB(0x00, 0x00, 0x00);

// Each array has one slot more than kLastId, so an id is its own index. Slot 0 is named by no pair
// and keeps the default text colour.
struct Palette {
  std::array<COLORREF, CReportColor::kLastId + 1> dark;
  std::array<COLORREF, CReportColor::kLastId + 1> light;
};

// Expands the pairs' id lists once into one colour per id and palette.
Palette MakePalette() {
  Palette palette;
  // The defaults go in first, so an id that no pair names, such as 1, needs no entry.
  palette.dark.fill(kDarkText);
  palette.light.fill(kLightText);
  for (const PalettePair& pair : kPairs) {
    const char* at = pair.ids;
    // The lists may hold only digits, '-', ',' and blanks: strtol does not move past another
    // character, and the loop would not end.
    while (*at != '\0') {
      char* end = nullptr;
      const long first = std::strtol(at, &end, 10);
      long last = first;
      // For "21-23, 25" the first number is 21 and the '-' makes last 23, so three ids are filled;
      // 25 has no '-' and stays a range of one.
      if (*end == '-') last = std::strtol(end + 1, &end, 10);
      for (long id = first; id <= last && id <= static_cast<long>(CReportColor::kLastId); ++id) {
        palette.dark[static_cast<size_t>(id)] = pair.dark;
        palette.light[static_cast<size_t>(id)] = pair.light;
      }
      at = end;
      while (*at == ',' || *at == ' ') ++at;
    }
  }
  return palette;
}

}  // namespace

COLORREF CReportColor::GetColor(UINT id) const {
  // Built on the first call and shared by all objects.
  static const Palette palette = MakePalette();
  const bool dark = m_scheme == kSchemeDark;
  // Tested before indexing, as the arrays end at kLastId: id 271 gives white in the dark scheme
  // and black in the light one.
  if (id > kLastId) return dark ? kDarkText : kLightText;
  return dark ? palette.dark[id] : palette.light[id];
}
