#include "plugins/tradeservice/TextEncodings.h"

#include <atomic>
#include <charconv>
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
