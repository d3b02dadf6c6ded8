/*
 * Builds, tests and takes apart web addresses as plain strings, with no state and no network
 * access. FillWebAddress encodes each insert through UrlEncode and hands the finished text to
 * IsWebAddress, so a template that is no web address yields an empty string. WebAddressHost and
 * WebAddressOrigin cut an address down to lower-case parts that can be compared with ==, and
 * IsHostInList relies on the former.
 */
#include "platform/core/WebAddress.h"

#include <cctype>

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

std::string UrlEncode(const std::string& text) {
  std::string out;
  // The unsigned type keeps bytes from 0x80 up within the range std::isalnum accepts; each such
  // byte becomes its own "%XX", and a blank becomes "%20", not "+".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += StrFormat("%%%02X", c);
    }
  }
  return out;
}

std::string UrlDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      // The loop's own ++i adds the third step, so "%41b" gives 'A' and goes on at 'b'.
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

bool IsWebAddress(const std::string& text) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix)) return true;
  }
  return false;
}

std::string FillWebAddress(const std::string& pattern, std::initializer_list<std::string> inserts) {
  std::string out;
  auto next = inserts.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
      // The encoded insert goes straight to the output and is not scanned again, so a "%s" inside
      // an insert takes no further insert.
      if (next != inserts.end()) out += UrlEncode(*next++);
      ++i;
    } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return IsWebAddress(out) ? out : std::string();
}

bool IsHttpsAddress(const std::string& text) {
  const std::string prefix = "https://";
  return text.size() > prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

namespace {

std::string LowerHost(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string WebAddressHost(const std::string& address) {
  const size_t sep = address.find("://");
  if (sep == std::string::npos) {
    // A bare "host:port" or "host/path" as the servers are often configured.
    if (address.empty() || address.find_first_of("\\[") != std::string::npos) return std::string();
    std::string host = address.substr(0, address.find_first_of("/?#"));
    const size_t colon = host.find(':');
    if (colon != std::string::npos) host.resize(colon);
    return LowerHost(host);
  }
  const std::string rest = address.substr(sep + 3);
  std::string authority = rest.substr(0, rest.find_first_of("/?#\\"));
  // The path is already cut off, so an '@' behind the first slash is not taken for the end of user
  // information.
  const size_t at = authority.rfind('@');
  if (at != std::string::npos) authority.erase(0, at + 1);
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    return LowerHost(authority.substr(0, close == std::string::npos ? authority.size() : close + 1));
  }
  const size_t colon = authority.find(':');
  if (colon != std::string::npos) authority.resize(colon);
  return LowerHost(authority);
}

// The comparison is exact and the entries are lower-cased, so the host must be too, as
// WebAddressHost returns it.
bool IsHostInList(const std::string& host, const std::vector<std::string>& entries) {
  if (host.empty()) return false;
  for (const std::string& entry : entries) {
    // A scheme is put before a bare entry so that it takes the branch that knows brackets:
    // "[::1]:80" gives "[::1]", which the bare form would refuse.
    const std::string entryHost =
        entry.find("://") == std::string::npos ? WebAddressHost("http://" + entry) : WebAddressHost(entry);
    if (!entryHost.empty() && entryHost == host) return true;
  }
  return false;
}

std::string WebAddressOrigin(const std::string& address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string::npos || scheme == 0) return std::string();
  const std::string name = LowerAscii(address.substr(0, scheme));
  std::string rest = address.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  const size_t at = rest.rfind('@');
  if (at != std::string::npos) rest.erase(0, at + 1);
  if (rest.empty()) return std::string();
  std::string host = LowerAscii(rest);
  std::string port;
  const size_t colon = host.rfind(':');
  // A ']' after the last colon means that the colon belongs to a bracketed address: "[::1]" has no
  // port, "[::1]:8080" has port 8080.
  if (colon != std::string::npos && host.find(']', colon) == std::string::npos) {
    port = host.substr(colon + 1);
    host.erase(colon);
  }
  if (port.empty()) port = name == "https" ? "443" : name == "http" ? "80" : "";
  return name + "://" + host + ":" + port;
}
