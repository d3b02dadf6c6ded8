// The one-owner check of the text helpers and the field numbers: fails when a file of the levels defines a text
// helper of its own (Upper, Lower, Trim, Split, Join, EqualNoCase, or any helper the owner headers define) instead
// of including the owner, or a quote or tick field number the field owner defines. Copies kept file by file drift
// apart (one trims tabs, the next does not; field 48 under thirteen names), and a reader cannot tell which
// behaviour a call has, or that two names are one field, without opening the file.
//   vk_owner_check <level table> <source root> --owners <header>... [--known <file>:<name>...]
//                  [--known-list <file>...] [--fields <header>] [--other <file>:<name>...] [--apart <folder>...]
// The level table is the one vk_write_level_table() writes (one folder a line, "<level> <name> <folder>"); every
// .cpp and .h below its folders is read, as the include check reads them. The owner headers (paths from the source
// root) may define the helpers; their inline functions join the six names. A definition is a line that starts at
// its first column (namespace scope: the code is not indented inside namespaces), names a return type and then
// the helper, followed by "(": a class's members are indented and a member's out-of-class definition is
// qualified, so neither counts. A known place (file:name) is a copy that another change still has to give up;
// it is reported apart, and the check fails when it is gone so that the list only ever shrinks.
// The field owner (--fields) defines every shared field number as an integral constexpr, each of its constants a field
// number whatever its name (the calculator's kCalcDelta too); a field-number copy is a constexpr of an integral type,
// at any indentation (a class's static members too), named for a field ("k...Field" with the field's role before or
// after the word, not "Fields") or taken as the field of a field read anywhere in the tree (a key's
// GetField(kBoardCodeLast), its tick reads' third argument, a chart's and the formatter's fourth), holding a number the
// owner defines. Names that end in a measure (Edge, Height, Width, Inset, Margin, Length, Bytes, Rows, Count, Offset)
// size a form's input field, count a table's or step between fields, and do not count. Only the folders at the field
// owner's level or above are read for copies: a lower folder (the simulated market below the stand-ins) cannot include
// the owner and keeps its own wire numbers. An other place (file:name) numbers a field of another record (a trade
// answer's columns, a configuration entry) that happens to share a number; it is reported apart and must stay where it
// is listed.
// A number is defined once in its scope: a second field-number constant of the same number outside the owner is
// a repeat, as is a number twice within one block of the owner (its blocks, opened by "// ----", number different
// records). The program's scope is every folder at the owner's level or above; a pane's own pseudo-fields (from
// kPseudoFieldFirst) are numbered per folder of the table, and the folders below the owner or named with --apart
// (the plug-ins, which cannot include it) keep their own numbers, each top folder once.
// Message ids (a constant of "WM_USER + <n>") and command ids (ID_... or kCmd... holding a number; the bounds of a
// range, named ...First, ...Last, ...Base, share a command's number on purpose) are defined once in the whole
// tree, tests apart (a test's window numbers its own messages). A known place (file:name) is also a repeat another
// change still has to give up; it is reported with the first definition it repeats ("<file>:<line>: <name>
// repeats <owner file>:<name>"), so that the change knows which constant its users take instead.
// A class (or struct) is defined once in the tree: two with one name and their own layouts break the
// one-definition rule in a program that links both. A class in an unnamed namespace belongs to its file.
// Exit status: 0 with no copies, 1 with some (or a stale known or other place), 2 when the table, a root or an
// owner cannot be read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LevelTable.h"

namespace fs = std::filesystem;

