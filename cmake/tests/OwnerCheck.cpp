// The one-owner check of the text helpers and the field numbers: fails when a file of the levels defines a text
// helper of its own (Upper, Lower, Trim, Split, Join, EqualNoCase, or any helper the owner headers define) instead
// of including the owner, or a quote or tick field number the field owner defines. Copies kept file by file drift
// apart (one trims tabs, the next does not; field 48 under thirteen names), and a reader cannot tell which
// behaviour a call has, or that two names are one field, without opening the file.
//   vk_owner_check <level table> <source root> --owners <header>... [--known <file>:<name>...]
//                  [--fields <header>] [--other <file>:<name>...]
// The level table is the one vk_write_level_table() writes (one folder a line, "<level> <name> <folder>"); every
// .cpp and .h below its folders is read, as the include check reads them. The owner headers (paths from the source
// root) may define the helpers; their inline functions join the six names. A definition is a line that starts at
// its first column (namespace scope: the code is not indented inside namespaces), names a return type and then
// the helper, followed by "(": a class's members are indented and a member's out-of-class definition is
// qualified, so neither counts. A known place (file:name) is a copy that another change still has to give up;
// it is reported apart, and the check fails when it is gone so that the list only ever shrinks.
// The field owner (--fields) defines every shared field number as an integral constexpr; a field-number copy is
// a constexpr of an integral type, at any indentation (a class's static members too), named for a field
// ("k...Field" with the field's role before or after the word, not "Fields"), holding a number the owner
// defines. Names that end in a measure (Edge, Height, Width, Inset, Margin, Length, Bytes, Rows, Count) size a
// form's input field or count a table's, and do not count. Only the folders at the field owner's level or above are read for
// copies: a lower folder (the simulated market below the stand-ins) cannot include the owner and keeps its own
// wire numbers. An other place (file:name) numbers a field of another record (a trade answer's columns, a
// configuration entry) that happens to share a number; it is reported apart and must stay where it is listed.
// Exit status: 0 with no copies, 1 with some (or a stale known or other place), 2 when the table, a root or an
// owner cannot be read.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LevelTable.h"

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

// The name and number of a field-number constant the line defines, if it defines one.
bool DefinedFieldNumber(const std::string& line, std::string& name, int& number) {
  static const std::regex kConstant(
      R"(^\s*(?:(?:static|inline)\s+)*constexpr\s+(?:int|unsigned|UINT|long|short|int32_t|uint32_t)\s+)"
      R"((k[A-Za-z0-9]*Field(?:[A-Z0-9][A-Za-z0-9]*)?)\s*=\s*([0-9]+)\s*;)");
  static const std::regex kMeasure(R"((Edge|Height|Width|Inset|Margin|Length|Bytes|Rows|Count)$)");
  std::smatch m;
  if (!std::regex_search(line, m, kConstant) || std::regex_search(m[1].str(), kMeasure)) return false;
  if (m[2].length() > 9) return false;
  name = m[1];
  number = std::stoi(m[2]);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: vk_owner_check <level table> <source root> --owners <header>... [--known <file>:<name>...]"
                 " [--fields <header>] [--other <file>:<name>...]\n");
    return 2;
  }
  const fs::path root = argv[2];
  const std::optional<levels::LevelTable> table = levels::ReadLevelTable(argv[1]);
  if (!table) return 2;
  std::vector<std::string>* into = nullptr;
  std::vector<std::string> ownerList, knownList, fieldsList, otherList;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--owners") into = &ownerList;
    else if (arg == "--known") into = &knownList;
    else if (arg == "--fields") into = &fieldsList;
    else if (arg == "--other") into = &otherList;
    else if (into) into->push_back(arg);
  }
  if (fieldsList.size() > 1) {
    std::fprintf(stderr, "one field owner, not %zu\n", fieldsList.size());
    return 2;
  }
  std::set<std::string> owners(ownerList.begin(), ownerList.end());
  const std::set<std::string> known(knownList.begin(), knownList.end());
  const std::set<std::string> others(otherList.begin(), otherList.end());
  const std::string fieldOwner = fieldsList.empty() ? std::string() : fieldsList.front();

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

  // The field owner's numbers (the first name of each) and its level: copies are looked for from there up.
  std::map<int, std::string> fieldNames;
  int fieldLevel = 0;
  if (!fieldOwner.empty()) {
    std::vector<std::string> lines;
    const std::string folder = levels::FolderOf(*table, fieldOwner);
    if (folder.empty() || !ReadLines(root / fieldOwner, lines)) {
      std::fprintf(stderr, "cannot read the field owner %s below a folder of the levels\n", fieldOwner.c_str());
      return 2;
    }
    fieldLevel = table->at(folder).number;
    for (const std::string& line : lines) {
      std::string name;
      int number = 0;
      if (DefinedFieldNumber(line, name, number)) fieldNames.emplace(number, name);
    }
    if (fieldNames.empty()) {
      std::fprintf(stderr, "the field owner %s defines no field number\n", fieldOwner.c_str());
      return 2;
    }
  }

  std::set<std::string> seenKnown, seenOthers;
  int copies = 0;
  int fieldCopies = 0;
  std::set<std::string> read;
  for (const auto& [folder, level] : *table) {
    if (!fs::is_directory(root / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      if (owners.count(rel) || rel == fieldOwner || !read.insert(rel).second) continue;
      std::vector<std::string> lines;
      if (!ReadLines(entry.path(), lines)) {
        std::fprintf(stderr, "cannot read %s\n", rel.c_str());
        return 2;
      }
      // A file below a folder of the table is held to the deepest one's level, as the include check holds it.
      const bool fieldsRead = !fieldOwner.empty() && table->at(levels::FolderOf(*table, rel)).number >= fieldLevel;
      for (size_t n = 0; n < lines.size(); ++n) {
        std::string field;
        int number = 0;
        if (fieldsRead && DefinedFieldNumber(lines[n], field, number) && fieldNames.count(number)) {
          if (others.count(rel + ":" + field)) {
            seenOthers.insert(rel + ":" + field);
            std::printf("%s:%zu: %s, a field of another record\n", rel.c_str(), n + 1, field.c_str());
            continue;
          }
          std::printf("%s:%zu: defines field %d as %s of its own; %s names it %s\n", rel.c_str(), n + 1, number,
                      field.c_str(), fieldOwner.c_str(), fieldNames.at(number).c_str());
          ++fieldCopies;
          continue;
        }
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
  for (const std::string& o : others) {
    if (seenOthers.count(o)) continue;
    std::printf("%s: listed as a field of another record but no longer there; take it off the list\n", o.c_str());
    ++fieldCopies;
  }
  if (!fieldOwner.empty()) {
    std::printf("%zu field numbers owned, %d field-number copies outside the owner\n", fieldNames.size(), fieldCopies);
  }
  std::printf("%zu files read, %zu helper names, %d copies outside the owners\n", read.size(), names.size(),
              copies + fieldCopies);
  return copies + fieldCopies == 0 ? 0 : 1;
}
