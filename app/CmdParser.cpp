#include "app/CmdParser.h"

#include <algorithm>
#include <cctype>

#include "app/ProcessInfo.h"
#include "platform/core/TextTrim.h"

namespace {

// Words are separated by blanks, as strtok with " " splits them: runs of blanks give no empty words.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = text.find_first_not_of(' ', i);
    if (start == std::string::npos) break;
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    i = end;
  }
  return words;
}

// A word that names an option ("/GetUser", "-launchOvai"): the mark, a letter, then letters, digits or '_'.
// A path ("/tmp/a.png") or a number ("-1") after an option is that option's argument; an option name is not,
// so "/Embedding /GetUser" runs GetUser.
bool IsOptionName(const std::string& word) {
  if (word.size() < 2 || (word[0] != '/' && word[0] != '-')) return false;
  if (!std::isalpha(static_cast<unsigned char>(word[1]))) return false;
  return std::all_of(word.begin() + 1, word.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

std::string Unquote(const std::string& word) {
  std::string out = word;
  if (!out.empty() && out.front() == '"') out.erase(0, 1);
  if (!out.empty() && out.back() == '"') out.pop_back();
  return out;
}

}  // namespace

CCmdParser::CCmdParser(std::string commandLine) : commandLine_(TrimWhitespace(commandLine)) {
  tokens_ = SplitAtBlanks(commandLine_);
  if (!tokens_.empty()) programPath_ = Unquote(tokens_.front());
}

bool CCmdParser::GetFirstParam(std::string& option, std::string& argument) {
  next_ = 1;  // the program path is skipped
  return GetNextParam(option, argument);
}

bool CCmdParser::GetNextParam(std::string& option, std::string& argument) {
  option.clear();
  argument.clear();
  if (next_ == 0) next_ = 1;
  if (next_ >= tokens_.size()) return false;
  const std::string& word = tokens_[next_++];
  if (word[0] == '/' || word[0] == '-') {
    option = word.substr(1);
    if (next_ < tokens_.size() && !IsOptionName(tokens_[next_])) argument = tokens_[next_++];
    return true;
  }
  argument = word;
  return true;
}

std::string FindOptionArgument(const std::string& commandLine, const std::string& option) {
  CCmdParser parser(commandLine);
  std::string name, argument;
  for (bool more = parser.GetFirstParam(name, argument); more; more = parser.GetNextParam(name, argument))
    if (!name.empty() && EqualsNoCase(name, option)) return Unquote(argument);
  return std::string();
}
