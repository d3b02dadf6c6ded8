#include "alerts/SymbolListStruct.h"

std::string CSymbolListStruct::SubtitleOfLabelRow(const std::string& row) {
  return row.size() > 1 && row.front() == ':' ? row.substr(1) + ":" : row;
}

std::string CSymbolListStruct::LabelRowOfSubtitle(const std::string& line) {
  return line.size() > 1 && IsSubtitle(line) ? ":" + line.substr(0, line.size() - 1) : line;
}
