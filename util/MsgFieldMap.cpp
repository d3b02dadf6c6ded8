#include "util/MsgFieldMap.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr char kBodyStart = '\x05';
constexpr char kNumberEnd = '\x06';
constexpr char kFieldEnd = '\x07';
constexpr const char* kWhiteSpace = " \t\r\n\v\f";

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return std::string();
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

// The C library's decimal reading of a number, held to int: a number beyond int would be undefined for atoi,
// so it stops at the nearest bound.
int DecimalNumber(const std::string& text) {
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

std::unique_ptr<MsgFieldMap> MapOf(std::string_view part) {
  std::vector<std::string> fields;
  SplitByChar(part, fields, kFieldEnd);
  if (fields.empty()) return nullptr;
  auto map = std::make_unique<MsgFieldMap>();
  for (const std::string& field : fields) AddMsgField(map.get(), field);  // a piece that is no field is skipped
  return map;
}

}  // namespace

void SplitByChar(std::string_view text, std::vector<std::string>& pieces, char separator) {
  pieces.clear();
  if (text.empty()) return;
  std::size_t start = 0;
  for (std::size_t stop = text.find(separator); stop != std::string_view::npos; stop = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  pieces.emplace_back(text.substr(start));
}

bool AddMsgField(MsgFieldMap* map, std::string_view field) {
  if (map == nullptr || field.empty()) return false;
  std::vector<std::string> parts;
  SplitByChar(field, parts, kNumberEnd);
  if (parts.size() != 2) return false;
  map->emplace(DecimalNumber(parts[0]), Trimmed(parts[1]));
  return true;
}

std::unique_ptr<MsgFieldMap> ParseMsgFieldMap(std::string_view text) {
  const std::size_t body = text.find(kBodyStart);
  if (body == std::string_view::npos || body == 0) return nullptr;
  return MapOf(text.substr(0, body));
}

std::unique_ptr<MsgFieldMap> ParseMsgBodyFieldMap(std::string_view text) {
  const std::size_t body = text.find(kBodyStart);
  if (body == std::string_view::npos || body == 0) return nullptr;
  if (text.find(kBodyStart, body + 1) != std::string_view::npos) return nullptr;
  return MapOf(text.substr(body + 1));
}
