/*
 * Turns one tool record into a line of separated text and back. Parse undoes Format field by field
 * and fills the caller's record only after all the numbers have been read.
 */
#include "pages/tools/ToolData.h"

#include <vector>

#include "ext/base/AttrSetHelper.h"

namespace {
constexpr char kToolDataSeparator = ';';
constexpr size_t kToolDataHeadFields = 6;
}  // namespace

std::string ToolData::Format() const {
  const char s = kToolDataSeparator;
  return std::to_string(type) + s + std::to_string(area) + s + (flag ? "1" : "0") + s + std::to_string(lineColor) +
         s + std::to_string(fillColor) + s + areaKey + s + points;
}

bool ToolData::Parse(const std::string& text, ToolData& record) {
  std::vector<std::string> head;
  size_t from = 0;
  // Six separators must be found, so a text with five is refused, while empty points after the
  // sixth are accepted.
  while (head.size() < kToolDataHeadFields) {
    const size_t at = text.find(kToolDataSeparator, from);
    if (at == std::string::npos) return false;
    head.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  ToolData parsed;
  int flag = 0;
  if (!CAttrSetHelper::ParseInt(head[0], parsed.type) || !CAttrSetHelper::ParseInt(head[1], parsed.area) ||
      !CAttrSetHelper::ParseInt(head[2], flag) || !CAttrSetHelper::ParseInt(head[3], parsed.lineColor) ||
      !CAttrSetHelper::ParseInt(head[4], parsed.fillColor))
    return false;
  // A flag of 2 reads as true, and Format would write it back as 1.
  parsed.flag = flag != 0;
  parsed.areaKey = head[5];
  parsed.points = text.substr(from);
  record = parsed;
  return true;
}
