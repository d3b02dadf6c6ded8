/*
 * Reads the whole list of sets before the first rowOf call, so a refused post books no row.
 */
#include "sim/broker/SimListAnswer.h"

#include <vector>

#include "sim/broker/SimPostFields.h"

namespace simpost {

std::string ListAnswer(const simxml::Form& form, const std::function<std::string(const std::string& set)>& rowOf) {
  std::vector<std::string> sets;
  std::string refusal;
  if (!ReadSets(form, sets, refusal)) return Refusal(refusal);
  std::string rows;
  for (const std::string& set : sets) rows += rowOf(set);
  return "<Data>" + rows + "</Data>";
}

std::string AcceptedRow(simxml::Attrs columns) {
  for (auto& column : columns) {
    // Overwrites a Code column already among the columns; without one, no Code is added.
    if (column.first == "Code") column.second = "0";
  }
  return simxml::Element("Row", columns);
}

}  // namespace simpost
