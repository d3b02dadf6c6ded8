#pragma once
// ToolData: one drawing tool stored in a pane's tool list: its type, the chart area it lies in (index and key),
// the flag that puts it in the selected drawing pass, its line and fill colours (-1 not yet given) and its points,
// which only the tool of its type reads. Stored as one text record of the pane's tool list:
// "type;area;flag;line;fill;key;points" (the key holds no ';', the points are the rest of the record).

#include <string>

struct ToolData {
  int type = 0;
  int area = 0;
  bool flag = false;
  int lineColor = -1;
  int fillColor = -1;
  std::string areaKey;
  std::string points;

  std::string Format() const;
  // FALSE (record untouched) for a text that is not a record.
  static bool Parse(const std::string& text, ToolData& record);
  bool operator==(const ToolData&) const = default;
};
