#pragma once
// The one table of the terminal's K-bar frequency codes: each code in the order menus show them, its length in
// minutes (minute codes only), its short text and its dialog text. It sits this low so that the simulated market builds minute
// bars of exactly the lengths the terminal's frequency utility and quote library name.

#include <array>

struct FrequencyRow {
  int code;
  int minutes;  // 0 for ticks and the day-based codes
  const char* text;     // the short text of chart titles
  const char* dlgText;  // the text of dialogs and settings pages
};

// Display order: ticks, the minute codes by growing length (code 2 is one minute), then the day-based codes.
inline constexpr std::array<FrequencyRow, 22> kFrequencyRows = {{
    {1, 0, "分筆", "分筆"},
    {2, 1, "1分", "1分鐘"},
    {18, 3, "3分", "3分鐘"},
    {3, 5, "5分", "5分鐘"},
    {4, 10, "10分", "10分鐘"},
    {5, 15, "15分", "15分鐘"},
    {17, 20, "20分", "20分鐘"},
    {6, 30, "30分", "30分鐘"},
    {19, 45, "45分", "45分鐘"},
    {7, 60, "60分", "60分鐘"},
    {20, 120, "120分", "120分鐘"},
    {21, 180, "180分", "180分鐘"},
    {22, 240, "240分", "240分鐘"},
    {8, 0, "日線", "日線"},
    {9, 0, "週線", "週線"},
    {10, 0, "月線", "月線"},
    {11, 0, "還原日線", "還原日線"},
    {12, 0, "還原週線", "還原週線"},
    {13, 0, "還原月線", "還原月線"},
    {14, 0, "季線", "季線"},
    {15, 0, "半年線", "半年線"},
    {16, 0, "年線", "年線"},
}};

// The row of a code; null for a code that is none.
constexpr const FrequencyRow* FindFrequencyRow(int code) {
  for (const FrequencyRow& row : kFrequencyRows)
    if (row.code == code) return &row;
  return nullptr;
}

// A minute code's bar length in minutes; 0 for any other code.
constexpr int FrequencyMinutes(int code) {
  const FrequencyRow* row = FindFrequencyRow(code);
  return row != nullptr ? row->minutes : 0;
}

// Whether a bar length in minutes is one of the minute codes' lengths.
constexpr bool IsFrequencyMinuteLength(int minutes) {
  if (minutes <= 0) return false;
  for (const FrequencyRow& row : kFrequencyRows)
    if (row.minutes == minutes) return true;
  return false;
}
