/*
 * Reads an INI-style text file into a flat map of lower-case "section.key" names, then picks the
 * four values the plug-in needs and checks their shape. The checks run on a local copy, so the
 * caller's object changes only when the whole set passes. Unknown sections and keys are ignored.
 */
#include "plugins/certificate/CASettings.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"

namespace {

// ASCII classes only: the settings never depend on the locale the program runs in.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool AllOf(const std::string& text, size_t length, bool (*test)(char)) {
  return text.size() == length && std::all_of(text.begin(), text.end(), test);
}

}  // namespace

bool CASettings::Load(const std::string& path, CASettings& out) {
  std::ifstream in(path);
  if (!in) return false;
  // Section and key names are matched without regard to case, as profile files are.
  std::map<std::string, std::string> values;
  std::string section;
  std::string line;
  while (std::getline(in, line)) {
    line = TrimWhitespace(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = LowerAscii(TrimWhitespace(line.substr(1, line.size() - 2)));
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // The line splits at its first '=', so later ones stay in the value, and a repeated key keeps
    // its last value. "BusinessNo = 12345678" under [WebCA] is stored as "webca.businessno".
    values[section + "." + LowerAscii(TrimWhitespace(line.substr(0, equals)))] = TrimWhitespace(line.substr(equals + 1));
  }
  CASettings settings;
  // An absent key yields an empty string here, which the checks below refuse.
  settings.caBusinessNo = values["webca.businessno"];
  settings.brokerWord = values["webca.brokerword"];
  settings.raBusinessNo = values["ra.businessno"];
  settings.hashKey = values["ra.hashkey"];
  if (!AllOf(settings.caBusinessNo, 8, IsDigit) || settings.brokerWord.empty() ||
      !AllOf(settings.raBusinessNo, 7, IsDigit) || !AllOf(settings.hashKey, 8, IsLetter)) {
    return false;
  }
  out = settings;
  return true;
}
