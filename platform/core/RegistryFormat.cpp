#include "platform/core/RegistryFormat.h"

#include <cstdint>

#include "platform/core/StrFormat.h"

namespace {

const char* const kHeader = "vkreg 1";

std::uint64_t Fnv1a(const std::string& s) {
  std::uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

// Bytes that would break a line or a field become %XX; everything else (UTF-8 included) stays readable.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c <= 0x20 || c == '"' || c == '%' || c == 0x7F)
      out += StrFormat("%%%02X", c);
    else
      out += static_cast<char>(c);
  }
  return out + "\"";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Unquote(const std::string& token, std::string* out) {
  if (token.size() < 2 || token.front() != '"' || token.back() != '"') return false;
  out->clear();
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    char c = token[i];
    if (c == '"') return false;
    if (c != '%') {
      *out += c;
      continue;
    }
    if (i + 3 >= token.size()) return false;
    int hi = HexDigit(token[i + 1]);
    int lo = HexDigit(token[i + 2]);
    if (hi < 0 || lo < 0) return false;
    *out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

std::string EncodeValue(const RegValue& v) {
  if (v.type == REG_SZ || v.type == REG_EXPAND_SZ) return Quote(v.data);
  if (auto d = v.AsDword()) return StrFormat("%u", static_cast<unsigned>(*d));
  std::string out = "#";
  for (unsigned char c : v.data) out += StrFormat("%02x", c);
  return out;
}

bool DecodeValue(DWORD type, const std::string& token, RegValue* out) {
  out->type = type;
  if (token.empty()) return false;
  if (token[0] == '"') return Unquote(token, &out->data);
  if (token[0] == '#') {
    if (token.size() % 2 != 1) return false;
    out->data.clear();
    for (size_t i = 1; i < token.size(); i += 2) {
      int hi = HexDigit(token[i]);
      int lo = HexDigit(token[i + 1]);
      if (hi < 0 || lo < 0) return false;
      out->data += static_cast<char>(hi * 16 + lo);
    }
    return true;
  }
  if (token.size() > 10 || token.find_first_not_of("0123456789") != std::string::npos) return false;
  unsigned long long n = std::stoull(token);
  if (n > 0xFFFFFFFFULL) return false;
  *out = RegValue::Dword(static_cast<DWORD>(n));
  out->type = type;
  return true;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t i = 0;
  while (i <= line.size()) {
    size_t end = line.find(' ', i);
    if (end == std::string::npos) end = line.size();
    fields.push_back(line.substr(i, end - i));
    i = end + 1;
  }
  return fields;
}

}  // namespace

std::string FormatRegistryFile(const std::vector<RegistryFileKey>& keys) {
  std::string body = std::string(kHeader) + "\n";
  for (const auto& key : keys) {
    body += "key " + Quote(key.path) + "\n";
    for (const auto& [name, value] : key.values)
      body += "value " + Quote(name) + StrFormat(" %u ", static_cast<unsigned>(value.type)) + EncodeValue(value) + "\n";
  }
  return body + StrFormat("end %016llx\n", static_cast<unsigned long long>(Fnv1a(body)));
}

bool ParseRegistryFile(const std::string& content, std::vector<RegistryFileKey>* keys, std::string* reason) {
  keys->clear();
  if (content.empty() || content.back() != '\n') {
    *reason = "truncated (no final line end)";
    return false;
  }
  size_t lastStart = content.rfind('\n', content.size() - 2);
  lastStart = lastStart == std::string::npos ? 0 : lastStart + 1;
  std::string body = content.substr(0, lastStart);
  std::string last = content.substr(lastStart, content.size() - lastStart - 1);
  if (last.compare(0, 4, "end ") != 0) {
    *reason = "truncated (no end line)";
    return false;
  }
  if (last.substr(4) != StrFormat("%016llx", static_cast<unsigned long long>(Fnv1a(body)))) {
    *reason = "checksum mismatch";
    return false;
  }
  size_t pos = 0;
  int lineNo = 0;
  while (pos < body.size()) {
    size_t end = body.find('\n', pos);
    std::string line = body.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (lineNo == 1) {
      if (line != kHeader) {
        *reason = "unknown format or version: " + line.substr(0, 40);
        return false;
      }
      continue;
    }
    auto fields = SplitFields(line);
    std::string text;
    if (fields.size() == 2 && fields[0] == "key" && Unquote(fields[1], &text)) {
      keys->push_back(RegistryFileKey{text, {}});
      continue;
    }
    RegValue value;
    if (!keys->empty() && fields.size() == 4 && fields[0] == "value" && Unquote(fields[1], &text) &&
        !fields[2].empty() && fields[2].size() <= 10 &&
        fields[2].find_first_not_of("0123456789") == std::string::npos && std::stoull(fields[2]) <= 0xFFFFFFFFULL &&
        DecodeValue(static_cast<DWORD>(std::stoull(fields[2])), fields[3], &value)) {
      keys->back().values.emplace_back(text, value);
      continue;
    }
    *reason = StrFormat("malformed line %d", lineNo);
    return false;
  }
  if (lineNo == 0) {
    *reason = "no header";
    return false;
  }
  return true;
}
