#include "platform/core/Profile.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/core/WinError.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A UTF-8 byte-order mark is not part of the first line.
  if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// A section header's name, or nothing when the line is not one.
std::optional<std::string> SectionName(const std::string& line) {
  std::string t = TrimAsciiSpace(line);
  if (t.empty() || t[0] != '[') return std::nullopt;
  size_t close = t.find(']');
  return TrimAsciiSpace(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

bool IsComment(const std::string& line) {
  std::string t = TrimAsciiSpace(line);
  return !t.empty() && t[0] == ';';
}

// The key of a key line (a line without '=' is a key with an empty value).
std::string KeyOf(const std::string& line) { return TrimAsciiSpace(line.substr(0, line.find('='))); }

std::string ValueOf(const std::string& line) {
  size_t eq = line.find('=');
  if (eq == std::string::npos) return std::string();
  std::string v = TrimAsciiSpace(line.substr(eq + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

// Finds the value of section/key; the first section of that name is the one read, as on Windows.
std::optional<std::string> FindValue(const std::string& section, const std::string& key, const std::string& file) {
  std::string content;
  if (!ReadFileContent(file, &content)) return std::nullopt;
  std::string wantSection = TrimAsciiSpace(section);
  std::string wantKey = TrimAsciiSpace(key);
  bool inSection = false;
  bool seenSection = false;
  for (const std::string& line : SplitLines(content)) {
    if (auto name = SectionName(line)) {
      if (seenSection) return std::nullopt;
      inSection = EqualNoCaseAscii(*name, wantSection);
      seenSection = inSection;
      continue;
    }
    if (!inSection || IsComment(line) || TrimAsciiSpace(line).empty()) continue;
    if (EqualNoCaseAscii(KeyOf(line), wantKey)) return ValueOf(line);
  }
  return std::nullopt;
}

}  // namespace

// Windows' profile-integer reading: blanks, an optional sign, then decimal digits up to the first other
// character; no digits gives 0.
int ParseLeadingInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i++] - '0');
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

int GetPrivateProfileIntA(const std::string& section, const std::string& key, int defaultValue,
                          const std::string& file) {
  std::optional<std::string> value = FindValue(section, key, file);
  if (!value || value->empty()) return defaultValue;
  return ParseLeadingInt(*value);
}

std::string GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, const std::string& file) {
  std::optional<std::string> value = FindValue(section, key, file);
  return value ? *value : defaultValue;
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const std::string& file) {
  // A line break in a name or value would write lines of its own into the file; a '=' in a key or a ']' in a
  // section name would read back as something else, and so would a key line starting with '[' (a section) or
  // ';' (a comment).
  auto breaksLines = [](const char* s) { return s != nullptr && std::string(s).find_first_of("\r\n") != std::string::npos; };
  auto readsAsOtherLine = [](const char* k) {
    const std::string t = k != nullptr ? TrimAsciiSpace(k) : std::string();
    return !t.empty() && (t[0] == '[' || t[0] == ';');
  };
  if (section == nullptr || breaksLines(section) || breaksLines(key) || breaksLines(value) ||
      std::string(section).find(']') != std::string::npos ||
      (key != nullptr && std::string(key).find('=') != std::string::npos) || readsAsOtherLine(key)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string content;
  if (PathExists(file) && !ReadFileContent(file, &content)) return FALSE;
  std::vector<std::string> lines = SplitLines(content);
  const std::string wantSection = TrimAsciiSpace(section);
  const std::string wantKey = key ? TrimAsciiSpace(key) : std::string();

  // Locate the first section of that name: its header line and the end of its body.
  size_t header = lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionName(lines[i]);
    if (name && EqualNoCaseAscii(*name, wantSection)) {
      header = i;
      break;
    }
  }
  size_t bodyEnd = lines.size();
  if (header < lines.size()) {
    for (size_t i = header + 1; i < lines.size(); ++i)
      if (SectionName(lines[i])) {
        bodyEnd = i;
        break;
      }
  }

  if (key == nullptr) {
    if (header < lines.size()) lines.erase(lines.begin() + static_cast<long>(header), lines.begin() + static_cast<long>(bodyEnd));
  } else if (header == lines.size()) {
    if (value != nullptr) {
      if (!lines.empty() && !TrimAsciiSpace(lines.back()).empty()) lines.push_back("");
      lines.push_back("[" + wantSection + "]");
      lines.push_back(wantKey + "=" + value);
    }
  } else {
    size_t found = bodyEnd;
    for (size_t i = header + 1; i < bodyEnd; ++i) {
      if (IsComment(lines[i]) || TrimAsciiSpace(lines[i]).empty()) continue;
      if (EqualNoCaseAscii(KeyOf(lines[i]), wantKey)) {
        found = i;
        break;
      }
    }
    if (found < bodyEnd) {
      if (value == nullptr)
        lines.erase(lines.begin() + static_cast<long>(found));
      else
        lines[found] = KeyOf(lines[found]) + "=" + value;
    } else if (value != nullptr) {
      // After the section's last non-blank line, so a blank line between sections stays between them.
      size_t at = bodyEnd;
      while (at > header + 1 && TrimAsciiSpace(lines[at - 1]).empty()) --at;
      lines.insert(lines.begin() + static_cast<long>(at), wantKey + "=" + value);
    }
  }

  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return WriteFileAtomic(file, out) ? TRUE : FALSE;
}
