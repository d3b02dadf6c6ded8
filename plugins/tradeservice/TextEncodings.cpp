#include "plugins/tradeservice/TextEncodings.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <ctime>

namespace {
std::atomic<int> g_serverTimeOffset{0};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}  // namespace

std::string UrlEncode(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == 0) break;
    if (IsAsciiAlnum(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

void UrlEncodeText(std::string& out, std::string_view bytes) { out = UrlEncode(bytes); }

std::string UrlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\0') break;
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      int hi = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
      int lo = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
      if (hi < 0 || lo < 0) break;
      int byte = hi * 16 + lo;
      if (byte == 0) break;
      out += static_cast<char>(byte);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string DecimalText(long value) {
  char text[24];
  const auto made = std::to_chars(text, text + sizeof text, value);
  return std::string(text, made.ptr);
}

namespace {
// Decimal digits any value of that many stays below the limits of a long: 18 (10^18 - 1 < 2^63 - 1).
constexpr size_t kDigitsBelowLimit = 18;
}  // namespace

long LeadingDecimal(std::string_view text) {
  size_t i = 0;
  // The blanks strtol skips in the C locale (the only bytes isspace takes for blanks in the others too).
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulated as a magnitude up to what the sign allows (one more below zero than above).
  const unsigned long limit = negative ? static_cast<unsigned long>(LONG_MAX) + 1 : LONG_MAX;
  unsigned long value = 0;
  // The first digits cannot pass the limit (an answer's numbers are a few digits): read without the check.
  const size_t unchecked = std::min(text.size(), i + kDigitsBelowLimit);
  for (; i < unchecked && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<unsigned long>(text[i] - '0');
  }
  bool over = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const unsigned long digit = static_cast<unsigned long>(text[i] - '0');
    if (over || value > (limit - digit) / 10) {
      over = true;
      continue;
    }
    value = value * 10 + digit;
  }
  if (over) return negative ? LONG_MIN : LONG_MAX;
  if (!negative) return static_cast<long>(value);
  return value == limit ? LONG_MIN : -static_cast<long>(value);
}

bool Base64Encode(const unsigned char* bytes, size_t count, std::string& out) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((count + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < count; i += 3) {
    unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    text += kAlphabet[(v >> 18) & 63];
    text += kAlphabet[(v >> 12) & 63];
    text += kAlphabet[(v >> 6) & 63];
    text += kAlphabet[v & 63];
  }
  if (i < count) {
    unsigned v = bytes[i] << 16;
    if (i + 1 < count) v |= bytes[i + 1] << 8;
    text += kAlphabet[(v >> 18) & 63];
    text += kAlphabet[(v >> 12) & 63];
    text += i + 1 < count ? kAlphabet[(v >> 6) & 63] : '=';
    text += '=';
  }
  out = std::move(text);
  return true;
}

int CompareValuePairs(int32_t a1, int32_t a2, int32_t b1, int32_t b2) {
  if (a1 == b1 && a2 == b2) return 0;
  if (a1 < b1 || (a1 == b1 && a2 < b2)) return -1;
  return 1;
}

void SetServerTimeOffset(int seconds) { g_serverTimeOffset.store(seconds); }

int64_t GetServerTime(int64_t* out) {
  int64_t now = static_cast<int64_t>(std::time(nullptr)) - g_serverTimeOffset.load();
  if (out) *out = now;
  return now;
}