namespace {

const char* const kBaseNames[] = {"Upper", "Lower", "Trim", "Split", "Join", "EqualNoCase"};

// Numbers from here up are a pane's own pseudo-fields, which no quote carries (the alert column, the summed
// fractions of a book side).
constexpr int kPseudoFieldFirst = 1000;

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

// The names and numbers of the integral constants the line defines, each declarator of one declaration
// ("constexpr int kFieldVolume = 51, kFieldStockValue = 158;" defines two), whatever their names.
struct FieldConstant {
  std::string name;
  int number = 0;
};
std::vector<FieldConstant> DefinedConstants(const std::string& line) {
  static const std::regex kDeclaration(
      R"(^\s*(?:(?:static|inline)\s+)*constexpr\s+(?:int|unsigned|UINT|long|short|int32_t|uint32_t)\s+([^;]*);)");
  static const std::regex kConstant(R"(^\s*(k[A-Za-z0-9_]*)\s*=\s*([0-9]+)\s*$)");
  std::vector<FieldConstant> found;
  std::smatch d;
  if (!std::regex_search(line, d, kDeclaration)) return found;
  const std::string declarators = d[1];
  // An array or a call is not a list of constants.
  if (declarators.find_first_of("{[(") != std::string::npos) return found;
  size_t start = 0;
  while (start <= declarators.size()) {
    const size_t comma = std::min(declarators.find(',', start), declarators.size());
    const std::string one = declarators.substr(start, comma - start);
    start = comma + 1;
    std::smatch m;
    if (!std::regex_search(one, m, kConstant) || m[2].length() > 9) continue;
    found.push_back({m[1], std::stoi(m[2])});
  }
  return found;
}

// Whether a constant's name says it numbers a field ("k...Field" with the field's role before or after the word,
// not "Fields"). A colour index or a command that carries "Field" in its name ("the colour of field 12's codes")
// is no field number, nor a name that ends in a measure.
bool NamedForField(const std::string& name) {
  static const std::regex kFieldName(R"(^k[A-Za-z0-9]*Field(?:[A-Z0-9][A-Za-z0-9]*)?$)");
  static const std::regex kMeasure(R"((Edge|Height|Width|Inset|Margin|Length|Bytes|Rows|Count|Offset)$)");
  static const std::regex kOtherKind(R"(^k(Clr|Color|Colour|Cmd))");
  return std::regex_search(name, kFieldName) && !std::regex_search(name, kMeasure) &&
         !std::regex_search(name, kOtherKind);
}

// The arguments of the call whose "(" stands at open, split at its own commas (a call or a bracket inside an
// argument keeps its commas); a call that goes on past the line gives the arguments the line holds.
std::vector<std::string> CallArguments(const std::string& line, size_t open) {
  std::vector<std::string> arguments(1);
  int depth = 0;
  for (size_t i = open + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && depth-- == 0) break;
    if (c == ',' && depth == 0)
      arguments.emplace_back();
    else
      arguments.back() += c;
  }
  return arguments;
}

// The constants a line reads a quote or tick field by: the field argument of a key's field reads (first), of its
// tick reads (third, after the frequency and the index), of a chart's tick reads and of the field formatter
// (fourth). A constant read so numbers a field whatever its name says.
void AddFieldReadNames(const std::string& line, std::set<std::string>& names) {
  static const std::regex kCall(
      R"((\.|->)?\b(GetField|GetFieldString|GetDoubleFieldString|GetHistDailyField|GetHistDailyFieldString|)"
      R"(UpdateQuoteField|SetAttr|GetTickField|GetTickFieldString|GetHistDailyTickField|GetHistDailyTickFieldString|)"
      R"(GetInnerValueTickField|GetTickFieldText|FormatStockField)\s*\()");
  static const std::regex kName(R"(^\s*(?:[A-Za-z_]\w*::)*(k[A-Za-z0-9_]*)\s*$)");
  const std::string code = line.substr(0, line.find("//"));
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kCall); it != std::sregex_iterator(); ++it) {
    const std::smatch& call = *it;
    const std::string name = call[2];
    const bool member = call[1].matched;
    size_t index = 0;
    if (name == "FormatStockField" || name == "GetTickFieldText") index = 3;
    else if (name.find("Tick") != std::string::npos) index = member ? 2 : 3;
    const std::vector<std::string> arguments =
        CallArguments(code, static_cast<size_t>(call.position(0) + call.length(0) - 1));
    std::smatch m;
    if (index < arguments.size() && std::regex_search(arguments[index], m, kName)) names.insert(m[1]);
  }
}

// A whole number written in decimal or hexadecimal, as the constants write them.
int WholeNumber(const std::string& text) { return static_cast<int>(std::stol(text, nullptr, 0)); }

