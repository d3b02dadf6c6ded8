#pragma once
// ColorChoiceList: the colours a colour list offers for one of its columns instead of the colour set's own, with
// one further value the list's owner gives it. Empty, the column offers the colour set's colours.

#include <vector>

#include "platform/core/WinTypes.h"

class ColorChoiceList {
 public:
  ColorChoiceList() = default;
  // Copies count colours of values (none for a null array or a count below 1).
  ColorChoiceList(int count, const COLORREF* values, int extra)
      : m_colors(values != nullptr && count > 0 ? std::vector<COLORREF>(values, values + count) : std::vector<COLORREF>()),
        m_extra(extra) {}

  int GetCount() const { return static_cast<int>(m_colors.size()); }
  const COLORREF* GetColors() const { return m_colors.empty() ? nullptr : m_colors.data(); }
  int GetExtra() const { return m_extra; }

 private:
  std::vector<COLORREF> m_colors;
  int m_extra = 0;
};
