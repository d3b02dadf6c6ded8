/*
 * Stores the menu texts a page supplied and rewrites a menu command into an address: the macros
 * are expanded once, then the replace rules run over the result from left to right. The rules come
 * in as an argument, so the rewriting reads none of the stored menu fields and changes none.
 */
#include "web/HtmlMenuData.h"

#include <utility>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/TextTrim.h"
#include "web/WebConstants.h"

namespace {

// Dropping empty pieces also guarantees ReplaceEvery a search text of at least one character; an
// empty one would match everywhere and its counting loop would not advance.
std::vector<std::string> NonEmptyPieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  for (std::string& piece : SplitAll(text, separator))
    if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

// Replaces every occurrence; false, the text unchanged, when the result would pass the address limit.
bool ReplaceEvery(std::string& text, const std::string& search, const std::string& replacement) {
  size_t count = 0;
  // Counting first lets the final length be checked before the text is touched.
  for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + search.size())) ++count;
  if (replacement.size() > search.size() &&
      text.size() + count * (replacement.size() - search.size()) > kMaxMenuAddressLength)
    return false;
  size_t at = 0;
  while ((at = text.find(search, at)) != std::string::npos) {
    text.replace(at, search.size(), replacement);
    // Stepping over the inserted text keeps a rule such as a$aa from matching its own output
    // without end.
    at += replacement.size();
  }
  return true;
}

}  // namespace

CHtmlMenuData::CHtmlMenuData(UrlExpander expand) : m_expand(std::move(expand)) {}

void CHtmlMenuData::Reset() {
  m_strMenuType = kNoHtmlMenu;
  m_strMenuKey = kNoHtmlMenu;
  m_strMenuXml.clear();
  m_strReplaceRules.clear();
  m_strSelection.clear();
}

std::string CHtmlMenuData::ApplyReplaceRules(const std::string& command, const std::string& rules) const {
  std::string result = m_expand ? m_expand(command) : command;
  for (const std::string& entry : NonEmptyPieces(rules, ',')) {
    const std::vector<std::string> pieces = NonEmptyPieces(entry, '$');
    if (pieces.empty() || result.find(pieces[0]) == std::string::npos) continue;
    if (!ReplaceEvery(result, pieces[0], pieces.size() == 2 ? pieces[1] : std::string())) {
      // Rules that keep growing the text (a$aa, again and again) would eat the memory: the item opens nothing.
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "HtmlMenuData: the rules make %s longer than an address may be",
                command.c_str());
      return std::string();
    }
  }
  return result;
}
