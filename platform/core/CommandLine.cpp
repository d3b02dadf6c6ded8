/*
 * Walks the line once, toggling a quote state, so a"b c"d gives the single word ab cd and an
 * unclosed quote runs to the end.
 */
#include "platform/core/CommandLine.h"

std::vector<std::string> SplitCommandLineWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool has = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      has = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (has) words.push_back(word);
      word.clear();
      has = false;
    } else {
      word.push_back(c);
      has = true;
    }
  }
  if (has) words.push_back(word);
  return words;
}
