#pragma once
// The level table the root CMakeLists.txt writes with vk_write_level_table() (one folder a line,
// "<level> <name> <folder>"), read by the checks that hold the sources to their levels, and the folder of the
// table a source belongs to.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace levels {

namespace fs = std::filesystem;

struct Level {
  int number = 0;
  std::string name;
};

// The table's folders, by their path relative to the source root ("ta/kchart").
using LevelTable = std::map<std::string, Level>;

// Reads the table; says on stderr what is wrong with it and answers nothing when it cannot be read, names a
// folder twice, has a line of another shape or names no folder.
inline std::optional<LevelTable> ReadLevelTable(const fs::path& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "cannot read the level table %s\n", path.string().c_str());
    return std::nullopt;
  }
  LevelTable table;
  std::string text;
  int lineNumber = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    if (text.empty()) {
      continue;
    }
    std::istringstream fields(text);
    std::string number;
    Level level;
    std::string folder;
    std::string rest;
    fields >> number >> level.name >> folder >> rest;
    const bool whole = !number.empty() && number.size() < 6 &&
                       std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!whole || level.name.empty() || folder.empty() || !rest.empty()) {
      std::fprintf(stderr, "%s:%d: not \"<whole level number> <name> <folder>\": %s\n", path.string().c_str(),
                   lineNumber, text.c_str());
      return std::nullopt;
    }
    level.number = std::stoi(number);
    if (!table.emplace(folder, level).second) {
      std::fprintf(stderr, "%s:%d: %s is in the table twice\n", path.string().c_str(), lineNumber, folder.c_str());
      return std::nullopt;
    }
  }
  if (table.empty()) {
    std::fprintf(stderr, "the level table %s names no folder\n", path.string().c_str());
    return std::nullopt;
  }
  return table;
}

// The deepest folder of the table holding a path relative to the source root, or "" when none does.
inline std::string FolderOf(const LevelTable& table, const std::string& relative) {
  std::string best;
  for (const auto& [folder, level] : table) {
    (void)level;
    const bool holds = relative.size() > folder.size() && relative.compare(0, folder.size(), folder) == 0 &&
                       relative[folder.size()] == '/';
    if (holds && folder.size() > best.size()) {
      best = folder;
    }
  }
  return best;
}

}  // namespace levels
