#pragma once
// CParamParser: the quote library's reader of a parameter text of number pairs, "a,b;a,b;...", as a fixed
// page's notification names its changed fields (position and length). Pieces that are not two whole numbers
// are skipped.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CParamParser {
 public:
  explicit CParamParser(std::string_view text);
  // The next pair; FALSE after the last.
  bool Next(int& first, int& second);
  // Every pair, in order.
  static std::vector<std::pair<int, int>> Pairs(std::string_view text);

 private:
  std::string m_text;
  size_t m_at = 0;
};