// The name and offset of a message id the line defines ("constexpr UINT WM_X = WM_USER + 12;").
bool DefinedMessage(const std::string& line, std::string& name, int& offset) {
  static const std::regex kMessage(
      R"(^\s*(?:(?:static|inline)\s+)*constexpr\s+(?:UINT|unsigned|int|uint32_t|DWORD)\s+([A-Za-z_]\w*)\s*=\s*)"
      R"(WM_USER\s*\+\s*(0[xX][0-9A-Fa-f]{1,7}|[0-9]{1,9})\s*;)");
  std::smatch m;
  if (!std::regex_search(line, m, kMessage)) return false;
  name = m[1];
  offset = WholeNumber(m[2]);
  return true;
}

// The name and number of a command id the line defines ("constexpr UINT ID_X = 6105;", "kCmdX"); the bounds of a
// range and the "no command" 0 do not count.
bool DefinedCommand(const std::string& line, std::string& name, int& number) {
  static const std::regex kCommand(
      R"(^\s*(?:(?:static|inline)\s+)*constexpr\s+(?:UINT|unsigned|int|WORD|uint32_t|UINT_PTR)\s+)"
      R"(((?:ID_|kCmd)\w*)\s*=\s*(0[xX][0-9A-Fa-f]{1,7}|[0-9]{1,9})\s*;)");
  static const std::regex kBound(R"((First|Last|Base|Begin|End|Min|Max|FIRST|LAST|BASE|BEGIN|END|MIN|MAX)\d*$)");
  std::smatch m;
  if (!std::regex_search(line, m, kCommand) || std::regex_search(m[1].str(), kBound)) return false;
  name = m[1];
  number = WholeNumber(m[2]);
  return number != 0;
}

// The class a line defines at namespace scope ("class CName : public CBase {", "struct Name {"), if it defines
// one; a declaration ("class CName;") and a specialisation ("struct hash<CKey> {") do not count.
std::string DefinedClass(const std::string& line) {
  static const std::regex kClass(
      R"(^(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?([A-Za-z_]\w*)\s*(?:final\s*)?)"
      R"((?::(?!:)[^;{]*)?\{?\s*$)");
  std::smatch m;
  if (!std::regex_search(line, m, kClass)) return std::string();
  return m[1];
}

// Follows the namespaces a file opens at its first column ("namespace ts {", "}  // namespace ts"); empty for
// the unnamed one, whose classes belong to the file.
void FollowNamespace(const std::string& line, std::vector<std::string>& open) {
  static const std::regex kOpen(R"(^namespace\s*([A-Za-z_][\w:]*)?\s*\{\s*(//.*)?$)");
  static const std::regex kClose(R"(^\}\s*//\s*namespace)");
  std::smatch m;
  if (std::regex_search(line, m, kOpen)) open.push_back(m[1]);
  else if (std::regex_search(line, kClose) && !open.empty()) open.pop_back();
}

// The place a number or a name was first defined, to name beside a repeat.
struct Place {
  std::string file;
  size_t line = 0;
  std::string name;
};

// Records a definition of key; answers the first place when it is a repeat.
template <typename Key>
const Place* Define(std::map<Key, Place>& defined, const Key& key, const Place& place) {
  const auto [at, first] = defined.emplace(key, place);
  return first ? nullptr : &at->second;
}

