#include "services/MgrHqPush.h"

#include <cstdint>
#include <cstring>

#include "services/MgrHqConstants.h"

namespace {

// A decimal push type of fixed width; 0 when the characters are no number.
int ReadPushType(const std::vector<BYTE>& bytes, size_t width) {
  int type = 0;
  for (size_t i = 0; i < width; ++i) {
    const BYTE c = bytes[i];
    if (c == ' ') continue;
    if (c < '0' || c > '9') return 0;
    type = type * 10 + (c - '0');
  }
  return type;
}

}  // namespace

std::optional<HqPushText> ParseHqPushText(const std::vector<BYTE>& bytes) {
  const size_t head = kHqPushTextTypeChars + sizeof(std::int32_t);
  if (bytes.size() < head) return std::nullopt;
  std::int32_t keyLength = 0;
  std::memcpy(&keyLength, bytes.data() + kHqPushTextTypeChars, sizeof keyLength);
  if (keyLength < 0 || static_cast<size_t>(keyLength) > bytes.size() - head) return std::nullopt;
  HqPushText record;
  record.pushType = ReadPushType(bytes, kHqPushTextTypeChars);
  const size_t start = head + static_cast<size_t>(keyLength);
  size_t end = start;
  while (end < bytes.size() && bytes[end] != 0) ++end;
  record.text.assign(reinterpret_cast<const char*>(bytes.data()) + start, end - start);
  return record;
}

std::optional<HqAlertPush> ParseHqAlertPush(const std::vector<BYTE>& bytes) {
  const size_t head = kHqAlertTypeChars + kHqAlertIdChars;
  if (bytes.size() < head) return std::nullopt;
  HqAlertPush record;
  record.pushType = ReadPushType(bytes, kHqAlertTypeChars);
  const char* chars = reinterpret_cast<const char*>(bytes.data());
  record.id.assign(chars + kHqAlertTypeChars, kHqAlertIdChars);
  // The identifier is a fixed field: what follows a terminating zero or trailing blanks is padding.
  record.id.resize(std::strlen(record.id.c_str()));
  while (!record.id.empty() && record.id.back() == ' ') record.id.pop_back();
  record.payload.assign(chars + head, bytes.size() - head);
  return record;
}
