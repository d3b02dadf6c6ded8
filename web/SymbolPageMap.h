#pragma once
// The symbol page map a web page hands over: which page of the server shows the symbols of an exchange code
// (the symbol table's text field 112), so that the previous and next symbols open in the page of their kind.

#include <map>
#include <string>

// The page's list: entries joined by ",", each a page path and an exchange code joined by ";" (pieces after
// the second unused); empty entries and pieces are dropped, an entry of fewer than two pieces is left out, and
// a later entry of the same code wins.
std::map<std::string, std::string> ParseSymbolPageMap(const std::string& list);
