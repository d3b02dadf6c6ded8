/*
 * Computes the volume-based indicators in one class, chosen by index id, and draws the volume bars
 * with their averages. Calculate and, for ids other than IND_VOL, Recalculate lead to Formula,
 * which writes a row per bar into m_outputs. Many cases keep running sums or window state in extra
 * slots of those rows, so a ranged run continues from the row before its start and bars must be
 * processed in ascending order. IsLastValueChanged and Calculate share m_lastBar as the remembered
 * last bar. The Draw methods only read the finished rows and the scale.
 */
#include "ta/Volume.h"

#include <algorithm>
#include <cmath>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ta/TAOwner.h"
#include "ta/CalcSupport.h"

namespace {

constexpr int kObvStep = 300;

double V(const CTABar& b) { return GetBasisPrice(b, BASIS_VOLUME); }
double Cl(const CTABar& b) { return GetBasisPrice(b, BASIS_CLOSE); }

// Also false for an index outside the list, so callers may test i - 1 or i - n without checking
// bounds first.
bool Present(const TABarList& bars, int i) {
  return i >= 0 && i < static_cast<int>(bars.size()) && IsBarPresent(bars[static_cast<size_t>(i)]);
}

using tacalc::Slot;
using tacalc::WriteLine;

unsigned NameIdOf(int id) {
  static const unsigned kIds[] = {44122, 44123, 44124, 44125, 44126, 44127, 44192, 44205, 44206,
                                  44207, 44209, 44210, 44211, 44212, 44213, 44214, 44215};
  // The table is indexed by the distance from the first volume id, so its order must follow the
  // ids; an id outside the range gives 0.
  return id >= ta::IND_VOLUME_FIRST && id <= ta::IND_VOLUME_LAST ? kIds[id - ta::IND_VOLUME_FIRST] : 0;
}

// The volume class of bar t against bar t - 1: 10 rising, 100 falling, 1000 unchanged.
int VolumeClass(const TABarList& bars, int t) {
  const double c = Cl(bars[static_cast<size_t>(t)]), p = Cl(bars[static_cast<size_t>(t - 1)]);
  return c > p ? 10 : (c < p ? 100 : 1000);
}

}  // namespace

CTAVolumeBase::CTAVolumeBase(const CTAIndexArgument& argument, ITAOwner* owner) : CTASubBase(argument, owner) {
  if (GetIndexID() == ta::IND_OBV) {
    // The step replaces whatever parameter was passed in; the list is first grown to hold at least
    // one entry.
    m_argument.m_params.resize(std::max<size_t>(m_argument.m_params.size(), 1), 0);
    m_argument.m_params[0] = kObvStep;
  }
}

int CTAVolumeBase::GetChartKind() const {
  switch (GetIndexID()) {
    case ta::IND_VOL: return 9;
    case ta::IND_VOL_PRICE: return 18;
    case ta::IND_EMV: return 2;
    default: return 1;
  }
}

int CTAVolumeBase::GetRequiredBars() const {
  switch (GetIndexID()) {
    case ta::IND_VOL: return std::max(1, CTASubBase::GetRequiredBars());
    case ta::IND_VA:
    case ta::IND_VR:
    case ta::IND_CVI:
    case ta::IND_CV:
    case ta::IND_NVI:
    case ta::IND_PVI:
    case ta::IND_PVT:
    case ta::IND_VVA: return ta::FIXED_REQUIRED_BARS;
    case ta::IND_EMV: case ta::IND_MFI: case ta::IND_VRC: case ta::IND_PVC: return GetParam(0);
    default: return CTASubBase::GetRequiredBars();
  }
}

bool CTAVolumeBase::IsValidValue(double value, int) const {
  switch (GetIndexID()) {
    case ta::IND_OBV: case ta::IND_VAO: return true;
    // Zero volume is a valid value here; only missing and negative ones are rejected.
    case ta::IND_VOL: case ta::IND_VOL_PRICE: return value != MISSING_VALUE && !(value < 0);
    default: return value != MISSING_VALUE;
  }
}

