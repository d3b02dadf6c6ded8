#pragma once
// CInspectItem: one line of the inspector bar, as a chart builds it for the bar under the inspector: a caption, its
// value, the colour of both, and a trend mark after the value ("U" up, "D" down, "N" unchanged, else none).

#include <string>

#include "platform/core/WinTypes.h"

struct CInspectItem {
  std::string name;
  std::string value;
  COLORREF colour = 0;
  std::string mark;
  bool operator==(const CInspectItem&) const = default;
};
