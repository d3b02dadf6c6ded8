/*
 * Holds the state and default behaviour that indicators share: the argument, one output record per
 * bar, per-line titles and extents, and the current scale. Calculate does nothing here and is left
 * to derived classes, which can call PrepareOutputs to line the records up with the bars before
 * filling them. The scale code then reads the line count, chart kind and value tests to fit the
 * visible records. Colours and the K-line data come through the owner, which may be null.
 */
#include "ta/TASubBase.h"

#include <algorithm>

#include "data/HistData.h"
#include "ext/base/RcFile.h"
#include "ta/TAOwner.h"
#include "ta/ValueChecks.h"

namespace {

// Sizes the per-line lists. For the two banded indicators parameter 3 sets the count, so 2 gives 5
// slots and a missing parameter gives 1. A negative one is held at 0 slots, which keeps the cast
// to unsigned from wrapping.
unsigned LineSlotsFor(const CTAIndexArgument& argument) {
  const int id = argument.m_id;
  if (id == ta::IND_MA_CHANNEL || id == ta::IND_BBANDS) {
    const int k = argument.m_params.size() > 3 ? argument.m_params[3] : 0;
    return static_cast<unsigned>(std::max(0, 2 * k + 1));
  }
  if (id == ta::IND_PVH_ACCUM || id == ta::IND_CTRL_COST) return 1;
  return 5;
}

// The getters below return references, so an index out of range needs an object that outlives the
// call.
const CTAOutput kEmptyOutput;
const std::string kEmptyText;

}  // namespace

CTASubBase::CTASubBase(const CTAIndexArgument& argument, ITAOwner* owner)
    : m_argument(argument), m_lineSlots(LineSlotsFor(argument)), m_owner(owner) {
  // The per-line lists all get the same length, and extents start as unset markers, which the
  // range code treats as no value yet.
  m_lineRanges.assign(m_lineSlots, {MISSING_VALUE, UNSET_MINIMUM});
  m_titleNames.assign(m_lineSlots, std::string());
  m_titleValues.assign(m_lineSlots, std::string());
  m_titleRects.assign(m_lineSlots, CRect());
  m_visibleMax.assign(m_lineSlots, MISSING_VALUE);
  m_visibleMin.assign(m_lineSlots, UNSET_MINIMUM);
}

CTASubBase& CTASubBase::operator=(const CTASubBase& other) {
  // The copy is made before this object changes, so an exception while copying leaves it as it
  // was. Self-assignment works for the same reason.
  CTASubBase copy(other);
  Swap(copy);
  return *this;
}

CTASubBase::~CTASubBase() = default;

// Assignment depends on this list: a new member must be added here, or it keeps its old value
// after an assignment.
void CTASubBase::Swap(CTASubBase& other) noexcept {
  m_argument.Swap(other.m_argument);
  std::swap(m_lineSlots, other.m_lineSlots);
  std::swap(m_barCount, other.m_barCount);
  std::swap(m_labelDecimals, other.m_labelDecimals);
  std::swap(m_scaleStep, other.m_scaleStep);
  std::swap(m_scaleMax, other.m_scaleMax);
  std::swap(m_scaleMin, other.m_scaleMin);
  m_lineRanges.swap(other.m_lineRanges);
  m_titleNames.swap(other.m_titleNames);
  m_titleValues.swap(other.m_titleValues);
  m_titleRects.swap(other.m_titleRects);
  m_visibleMax.swap(other.m_visibleMax);
  m_visibleMin.swap(other.m_visibleMin);
  m_outputs.swap(other.m_outputs);
  m_scaleLabels.swap(other.m_scaleLabels);
  m_scaleLabelPositions.swap(other.m_scaleLabelPositions);
  m_lastDrawnLast.swap(other.m_lastDrawnLast);
  m_lastDrawnFirst.swap(other.m_lastDrawnFirst);
  std::swap(m_owner, other.m_owner);
  m_lastOutput.Swap(other.m_lastOutput);
}

bool CTASubBase::Calculate(const CTASymbolInfo*, const TABarList&, int, int, int) { return false; }

// Falls back to a full Calculate and drops the unnamed argument. An indicator that can update part
// of its records overrides this.
bool CTASubBase::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int,
                             int width) {
  return Calculate(attr, bars, positions, refIndex, width);
}

bool CTASubBase::EnumLines(std::string*&) { return false; }

// Takes the largest parameter, whatever its role, so a type or basis code counts as well: 5, 0, 7
// gives 7. With no positive parameter the result is 0.
int CTASubBase::GetRequiredBars() const {
  int best = 0;
  for (int32_t p : m_argument.m_params) best = std::max(best, static_cast<int>(p));
  return best;
}

