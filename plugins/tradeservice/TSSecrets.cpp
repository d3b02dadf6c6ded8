#include "plugins/tradeservice/TSSecrets.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/TSConstants.h"

namespace {
constexpr size_t kMinLine = 19;
constexpr size_t kMaxLine = 106;

bool IsGuidText(const std::string& text) {
  if (text.size() != static_cast<size_t>(ts::kFieldKeyLength)) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}
}  // namespace

bool LoadTSSecrets(const std::string& path, TSSecrets& out, std::string& reason) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    reason = "secrets file missing: " + path;
    return false;
  }
  if (st.st_mode & (S_IRWXG | S_IRWXO)) {
    reason = "secrets file is open to other users: " + path;
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    reason = "secrets file unreadable: " + path;
    return false;
  }
  TSSecrets secrets;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      reason = StrFormat("secrets file line %d has no '='", number);
      return false;
    }
    std::string key = line.substr(0, eq);
    std::string value = line.substr(eq + 1);
    if (key == "FieldKey") {
      secrets.fieldKey = value;
    } else if (key == "SignSalt") {
      secrets.signSalt = value;
    } else if (key == "Line") {
      if (value.size() < kMinLine || value.size() > kMaxLine) {
        reason = StrFormat("secrets file line %d: a table line needs 19 to 106 characters", number);
        return false;
      }
      secrets.lines.push_back(value);
    } else {
      reason = StrFormat("secrets file line %d: unknown setting", number);
      return false;
    }
  }
  if (secrets.lines.size() != static_cast<size_t>(ts::kKeyIndexLines)) {
    reason = "secrets file needs exactly 32 table lines";
    return false;
  }
  if (!IsGuidText(secrets.fieldKey)) {
    reason = "secrets file: FieldKey is not a 36-character GUID text";
    return false;
  }
  if (secrets.signSalt.size() != static_cast<size_t>(ts::kSignSaltLength)) {
    reason = "secrets file: SignSalt needs 14 characters";
    return false;
  }
  out = std::move(secrets);
  return true;
}
