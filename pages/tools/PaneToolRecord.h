#pragma once
// PaneToolRecord: one drawing tool stored in a pane's tool list: its type, the chart area it lies in (index and key),
// the flag that puts it in the selected drawing pass, its line and fill colours (-1 not yet given) and its points,
// which only the tool of its type reads. Stored as one text record of the pane's tool list:
// "type;area;flag;line;fill;key;points" (the key holds no ';', the points are the rest of the record). A line
// drawn other than solid and one pixel wide carries its pen in the line field, "colour,style,width"; records of
// the plain pen keep the older form, so every stored record reads back.

#include <string>

// The pen styles of a drawing's line (the platform's pen styles, solid to dash-dot-dot).
constexpr int kToolLineStyleSolid = 0;
constexpr int kToolLineStyleLast = 4;
constexpr int kToolLineWidthMin = 1;
constexpr int kToolLineWidthMax = 10;

// What the user sets of a drawing's look: its colours (-1 not yet given) and its pen.
struct ToolStyle {
  int lineColor = -1;
  int fillColor = -1;
  int lineStyle = kToolLineStyleSolid;
  int lineWidth = kToolLineWidthMin;
  bool operator==(const ToolStyle&) const = default;
};

struct PaneToolRecord {
  int type = 0;
  int area = 0;
  bool flag = false;
  int lineColor = -1;
  int fillColor = -1;
  int lineStyle = kToolLineStyleSolid;
  int lineWidth = kToolLineWidthMin;
  std::string areaKey;
  std::string points;

  ToolStyle GetStyle() const { return {lineColor, fillColor, lineStyle, lineWidth}; }
  void SetStyle(const ToolStyle& style);

  std::string Format() const;
  // FALSE (record untouched) for a text that is not a record.
  static bool Parse(const std::string& text, PaneToolRecord& record);
  bool operator==(const PaneToolRecord&) const = default;
};
