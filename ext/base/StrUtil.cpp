#include "ext/base/StrUtil.h"

#include "platform/core/CodePage.h"

namespace {
constexpr const char* kSuShortenedMark = "..";
constexpr size_t kSuShortenedMarkBytes = 2;
}  // namespace

std::string CStrUtil::GetShortText(const std::string& text, int maxBytes) {
  if (maxBytes <= 0) return std::string();
  const size_t limit = static_cast<size_t>(maxBytes);
  if (CodePageByteLength(text, CodePage::Big5) <= limit) return text;
  if (limit <= kSuShortenedMarkBytes) return CutToCodePageBytes(text, CodePage::Big5, limit);
  return CutToCodePageBytes(text, CodePage::Big5, limit - kSuShortenedMarkBytes) + kSuShortenedMark;
}

std::string CStrUtil::TrimNumberString(const std::string& text) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  std::size_t end = text.size();
  while (end > point + 1 && text[end - 1] == '0') --end;
  if (end == point + 1) end = point;
  return text.substr(0, end);
}