bool CTASubBase::IsLastValueChanged(const TABarList&) { return false; }

bool CTASubBase::IsValidValue(double value, int) const { return value != MISSING_VALUE; }

bool CTASubBase::AllowsNegativeScale(const CTASymbolInfo*) const { return false; }

// The casts drop the fraction, so 99.9 reads as 99; GetFixedRangeF keeps it. Both report the
// stored scale, so PrepareScale has to run first.
void CTASubBase::GetFixedRange(int& maximum, int& minimum) const {
  maximum = static_cast<int>(m_scaleMax);
  minimum = static_cast<int>(m_scaleMin);
}

void CTASubBase::GetFixedRangeF(double& maximum, double& minimum) const {
  maximum = m_scaleMax;
  minimum = m_scaleMin;
}

COLORREF CTASubBase::GetLineColor(int line) const { return GetColor(223 + line); }

// The same id selects label format 3, whose ends are reciprocal and positive. The two choices
// belong together, because the log conversion needs a scale centred on 1.
bool CTASubBase::IsLogScale() const { return GetIndexID() == ta::IND_PRODUCT_ADR; }

std::string CTASubBase::GetName(int, int) const { return std::string(); }

// Tells CalcValueRange how many value slots to scan. An unknown chart kind gives 0, so no line is
// measured.
int CTASubBase::GetLineCount() const {
  switch (GetChartKind()) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 11;
    case 6: return 3;
    case 7: return 2;
    case 8: return 3;
    case 9: return 5;
    case 10: return 1;
    case 11: return 2;
    case 12: return 2;
    case 13: return 3;
    case 14: return 3;
    case 15: return 2;
    case 16: return 3;
    case 17: return 1;
    case 18: return 1;
    case 19: return 3;
    case 20: return 4;
    case 21: return 2;
    default: return 0;
  }
}

void CTASubBase::GetPercentRange(double& maximum, double& minimum) const {
  maximum = 100;
  minimum = 0;
}

void CTASubBase::GetSignedPercentRange(double& maximum, double& minimum) const {
  maximum = 100;
  minimum = -100;
}

void CTASubBase::GetNegativePercentRange(double& maximum, double& minimum) const {
  maximum = 0;
  minimum = -100;
}

// A parameter that is absent reads as 0, the same as one that is set to 0.
int CTASubBase::GetParam(int i) const {
  if (i < 0 || i >= static_cast<int>(m_argument.m_params.size())) return 0;
  return m_argument.m_params[static_cast<size_t>(i)];
}

int CTASubBase::GetLineFlag(int i) const {
  if (i < 0 || i >= static_cast<int>(m_argument.m_lineFlags.size())) return 0;
  return m_argument.m_lineFlags[static_cast<size_t>(i)];
}

// The reference points into m_outputs and can dangle once PrepareOutputs grows the list, so it
// should not be kept across a recalculation.
const CTAOutput& CTASubBase::GetOutputAt(int i) const {
  if (i < 0 || i >= static_cast<int>(m_outputs.size())) return kEmptyOutput;
  return m_outputs[static_cast<size_t>(i)];
}

// Without an owner the colour is 0, which is black.
COLORREF CTASubBase::GetColor(int index) const { return m_owner ? m_owner->GetColor(index) : 0; }

// An unknown line gives the same marker as a line without values, so callers need just one test;
// GetVisibleMinimum does likewise.
double CTASubBase::GetVisibleMaximum(int line) const {
  return line >= 0 && line < static_cast<int>(m_visibleMax.size()) ? m_visibleMax[static_cast<size_t>(line)]
                                                                   : MISSING_VALUE;
}

double CTASubBase::GetVisibleMinimum(int line) const {
  return line >= 0 && line < static_cast<int>(m_visibleMin.size()) ? m_visibleMin[static_cast<size_t>(line)]
                                                                   : UNSET_MINIMUM;
}

const std::string& CTASubBase::GetTitleName(int line) const {
  return line >= 0 && line < static_cast<int>(m_titleNames.size()) ? m_titleNames[static_cast<size_t>(line)]
                                                                   : kEmptyText;
}

const std::string& CTASubBase::GetTitleValue(int line) const {
  return line >= 0 && line < static_cast<int>(m_titleValues.size()) ? m_titleValues[static_cast<size_t>(line)]
                                                                    : kEmptyText;
}

