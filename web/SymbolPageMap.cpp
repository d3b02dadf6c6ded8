/*
 * Parses a page's text list into a lookup from exchange code to page path.
 */
#include "web/SymbolPageMap.h"

#include <vector>

#include "platform/core/TextTrim.h"

std::map<std::string, std::string> ParseSymbolPageMap(const std::string& list) {
  std::map<std::string, std::string> map;
  for (const std::string& entry : SplitAll(list, ',')) {
    std::vector<std::string> pieces;
    for (const std::string& piece : SplitAll(entry, ';'))
      if (!piece.empty()) pieces.push_back(piece);
    // The path comes first in the text but the code is the key: "a.htm;TW,b.htm;US" gives TW to
    // a.htm and US to b.htm.
    if (pieces.size() >= 2) map[pieces[1]] = pieces[0];
  }
  return map;
}