std::string CTAVolumeBase::GetName(int line, int) const {
  const int id = GetIndexID();
  const std::string name = LoadString(NameIdOf(id));
  switch (id) {
    case ta::IND_VOL:
      if (line == 0) return name;
      // A zero period means the average is switched off, so it has no name.
      if (GetParam(line) == 0) return std::string();
      return StrFormat("%s%d", LoadString(ta::IDS_BAND_AVERAGE).c_str(), GetParam(line));
    case ta::IND_VR:
    case ta::IND_MFI:
    case ta::IND_VRC:
    case ta::IND_PVC: return StrFormat("%s%d", name.c_str(), GetParam(0));
    case ta::IND_EMV:
      if (line == 0) return name;
      return StrFormat("%s%d", LoadString(44208).c_str(), GetParam(0));
    default: return name;
  }
}

bool CTAVolumeBase::EnumLines(std::string*& cursor) {
  if (!cursor) return false;
  cursor[0] = LoadString(NameIdOf(GetIndexID()));
  cursor[1].clear();
  cursor[2] = StrFormat("%u", static_cast<unsigned>(GetColor(ta::CLR_TEXT)));
  // Moves the caller's pointer past a group of four cells, of which the first three are written
  // here.
  cursor += 4;
  return true;
}

// Only two ids are compared by content. A detected change is stored in m_lastBar, so asking again
// with the same bar answers false.
bool CTAVolumeBase::IsLastValueChanged(const TABarList& bars) {
  const int id = GetIndexID();
  if (id != ta::IND_VAO && id != ta::IND_VA) return false;
  const int n = m_barCount;
  // Without a bar at the counted position nothing can be compared, so it reports a change and
  // leaves m_lastBar alone.
  if (n <= 0 || n > static_cast<int>(bars.size())) return true;
  const CTABar& bar = bars[static_cast<size_t>(n - 1)];
  bool same = bar.GetHigh() == m_lastBar.GetHigh() && bar.GetLow() == m_lastBar.GetLow() &&
              bar.GetClose() == m_lastBar.GetClose();
  // Volume takes part in the comparison for IND_VAO only; for IND_VA a change of volume alone
  // isn't reported.
  if (id == ta::IND_VAO) same = same && bar.GetVolume() == m_lastBar.GetVolume();
  if (same) return false;
  m_lastBar = bar;
  return true;
}

bool CTAVolumeBase::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int refIndex, int) {
  if (bars.empty()) return false;
  // Remember the bar at the counted position, or the first bar when the count is zero, so that the
  // next IsLastValueChanged has something to compare with.
  if (GetIndexID() == ta::IND_VA) m_lastBar = bars[static_cast<size_t>(std::min<int>(
                                static_cast<int>(bars.size()), m_barCount > 0 ? m_barCount : 1) - 1)];
  return Formula(bars, 0, static_cast<int>(bars.size()), true, refIndex);
}

bool CTAVolumeBase::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                                int changed, int width) {
  const int id = GetIndexID();
  if (id != ta::IND_VOL) {
    // The flag is set for the same two ids that IsLastValueChanged examines.
    const bool ask = id == ta::IND_VAO || id == ta::IND_VA;
    return RecalcPattern(attr, bars, positions, refIndex, changed, width, ask, [&](int start, int end) {
      // Passing full as false makes the cumulative cases continue from the previous row instead of
      // starting over.
      return Formula(bars, start, end, false, refIndex);
    });
  }
  return CTASubBase::Recalculate(attr, bars, positions, refIndex, changed, width);
}

