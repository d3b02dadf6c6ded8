/*
 * Sums tick volumes per minute and derives the volume panel's scale and labels from the largest
 * sum. The steps build on each other: CalcMinuteVolumes fills m_times and m_volumes, CalcMaxVolume
 * finds the maximum, CalcVolumeLabels picks label values up to it, and CalcVolumeLabelWidth
 * formats and measures those values. The two arrays run in parallel, so an index from FindMinute
 * fits both.
 */
#include "tick/chartcalc/TickChartCalcVol.h"

#include <algorithm>
#include <new>
#include <string>

#include "controls/StockValueFormat.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/PriceGrid.h"

using namespace chartcalc;

namespace {
constexpr int kVolSecondsPerMinute = 60;
}  // namespace

// The layout holds its own binding and must be given the same symbol and settings as the labels
// placed in it.
void CTickChartCalcVol::SetData(CStockKey* key, CTickModeData* settings) {
  CTickChartDataBase::SetData(key, settings);
  m_rect.SetData(key, settings);
}

void CTickChartCalcVol::GetVolumeLabels(int labels[kVolumeLabelSlots]) const {
  std::copy(std::begin(m_labels), std::end(m_labels), labels);
}

// The return value only tells whether settings exist; the answer itself is in shown.
bool CTickChartCalcVol::IsVolumeShown(bool& shown) const {
  shown = false;
  if (m_settings == nullptr) return false;
  shown = m_settings->GetVolumeScale() == kVolumeScaleShown;
  return true;
}

bool CTickChartCalcVol::CalcMinuteVolumes() {
  m_times.clear();
  m_volumes.clear();
  if (m_key == nullptr) return false;
  const int n = m_key->GetTickCurrentIndex(kFreqTicks);
  if (n <= 0) return false;
  try {
    // The arrays grow in blocks while count tracks the filled part, and both are cut to count at
    // the end so that no unused zero entries reach CalcMaxVolume or FindMinute.
    m_times.resize(kMinuteGrowth);
    m_volumes.resize(kMinuteGrowth);
    size_t count = 0;
    for (int i = 0; i < n; ++i) {
      const int time = m_key->GetTickField(kFreqTicks, i, kTickFieldTime);
      const int volume = m_key->GetTickField(kFreqTicks, i, kTickFieldVolume);
      // A tick without a time or without volume opens no minute.
      if (IsMissingOrZero(time) || time < 0 || volume == kMissingInt || volume <= 0) continue;
      const UINT minute = static_cast<UINT>(time / kVolSecondsPerMinute * kVolSecondsPerMinute);
      // Only the latest minute is compared, so ticks must come in time order; FindMinute's binary
      // search needs the same order. Times 34265 and 34290 both round down to 34260 and share one
      // entry.
      if (count > 0 && m_times[count - 1] == minute) {
        m_volumes[count - 1] += static_cast<UINT>(volume);
        continue;
      }
      if (count == m_times.size()) {
        m_times.resize(count + kMinuteGrowth);
        m_volumes.resize(count + kMinuteGrowth);
      }
      m_times[count] = minute;
      m_volumes[count] = static_cast<UINT>(volume);
      ++count;
    }
    m_times.resize(count);
    m_volumes.resize(count);
  } catch (const std::bad_alloc&) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "tick chart: no memory for the minute volumes of %d ticks", n);
    m_times.clear();
    m_volumes.clear();
    return false;
  }
  return true;
}

bool CTickChartCalcVol::CalcMaxVolume(int& changed) {
  const int old = m_maxVolume;
  UINT largest = 0;
  for (UINT v : m_volumes) largest = std::max(largest, v);
  // The sums are unsigned but the maximum is a signed int, so it is capped to keep it from turning
  // negative, which GetVolumeScale and CalcVolumeLabels reject.
  m_maxVolume = static_cast<int>(std::min<UINT>(largest, static_cast<UINT>(INT32_MAX)));
  changed = m_maxVolume != old ? 1 : 0;
  return !m_volumes.empty();
}

int CTickChartCalcVol::VolumeStep(int max) {
  // The product is formed in 64 bits because a maximum near INT32_MAX would overflow an int.
  double a = static_cast<double>(static_cast<long long>(max) * kVolumeStepHeadroom / 10);
  const int n = a > 0 ? DigitCount(static_cast<long long>(a)) : 0;
  if (a == 0) a = kVolumeStepEmpty;
  else if (a < kVolumeStepSmall) a += 1;
  // Only the leading kVolumeStepDigits digits are compared with the table; the power of ten in the
  // return statement restores the magnitude.
  if (n > kVolumeStepDigits) a = static_cast<int>(a / static_cast<double>(PowerOf10(n - kVolumeStepDigits)));
  double t = 0;
  for (double candidate : kVolumeStepTable) {
    if (candidate > a * kVolumeStepShare) {
      t = candidate;
      break;
    }
  }
  // If no table entry was large enough, t is still 0 and so is the step, which CalcVolumeLabels
  // treats as a failure.
  return static_cast<int>(static_cast<double>(PowerOf10(std::max(n - kVolumeStepDigits, 0))) * t);
}

