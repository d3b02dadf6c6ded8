#pragma once
// The three pens of a chart line chosen by direction (rising, falling, flat) and selected into a device context
// segment by segment; the pen the context held before is selected back when the set goes out of scope.

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

class CChartDirectionPens {
 public:
  CChartDirectionPens(CDC* dc, int width, COLORREF rising, COLORREF falling, COLORREF flat)
      : m_dc(dc), m_rising(PS_SOLID, width, rising), m_falling(PS_SOLID, width, falling), m_flat(PS_SOLID, width, flat) {
    m_old = m_dc->SelectObject(&m_flat);
  }
  ~CChartDirectionPens() { m_dc->SelectObject(m_old); }
  CChartDirectionPens(const CChartDirectionPens&) = delete;
  CChartDirectionPens& operator=(const CChartDirectionPens&) = delete;

  // The pen of a value against the one before it: falling below, rising above, flat when equal.
  void Select(int value, int previous) {
    m_dc->SelectObject(value < previous ? &m_falling : value > previous ? &m_rising : &m_flat);
  }

 private:
  CDC* m_dc;
  CPen m_rising;
  CPen m_falling;
  CPen m_flat;
  CPen* m_old = nullptr;
};
