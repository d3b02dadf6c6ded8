#include "ta/kchart/KChartTypeParamData.h"

#include <algorithm>
#include <iterator>

#include "ext/base/RcFile.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"

using namespace kchart;

int CKChartTypeParamData::GetSelIndex() const {
  const auto at = std::find(std::begin(kMainTypeListOrder), std::end(kMainTypeListOrder), m_value);
  return at != std::end(kMainTypeListOrder) ? static_cast<int>(at - std::begin(kMainTypeListOrder))
                                            : kMainTypeUnknownIndex;
}

void CKChartTypeParamData::SetSelIndex(int index) {
  if (index >= 0 && index < static_cast<int>(std::size(kMainTypeListOrder)))
    m_value = kMainTypeListOrder[static_cast<size_t>(index)];
}

void CKChartTypeParamData::LoadFrom(CKChartModeData& data) { m_value = data.GetMainChartType(data.GetFreqType()); }

void CKChartTypeParamData::ApplyTo(CKChartModeData& data) const { data.SetMainChartTypeAll(m_value); }

void CKChartTypeParamData::BuildItems() {
  m_items.clear();
  const int count = static_cast<int>(std::size(kMainTypeListOrder));
  for (int i = 0; i < count; ++i) {
    std::string text = LoadString(IDS_KCHART_TYPE_FIRST + static_cast<unsigned>(i));
    FormatItem(i, count, text);
    m_items.push_back(text);
  }
  m_caption = LoadString(IDS_KCHART_TYPE_CAPTION);
}