bool CTickChartCalcVol::GetVolumeScale(bool shown, int& max, int& step) const {
  max = step = 0;
  if (!shown || m_maxVolume < 0) return false;
  max = m_maxVolume;
  step = VolumeStep(max);
  return true;
}

bool CTickChartCalcVol::FindMinute(int& time, int& index) const {
  // The caller's time is rounded down to its minute even when no entry is found.
  time = time / kVolSecondsPerMinute * kVolSecondsPerMinute;
  index = -1;
  const auto it = std::lower_bound(m_times.begin(), m_times.end(), static_cast<UINT>(time));
  if (time < 0 || it == m_times.end() || *it != static_cast<UINT>(time)) return false;
  index = static_cast<int>(it - m_times.begin());
  return true;
}

bool CTickChartCalcVol::CalcVolumeLabels(CDC* dc, const CWnd* owner) {
  return CalcVolumeLabels(dc, CTickChartCalcRect::ClientOf(owner));
}

bool CTickChartCalcVol::CalcVolumeLabels(CDC* dc, const CRect& client) {
  std::fill(std::begin(m_labels), std::end(m_labels), 0);
  if (m_settings == nullptr) return false;
  CRect panel;
  int h = 0;
  if (!m_rect.GetVolumeRect(dc, client, panel) || !GetLabelHeight(dc, h) || m_maxVolume < 0) return false;
  const int m = m_maxVolume;
  int step = VolumeStep(m);
  if (step <= 0) return false;
  // Counts the labels of height h, one row apart, that fit below a half row kept free at the top:
  // 100 rows with h = 12 give (100 - 6 - 1) / 13 = 7.
  const int fit = (panel.bottom - (h / 2 + panel.top) - 1) / (h + 1);
  if (fit <= 0) return false;
  // Widens a step that is far too fine in one go: a maximum of 1000 with step 10 and fit 5 has the
  // ratio 20, and if that exceeds kVolumeMaxRatio the step becomes 200. The doubling below then
  // limits the number of steps.
  if ((m / step) / fit > kVolumeMaxRatio) step = ((m / step) / fit) * step;
  while (m / step > kLabelsPerSide) step *= 2;
  int used = 1;  // slot 0 holds 0
  const int zeroRow = CTickChartMap::VolumeToY(0, panel, m);
  for (int k = 0; k <= m / step && used < kVolumeLabelSlots; ++k) {
    const int v = k * step;
    // A label must lie more than one text height above the zero row or it would touch the 0 label.
    // This also drops k = 0, whose value slot 0 already holds.
    if (zeroRow - CTickChartMap::VolumeToY(v, panel, m) > h) m_labels[used++] = v;
  }
  return true;
}

// Run this after CalcVolumeLabels, and once per run: it overwrites the slots after the first with
// their displayed values, so a second call would format those instead of the raw volumes.
bool CTickChartCalcVol::CalcVolumeLabelWidth(CDC* dc) {
  m_labelWidth = 0;
  if (m_key == nullptr || GetChartFont() == nullptr) return false;
  const CStockAttr& attr = m_key->GetAttr();
  const double base = m_key->GetField(kFieldPriceBase);
  const double unit = m_key->GetField(kFieldTradeUnit);
  double zeroShown = 0;
  for (int i = 0; i < kVolumeLabelSlots; ++i) {
    std::string text;
    double shown = 0;
    FormatStockValue(attr.GetID(), attr.GetSymbolType(), attr.GetSubType(), text, m_labels[i], kTickFieldVolume, base,
                     unit, &shown, TRUE);
    if (i == 0) {
      zeroShown = shown;
    } else {
      // The slot keeps the value its text shows, so the panel draws the labels it measured.
      const int value = static_cast<int>(shown + kVolumeRound);
      // Neighbouring labels can round to the same displayed value; the later one then takes slot
      // 0's value, so the number is not kept twice in a row.
      m_labels[i] = value == m_labels[i - 1] ? m_labels[0] : value;
      // A slot that displays the same value as slot 0 adds nothing to the width, since slot 0 was
      // measured first.
      if (shown == zeroShown) continue;
    }
    CSize size;
    if (MeasureText(dc, text, size)) m_labelWidth = std::max(m_labelWidth, static_cast<int>(size.cx));
  }
  return true;
}
