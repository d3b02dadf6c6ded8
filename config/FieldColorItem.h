#pragma once
// FieldColorItem: one named entry of a colour list (a field of the quote tables, a symbol kind, a colour item of
// the quick-trade ladder): its name, its colours and its number. The settings dialogs that edit colours keep
// their entries as these.

#include <string>

#include "platform/core/WinTypes.h"

struct FieldColorItem {
  // The entry's colours; the lists use the first as the background and the second as the text colour.
  static constexpr int kColors = 6;
  static constexpr int kBackground = 0;
  static constexpr int kText = 1;

  std::string name;
  COLORREF colors[kColors] = {};
  int item = 0;
};
