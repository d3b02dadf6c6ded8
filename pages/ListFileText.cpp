#include "pages/ListFileText.h"

#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/MessageBox.h"

namespace {

std::string TrimBlanks(const std::string& line) {
  size_t begin = 0;
  size_t end = line.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  return line.substr(begin, end - begin);
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Where a path in these files can start or end: a separator, a quote or bracket of the markup around it, a line's
// own ends. A blank is not among them, as a folder's name may hold one.
bool EndsPath(char c) {
  return IsSeparator(c) || c == '"' || c == '\'' || c == '<' || c == '>' || c == '=' || c == '?' || c == '#' ||
         c == '\r' || c == '\n' || c == '\t';
}

}  // namespace

std::string ReplaceFolderText(const std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  std::string out;
  size_t done = 0;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
    if (at < done) continue;
    const size_t end = at + from.size();
    // The folder's name is whole at both ends: /a/User is not in /b/a/User, nor in /a/UserPane.htm.
    const bool wholeStart = at == 0 || EndsPath(text[at - 1]);
    const bool wholeEnd = end == text.size() || IsSeparator(from.back()) || EndsPath(text[end]);
    if (!wholeStart || !wholeEnd) continue;
    out.append(text, done, at - done);
    out += to;
    done = end;
  }
  out.append(text, done, std::string::npos);
  return out;
}

namespace {

std::string WithoutFinalSeparators(std::string folder) {
  while (folder.size() > 1 && IsSeparator(folder.back())) folder.pop_back();
  return folder;
}

}  // namespace

BOOL IsInFolder(const std::string& path, const std::string& folder) {
  const std::string base = WithoutFinalSeparators(folder);
  return !base.empty() && path.size() > base.size() && path.compare(0, base.size(), base) == 0 &&
         IsSeparator(path[base.size()]);
}

std::string RebasePath(const std::string& path, const std::string& fromFolder, const std::string& toFolder) {
  if (!IsInFolder(path, fromFolder)) return std::string();
  return WithoutFinalSeparators(toFolder) + path.substr(WithoutFinalSeparators(fromFolder).size());
}

std::string MoveIntoFolder(const std::string& path, const std::string& oldFolder, const std::string& newFolder) {
  // A path already in the new folder stays: the new folder may lie inside the old one (an account's own).
  if (IsInFolder(path, newFolder)) return std::string();
  return RebasePath(path, oldFolder, newFolder);
}

BOOL RewriteFileFolders(const std::string& path, const std::string& oldText, const std::string& newText, BOOL finalBreak) {
  if (oldText.empty() || newText.empty()) return FALSE;
  std::string bytes;
  if (!ReadFileContent(path, &bytes)) return FALSE;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = TrimBlanks(lines[i]);
    line = ReplaceFolderText(line, oldText, newText);
    text += line;
    if (finalBreak || i + 1 < lines.size()) text += "\n";
  }
  // A read-only file is made writable first, as clearing a file's attributes does.
  std::error_code ec;
  std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
  if (!WriteFileAtomic(path, text)) {
    MessageBoxA(nullptr, "Can not write to " + path, "Can not write file!", MB_OK);
    return FALSE;
  }
  return TRUE;
}
