#include "ext/base/RcStringTable.h"

#include <fstream>
#include <sstream>

#include "platform/core/StrFormat.h"

namespace {

// Undoes the three escapes of the format; any other backslash sequence is an error, so a typo such as "\m"
// is reported instead of shown to the user.
bool Unescape(const std::string& in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (i + 1 >= in.size()) return false;
    char c = in[++i];
    if (c == 'n') out += '\n';
    else if (c == 't') out += '\t';
    else if (c == '\\') out += '\\';
    else return false;
  }
  return true;
}

}  // namespace

BOOL CRcStringTable::Parse(const std::string& content, std::string& error) {
  std::map<UINT, std::string> strings;
  std::istringstream in(content);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) {
      error = StrFormat("line %d: expected id<TAB>text", number);
      return FALSE;
    }
    std::string idText = line.substr(0, tab);
    if (idText.find_first_not_of("0123456789") != std::string::npos || idText.size() > 9) {
      error = StrFormat("line %d: bad string id", number);
      return FALSE;
    }
    UINT id = static_cast<UINT>(std::stoul(idText));
    std::string text;
    if (!Unescape(line.substr(tab + 1), text)) {
      error = StrFormat("line %d: bad escape", number);
      return FALSE;
    }
    if (!strings.emplace(id, std::move(text)).second) {
      error = StrFormat("line %d: string %u defined twice", number, id);
      return FALSE;
    }
  }
  m_strings = std::move(strings);
  return TRUE;
}

BOOL CRcStringTable::LoadFile(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path;
    return FALSE;
  }
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) {
    error = "cannot read " + path;
    return FALSE;
  }
  std::string parseError;
  if (!Parse(content.str(), parseError)) {
    error = path + ": " + parseError;
    return FALSE;
  }
  return TRUE;
}

std::string CRcStringTable::Get(UINT id) const {
  auto it = m_strings.find(id);
  return it == m_strings.end() ? std::string() : it->second;
}
