/*
 * Runs the common calculation cycle of the oscillators, with the formula itself left to CalcRange.
 * A full pass can first record the newest bar; a later Recalculate goes through RecalcPattern, and
 * IsLastValueChanged compares the newest bar with that record.
 */
#include "ta/Oscillator.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/IndicatorCatalog.h"

void CTAOscillator::RecordNewest(const TABarList& bars) {
  const int n = m_barCount > 0 ? std::min<int>(m_barCount, static_cast<int>(bars.size()))
                               : static_cast<int>(bars.size());
  if (n <= 0) return;
  m_last = bars[static_cast<size_t>(n - 1)];
  m_hasLast = true;
}

bool CTAOscillator::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int, int) {
  if (m_recordOnCalculate) RecordNewest(bars);
  return CalcFull(bars);
}

bool CTAOscillator::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                                int changed, int width) {
  return RecalcPattern(attr, bars, positions, refIndex, changed, width, m_askChanged,
                       [&](int start, int end) { return CalcRange(bars, start, end); });
}

// An unusable bar count answers true without touching the record. When a compared field differs,
// the bar is stored before returning, so asking again about the same bar answers false.
bool CTAOscillator::IsLastValueChanged(const TABarList& bars) {
  const int n = m_barCount;
  if (n <= 0 || n > static_cast<int>(bars.size())) return true;
  const CTABar& bar = bars[static_cast<size_t>(n - 1)];
  bool same = m_hasLast;
  if (same && (m_compare & CMP_CLOSE)) same = bar.GetClose() == m_last.GetClose();
  if (same && (m_compare & CMP_HIGH)) same = bar.GetHigh() == m_last.GetHigh();
  if (same && (m_compare & CMP_LOW)) same = bar.GetLow() == m_last.GetLow();
  if (same && (m_compare & CMP_OPEN)) same = bar.GetOpen() == m_last.GetOpen();
  if (same) return false;
  m_last = bar;
  m_hasLast = true;
  return true;
}

unsigned CTAOscillator::NameId() const { return GetIndicatorInfo(GetIndexID()).nameId; }

std::string CTAOscillator::NameText() const {
  const unsigned id = NameId();
  return id ? LoadString(id) : std::string();
}

bool CTAOscillator::EnumLines(std::string*& cursor) {
  if (!cursor) return false;
  if (NameId() != 0) cursor[0] = NameText();
  cursor[1].clear();
  cursor[2] = StrFormat("%u", static_cast<unsigned>(GetColor(ta::CLR_TEXT)));
  // Each entry takes four strings, so the caller's array needs that much room; the fourth is left
  // as it was.
  cursor += 4;
  return true;
}
