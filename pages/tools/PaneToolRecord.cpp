#include "pages/tools/PaneToolRecord.h"
#include "pages/tools/ToolRecordText.h"

#include <vector>

#include "ext/base/AttrSetHelper.h"

namespace {
constexpr char kToolDataSeparator = ';';
constexpr size_t kToolDataHeadFields = 6;
constexpr char kToolPenSeparator = ',';

bool IsPlainPen(int style, int width) { return style == kToolLineStyleSolid && width == kToolLineWidthMin; }

// The line field: the colour alone, or "colour,style,width". A pen outside the known styles and widths is
// refused rather than drawn with a pen the platform does not have.
bool ParseLineField(const std::string& field, int& color, int& style, int& width) {
  const size_t first = field.find(kToolPenSeparator);
  if (first == std::string::npos) {
    style = kToolLineStyleSolid;
    width = kToolLineWidthMin;
    return CAttrSetHelper::ParseInt(field, color);
  }
  const size_t second = field.find(kToolPenSeparator, first + 1);
  if (second == std::string::npos) return false;
  if (!CAttrSetHelper::ParseInt(field.substr(0, first), color) ||
      !CAttrSetHelper::ParseInt(field.substr(first + 1, second - first - 1), style) ||
      !CAttrSetHelper::ParseInt(field.substr(second + 1), width))
    return false;
  return style >= kToolLineStyleSolid && style <= kToolLineStyleLast && width >= kToolLineWidthMin &&
         width <= kToolLineWidthMax;
}
}  // namespace

void PaneToolRecord::SetStyle(const ToolStyle& style) {
  lineColor = style.lineColor;
  fillColor = style.fillColor;
  lineStyle = style.lineStyle;
  lineWidth = style.lineWidth;
}

std::string PaneToolRecord::Format() const {
  const char s = kToolDataSeparator;
  std::string line = std::to_string(lineColor);
  if (!IsPlainPen(lineStyle, lineWidth))
    line += kToolPenSeparator + std::to_string(lineStyle) + kToolPenSeparator + std::to_string(lineWidth);
  return std::to_string(type) + s + std::to_string(area) + s + (flag ? "1" : "0") + s + line + s +
         std::to_string(fillColor) + s + areaKey + s + points;
}

bool PaneToolRecord::Parse(const std::string& text, PaneToolRecord& record) {
  std::vector<std::string> head;
  size_t from = 0;
  while (head.size() < kToolDataHeadFields) {
    const size_t at = text.find(kToolDataSeparator, from);
    if (at == std::string::npos) return false;
    head.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  PaneToolRecord parsed;
  int flag = 0;
  if (!CAttrSetHelper::ParseInt(head[0], parsed.type) || !CAttrSetHelper::ParseInt(head[1], parsed.area) ||
      !CAttrSetHelper::ParseInt(head[2], flag) || !ParseLineField(head[3], parsed.lineColor, parsed.lineStyle, parsed.lineWidth) ||
      !CAttrSetHelper::ParseInt(head[4], parsed.fillColor))
    return false;
  parsed.flag = flag != 0;
  parsed.areaKey = head[5];
  parsed.points = text.substr(from);
  record = parsed;
  return true;
}

bool SplitToolRecordText(const std::string& text, std::string& head, std::string& points) {
  PaneToolRecord record;
  if (!PaneToolRecord::Parse(text, record)) return false;
  const size_t pointsAt = text.size() - record.points.size();
  head = text.substr(0, pointsAt);
  points = record.points;
  return true;
}
