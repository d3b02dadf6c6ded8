#pragma once
// CTradeViewParser: the trade library's reader of the account report views' answers: the rows of the XML
// text a mixed query gives (the page's Data wrapped in Info), each row's values in the order of a view's field
// table, and the order-type text of a row as the library's order type.

#include <string>
#include <vector>

// One field of a view's table: its place in the rows the parser fills and the attribute name it reads. A table
// ends with an entry whose name is empty.
struct ViewFieldDef {
  int index;
  const char* name;
};

class CTradeViewParser {
 public:
  // The rows of the text: for every Row element, its attributes' values in table order, up to the last field
  // the row carries (an attribute it lacks before that gives the empty text). False (rows empty) when the text is not well-formed XML, or when it is the
  // broker's refusal (an Error element, or a Result with a non-zero Code), whose code and message then go to
  // errors when given.
  static bool ParseXml(const std::string& text, const ViewFieldDef* fields, std::vector<std::vector<std::string>>* rows,
                       std::vector<std::string>* errors);
  // The order type a row's text names: its leading number; -1 for a text without one.
  static int ParseOT(const std::string& text);
};
