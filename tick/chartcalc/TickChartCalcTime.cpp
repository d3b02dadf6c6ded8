/*
 * Turns the symbol's packed trade times into session starts and ends in seconds. ReadSessions adds
 * the close extension to every end it reads, and the public readers adjust the ends afterwards.
 * They check HasData first, because ReadSessions uses the symbol without a null test of its own.
 */
#include "tick/chartcalc/TickChartCalcTime.h"

#include "ext/symbols/StockKey.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/ChartCalcConstants.h"

using namespace chartcalc;

namespace {

constexpr int kLongExtensionTypes[] = {2, 3, 4, 11, 15};
constexpr int kHourMinutesDivisor = 100;
constexpr int kSessionEndDivisor = 10000;
constexpr int kTimeSecondsPerMinute = 60;
constexpr int kTimeMinutesPerHour = 60;

// For example, 930 gives (9 * 60 + 30) * 60 = 34200.
int HhmmToSeconds(int hhmm) {
  return ((hhmm / kHourMinutesDivisor) * kTimeMinutesPerHour + hhmm % kHourMinutesDivisor) * kTimeSecondsPerMinute;
}

}  // namespace

int CTickChartCalcTime::GetCloseExtension() const {
  if (m_settings == nullptr || m_key == nullptr) return kExtensionShort;
  if (m_settings->GetShowBenchmark()) return kExtensionLong;
  const int type = m_key->GetAttr().GetSymbolType();
  for (int t : kLongExtensionTypes) {
    if (t == type) return kExtensionLong;
  }
  return kExtensionShort;
}

int CTickChartCalcTime::ReadSessions(int most, int start[], int end[]) const {
  for (int i = 0; i < most; ++i) start[i] = end[i] = 0;
  const int extension = GetCloseExtension() * kTimeSecondsPerMinute;
  int count = 0;
  for (int i = 0; i < most; ++i) {
    const int session = m_key->GetTradeTime(i);
    // The first unusable entry ends the list; later entries are not read and their slots keep the
    // zeros set above.
    if (session <= 0 || session == kMissingInt) break;
    // One number packs two hhmm values: 9301130 splits into 930 and 1130, so the end is 41400
    // seconds plus the extension.
    start[i] = HhmmToSeconds(session / kSessionEndDivisor);
    end[i] = HhmmToSeconds(session % kSessionEndDivisor) + extension;
    ++count;
  }
  return count;
}

bool CTickChartCalcTime::GetSessions2(int start[2], int end[2]) const {
  if (!HasData()) return false;
  constexpr int kTwo = 2;
  // With a single session the test fails and its end keeps the extension.
  if (ReadSessions(kTwo, start, end) == kTwo) end[0] -= GetCloseExtension() * kTimeSecondsPerMinute;
  return true;
}

bool CTickChartCalcTime::GetSessions3(int start[3], int end[3]) const {
  if (!HasData()) return false;
  if (ReadSessions(kMaxSessions, start, end) == kMaxSessions) end[0] -= GetCloseExtension() * kTimeSecondsPerMinute;
  return true;
}
