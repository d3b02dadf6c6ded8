/*
 * Converts company profile links between the terminal's form, which carries a symbol list behind
 * "|", and the address a browser loads, which does not. ToProfileLink and FillProfileAddress put
 * the list in; ToNavigableUrl takes it out and stores it in the state it is given. The parse
 * functions change no state: they take their fallback list as an argument, so the caller chooses
 * which list that is.
 */
#include "web/ProfileLink.h"

#include <string>

#include "controls/TextHelpers.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/core/WebAddress.h"
#include "web/WebConstants.h"

namespace {

constexpr const char* kSymbolIdParam = "@symbolid=";
constexpr const char* kFuncIdParam = "@funcid";
constexpr const char* kSetSymbolToDoc = ";SetSymbolToDoc";
constexpr const char* kProfileScheme = "http-F10";
constexpr const char* kProfileSchemeMark = "-F10";

// A list text percent-encoded but for the "," between its type and its text, which the terminal reads back.
std::string EncodeListText(const std::string& list) {
  std::string encoded = UrlEncode(list);
  // A "%2C" typed in the list itself is not touched: its "%" has already become "%25".
  ReplaceText(encoded, "%2C", ",");
  return encoded;
}

}  // namespace

ProfileListState& SharedProfileList() {
  static ProfileListState state;
  return state;
}

// Without the marker find gives npos, and substr then takes the whole text.
std::string StripSetSymbolToDoc(const std::string& text) { return text.substr(0, text.find(kSetSymbolToDoc)); }

ProfileTarget ParseSymbolIdParam(const std::string& query, const std::string& previousList) {
  ProfileTarget target;
  const std::size_t at = query.find(kSymbolIdParam);
  if (at == std::string::npos) return target;
  const std::size_t start = at + std::char_traits<char>::length(kSymbolIdParam);
  const std::size_t amp = query.find('&', start);
  const std::string value = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
  const std::size_t bar = value.find('|');
  // With a bar the link's own list counts even when it is empty: "2330.TW|" gives an empty list,
  // not previousList.
  if (bar != std::string::npos) {
    target.symbol = value.substr(0, bar);
    const std::string list = value.substr(bar + 1);
    const std::size_t semicolon = list.find(';');
    target.list = list.substr(0, semicolon != std::string::npos ? semicolon : list.find('&'));
    return target;
  }
  target.symbol = value;
  // The value already ends at the first "&", so this serves other separators: in
  // "2330.TW;@funcid=5" func is 8, and the first 7 characters, "2330.TW", are the symbol.
  const std::size_t func = value.find(kFuncIdParam);
  // One separator character stands between the symbol and "@funcid".
  if (func != std::string::npos) target.symbol = value.substr(0, func > 0 ? func - 1 : 0);
  target.list = previousList;
  return target;
}

// The symbol is filled in even when the result is false: "b=2330.TW" gives false with the symbol
// "2330.TW", while "b=2330.TW|1,Mine&x=1" gives true with the list "1,Mine".
bool ParseBParam(const std::string& query, ProfileTarget* out) {
  if (out == nullptr) return false;
  *out = ProfileTarget();
  // "b=" as a parameter of its own, not the tail of another name ("ab=").
  std::size_t at = query.find("b=");
  while (at != std::string::npos && at > 0 && query[at - 1] != '&' && query[at - 1] != '?')
    at = query.find("b=", at + 1);
  if (at == std::string::npos) return false;
  const std::size_t start = at + 2;
  const std::size_t end = query.find_first_of("|&", start);
  out->symbol = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (end == std::string::npos || query[end] != '|') return false;
  const std::size_t amp = query.find('&', end + 1);
  out->list = query.substr(end + 1, amp == std::string::npos ? std::string::npos : amp - end - 1);
  return !out->list.empty();
}

ProfileTarget ParseProfileQuery(const std::string& query, const std::string& previousList) {
  const std::string text = TrimWhitespace(query);
  if (Contains(text, kSymbolIdParam)) return ParseSymbolIdParam(text, previousList);
  ProfileTarget target;
  // A false result leaves the list empty, so previousList steps in while the symbol that was found
  // stays.
  if (!ParseBParam(text, &target) && target.list.find(',') == std::string::npos) target.list = previousList;
  return target;
}

