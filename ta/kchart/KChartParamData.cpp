/*
 * Settles the value before building the items that may depend on it, and hands out copies of those
 * items.
 */
#include "ta/kchart/KChartParamData.h"

#include "platform/core/StrFormat.h"

void CKChartParamData::Prepare(CKChartModeData& data) {
  LoadFrom(data);
  BuildItems();
}

void CKChartParamData::GetItems(std::vector<std::string>* items) const {
  if (items == nullptr) return;
  items->assign(m_items.begin(), m_items.end());
}

void CKChartParamData::FormatItem(int index, int count, std::string& text) {
  if (index < 0 || index + 1 > count) return;
  // Padding to three columns keeps texts aligned up to 999.
  text = StrFormat("%-3d%s%s", index + 1, "  ", text.c_str());
}
