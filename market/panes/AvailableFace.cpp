#include "market/panes/AvailableFace.h"

#include <algorithm>
#include <set>
#include <vector>

#include "ext/base/KVLog.h"
#include "platform/ui/Font.h"

std::string AvailableFaceOrDefault(const std::string& face, const char* who) {
  // The platform's faces do not change while the program runs: each face is looked up, and told, once.
  static const std::vector<std::string> families = GetScalableFontFamilies();
  static std::set<std::string> told;
  if (face.empty() || std::find(families.begin(), families.end(), face) != families.end()) return face;
  if (told.insert(face).second)
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "%s: no %s font here, it draws in the default face", who, face.c_str());
  return std::string();
}
