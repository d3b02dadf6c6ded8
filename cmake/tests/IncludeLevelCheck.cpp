// The include check of the levels: builds the folder-to-folder include matrix of the program's sources and
// fails on an include of a higher level, as vk_check_levels() fails the configure step on a link of one. A link
// check alone lets a lower folder use a higher one's header-only classes and inline code, or declare what it
// needs of the higher folder in a header of that folder; this check closes that door.
//   vk_include_check <level table> <source root>
// The level table is the one the root CMakeLists.txt declares with vk_level(), written at configure time by
// vk_write_level_table(): one folder a line, "<level> <name> <folder>".
//
// The rules:
// - Every .cpp and .h below a folder of the table is read; it belongs to the deepest folder of the table that
//   holds it (ta/kchart/X.h belongs to ta/kchart, not to ta).
// - Every #include "..." of it is resolved as the compiler resolves a quoted include: beside the including file
//   first, then from the source root (every library's include root). An include that resolves into no folder of
//   the table (the standard library, third-party headers, headers generated into the build tree beside their
//   source) is not part of the matrix. An include counts wherever its line stands, in a comment too: a commented-out
//   include of a higher level is one to delete anyway.
// - An include of a folder of a higher level is refused; one of the same level or below is fine.
// - A folder's tests (<folder>/tests/) are held to their folder's level: a test builds on what it tests and what
//   lies below it, and a test that needs a higher level belongs to that level's folder (the end-to-end tests that
//   go through start-up live in app/tests/). The benchmarks (bench/), the fuzz targets (fuzz/), the tools
//   (tools/) and the resources (res/) are no level: they stand above the program, may include any level, and are
//   not read.
// Prints the matrix (one line per pair of folders, upward pairs marked), then every upward include with its file
// and line, then the number of upward includes. Exit status: 0 with none, 1 with some, 2 when the table or the
// source root cannot be read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LevelTable.h"

namespace fs = std::filesystem;
using levels::Level;
using levels::LevelTable;
using levels::FolderOf;
using levels::ReadLevelTable;

namespace {

struct UpwardInclude {
  std::string file;
  int line = 0;
  std::string included;
  std::string fromFolder;
  std::string toFolder;
};

// The path of a quoted #include on the line, or nothing when the line is no such include.
std::optional<std::string> QuotedInclude(std::string_view line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || line[at] != '#') {
    return std::nullopt;
  }
  at = line.find_first_not_of(" \t", at + 1);
  constexpr std::string_view kInclude = "include";
  if (at == std::string_view::npos || line.substr(at, kInclude.size()) != kInclude) {
    return std::nullopt;
  }
  at = line.find_first_not_of(" \t", at + kInclude.size());
  if (at == std::string_view::npos || line[at] != '"') {
    return std::nullopt;
  }
  const size_t end = line.find('"', at + 1);
  if (end == std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(line.substr(at + 1, end - at - 1));
}

// Where a quoted include of a file resolves, relative to the source root: beside the file when it lies there,
// otherwise from the root. Empty when it leaves the root.
std::string ResolveInclude(const fs::path& root, const std::string& fileRelative, const std::string& included) {
  const fs::path beside = (fs::path(fileRelative).parent_path() / included).lexically_normal();
  std::error_code error;
  const fs::path chosen = fs::is_regular_file(root / beside, error) ? beside : fs::path(included).lexically_normal();
  const std::string text = chosen.generic_string();
  if (text.empty() || text.rfind("..", 0) == 0 || chosen.is_absolute()) {
    return {};
  }
  return text;
}

bool IsSource(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".cpp" || extension == ".h";
}

std::string Describe(const LevelTable& table, const std::string& folder) {
  const Level& level = table.at(folder);
  return folder + " (level " + std::to_string(level.number) + " " + level.name + ")";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <level table> <source root>\n", argv[0]);
    return 2;
  }
  const std::optional<LevelTable> table = ReadLevelTable(argv[1]);
  if (!table) {
    return 2;
  }
  const fs::path root = argv[2];
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    std::fprintf(stderr, "the source root %s is no folder\n", root.string().c_str());
    return 2;
  }

  // The sources, each read once: folders of the table inside another one are walked with it.
  std::vector<std::string> files;
  for (const auto& [folder, level] : *table) {
    (void)level;
    if (!FolderOf(*table, folder).empty() || !fs::is_directory(root / folder, error)) {
      continue;
    }
    for (fs::recursive_directory_iterator it(root / folder, error), end; it != end; it.increment(error)) {
      if (error) {
        std::fprintf(stderr, "cannot walk %s: %s\n", (root / folder).string().c_str(), error.message().c_str());
        return 2;
      }
      if (it->is_regular_file(error) && IsSource(it->path())) {
        files.push_back(it->path().lexically_relative(root).generic_string());
      }
    }
  }
  std::sort(files.begin(), files.end());

  std::map<std::pair<std::string, std::string>, int> matrix;
  std::vector<UpwardInclude> upward;
  for (const std::string& file : files) {
    const std::string from = FolderOf(*table, file);
    std::ifstream in(root / file);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      return 2;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
      ++lineNumber;
      const std::optional<std::string> included = QuotedInclude(line);
      if (!included) {
        continue;
      }
      const std::string to = FolderOf(*table, ResolveInclude(root, file, *included));
      if (to.empty()) {
        continue;
      }
      ++matrix[{from, to}];
      if (table->at(to).number > table->at(from).number) {
        upward.push_back({file, lineNumber, *included, from, to});
      }
    }
  }

  std::printf("Include matrix of %zu files (including folder -> included folder: includes):\n", files.size());
  for (const auto& [pair, count] : matrix) {
    const bool up = table->at(pair.second).number > table->at(pair.first).number;
    std::printf("  %s -> %s: %d%s\n", Describe(*table, pair.first).c_str(), Describe(*table, pair.second).c_str(),
                count, up ? "  UPWARD" : "");
  }
  for (const UpwardInclude& include : upward) {
    std::printf("%s:%d: includes \"%s\" of %s from %s: includes point down only\n", include.file.c_str(),
                include.line, include.included.c_str(), Describe(*table, include.toFolder).c_str(),
                Describe(*table, include.fromFolder).c_str());
  }
  std::printf("%zu upward includes\n", upward.size());
  return upward.empty() ? 0 : 1;
}
