#include "config/RcData.h"

#include "platform/core/FileSystem.h"

namespace {

// Resource type folder of raw-data items inside a module folder.
constexpr const char* kRcDataFolder = "rcdata";

}  // namespace

BOOL LoadRcData(const std::string& moduleFolder, const std::string& name, std::string& bytes) {
  bytes.clear();
  if (moduleFolder.empty() || name.empty()) return FALSE;
  // A name is one item, never a path or a pattern.
  if (name.find_first_of("/\\*?") != std::string::npos) return FALSE;
  std::string folder = moduleFolder + "/" + kRcDataFolder;
  for (const FileFindData& entry : FindFiles(folder, "*")) {
    if (entry.status.isFolder || !MatchWildcard(name, entry.name)) continue;
    std::string content;
    if (entry.status.size == 0 || !ReadFileContent(folder + "/" + entry.name, &content) || content.empty())
      return FALSE;
    bytes = std::move(content);
    return TRUE;
  }
  return FALSE;
}
