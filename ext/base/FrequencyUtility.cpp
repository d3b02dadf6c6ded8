#include "ext/base/FrequencyUtility.h"

#include <array>
#include <cstddef>

namespace {

struct FreqRow {
  int code;
  int minutes;
  const char* text;
};

// Display order: ticks, the minute codes by growing length, then the day-based codes.
constexpr std::array<FreqRow, CFrequencyUtility::kCount> kFreqRows = {{
    {1, 0, "分筆"},
    {2, 1, "1分"},
    {18, 3, "3分"},
    {3, 5, "5分"},
    {4, 10, "10分"},
    {5, 15, "15分"},
    {17, 20, "20分"},
    {6, 30, "30分"},
    {19, 45, "45分"},
    {7, 60, "60分"},
    {20, 120, "120分"},
    {21, 180, "180分"},
    {22, 240, "240分"},
    {8, 0, "日線"},
    {9, 0, "週線"},
    {10, 0, "月線"},
    {11, 0, "還原日線"},
    {12, 0, "還原週線"},
    {13, 0, "還原月線"},
    {14, 0, "季線"},
    {15, 0, "半年線"},
    {16, 0, "年線"},
}};

const FreqRow* RowOf(int freq) {
  for (const FreqRow& row : kFreqRows)
    if (row.code == freq) return &row;
  return nullptr;
}

}  // namespace

int CFrequencyUtility::GetAt(int position) {
  if (position < 0 || position >= kCount) return 0;
  return kFreqRows[static_cast<size_t>(position)].code;
}

int CFrequencyUtility::GetPosition(int freq) {
  for (int i = 0; i < kCount; ++i)
    if (kFreqRows[static_cast<size_t>(i)].code == freq) return i;
  return kCount;
}

int CFrequencyUtility::GetMinutes(int freq) {
  const FreqRow* row = RowOf(freq);
  return row != nullptr ? row->minutes : 0;
}

std::string CFrequencyUtility::GetKChartString(int freq) {
  const FreqRow* row = RowOf(freq);
  return row != nullptr ? row->text : std::string();
}

int CFrequencyUtility::SwitchFrequencyType(UINT command) {
  if (command < kFirstCommand || command > kLastCommand) return 0;
  return GetAt(static_cast<int>(command - kFirstCommand));
}

UINT CFrequencyUtility::SwitchKChartPopupID(int freq) {
  const int position = GetPosition(freq);
  return position < kCount ? kFirstCommand + static_cast<UINT>(position) : 0;
}