// Fills rows first to last - 1 for the current id. A full run may choose a new starting point for
// cumulative series, while a ranged run takes its state from the rows already there.
bool CTAVolumeBase::Formula(const TABarList& bars, int start, int end, bool full, int refIndex) {
  if (bars.empty()) return false;
  const int id = GetIndexID();
  // The end is cut to both lists, so the loops below can't index past the bars or the rows.
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(m_outputs.size())});
  const int first = std::max(start, 0);
  TAOutputList& out = m_outputs;
  auto at = [&](int i) -> CTAOutput& { return out[static_cast<size_t>(i)]; };
  auto bar = [&](int i) -> const CTABar& { return bars[static_cast<size_t>(i)]; };
  const int S =
      (id == ta::IND_VA || id == ta::IND_CV || (id >= ta::IND_NVI && id <= ta::IND_VVA)) ? GetYearStartIndex(bars) : 0;
  // The cumulative ones: the year start of a full run, and inside a ranged run for PVI, PVT and VA only.
  auto restartsAt = [&](int i) {
    if (full) return i == S;
    return i == S && (id == ta::IND_VA || id == ta::IND_PVI || id == ta::IND_PVT);
  };
  switch (id) {
    case ta::IND_VOL: {
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i)) continue;
        // Slots 0 to 4 hold the averages and slots 5 to 9 the sums they come from. A line with
        // period 0 keeps zeros in both.
        double values[10] = {};
        for (int j = 0; j < 5; ++j) {
          const int q = GetParam(j);
          if (q == 0) continue;
          const unsigned sumSlot = static_cast<unsigned>(5 + j), lineSlot = static_cast<unsigned>(j);
          const double prev = Slot(out, i - 1, sumSlot);
          double s;
          if (i == 0) {
            // The first bar starts the sum, as there is no earlier row to build on.
            s = V(bar(0));
          } else if (i < q) {
            s = prev == MISSING_VALUE ? MISSING_VALUE : prev + V(bar(i));
          } else if (!Present(bars, i - q)) {
            values[sumSlot] = prev;
            values[lineSlot] = Slot(out, i - 1, lineSlot);
            continue;
          } else {
            // The window slides by one: with q = 3 and volumes 10, 20, 30, 40 the sum at bar 3 is
            // 60 - 10 + 40 = 90, giving an average of 30.
            s = prev == MISSING_VALUE ? MISSING_VALUE : prev - V(bar(i - q)) + V(bar(i));
          }
          if (s == MISSING_VALUE) {
            // A window that passed a skipped bar is summed again once all its bars are present.
            s = 0;
            for (int k = std::max(0, i - q + 1); k <= i; ++k) {
              if (!Present(bars, k)) {
                s = MISSING_VALUE;
                break;
              }
              s += V(bar(k));
            }
          }
          values[sumSlot] = s;
          // The sum is kept from the first bar on, but the average stays missing until q bars are
          // in: for q = 3 it first appears at bar 2.
          values[lineSlot] = i < q - 1 || s == MISSING_VALUE ? MISSING_VALUE : s / q;
        }
        at(i).SetValues(values, 10);
      }
      return true;
    }
    case ta::IND_OBV: {
      if (!full) {
        // The change of close needs the bar before, so a ranged run can't begin at bar 0.
        if (first == 0) return false;
        for (int i = first; i < last; ++i) {
          const double prev = Slot(out, i - 1, 0);
          // The previous row already contains the shift applied by the full run, so adding or
          // subtracting the volume keeps the same zero level.
          double obv = prev;
          if (Cl(bar(i)) > Cl(bar(i - 1))) obv += V(bar(i));
          if (Cl(bar(i)) < Cl(bar(i - 1))) obv -= V(bar(i));
          WriteLine(at(i), prev == MISSING_VALUE ? MISSING_VALUE : obv);
        }
        return true;
      }
      const int n = last;
      const int step = GetParam(0) > 0 ? GetParam(0) : kObvStep;
      // The zero level is tied to positions that are multiples of step, counted by refIndex,
      // rather than to the first loaded bar. With refIndex 1000, n = 500 and step 300, the search
      // stops at 900; the first bar is at 501, so k = 399.
      int e = refIndex;
      while (e % step != 0 && e > refIndex - n + 1) --e;
      const int k = e - (refIndex - n + 1);
      std::vector<double> obv(static_cast<size_t>(n), 0.0);
      // First build the sum from zero at bar 0; the shift can only be known once the value at k
      // exists.
      for (int i = 1; i < n; ++i) {
        obv[static_cast<size_t>(i)] = obv[static_cast<size_t>(i - 1)];
        if (Cl(bar(i)) > Cl(bar(i - 1))) obv[static_cast<size_t>(i)] += V(bar(i));
        if (Cl(bar(i)) < Cl(bar(i - 1))) obv[static_cast<size_t>(i)] -= V(bar(i));
      }
      // Shifting by the negated sum at k makes the series read zero there. If no multiple lies
      // within the loaded bars, k ends at 0 and nothing is shifted.
      const double g = k > 0 && k < n ? -obv[static_cast<size_t>(k)] : 0;
      if (n > 0) WriteLine(at(0), 0);
      for (int i = 1; i < n; ++i) {
        at(i).SetValue(obv[static_cast<size_t>(i)] + g, 0);
        // The applied shift is kept in slot 1 beside the value.
        at(i).SetValue(g, 1);
        at(i).SetValue(0, 2);
      }
      return true;
    }
    case ta::IND_VAO:
    case ta::IND_VA: {
      // Weighs the volume by where the close lies between low and high, from -1 at the low to +1
      // at the high. High 12, low 8, close 11 and volume 100 give (3 - 1) / 4 * 100 = 50. A bar
      // without range gives 0, which avoids dividing by zero.
      auto term = [&](int i) {
        const CTABar& b = bar(i);
        const double h = b.GetHigh(), l = b.GetLow(), c = b.GetClose();
        return h == l ? 0.0 : ((c - l) - (h - c)) / (h - l) * V(b);
      };
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i)) continue;
        // IND_VAO shows the bar's own term, while IND_VA adds the terms up.
        if (id == ta::IND_VAO) {
          WriteLine(at(i), term(i));
          continue;
        }
        // Rows before the year start are left as they are in a full run.
        if (full && i < S) continue;
        if (restartsAt(i)) {
          WriteLine(at(i), term(i));
          continue;
        }
        const double prev = Slot(out, i - 1, 0);
        WriteLine(at(i), prev == MISSING_VALUE ? MISSING_VALUE : prev + term(i));
      }
      return true;
    }
    // Keeps three volume totals over the last n bars: slot 1 rising, 2 falling, 3 unchanged. Slots
    // 4 and 5 hold the volume and class of the window's oldest bar, which the next row must take
    // out again.
    case ta::IND_VR: {
      const int n = GetParam(0);
      if (n <= 0) return true;
      for (int i = first; i < last; ++i) {
        // The class of the window's oldest bar needs the bar before it, so the first full result
        // is at bar n, not n - 1.
        if (i < n) {
          for (unsigned s = 0; s < 6; ++s) at(i).SetValue(MISSING_VALUE, s);
          continue;
        }
        double u = 0, f = 0, z = 0;
        auto addTo = [&](int cls, double v) {
          if (cls == 10) u += v;
          else if (cls == 100) f += v;
          else z += v;
        };
        const double pu = Slot(out, i - 1, 1), pf = Slot(out, i - 1, 2), pz = Slot(out, i - 1, 3);
        const double leaving = Slot(out, i - 1, 4), leavingClass = Slot(out, i - 1, 5);
        // The first window, or one whose previous row is incomplete, is summed from its bars;
        // otherwise one bar enters and one leaves.
        if (i == n || pu == MISSING_VALUE || pf == MISSING_VALUE || pz == MISSING_VALUE || leaving == MISSING_VALUE) {
          for (int t = i - n + 1; t <= i; ++t) {
            if (Present(bars, t) && Present(bars, t - 1)) addTo(VolumeClass(bars, t), V(bar(t)));
          }
        } else {
          u = pu;
          f = pf;
          z = pz;
          if (Present(bars, i) && Present(bars, i - 1)) addTo(VolumeClass(bars, i), V(bar(i)));
          // Row i - 1 stored bar i - n, the one now falling out, so its volume is taken off the
          // total it was counted in.
          addTo(static_cast<int>(leavingClass), -leaving);
        }
        if (!Present(bars, i - n) || !Present(bars, i - n + 1)) continue;
        // Half of the unchanged volume goes to each side: totals of 300, 100 and 100 give 350 *
        // 100 / 150, about 233.3. The fixed 1000 stands in when the divisor would be zero.
        const double vr = f + z == 0 ? 1000 : (u + z / 2) * 100 / (f + z / 2);
        at(i).SetValues({vr, u, f, z, V(bar(i - n + 1)), static_cast<double>(VolumeClass(bars, i - n + 1))});
      }
      return true;
    }
    case ta::IND_TAPI:
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i)) continue;
        const double c = Cl(bar(i));
        // A zero close gives a missing value instead of a division by zero.
        WriteLine(at(i), c == 0 ? MISSING_VALUE : V(bar(i)) / c);
      }
      return true;
    case ta::IND_VOL_PRICE:
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i)) continue;
        const double e0 = bar(i).GetExtra(0);
        // A zero extra field counts as not supplied.
        WriteLine(at(i), e0 == 0 || e0 == MISSING_VALUE ? MISSING_VALUE : e0);
      }
      return true;
    case ta::IND_CVI:
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i)) continue;
        // The running total begins at zero on bar 0; after that a missing previous total makes the
        // new one missing too.
        const double prev = i == 0 ? 0 : Slot(out, i - 1, 0);
        const double e0 = bar(i).GetExtra(0), e1 = bar(i).GetExtra(1);
        const bool missing = prev == MISSING_VALUE || e0 == MISSING_VALUE || e1 == MISSING_VALUE;
        WriteLine(at(i), missing ? MISSING_VALUE : prev + e0 - e1);
      }
      return true;
    case ta::IND_CV:
    case ta::IND_NVI:
    case ta::IND_PVI:
    case ta::IND_PVT:
    case ta::IND_VVA:
      // These cumulative cases share one loop: a starting value at the restart bar, then a step
      // from the previous row. In a full run rows before the year start are left alone.
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i) || (full && i < S)) continue;
        const CTABar& b = bar(i);
        const double v = V(b), c = Cl(b), h = b.GetHigh(), l = b.GetLow(), o = b.GetOpen();
        // Handled before anything reads bar i - 1, so a restart at bar 0 needs no earlier bar.
        if (restartsAt(i)) {
          double start0 = 0;
          if (id == ta::IND_CV) start0 = v * c;
          // These two are multiplied by growth factors, so they must start from 1; a start of 0
          // would stay 0.
          if (id == ta::IND_NVI || id == ta::IND_PVI) start0 = 1;
          if (id == ta::IND_VVA) start0 = h == l ? 0 : (c - o) / (h - l) * v;
          WriteLine(at(i), start0);
          continue;
        }
        const double prev = Slot(out, i - 1, 0);
        if (prev == MISSING_VALUE || !Present(bars, i - 1)) {
          WriteLine(at(i), MISSING_VALUE);
          continue;
        }
        const CTABar& p = bar(i - 1);
        const double pc = Cl(p), pv = V(p);
        // Keeping the previous value as the default means a bar that fails its condition, such as
        // a zero previous close, repeats the last level.
        double value = prev;
        switch (id) {
          case ta::IND_CV: value = prev + v * (c - pc); break;
          // Moves only when volume fell: from 1 with closes 100 and 102 it becomes 1.02. IND_PVI
          // does the same when volume rose, and equal volume moves neither.
          case ta::IND_NVI: if (pc != 0 && v < pv) value = prev * (1 + (c - pc) / pc); break;
          case ta::IND_PVI: if (pc != 0 && v > pv) value = prev * (1 + (c - pc) / pc); break;
          // Adds the volume scaled by the relative price change: closes 100 and 102 with volume
          // 500 add 10.
          case ta::IND_PVT: if (pc != 0) value = prev + (c - pc) / pc * v; break;
          case ta::IND_VVA: if (h != l) value = prev + (c - o) / (h - l) * v; break;
          default: break;
        }
        WriteLine(at(i), value);
      }
      return true;
    case ta::IND_EMV: {
      const int n = GetParam(0);
      // Gets an entry for every bar of the range, missing ones included, so that entry 0 belongs
      // to bar first.
      std::vector<double> raw;
      for (int i = first; i < last; ++i) {
        double r = MISSING_VALUE;
        if (i == 0) {
          at(0).SetValue(MISSING_VALUE, 0);
        } else if (Present(bars, i) && Present(bars, i - 1)) {
          const CTABar& b = bar(i);
          const CTABar& p = bar(i - 1);
          const double v = V(b);
          // The move of the bar's midpoint times its range, divided by volume: 12/8 after 10/6
          // with volume 100 gives 2 * 4 / 100 = 0.08. The casts keep the fraction of the
          // midpoints.
          r = v == 0 ? 0
                     : ((static_cast<double>(b.GetHigh()) + b.GetLow()) / 2 -
                        (static_cast<double>(p.GetHigh()) + p.GetLow()) / 2) *
                           (static_cast<double>(b.GetHigh()) - b.GetLow()) / v;
          at(i).SetValue(r, 0);
        }
        raw.push_back(r);
      }
      // With no usable period the raw values stand alone and the call still succeeds; an empty
      // range isn't a failure either.
      if (raw.empty() || n <= 0) return !raw.empty() || first >= last;
      return CalcSeriesSMA(raw, 1, out, 1, n, first, last);
    }
    case ta::IND_MFI: {
      // The row holds the result, the typical price, the two window sums and the bar's own two
      // flows in slots 0 to 5. The flows are stored so that a later bar can take them out of its
      // window.
      const int n = GetParam(0);
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i)) continue;
        const CTABar& b = bar(i);
        const double tp = GetBasisPrice(b, BASIS_TYPICAL);
        const double money = V(b) * tp;
        double pos = 0, neg = 0;
        if (i > 0) {
          const double prevTp = Slot(out, i - 1, 1);
          if (prevTp == MISSING_VALUE) {
            // Without the bar before there is no direction of flow.
          } else if (tp > prevTp) {
            pos = money;
          } else {
            neg = money;
          }
        }
        double sp, sn;
        const double psp = i > 0 ? Slot(out, i - 1, 2) : 0, psn = i > 0 ? Slot(out, i - 1, 3) : 0;
        // Bar 0 has no flow, so bars 1 to n fill the first window. With n = 14, bar 15 is the
        // first to subtract, taking out the flows of bar 1.
        if (i <= n) {
          sp = psp + pos;
          sn = psn + neg;
        } else {
          sp = psp - Slot(out, i - n, 4) + pos;
          sn = psn - Slot(out, i - n, 5) + neg;
        }
        // The sums above may have been computed from missing markers; this flag makes sure such
        // results are stored as missing rather than used.
        const bool missing = psp == MISSING_VALUE || psn == MISSING_VALUE ||
                             (i > n && (Slot(out, i - n, 4) == MISSING_VALUE || Slot(out, i - n, 5) == MISSING_VALUE));
        double mfi = MISSING_VALUE;
        // With no flow at all the value is the neutral 50, which also avoids 0 / 0. Sums of 300
        // and 100 give 75.
        if (!missing && i >= n) mfi = sp == 0 && sn == 0 ? 50 : sp / (sp + sn) * 100;
        at(i).SetValues({mfi, tp, missing ? MISSING_VALUE : sp, missing ? MISSING_VALUE : sn, pos, neg});
      }
      return true;
    }
    case ta::IND_VRC: {
      const int n = GetParam(0);
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i)) continue;
        double v = MISSING_VALUE;
        // Both tests on n keep i - n between 0 and i.
        if (i >= n && n >= 0 && Present(bars, i - n)) {
          const double v0 = V(bar(i - n));
          // Percent change against the volume n bars ago: 150 after 100 gives 50, and a zero base
          // gives 0.
          v = v0 == 0 ? 0 : (V(bar(i)) - v0) / v0 * 100;
        }
        WriteLine(at(i), v);
      }
      return true;
    }
    case ta::IND_PVC: {
      const int n = GetParam(0);
      // Slot 0 first receives the average volume and is then overwritten with the percent
      // deviation from it, so this must run before the loop.
      if (!CalcSMA(bars, out, {n, 0, BASIS_VOLUME, 0}, first, last)) return false;
      for (int i = first; i < last; ++i) {
        if (!Present(bars, i)) continue;
        const double avg = at(i).GetValue(0);
        double v = MISSING_VALUE;
        // An average of 200 with a volume of 250 gives 25; a zero average gives 0 instead of a
        // division.
        if (i >= n - 1 && avg != MISSING_VALUE) v = avg == 0 ? 0 : (V(bar(i)) - avg) / avg * 100;
        at(i).SetValue(v, 0);
      }
      return true;
    }
    default: return false;
  }
}

