#include "ta/kchart/KChartFreqParamData.h"

#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "util/FreqIterator.h"

int CKChartFreqParamData::GetSelIndex() const { return FreqIterator(m_value).GetIndex(); }

void CKChartFreqParamData::SetSelIndex(int index) {
  const int freq = CFrequencyUtility::GetAt(index);
  if (CFrequencyUtility::IsValid(freq)) m_value = freq;
}

void CKChartFreqParamData::LoadFrom(CKChartModeData& data) { m_value = data.GetFreqType(); }

void CKChartFreqParamData::ApplyTo(CKChartModeData& data) const { data.SetFreq(m_value); }

void CKChartFreqParamData::BuildItems() {
  m_items.clear();
  FreqIterator it(CFrequencyUtility::kTick);
  for (int32_t freq = it.GetId(); freq != kFreqEnd; freq = it.Next()) {
    std::string text = CFrequencyUtility::GetDlgString(freq);
    FormatItem(it.GetIndex(), CFrequencyUtility::size(), text);
    m_items.push_back(text);
  }
  m_caption = LoadString(kchart::IDS_KCHART_FREQ_CAPTION);
}
