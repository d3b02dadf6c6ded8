#pragma once
// The K-bar frequency codes of the terminal: which kind each code is, its display text, its length in minutes,
// its place in the order menus show them, and the frequency commands of the chart menus. Every area asks here,
// so the codes mean the same everywhere.

#include <string>

#include "platform/core/WinTypes.h"

class CFrequencyUtility {
 public:
  // 1 is ticks; 2-7 and 17-22 are minutes; 8, 9, 10 daily, weekly and monthly; 11, 12, 13 their ex-rights
  // adjusted twins; 14 quarterly, 15 half-yearly, 16 yearly.
  static bool IsTick(int freq) { return freq == kTick; }
  static bool IsMin(int freq) { return (freq >= 2 && freq <= 7) || (freq >= 17 && freq <= 22); }
  static bool IsDWM(int freq) { return freq >= kDaily && freq <= kMonthly; }
  static bool IsAdjustDWM(int freq) { return freq >= kDaily + kAdjustOffset && freq <= kMonthly + kAdjustOffset; }
  static bool IsDAdjustD(int freq) { return freq == kDaily || freq == kDaily + kAdjustOffset; }
  static bool IsWAdjustW(int freq) { return freq == kDaily + 1 || freq == kDaily + 1 + kAdjustOffset; }
  static bool IsMAdjustM(int freq) { return freq == kMonthly || freq == kMonthly + kAdjustOffset; }
  static bool IsQHY(int freq) { return freq >= kQuarterly && freq <= kYearly; }
  static bool IsYear(int freq) { return freq == kYearly; }
  static bool IsValid(int freq) { return freq >= kTick && freq <= kLast; }

  // How many codes there are (22).
  static int size() { return kCount; }
  // The code at a display position 0..21; 0 outside.
  static int GetAt(int position);
  // The display position of a code; size() for a code that is none.
  static int GetPosition(int freq);

  // A minute code's bar length in minutes (code 2 is one minute; the lengths grow in display order); 0 for the
  // other codes.
  static int GetMinutes(int freq);
  // The short text of a code as chart titles show it; empty for a code that is none.
  static std::string GetKChartString(int freq);
  // The text of a code as dialogs and settings pages list it ("5分鐘", "日線"); empty for a code that is none.
  static std::string GetDlgString(int freq);

  // The frequency commands run in display order from 8582 (ticks) to 8603 (yearly): the code of a command (0
  // for another command) and the command of a code (0 for a code that is none).
  static int SwitchFrequencyType(UINT command);
  static UINT SwitchKChartPopupID(int freq);

  static constexpr int kTick = 1;
  static constexpr int kDaily = 8;
  static constexpr int kMonthly = 10;
  static constexpr int kQuarterly = 14;
  static constexpr int kYearly = 16;
  static constexpr int kLast = 22;
  static constexpr int kCount = 22;
  static constexpr int kAdjustOffset = 3;
  static constexpr UINT kFirstCommand = 8582;
  static constexpr UINT kLastCommand = 8603;
};
