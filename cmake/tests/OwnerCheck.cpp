// The one-owner check of the text helpers: fails when a file of the levels defines a text helper of its own
// (Upper, Lower, Trim, Split, Join, EqualNoCase, or any helper the owner headers define) instead of including the
// owner. Copies kept file by file drift apart (one trims tabs, the next does not; one folds case by the locale, the
// next by ASCII), and a reader cannot tell which behaviour a call has without opening the file.
//   vk_owner_check <level table> <source root> --owners <header>... [--known <file>:<name>...]
// The level table is the one vk_write_level_table() writes (one folder a line, "<level> <name> <folder>"); every
// .cpp and .h below its folders is read, as the include check reads them. The owner headers (paths from the source
// root) may define the helpers; their inline functions join the six names. A definition is a line that starts at
// its first column (namespace scope: the code is not indented inside namespaces), names a return type and then
// the helper, followed by "(": a class's members are indented and a member's out-of-class definition is
// qualified, so neither counts. A known place (file:name) is a copy that another change still has to give up;
// it is reported apart, and the check fails when it is gone so that the list only ever shrinks.
// Exit status: 0 with no copies, 1 with some (or a stale known place), 2 when the table or a root cannot be read.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kBaseNames[] = {"Upper", "Lower", "Trim", "Split", "Join", "EqualNoCase"};

bool ReadLines(const fs::path& file, std::vector<std::string>& lines) {
  std::ifstream in(file);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return true;
}

// The folders of the level table ("<level> <name> <folder>" a line).
bool ReadFolders(const fs::path& table, std::vector<std::string>& folders) {
  std::vector<std::string> lines;
  if (!ReadLines(table, lines)) return false;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string level, name, folder;
    if (in >> level >> name >> folder) folders.push_back(folder);
  }
  return !folders.empty();
}

// The name a line defines or declares at namespace scope, if it is a function: "<type> <name>(".
std::string DefinedFunction(const std::string& line) {
  static const std::regex kDefinition(
      R"(^(?:(?:static|inline|constexpr|\[\[nodiscard\]\])\s+)*[A-Za-z_][\w:<>,]*(?:<[^()]*>)?[\s\*&]+([A-Za-z_]\w*)\s*\()");
  std::smatch m;
  if (!std::regex_search(line, m, kDefinition)) return std::string();
  const std::string first = line.substr(0, line.find_first_of(" \t"));
  if (first == "return" || first == "else" || first == "case" || first == "using" || first == "typedef") return {};
  return m[1];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: vk_owner_check <level table> <source root> --owners <header>... [--known <file>:<name>...]\n");
    return 2;
  }
  const fs::path root = argv[2];
  std::vector<std::string> folders;
  if (!ReadFolders(argv[1], folders)) {
    std::fprintf(stderr, "cannot read the level table %s\n", argv[1]);
    return 2;
  }
  std::set<std::string> owners;
  std::set<std::string> known;
  std::vector<std::string>* into = nullptr;
  std::vector<std::string> ownerList, knownList;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--owners") into = &ownerList;
    else if (arg == "--known") into = &knownList;
    else if (into) into->push_back(arg);
  }
  owners.insert(ownerList.begin(), ownerList.end());
  known.insert(knownList.begin(), knownList.end());

  std::set<std::string> names(std::begin(kBaseNames), std::end(kBaseNames));
  for (const std::string& owner : owners) {
    std::vector<std::string> lines;
    if (!ReadLines(root / owner, lines)) {
      std::fprintf(stderr, "cannot read the owner header %s\n", owner.c_str());
      return 2;
    }
    for (const std::string& line : lines) {
      const std::string name = DefinedFunction(line);
      if (!name.empty() && line.rfind("inline", 0) == 0) names.insert(name);
    }
  }

  std::set<std::string> seenKnown;
  int copies = 0;
  std::set<std::string> read;
  for (const std::string& folder : folders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      if (owners.count(rel) || !read.insert(rel).second) continue;
      std::vector<std::string> lines;
      if (!ReadLines(entry.path(), lines)) {
        std::fprintf(stderr, "cannot read %s\n", rel.c_str());
        return 2;
      }
      for (size_t n = 0; n < lines.size(); ++n) {
        const std::string name = DefinedFunction(lines[n]);
        if (name.empty() || !names.count(name)) continue;
        if (known.count(rel + ":" + name)) {
          seenKnown.insert(rel + ":" + name);
          std::printf("%s:%zu: %s, a known copy still to give up\n", rel.c_str(), n + 1, name.c_str());
          continue;
        }
        std::printf("%s:%zu: defines the text helper %s of its own; include its owner instead\n", rel.c_str(), n + 1,
                    name.c_str());
        ++copies;
      }
    }
  }
  for (const std::string& k : known) {
    if (seenKnown.count(k)) continue;
    std::printf("%s: listed as a known copy but no longer there; take it off the list\n", k.c_str());
    ++copies;
  }
  std::printf("%zu files read, %zu helper names, %d copies outside the owners\n", read.size(), names.size(), copies);
  return copies == 0 ? 0 : 1;
}
