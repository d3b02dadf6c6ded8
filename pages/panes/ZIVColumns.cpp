/*
 * Turns a view's column position into a column code, and the code into a stock field and a title
 * string. An unknown position or field code yields kZIVMissing, while ZIVColumnTitleId checks no
 * range and needs a real code.
 */
#include "pages/panes/ZIVColumns.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVConstants.h"

int ZIVLeadingColumns(const ZIVModeData* data) {
  if (data == nullptr) return 0;
  return (data->GetShowSymbolIDField() ? 1 : 0) + (data->GetShowSymbolNameField() ? 1 : 0);
}

int ZIVColumnCode(const ZIVModeData* data, int column, bool monitor) {
  if (data == nullptr || column < 0) return kZIVMissing;
  const int leading = ZIVLeadingColumns(data);
  if (column < leading) {
    if (leading == 2) return column == 0 ? kZIVCodeSymbolID : kZIVCodeName;
    return data->GetShowSymbolIDField() ? kZIVCodeSymbolID : kZIVCodeName;
  }
  const std::vector<std::string> codes = monitor ? data->GetAlertCheckFields() : data->GetCheckFields();
  // With two leading columns, column 3 reads entry 1, the second checked code.
  const size_t k = static_cast<size_t>(column - leading);
  if (k >= codes.size()) return kZIVMissing;
  // Text that is no number becomes 0, the symbol id's code.
  return static_cast<int>(std::strtol(codes[k].c_str(), nullptr, 10));
}

int ZIVColumnField(const ZIVModeData* data, int code) {
  if (code >= kZIVSpecialFirst && code <= kZIVSpecialLast) return code;
  if (code == kZIVCodeName) {
    const int nameField = data != nullptr ? data->GetNameField() : 0;
    if (nameField >= 1 && nameField <= static_cast<int>(std::size(kZIVNameFields)))
      return kZIVNameFields[nameField - 1];
    return kFieldName;
  }
  if (code < 0 || code >= static_cast<int>(std::size(kZIVCodeFields))) return kZIVMissing;
  return kZIVCodeFields[code];
}

// Special titles run against the codes: -3 gives 64102 + (-1 + 3) = 64104.
unsigned ZIVColumnTitleId(int code) {
  if (code >= kZIVSpecialFirst && code <= kZIVSpecialLast)
    return kIdsZIVSpecialTitleFirst + static_cast<unsigned>(kZIVSpecialLast - code);
  return kIdsZIVColumnTitleBase + static_cast<unsigned>(code);
}