// ---- volume bars ----

CTADataVol_Vol::CTADataVol_Vol(const CTAIndexArgument& argument, ITAOwner* owner) : CTAVolumeBase(argument, owner) {
  std::vector<int32_t> periods = {1};
  for (int i = 0; i < 4; ++i) periods.push_back(i < static_cast<int>(argument.m_params.size()) ? argument.m_params[static_cast<size_t>(i)] : 0);
  m_argument.m_params = periods;
}

COLORREF CTADataVol_Vol::GetLineColor(int line) const {
  return GetColor(line == 0 ? ta::CLR_TEXT : 222 + line);
}

bool CTADataVol_Vol::IncludeInTitle(int line) const {
  // Line flags are counted from the first average, hence line - 1, whereas parameters include the
  // volume line at 0.
  return line == 0 || (GetLineFlag(line - 1) != 0 && GetParam(line) != 0);
}

int CTADataVol_Vol::FormatPlainValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                                          std::string* cursor, int flag) {
  return FormatValueLabel(attr, barIndex, priceDecimals, callerInt, cursor, flag, false);
}

namespace {

// The volume bars of the visible bars, coloured by the close's change; returns whether one was drawn.
bool DrawVolumeBars(const CTASubBase& calc, TADrawBlock& block, int barCount) {
  bool drawn = false;
  const int lastBar = std::min(block.last, block.dataCount - 1);
  for (int i = std::max(block.first, 0); i <= lastBar && i < barCount; ++i) {
    const CTAOutput& out = calc.GetOutputAt(i);
    // A row without a date ends the drawing, not just this bar.
    if (out.GetDate() == 0) break;
    int index = ta::CLR_TEXT;
    // The first bar has no predecessor to compare with and keeps the text colour, as does a bar
    // with a missing close on either side.
    if (block.klines && i > 0 && i < static_cast<int>(block.klines->size())) {
      const int32_t c = (*block.klines)[static_cast<size_t>(i)].GetClose();
      const int32_t p = (*block.klines)[static_cast<size_t>(i - 1)].GetClose();
      if (c != MISSING_INT && p != MISSING_INT) index = c > p ? 28 : (c < p ? 29 : ta::CLR_TEXT);
    }
    const double v = out.GetValue(0);
    // Zero volume gets no bar and doesn't count as drawn.
    if (!(v > 0) || !calc.IsValidValue(v, 0)) continue;
    calc.DrawVolumeBar(block.dc, v, block.chart, i, block.first, block.last, calc.GetScaleMaximum(),
                       calc.GetScaleMinimum(), block.barWidth, calc.GetColor(index), 0.6);
    drawn = true;
  }
  return drawn;
}

}  // namespace

