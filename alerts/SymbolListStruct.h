#pragma once
// One of the user's lists as the cloud upload writes it: its id in the list manager, its name and its rows in
// order. A row that ends in ':' is a subtitle line (the list manager keeps it as a label row, ':' first).

#include <string>
#include <vector>

class CSymbolListStruct {
 public:
  virtual ~CSymbolListStruct() = default;

  std::string listId;
  std::string listName;
  std::vector<std::string> symbols;

  // A label row of the list manager (":Futures") as the cloud's subtitle line ("Futures:"), and back; any other
  // row comes back as it is.
  static std::string SubtitleOfLabelRow(const std::string& row);
  static std::string LabelRowOfSubtitle(const std::string& line);
  static bool IsSubtitle(const std::string& line) { return !line.empty() && line.back() == ':'; }
};