CRect CTASubBase::GetTitleRect(int line) const {
  return line >= 0 && line < static_cast<int>(m_titleRects.size()) ? m_titleRects[static_cast<size_t>(line)]
                                                                   : CRect();
}

// Makes records first to end - 1 ready for a calculation. Every check comes before the first
// write, so a false result leaves the records untouched.
bool CTASubBase::PrepareOutputs(const TABarList& bars, int first, int end) {
  const int barCount = static_cast<int>(bars.size());
  if (bars.empty() || barCount < end || first < 0 || end < 0 || first > end) return false;
  const int c = static_cast<int>(m_outputs.size());
  // A partial run builds on old records, so those it rewrites must belong to the same bars. A
  // differing date or time means that the series has shifted; a zero in the record matches
  // anything. A run from 0 skips this because it rewrites from the start.
  if (first > 0 && c >= end) {
    for (int i = first; i < end; ++i) {
      const CTAOutput& out = m_outputs[static_cast<size_t>(i)];
      const CTABar& bar = bars[static_cast<size_t>(i)];
      if (out.GetDate() != 0 && out.GetDate() != bar.GetDate()) return false;
      if (out.GetTime() != 0 && out.GetTime() != bar.GetTime()) return false;
    }
  }
  m_outputs.reserve(static_cast<size_t>(end));
  // Existing records are reset up to the end of the list, not just to `end`. Only slots 0 to 3 are
  // cleared; slot 4, where CalcSeriesSMA keeps its running sum, stays.
  for (int i = first; i < c && i < barCount; ++i) {
    CTAOutput& out = m_outputs[static_cast<size_t>(i)];
    out.SetDate(bars[static_cast<size_t>(i)].GetDate());
    out.SetTime(bars[static_cast<size_t>(i)].GetTime());
    for (unsigned s = 0; s < 4; ++s) out.SetValue(MISSING_VALUE, s);
  }
  // Starts at the old size rather than at `first`, so no gap is left. With 100 records, first 99
  // and end 101, record 99 is reset and record 100 appended.
  for (int i = c; i < end; ++i) {
    const CTABar& bar = bars[static_cast<size_t>(i)];
    m_outputs.emplace_back(bar.GetDate(), bar.GetTime(),
                           std::initializer_list<double>{MISSING_VALUE, MISSING_VALUE, MISSING_VALUE, MISSING_VALUE});
  }
  return true;
}

bool CTASubBase::HasValidOutput(int first, int last) const {
  if (m_outputs.empty()) return false;
  // A range that reaches the newest record counts as valid without a look at the dates.
  if (last >= static_cast<int>(m_outputs.size()) - 1) return true;
  const int c = last - first + 1;
  int z = 0;
  for (int i = std::max(first, 0); i <= last; ++i) {
    if (m_outputs[static_cast<size_t>(i)].GetDate() == 0) ++z;
  }
  // A range that starts before the series counts its missing records as undated.
  z += std::max(0, -first);
  // False only when the undated records make up the whole range. For -2 to 3 the count is 6: two
  // before the series plus four real records, so one dated record is enough for true.
  return z != c;
}

// Finds the first bar of the calendar year in which the data set's start lies. A result of 0 can
// mean bar 0 or that there was no bar, owner, data set or start within the bars.
int CTASubBase::GetYearStartIndex(const TABarList& bars) const {
  if (bars.empty() || m_owner == nullptr) return 0;
  const std::shared_ptr<CHistData> data = m_owner->GetHistData();
  if (!data) return 0;
  const int s = data->GetStart();
  const int n = static_cast<int>(bars.size());
  if (s >= n) return 0;
  int i = 0;
  // The start bar itself may be absent, so the first present bar from there on decides the year.
  // If none is present, bar 0 does.
  for (int k = std::max(s, 0); k < n; ++k) {
    if (IsPositiveValue(bars[static_cast<size_t>(k)].GetDate())) {
      i = k;
      break;
    }
  }
  const int year = bars[static_cast<size_t>(i)].GetDate() / 10000;
  // Dates are numbers of the form yyyymmdd: 20240315 gives the year 2024 and the bound 20240101.
  const int janFirst = year * 10000 + 101;
  // Looks only at bars before i, since i already lies in that year and is the answer when no
  // earlier bar qualifies.
  for (int j = 0; j < i; ++j) {
    const int32_t d = bars[static_cast<size_t>(j)].GetDate();
    if (IsPositiveValue(d) && d >= janFirst) return j;
  }
  return i;
}

std::string CTASubBase::MissingText() const { return LoadString(ta::IDS_MISSING_VALUE); }