void CTADataVol_Vol::Draw(TADrawBlock& block) {
  // Too low a chart, or fewer rows than counted bars, draws nothing at all, not even the no-data
  // mark.
  if (!block.dc || block.chart.Height() < 30 || GetOutputCount() < m_barCount) return;
  if (!block.klines || !HasValidOutput(block.first, block.last)) {
    DrawNoData(block.dc, block.scale, block.font);
    return;
  }
  // When no bar was drawn, the averages are left out as well.
  if (!DrawVolumeBars(*this, block, m_barCount)) return;
  for (int line = 1; line <= 4; ++line) {
    if (GetLineFlag(line - 1) == 0 || GetParam(line) == 0) continue;
    std::vector<int> indexes;
    std::vector<double> values;
    // Also limited by m_barCount, since GetOutputAt is called for each index up to here.
    const int lastBar = std::min({block.last, block.dataCount - 1, m_barCount - 1});
    for (int i = std::max(block.first, 0); i <= lastBar; ++i) {
      const double v = GetOutputAt(i).GetValue(static_cast<unsigned>(line));
      // Missing averages, such as those of the first q - 1 bars, are left out of both lists, which
      // have to stay the same length.
      if (!IsValidValue(v, line)) continue;
      indexes.push_back(i);
      values.push_back(v);
    }
    DrawPolyline(indexes, values, block.first, block.last, m_scaleMax, m_scaleMin, block.dc, block.chart,
                 GetColor(222 + line), block.penWidth, false);
  }
}

void CTADataVol_Price::Draw(TADrawBlock& block) {
  if (!block.dc) return;
  // The test for valid rows applies to IND_VOL_PRICE only; other ids rely on hasData. Coming
  // before the height test, the no-data mark appears even in a low chart.
  if (!block.hasData ||
      (GetIndexID() == ta::IND_VOL_PRICE && (!block.klines || !HasValidOutput(block.first, block.last)))) {
    DrawNoData(block.dc, block.scale, block.font);
    return;
  }
  if (block.chart.Height() < 30 || m_outputs.empty() || GetOutputCount() < m_barCount) return;
  DrawVolumeBars(*this, block, m_barCount);
}