bool InTests(const std::string& rel) {
  return rel.find("/tests/") != std::string::npos || rel.rfind("tests/", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: vk_owner_check <level table> <source root> --owners <header>... [--known <file>:<name>...]"
                 " [--known-list <file>...] [--fields <header>] [--other <file>:<name>...] [--apart <folder>...]\n");
    return 2;
  }
  const fs::path root = argv[2];
  const std::optional<levels::LevelTable> table = levels::ReadLevelTable(argv[1]);
  if (!table) return 2;
  std::vector<std::string>* into = nullptr;
  std::vector<std::string> ownerList, knownList, fieldsList, otherList, apartList, knownFiles;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--owners") into = &ownerList;
    else if (arg == "--known") into = &knownList;
    else if (arg == "--fields") into = &fieldsList;
    else if (arg == "--other") into = &otherList;
    else if (arg == "--apart") into = &apartList;
    else if (arg == "--known-list") into = &knownFiles;
    else if (into) into->push_back(arg);
  }
  // A list file holds known places one a line ("#" starts a comment), for lists too long for a command line.
  for (const std::string& file : knownFiles) {
    std::vector<std::string> lines;
    if (!ReadLines(file, lines)) {
      std::fprintf(stderr, "cannot read the known places of %s\n", file.c_str());
      return 2;
    }
    for (const std::string& line : lines) {
      const std::string place = line.substr(0, line.find('#'));
      const size_t first = place.find_first_not_of(" \t");
      if (first == std::string::npos) continue;
      knownList.push_back(place.substr(first, place.find_last_not_of(" \t") - first + 1));
    }
  }
  if (fieldsList.size() > 1) {
    std::fprintf(stderr, "one field owner, not %zu\n", fieldsList.size());
    return 2;
  }
  std::set<std::string> owners(ownerList.begin(), ownerList.end());
  const std::set<std::string> known(knownList.begin(), knownList.end());
  const std::set<std::string> others(otherList.begin(), otherList.end());
  const std::set<std::string> apart(apartList.begin(), apartList.end());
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

  // The field owner's numbers (the first name of each) and its level: copies are looked for from there up. A
  // number twice within one of its blocks is a repeat.
  std::map<int, std::string> fieldNames;
  int fieldLevel = 0;
  int repeats = 0;
  if (!fieldOwner.empty()) {
    std::vector<std::string> lines;
    const std::string folder = levels::FolderOf(*table, fieldOwner);
    if (folder.empty() || !ReadLines(root / fieldOwner, lines)) {
      std::fprintf(stderr, "cannot read the field owner %s below a folder of the levels\n", fieldOwner.c_str());
      return 2;
    }
    fieldLevel = table->at(folder).number;
    std::map<std::pair<int, int>, Place> inBlock;
    int block = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
      if (lines[n].rfind("// ----", 0) == 0) ++block;
      // Every constant of the owner numbers a field, whatever its name (the calculator's kCalcDelta too).
      for (const FieldConstant& field : DefinedConstants(lines[n])) {
        fieldNames.emplace(field.number, field.name);
        if (const Place* first = Define(inBlock, {block, field.number}, {fieldOwner, n + 1, field.name})) {
          std::printf("%s:%zu: defines field %d a second time in one block, as %s; line %zu names it %s\n",
                      fieldOwner.c_str(), n + 1, field.number, field.name.c_str(), first->line,
                      first->name.c_str());
          ++repeats;
        }
      }
    }
    if (fieldNames.empty()) {
      std::fprintf(stderr, "the field owner %s defines no field number\n", fieldOwner.c_str());
      return 2;
    }
  }

  // Every source of the table's folders, in the order of their paths, so that the first of two definitions is
  // always the same one.
  std::set<std::string> read;
  for (const auto& [folder, level] : *table) {
    if (!fs::is_directory(root / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      read.insert(fs::relative(entry.path(), root).generic_string());
    }
  }

  // The constants the tree reads fields by: a constant named otherwise ("kBATableCodeBidVolume") numbers a
  // field when a field read takes it.
  std::set<std::string> fieldReadNames;
  for (const std::string& rel : read) {
    std::vector<std::string> lines;
    if (!ReadLines(root / rel, lines)) {
      std::fprintf(stderr, "cannot read %s\n", rel.c_str());
      return 2;
    }
    for (const std::string& line : lines) AddFieldReadNames(line, fieldReadNames);
  }

  // The owners are read for repeats but not counted among the files held to them.
  size_t held = 0;
  for (const std::string& rel : read) held += owners.count(rel) || rel == fieldOwner ? 0 : 1;
  std::set<std::string> seenKnown, seenOthers;
  int copies = 0;
  int fieldCopies = 0;
  // Field numbers by scope ("" the program's, else a folder keeping its own) and number; message offsets;
  // command numbers; classes by qualified name.
  std::map<std::pair<std::string, int>, Place> fields;
  std::map<int, Place> messages, commands;
  std::map<std::string, Place> classes;
  // Reports a second definition (first: the place of the first one, if this is a second); a repeat at a known
  // place is reported apart and does not count.
  const auto reportRepeat = [&](const Place* first, const std::string& rel, size_t line, const std::string& name,
                                const std::string& what) {
    if (first == nullptr) return;
    if (known.count(rel + ":" + name)) {
      seenKnown.insert(rel + ":" + name);
      std::printf("%s:%zu: %s repeats %s:%s, a known repeat still to give up\n", rel.c_str(), line, name.c_str(),
                  first->file.c_str(), first->name.c_str());
      return;
    }
    std::printf("%s:%zu: defines %s a second time, as %s; %s:%zu defines it as %s\n", rel.c_str(), line,
                what.c_str(), name.c_str(), first->file.c_str(), first->line, first->name.c_str());
    ++repeats;
  };
  for (const std::string& rel : read) {
    std::vector<std::string> lines;
    if (!ReadLines(root / rel, lines)) {
      std::fprintf(stderr, "cannot read %s\n", rel.c_str());
      return 2;
    }
    // A file below a folder of the table is held to the deepest one's level, as the include check holds it.
    const std::string folder = levels::FolderOf(*table, rel);
    const std::string top = folder.substr(0, folder.find('/'));
    const bool helpersRead = !owners.count(rel);
    const bool fieldsRead = !fieldOwner.empty() && rel != fieldOwner;
    const bool inProgram = table->at(folder).number >= fieldLevel && !apart.count(top);
    const bool idsRead = !InTests(rel);
    std::vector<std::string> namespaces;
    for (size_t n = 0; n < lines.size(); ++n) {
      const std::string& text = lines[n];
      const Place here{rel, n + 1, std::string()};
      FollowNamespace(text, namespaces);
      const std::string defined = DefinedClass(text);
      if (!defined.empty() && std::find(namespaces.begin(), namespaces.end(), "") == namespaces.end()) {
        std::string qualified;
        for (const std::string& space : namespaces) qualified += space + "::";
        qualified += defined;
        if (const Place* first = Define(classes, qualified, {rel, n + 1, qualified})) {
          std::printf("%s:%zu: defines the class %s, which %s:%zu defines too; give one a name of its own\n",
                      rel.c_str(), n + 1, qualified.c_str(), first->file.c_str(), first->line);
          ++repeats;
        }
        continue;
      }
      std::string name;
      int number = 0;
      if (idsRead && DefinedMessage(text, name, number)) {
        reportRepeat(Define(messages, number, {rel, n + 1, name}), rel, n + 1, name,
                     "the message WM_USER + " + std::to_string(number));
        continue;
      }
      if (idsRead && DefinedCommand(text, name, number)) {
        reportRepeat(Define(commands, number, {rel, n + 1, name}), rel, n + 1, name,
                     "the command " + std::to_string(number));
        continue;
      }
      std::vector<FieldConstant> fieldConstants = fieldsRead ? DefinedConstants(text) : std::vector<FieldConstant>();
      fieldConstants.erase(std::remove_if(fieldConstants.begin(), fieldConstants.end(),
                                          [&fieldReadNames](const FieldConstant& c) {
                                            return !NamedForField(c.name) && !fieldReadNames.count(c.name);
                                          }),
                           fieldConstants.end());
      for (const FieldConstant& field : fieldConstants) {
        if (others.count(rel + ":" + field.name)) {
          seenOthers.insert(rel + ":" + field.name);
          std::printf("%s:%zu: %s, a field of another record\n", rel.c_str(), n + 1, field.name.c_str());
          continue;
        }
        if (inProgram && fieldNames.count(field.number)) {
          std::printf("%s:%zu: defines field %d as %s of its own; %s names it %s\n", rel.c_str(), n + 1,
                      field.number, field.name.c_str(), fieldOwner.c_str(), fieldNames.at(field.number).c_str());
          ++fieldCopies;
          continue;
        }
        const std::string scope = !inProgram ? top : field.number >= kPseudoFieldFirst ? folder : std::string();
        reportRepeat(Define(fields, {scope, field.number}, {rel, n + 1, field.name}), rel, n + 1, field.name,
                     "field " + std::to_string(field.number));
      }
      if (!fieldConstants.empty()) continue;
      if (!helpersRead) continue;
      name = DefinedFunction(text);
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
  std::printf("%zu classes, %zu message ids, %zu command ids defined, %d repeats\n", classes.size(), messages.size(),
              commands.size(), repeats);
  std::printf("%zu files read, %zu helper names, %d copies outside the owners\n", held, names.size(),
              copies + fieldCopies + repeats);
  return copies + fieldCopies + repeats == 0 ? 0 : 1;
}
