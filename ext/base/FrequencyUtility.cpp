#include "ext/base/FrequencyUtility.h"

#include <cstddef>

#include "platform/core/FrequencyTable.h"

static_assert(kFrequencyRows.size() == static_cast<size_t>(CFrequencyUtility::kCount));

int CFrequencyUtility::GetAt(int position) {
  if (position < 0 || position >= kCount) return 0;
  return kFrequencyRows[static_cast<size_t>(position)].code;
}

int CFrequencyUtility::GetPosition(int freq) {
  for (int i = 0; i < kCount; ++i)
    if (kFrequencyRows[static_cast<size_t>(i)].code == freq) return i;
  return kCount;
}

int CFrequencyUtility::GetMinutes(int freq) { return FrequencyMinutes(freq); }

std::string CFrequencyUtility::GetKChartString(int freq) {
  const FrequencyRow* row = FindFrequencyRow(freq);
  return row != nullptr ? row->text : std::string();
}

std::string CFrequencyUtility::GetDlgString(int freq) {
  const FrequencyRow* row = FindFrequencyRow(freq);
  return row != nullptr ? row->dlgText : std::string();
}

int CFrequencyUtility::SwitchFrequencyType(UINT command) {
  if (command < kFirstCommand || command > kLastCommand) return 0;
  return GetAt(static_cast<int>(command - kFirstCommand));
}

UINT CFrequencyUtility::SwitchKChartPopupID(int freq) {
  const int position = GetPosition(freq);
  return position < kCount ? kFirstCommand + static_cast<UINT>(position) : 0;
}
