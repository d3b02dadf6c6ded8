#pragma once
// One drawing-tool figure as a chart stores it: its type, the chart area and frequency it was drawn on, its
// three points, a spare value, and the style of its note text (the comment tool) or of its line.

#include <array>
#include <string>

#include "platform/core/WinTypes.h"

// The comment tool: its records carry a text style where other tools carry a line style.
constexpr int kToolTypeComment = 19;
// A record always carries three points, whether its figure uses them or not.
constexpr int kToolPointCount = 3;
// A colour left to the tool's default.
constexpr COLORREF kToolDefaultColor = 0xFFFFFFFF;

struct ToolPoint {
  int nDate = 0;     // the bar's date, YYYYMMDD
  int nTimeKey = 0;  // the bar's time key for the chart's frequency
  double dPrice = 0.0;
  int nBarIndex = 0;  // while a chart edits the point: its bar's offset from the first visible bar
  // The prices of the point's bar, filled by the chart that places the point (they are not stored).
  int nOpen = 0;
  int nHigh = 0;
  int nLow = 0;
  int nClose = 0;
  bool operator==(const ToolPoint&) const = default;
};

// The fixed end a figure keeps while its other point is dragged: a value and a bar index that never passes the
// chart's limit.
class ToolAnchor {
 public:
  double dValue = 0.0;

  int GetBarIndex() const { return m_barIndex; }
  // Stores the smaller of index and limit; a limit of -1 stores index as it is.
  void SetBarIndex(int index, int limit) { m_barIndex = limit == -1 || index < limit ? index : limit; }
  // The anchor's value and bar index into a point; its other fields stay.
  void CopyTo(ToolPoint& point) const {
    point.dPrice = dValue;
    point.nBarIndex = m_barIndex;
  }

 private:
  int m_barIndex = 0;
};

struct ToolTextStyle {
  int nFlags = -1;  // 1 bold, 2 italic, 4 underline
  int nAlign = -1;  // 1 centre, 2 right, any other value left
  COLORREF crText = 255;
  std::string strText;
  int nSize = 12;  // points
  bool operator==(const ToolTextStyle&) const = default;
};

struct ToolLineStyle {
  int nStyle = 0;
  int nWidth = 1;
  COLORREF crFill = kToolDefaultColor;
  COLORREF crLine = kToolDefaultColor;
  bool operator==(const ToolLineStyle&) const = default;
};

struct ToolData {
  int nType = 0;
  std::string strAreaKey;
  int nFreq = 0;
  bool bNormKey = false;
  std::array<ToolPoint, kToolPointCount> points{};
  int nSpare = -1;
  ToolTextStyle text;
  ToolLineStyle line;
  bool operator==(const ToolData&) const = default;
};
