/*
 * Hands out curve colours by use count: Take finds an index in m_counts and reads kPalette at the
 * same index, so the table's order decides which colour comes first.
 */
#include "trade/strategy/CurvePalette.h"

namespace {

constexpr COLORREF kPalette[CCurvePalette::kColours] = {
    RGB(1, 241, 1),     RGB(0, 173, 239),   RGB(240, 110, 169), RGB(140, 98, 57),   RGB(188, 140, 191),
    RGB(0, 166, 80),    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(198, 156, 109), RGB(102, 45, 145),
    RGB(141, 198, 63),  RGB(0, 106, 180),   RGB(200, 31, 102),  RGB(249, 157, 28),  RGB(193, 49, 251),
    RGB(0, 94, 32),     RGB(0, 198, 156),   RGB(248, 180, 180), RGB(236, 112, 23),  RGB(158, 0, 93),
    RGB(123, 131, 239), RGB(140, 217, 247), RGB(236, 0, 140),   RGB(232, 203, 66),  RGB(202, 103, 165),
    RGB(176, 153, 62),  RGB(71, 144, 153),  RGB(208, 65, 81),   RGB(117, 76, 36),   RGB(57, 125, 243)};

}  // namespace

CCurvePalette::CCurvePalette() = default;

COLORREF CCurvePalette::Take() {
  size_t best = 0;
  // The strict comparison keeps the lowest index on a tie: counts 1, 0, 0 give index 1, and when
  // all are equal index 0 is next.
  for (size_t i = 1; i < m_counts.size(); ++i)
    if (m_counts[i] < m_counts[best]) best = i;
  ++m_counts[best];
  return kPalette[best];
}

COLORREF CCurvePalette::ColourAt(int index) { return kPalette[index]; }

CCurvePalette& CCurvePalette::Program() {
  static CCurvePalette palette;
  return palette;
}
