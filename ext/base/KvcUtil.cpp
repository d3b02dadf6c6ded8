#include "ext/base/KvcUtil.h"

#include <openssl/evp.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>

#include "ext/base/SysCommand.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"
#include "platform/core/Time.h"

std::string CKvcUtil::GetModulePath(HMODULE module) {
  if (module != nullptr) {
    std::string file = GetModuleFileName(module);
    size_t slash = file.rfind('/');
    if (slash != std::string::npos) return slash == 0 ? std::string("/") : file.substr(0, slash);
  }
  return GetInstallFolder();
}

std::string CKvcUtil::GetConfigFolder() {
  std::string data = GetDataFolder();
  std::string folder = (data.empty() ? GetInstallFolder() : data) + "/Config";
  CreateFolderTree(folder);
  return folder;
}

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DecodeChar(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string CKvcUtil::EncryptMD5(std::string_view text, BOOL upperCase) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) return std::string();
  static constexpr char kLower[] = "0123456789abcdef";
  static constexpr char kUpper[] = "0123456789ABCDEF";
  const char* digits = upperCase ? kUpper : kLower;
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex += digits[digest[i] >> 4];
    hex += digits[digest[i] & 0x0f];
  }
  return hex;
}

std::string CKvcUtil::Base64Enc(std::string_view data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    unsigned v = (static_cast<unsigned char>(data[i]) << 16) | (static_cast<unsigned char>(data[i + 1]) << 8) |
                 static_cast<unsigned char>(data[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  size_t rest = data.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(data[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(data[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

BOOL CKvcUtil::Base64Dec(std::string_view text, std::string& out) {
  out.clear();
  if (text.size() % 4 != 0) return FALSE;
  std::string result;
  result.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int pad = 0;
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    int v[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4 - pad; ++k) {
      v[k] = DecodeChar(text[i + k]);
      if (v[k] < 0) return FALSE;
    }
    unsigned bits = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    // Padding leaves bits of the last character unused; canonical text has them zero.
    if ((pad == 1 && (v[2] & 3) != 0) || (pad == 2 && (v[1] & 15) != 0)) return FALSE;
    result += static_cast<char>((bits >> 16) & 0xFF);
    if (pad < 2) result += static_cast<char>((bits >> 8) & 0xFF);
    if (pad < 1) result += static_cast<char>(bits & 0xFF);
  }
  out = std::move(result);
  return TRUE;
}

std::string CKvcUtil::GetLocalIP() {
  std::string found = "127.0.0.1";
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return found;
  for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
    if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
    if ((it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_LOOPBACK) != 0) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* addr = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
    if (::inet_ntop(AF_INET, &addr->sin_addr, text, sizeof text) != nullptr) {
      found = text;
      break;
    }
  }
  ::freeifaddrs(list);
  return found;
}

BOOL CKvcUtil::GetLocalIP(char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return FALSE;
  std::string ip = GetLocalIP();
  if (static_cast<size_t>(size) <= ip.size()) {
    buffer[0] = '\0';
    return FALSE;
  }
  std::memcpy(buffer, ip.c_str(), ip.size() + 1);
  return TRUE;
}

namespace {

// A ping of four echoes, two seconds each at most; a trace of at most fifteen hops. The route tracer of the
// system is traceroute where installed, else iputils' tracepath.
constexpr const char* kPingCount = "4";
constexpr const char* kPingWaitSeconds = "2";
constexpr const char* kTraceMaxHops = "15";
constexpr size_t kMaxHostName = 253;
constexpr size_t kMaxHostLabel = 63;

bool IsHostLabel(std::string_view label) {
  if (label.empty() || label.size() > kMaxHostLabel || label.front() == '-' || label.back() == '-') return false;
  for (char c : label) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

BOOL CKvcUtil::IsNetworkHost(std::string_view host) {
  // A NUL would end the address text the parser and the tool read early, so the rest would pass unread.
  if (host.empty() || host.size() > kMaxHostName || host.find('\0') != std::string_view::npos) return FALSE;
  const std::string text(host);
  in_addr v4{};
  in6_addr v6{};
  if (::inet_pton(AF_INET, text.c_str(), &v4) == 1 || ::inet_pton(AF_INET6, text.c_str(), &v6) == 1) return TRUE;
  size_t start = 0;
  for (;;) {
    const size_t dot = host.find('.', start);
    if (!IsHostLabel(host.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
      return FALSE;
    if (dot == std::string_view::npos) return TRUE;
    start = dot + 1;
  }
}

BOOL CKvcUtil::GetSysPingResult(const std::string& host, CSysCommand& run, std::string& out) {
  out.clear();
  if (!IsNetworkHost(host)) return FALSE;
  return run.Run({"ping", "-c", kPingCount, "-W", kPingWaitSeconds, host}, out) ? TRUE : FALSE;
}

BOOL CKvcUtil::GetSysTracertResult(const std::string& host, CSysCommand& run, std::string& out) {
  out.clear();
  if (!IsNetworkHost(host)) return FALSE;
  if (run.Run({"traceroute", "-m", kTraceMaxHops, host}, out)) return TRUE;
  if (run.IsCancelled()) return FALSE;
  std::string first = out;
  if (run.Run({"tracepath", "-m", kTraceMaxHops, host}, out)) return TRUE;
  if (!run.IsCancelled()) out = first + "\n" + out;
  return FALSE;
}

namespace {

BOOL ReadDigits(std::string_view text, size_t from, size_t count, int* out) {
  int value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return FALSE;
    value = value * 10 + (text[i] - '0');
  }
  *out = value;
  return TRUE;
}

constexpr size_t kStampDateChars = 8;
constexpr size_t kStampTimeOffset = 9;
constexpr size_t kStampTimeChars = 6;
constexpr size_t kStampChars = kStampTimeOffset + kStampTimeChars;

}  // namespace

BOOL CKvcUtil::ReadStrDate(std::string_view stamp, int* yyyymmdd, int* hhmmss) {
  int date = 0, time = 0;
  if (stamp.size() < kStampChars || !ReadDigits(stamp, 0, kStampDateChars, &date) ||
      !ReadDigits(stamp, kStampTimeOffset, kStampTimeChars, &time))
    return FALSE;
  if (yyyymmdd != nullptr) *yyyymmdd = date;
  if (hhmmss != nullptr) *hhmmss = time;
  return TRUE;
}

BOOL CKvcUtil::LargerStrDate(std::string_view later, std::string_view earlier) {
  int laterDate = 0, laterTime = 0, earlierDate = 0, earlierTime = 0;
  if (!ReadStrDate(later, &laterDate, &laterTime) || !ReadStrDate(earlier, &earlierDate, &earlierTime)) return FALSE;
  return laterDate > earlierDate || (laterDate == earlierDate && laterTime > earlierTime) ? TRUE : FALSE;
}

BOOL CKvcUtil::StrDateToTime(std::string_view stamp, std::time_t* out) {
  int date = 0, time = 0;
  if (out == nullptr || !ReadStrDate(stamp, &date, &time)) return FALSE;
  *out = CTime::FromDigits(date, time).GetTime();
  return TRUE;
}

std::string CKvcUtil::ConvertLineFeed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else if (c == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

namespace {

bool IsDottedNumber(std::string_view text) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' ? text[i - 1] == '.' : (c < '0' || c > '9')) return false;
  }
  return true;
}

// The next dotted part as a number (0 once the text is used up); parts are cut to 9 digits' worth.
long NextVersionPart(std::string_view& text) {
  const size_t dot = text.find('.');
  const std::string_view part = text.substr(0, dot);
  text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  long value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') break;
    if (value < 100000000) value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

BOOL CKvcUtil::VerStrLarger(std::string_view newer, std::string_view older, int* out) {
  if (out != nullptr) *out = IsDottedNumber(newer) && IsDottedNumber(older) ? 0 : 1;
  while (!newer.empty() || !older.empty()) {
    const long a = NextVersionPart(newer);
    const long b = NextVersionPart(older);
    if (a != b) return a > b ? TRUE : FALSE;
  }
  return FALSE;
}