std::string ToNavigableUrl(const std::string& link, ProfileListState& state) {
  std::string address = link;
  ReplaceText(address, kProfileScheme, "http");
  const std::size_t bar = address.find('|');
  if (bar != std::string::npos) {
    const std::size_t amp = address.find('&', bar);
    const std::string removed = address.substr(bar + 1, amp == std::string::npos ? std::string::npos : amp - bar - 1);
    address.erase(bar, amp == std::string::npos ? std::string::npos : amp - bar);
    // This happens even when the link's list turns out empty; current then stays, and both hold
    // the same text.
    state.previous = state.current;
    const std::string list = StripSetSymbolToDoc(removed);
    if (!list.empty()) state.current = list;
  }
  // Runs after the cut, which stops at "&": "|1,Mine&amp;x=1" first leaves "&amp;x=1" and then
  // "&x=1".
  ReplaceText(address, "amp;", "");
  // A second list part (a link that carried two) is cut off too; its list is the one that counts.
  const std::size_t second = address.find('|');
  // Here everything behind the bar goes, not just the part up to "&". previous is not moved a
  // second time, so it still holds the list from before this link.
  if (second != std::string::npos) {
    const std::string list = StripSetSymbolToDoc(address.substr(second + 1));
    address.resize(second);
    if (!list.empty()) state.current = list;
  }
  return address;
}

std::string ToProfileLink(const std::string& address, const std::string& listText) {
  std::string link = address;
  if (!Contains(link, kProfileSchemeMark) && link.size() >= kProfileSchemeMarkAt &&
      EqualsNoCase(link.substr(0, kProfileSchemeMarkAt), "http"))
    link.insert(kProfileSchemeMarkAt, kProfileSchemeMark);
  if (listText.empty() || link.find('|') != std::string::npos || !Contains(link, kSymbolIdParam)) return link;
  const std::string part = "|" + listText;
  const std::size_t func = link.find(kFuncIdParam);
  if (func == std::string::npos) {
    link += part;
  } else if (func > 0 && link[func - 1] == '&') {
    // The list goes in front of the "&", because ToNavigableUrl cuts from the bar to the next "&":
    // "@symbolid=2330.TW&@funcid=5" becomes "@symbolid=2330.TW|1,Mine&@funcid=5", and the cut
    // leaves "@funcid" in place.
    link.insert(func - 1, part);
  } else {
    link.insert(func, part);
  }
  return link;
}

std::string FillProfileAddress(const std::string& pattern, const std::string& symbol, const std::string& list,
                               int type, int subType) {
  std::string out;
  bool textFilled = false;
  int numbersFilled = 0;
  // One pass over the pattern only, so a "%d" inside the symbol or list is never taken for a
  // placeholder. A second "%s" and a third "%d" are dropped from the result.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next == 's') {
      if (!textFilled) out += UrlEncode(symbol) + (list.empty() ? std::string() : "|" + EncodeListText(list));
      textFilled = true;
      ++i;
    } else if (pattern[i] == '%' && next == 'd') {
      if (numbersFilled < 2) out += std::to_string(numbersFilled == 0 ? type : subType);
      ++numbersFilled;
      ++i;
    } else if (pattern[i] == '%' && next == '%') {
      out += '%';
      ++i;
    } else {
      out += pattern[i];
    }
  }
  // The profile scheme is swapped for plain "http" just for the IsWebAddress test; the returned
  // text keeps it.
  const std::string navigable = EqualsNoCase(out.substr(0, kProfileSchemeMarkAt + 4), "http-f10")
                                    ? "http" + out.substr(kProfileSchemeMarkAt + 4)
                                    : out;
  return IsWebAddress(navigable) ? out : std::string();
}

// With 3 entries, forward from 2 gives 0 and back from 0 gives 2; -1 or a position of 3 and more
// gives 0 in either direction.
int StepProfileListPosition(int position, int count, bool forward) {
  if (count <= 0) return -1;
  if (position < 0 || position >= count) return 0;
  const int next = forward ? position + 1 : position - 1;
  if (next >= count) return 0;
  if (next < 0) return count - 1;
  return next;
}
