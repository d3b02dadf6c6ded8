#pragma once
// The colours of the analysis' leg curves: thirty colours, each with the number of curves that took it. A new
// curve takes an unused colour while one is left, then the least used one, so the legs of a view stay apart.
// The counts only grow: a removed leg does not give its colour back.

#include <array>

#include "platform/core/WinTypes.h"

class CCurvePalette {
 public:
  static constexpr int kColours = 30;
  CCurvePalette();
  // The first colour with the lowest count (an unused one first); its count goes up by one.
  COLORREF Take();
  static COLORREF ColourAt(int index);
  int CountAt(int index) const { return m_counts[static_cast<size_t>(index)]; }

  // The one palette every analysis pane of the program draws with.
  static CCurvePalette& Program();

 private:
  std::array<int, kColours> m_counts{};
};
