#include "pages/model/SeamToolRecord.h"

#include <stdexcept>
#include <vector>

#include "data/SSSymbolFile.h"
#include "ext/base/AttrSetHelper.h"

namespace {

constexpr char kHeadSeparator = ';';
constexpr size_t kHeadFields = 6;
constexpr char kPenSeparator = ',';
// The pens the older form could carry: the platform's styles solid to dash-dot-dot, one to ten pixels.
constexpr int kPenStyleLast = 4;
constexpr int kPenWidthMin = 1;
constexpr int kPenWidthMax = 10;

// The line field: the colour alone (the plain pen), or "colour,style,width".
bool ReadLineField(const std::string& field, int& color, int& style, int& width) {
  const size_t first = field.find(kPenSeparator);
  if (first == std::string::npos) {
    style = 0;
    width = kPenWidthMin;
    return CAttrSetHelper::ParseInt(field, color);
  }
  const size_t second = field.find(kPenSeparator, first + 1);
  if (second == std::string::npos) return false;
  if (!CAttrSetHelper::ParseInt(field.substr(0, first), color) ||
      !CAttrSetHelper::ParseInt(field.substr(first + 1, second - first - 1), style) ||
      !CAttrSetHelper::ParseInt(field.substr(second + 1), width))
    return false;
  return style >= 0 && style <= kPenStyleLast && width >= kPenWidthMin && width <= kPenWidthMax;
}

}  // namespace

bool ReadSeamToolRecord(const std::string& text, ToolData& out) {
  std::vector<std::string> head;
  size_t from = 0;
  while (head.size() < kHeadFields) {
    const size_t at = text.find(kHeadSeparator, from);
    if (at == std::string::npos) return false;
    head.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  int type = 0, area = 0, flag = 0, line = 0, style = 0, width = 0, fill = 0;
  if (!CAttrSetHelper::ParseInt(head[0], type) || !CAttrSetHelper::ParseInt(head[1], area) ||
      !CAttrSetHelper::ParseInt(head[2], flag) || !ReadLineField(head[3], line, style, width) ||
      !CAttrSetHelper::ParseInt(head[4], fill))
    return false;
  // The record is kept in the figure text from now on, whose fields an area key must not break.
  if (!CSSSymbolFile::CanHoldAreaKey(head[5])) return false;
  ToolData record;
  const std::string figure = text.substr(from);
  if (!figure.empty()) {
    try {
      CSSSymbolFile::ParseToolRecord(std::string(), figure, record);
    } catch (const std::invalid_argument&) {
      return false;
    }
  }
  record.nType = type;
  record.strAreaKey = head[5];
  record.bNormKey = flag != 0;
  record.line.crLine = static_cast<COLORREF>(line);
  record.line.crFill = static_cast<COLORREF>(fill);
  record.line.nStyle = style;
  record.line.nWidth = width;
  out = record;
  return true;
}
