#pragma once
// The company profile's link rules: a profile link ("http-F10://...?@symbolid=2330.TW|1,Mine") names the symbol
// and the symbol list the user came from; the list travels with the link inside the terminal, never to the
// server. The list the user came from is one text shared by every profile window (the list id's text form,
// "type,text"), which parsing a link replaces and list stepping reads.

#include <string>

// The shared list text and the one before the last link replaced it.
struct ProfileListState {
  std::string current;
  std::string previous;
};
// The process-wide state every profile window shares.
ProfileListState& SharedProfileList();

// The text before the marker ";SetSymbolToDoc" (the whole text without it).
std::string StripSetSymbolToDoc(const std::string& text);

// A symbol and the list text a link names.
struct ProfileTarget {
  std::string symbol;
  std::string list;
};
// The symbol and list of a query with "@symbolid=": the list after "|" (up to ";" or "&"), else previousList;
// a symbol followed by a separator and "@funcid" ends before the separator.
ProfileTarget ParseSymbolIdParam(const std::string& query, const std::string& previousList);
// The symbol after "b=" (up to "|" or "&") and the list after the "|" behind it (up to "&"); TRUE with a list.
bool ParseBParam(const std::string& query, ProfileTarget* out);
// The symbol and list of a profile link's query (either form); without a list of its own a link keeps
// previousList. A query without either form names no symbol.
ProfileTarget ParseProfileQuery(const std::string& query, const std::string& previousList);

// The address a profile link navigates to: the scheme "http-F10" becomes "http", the list part ("|" up to the
// next "&") is cut and becomes the shared list (the previous one kept as previous), and "amp;" is dropped.
std::string ToNavigableUrl(const std::string& link, ProfileListState& state);
// The profile link of an address: "http" becomes "http-F10" (unless the address has "-F10"), and the list goes in
// behind the symbol when the address names "@symbolid=" and carries no list yet.
std::string ToProfileLink(const std::string& address, const std::string& listText);

// The profile address of the configured template (its "%s" the symbol with "|" and the list, its two "%d" the
// symbol's type and sub-type), filled in order by replacement: the symbol and list are percent-encoded (a list's
// "," kept) so that no text adds a query member. Empty unless the result is a profile or web address.
std::string FillProfileAddress(const std::string& pattern, const std::string& symbol, const std::string& list,
                               int type, int subType);

// The position list stepping goes to from the symbol's position (-1: not in the list) in a list of count
// entries: one step on; a symbol not in the list, or a step past the last, gives the first; a step before the
// first gives the last. -1 for an empty list.
int StepProfileListPosition(int position, int count, bool forward);
