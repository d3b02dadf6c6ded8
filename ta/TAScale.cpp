// The value scale of an indicator: its range over the visible bars, widened, rounded and labelled, and the
// conversion between values and y coordinates.

#include <algorithm>
#include <cmath>

#include "controls/ValueFormat.h"
#include "platform/core/StrFormat.h"
#include "ta/TASubBase.h"

namespace {

bool InList(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// Both ends are included.
bool InRange(int id, int a, int b) { return id >= a && id <= b; }

// A guard on the label loops: the counts they walk stay below a handful, so this only stops a malformed range.
constexpr int kMaxLabelIterations = 64;

}  // namespace

// Chooses where CalcValueRange gets its range: 0 is 0 to 100, 1 is -100 to 100, 2 is -100 to 0,
// and 3 is measured from the outputs. Only kind 3 is later widened and snapped to the step.
int CTASubBase::GetScaleKind() const {
  const int id = GetIndexID();
  if (InList(id, {ta::IND_PRODUCT_IN_OUT, ta::IND_RSI, ta::IND_KD, ta::IND_FAST_KD, ta::IND_PSY, ta::IND_ADO})) {
    return 0;
  }
  if (id == ta::IND_HLO) return 1;
  if (id == ta::IND_WILLR) return 2;
  return 3;
}

// Steers BuildValueScale: 0 uses fixed label tables, 2 lifts steps below one, 3 builds a ratio
// scale around 1, 4 and 5 centre the scale on zero, and 1 is the general case.
int CTASubBase::GetLabelFormat() const {
  const int id = GetIndexID();
  if (InList(id, {ta::IND_PRODUCT_IN_OUT, ta::IND_RSI, ta::IND_KD, ta::IND_FAST_KD, ta::IND_WILLR, ta::IND_PSY})) {
    return 0;
  }
  // The ranges compare numeric ids, so a new id placed between two range ends takes this format
  // too.
  if (InList(id, {ta::IND_PRODUCT_BUY, ta::IND_PRODUCT_SELL, ta::IND_PRODUCT_DECLARE, ta::IND_PRODUCT_AVG_TRADE,
                  ta::IND_PRODUCT_UP_DOWN_FALL, ta::IND_PRODUCT_OBOS, ta::IND_PRODUCT_UP_DOWN_VOL, ta::IND_VOL,
                  ta::IND_VOL_PRICE, ta::IND_CVI, ta::IND_CTRL_COST}) ||
      InRange(id, ta::IND_PRODUCT_EQUAL, ta::IND_PRODUCT_INST) ||
      InRange(id, ta::IND_PRODUCT_MAJOR_PLAYER, ta::IND_PRODUCT_IN_OUT_VOLUME) ||
      InRange(id, ta::IND_PRODUCT_OPEN_BID, ta::IND_PRODUCT_BID_ASK) ||
      InRange(id, ta::IND_PRODUCT_OI, ta::IND_PRODUCT_IN_VALUE) ||
      InRange(id, ta::IND_DISTRI_INDEX, ta::IND_PRODUCT_BID_ASK_DIFF) ||
      InRange(id, ta::IND_PRODUCT_PRICE_DIF, ta::IND_OPTION_BIG3_COR_OI) ||
      InRange(id, ta::IND_OPTION_FOREIGN_SIZE, ta::IND_OPTION_TRADE_VALUE_4)) {
    return 2;
  }
  if (id == ta::IND_PRODUCT_ADR) return 3;
  if (id == ta::IND_MACD) return 4;
  if (id == ta::IND_PRODUCT_UP_DOWN || id == ta::IND_PRODUCT_UP_DOWN_LIMIT) return 5;
  return 1;
}

// For measured scales the incoming maximum and minimum are merged with the data, so they should
// arrive as MISSING_VALUE and UNSET_MINIMUM to get the range of the visible bars alone.
void CTASubBase::PrepareScale(const CTASymbolInfo* attr, int first, int last, const CRect& chart, int textHeight,
                              int priceDecimals, int callerInt, double& maximum, double& minimum, double& step,
                              int& labelCount) {
  // With no visible bars a default range stands in: 0.5 to 2 on a log scale, where 1 is the
  // middle, else -1 to 1. The labels of the last build stay and are counted.
  if (first < 0 || last < 0) {
    if (IsLogScale()) {
      maximum = 2;
      minimum = 0.5;
    } else {
      maximum = 1;
      minimum = -1;
    }
    step = (maximum - minimum) / 100;
    m_scaleMax = maximum;
    m_scaleMin = minimum;
    m_scaleStep = step;
    labelCount = static_cast<int>(m_scaleLabels.size());
    return;
  }
  CalcValueRange(first, last, maximum, minimum);
  const int kind = GetChartKind();
  // A flat range has no height to draw on. At zero it opens to -1 to 1, except for kinds 13 and
  // 19, whose unset markers make BuildValueScale stop without labels. Kind 15 stretches to zero,
  // so 5 to 5 becomes 0 to 5.
  if (maximum == minimum) {
    if (maximum == 0) {
      if (kind != 19 && kind != 13) {
        maximum = 1;
        minimum = -1;
      } else {
        maximum = MISSING_VALUE;
        minimum = UNSET_MINIMUM;
      }
    } else if (kind == 15) {
      if (maximum > 0) {
        minimum = 0;
      } else {
        maximum = 0;
      }
    }
  }
  BuildValueScale(attr, maximum, minimum, step, chart, textHeight, priceDecimals, callerInt,
                  kind == 14 || kind == 15);
  labelCount = static_cast<int>(m_scaleLabels.size());
  // Stored after the build because it moves both ends; ValueToY and YToValue rely on these final
  // numbers.
  m_scaleMax = maximum;
  m_scaleMin = minimum;
  m_scaleStep = step;
}

void CTASubBase::CalcValueRange(int first, int last, double& maximum, double& minimum) {
  // Reset first, so a line without valid values reports the unset markers rather than its previous
  // extent.
  std::fill(m_visibleMax.begin(), m_visibleMax.end(), MISSING_VALUE);
  std::fill(m_visibleMin.begin(), m_visibleMin.end(), UNSET_MINIMUM);
  switch (GetScaleKind()) {
    case 0: GetPercentRange(maximum, minimum); break;
    case 1: GetSignedPercentRange(maximum, minimum); break;
    case 2: GetNegativePercentRange(maximum, minimum); break;
    default: {
      const int lines = GetLineCount();
      for (int i = 0; i < lines; ++i) {
        double vmax = MISSING_VALUE, vmin = UNSET_MINIMUM;
        GetLineRange(first, last, i, vmax, vmin);
        // A chart kind can report more lines than there are slots, such as 11 lines against the
        // usual 5 slots. The extra lines still widen the total range but their own extent is not
        // kept.
        if (i < static_cast<int>(m_visibleMax.size())) {
          m_visibleMax[static_cast<size_t>(i)] = vmax;
          m_visibleMin[static_cast<size_t>(i)] = vmin;
        }
        if (vmax != MISSING_VALUE && (maximum == MISSING_VALUE || maximum < vmax)) maximum = vmax;
        if (vmin != UNSET_MINIMUM && (minimum == UNSET_MINIMUM || minimum > vmin)) minimum = vmin;
      }
      break;
    }
  }
  switch (GetChartKind()) {
    case 6:
      maximum = GetVisibleMaximum(2);
      minimum = GetVisibleMinimum(2);
      break;
    case 13:
      maximum = std::max(maximum, 0.0);
      minimum = std::min(minimum, 0.0);
      break;
    case 14:
    case 15:
      if (GetLineCount() > 2) {
        maximum = std::max(GetVisibleMaximum(0), GetVisibleMaximum(1));
        minimum = std::min(GetVisibleMinimum(0), GetVisibleMinimum(1));
      } else {
        maximum = GetVisibleMaximum(0);
        minimum = GetVisibleMinimum(0);
      }
      break;
    // The three values are stacked, so the top is their sum: 2, 3 and 4 need a maximum of 9.
    // Undated records are skipped, and if none is dated the range stays unset.
    case 19: {
      maximum = MISSING_VALUE;
      minimum = UNSET_MINIMUM;
      if (last < first) break;
      for (int i = std::max(first, 0); i <= last && i < static_cast<int>(m_outputs.size()); ++i) {
        const CTAOutput& out = m_outputs[static_cast<size_t>(i)];
        if (out.GetDate() == 0) continue;
        double s = 0;
        for (unsigned j = 0; j < 3; ++j) s += out.GetValue(j);
        if (maximum == MISSING_VALUE || maximum < s) maximum = s;
        minimum = 0;
      }
      break;
    }
    default:
      if (GetIndexID() == ta::IND_VOL) minimum = 0;
      break;
  }
  m_scaleMax = maximum;
  m_scaleMin = minimum;
}

void CTASubBase::GetLineRange(int first, int last, int line, double& maximum, double& minimum) const {
  // `last` is inclusive, hence the + 1. The range also stops at m_barCount, so output records
  // beyond that count do not affect the scale.
  const int end = std::min({last + 1, static_cast<int>(m_outputs.size()), m_barCount});
  for (int i = std::max(first, 0); i < end; ++i) {
    const double v = m_outputs[static_cast<size_t>(i)].GetValue(static_cast<unsigned>(line));
    // Derived classes can exclude more than the missing marker by overriding this test.
    if (!IsValidValue(v, line)) continue;
    if (maximum == MISSING_VALUE || !(maximum > v)) maximum = v;
    if (minimum == UNSET_MINIMUM || !(minimum < v)) minimum = v;
  }
}

void CTASubBase::BuildValueScale(const CTASymbolInfo* attr, double& maximum, double& minimum, double& step,
                                 const CRect& chart, int textHeight, int priceDecimals, int callerInt,
                                 bool zeroLine) {
  double M = maximum, m = minimum, S = step;
  // The data extremes before widening; balance() compares them with the final ends to see how much
  // spare room lies on each side.
  double M0 = M, m0 = m;
  const int top = chart.top;
  const int bottom = chart.bottom - 1;
  const int H = bottom - top;
  int N = 0;
  // Aims at three to five grid lines, depending on how many text rows fit. N stays 0 when a row
  // does not fit, and the function then returns with the label lists emptied and the range
  // unchanged.
  if (textHeight > 0 && textHeight < H) N = std::clamp(H / textHeight, 3, 5);
  m_scaleLabels.clear();
  m_scaleLabelPositions.clear();
  if (M <= m || N == 0 || M == MISSING_VALUE || m == MISSING_VALUE) return;

  const int id = GetIndexID();
  const int format = GetLabelFormat();
  const int scaleKind = GetScaleKind();
  const bool allowNeg = AllowsNegativeScale(attr);
  if (format != 0 && scaleKind == 3 && id != ta::IND_TWR) {
    // Adds a margin of a tenth to a range under 10, else a hundredth. For 100 to 108 the low
    // becomes 99.2, and the high, computed from the lowered low, 108.88. The low may not reach
    // zero unless negatives are allowed.
    const double d = M - m < 10 ? 10 : 100;
    if (m > 0 || allowNeg) {
      if (m - (M - m) / d > 0 || allowNeg) {
        m = m - (M - m) / d;
      } else {
        m = std::max(m, 0.0);
      }
    }
    M = M + (M - m) / d;
  }

  auto addLabel = [&](const std::string& text, int y) {
    m_scaleLabels.push_back(text);
    m_scaleLabelPositions.push_back(y);
  };

  if (format == 0) {
    // Counts the text rows that fit in half the height and picks one, three or five table values.
    // A height of 100 with text of 12 gives 44 / 12 = 3, so the fullest row.
    const int t = ((H / 2) - (textHeight / 2)) / textHeight;
    const int r = t < 1 ? 0 : (t == 1 ? 1 : 2);
    static const std::vector<int> kQuarters[3] = {{50}, {0, 50, 100}, {0, 25, 50, 75, 100}};
    static const std::vector<int> kFifths[3] = {{50}, {0, 50, 100}, {0, 20, 50, 80, 100}};
    static const std::vector<int> kNegative[3] = {{-50}, {-100, -50, 0}, {-100, -80, -50, -20, 0}};
    const std::vector<int>* table = kNegative;
    if (scaleKind == 0) {
    table = (id == ta::IND_PRODUCT_IN_OUT || id == ta::IND_PSY || id == ta::IND_ADO) ? kQuarters : kFifths;
  }
    for (int v : table[r]) {
      // Values on the very edge of the scale get no label, so 0 to 100 with quarters shows 25, 50
      // and 75.
      if (v == M || v == m) continue;
      addLabel(StrFormat("%d", v), ValueToYLinear(v, top, bottom, M, m));
    }
    step = 25;
    maximum = M;
    minimum = m;
    return;
  }
  if (format == 3) {
    // Makes the ends reciprocal so that 1 falls in the middle of the log scale. With M = 1.4 and m
    // = 0.5, X is 2.5, M becomes 3 and m 1/3.
    const double X = M > 1 / m ? M : 1 / m + 0.5;
    M = std::ceil(X);
    m = 1 / M;
    addLabel("1", bottom - (bottom - top) / 2);
    step = std::trunc((M - m) / 10 * 1000) / 1000;
    maximum = M;
    minimum = m;
    return;
  }
  // Takes the larger magnitude for both ends: -5 to 3 becomes -5 to 5, and -3 to 5 does too.
  if (format == 4) {
    if (M <= 0) {
      M = -m;
    } else if (m > 0 || -m < M) {
      m = -M;
    } else {
      M = -m;
    }
  }
  // The low end mirrors the high one, for the data extremes as well, so balance() sees equal room
  // on both sides.
  if (format == 5) {
    m = -M;
    m0 = -M;
    M0 = M;
  }

  // Raw step, raised to 1, 2 or 5 times a power of ten.
  if (id == ta::IND_PRODUCT_SECTOR_VOL_PERCENT) {
    M *= 1000000;
    m *= 1000000;
  }
  // Continuing 99.2 to 108.88 with N = 5: the raw step 2.42 becomes 5, and the ends snap outward
  // to 95 and 110.
  S = (M - m) / (N - 1);
  S = RoundScaleStep(S, format);
  if (scaleKind == 3) {
    M = std::trunc((M + S) / S) * S;
    // Truncation moves towards zero, so a negative low is first taken one step down. With S = 5,
    // -7 becomes -12 and then -10, which still covers the data.
    if (m < 0) m = m - S;
    m = std::trunc(m / S) * S;
  }
  if (id == ta::IND_PRODUCT_SECTOR_VOL_PERCENT) {
    M /= 1000000;
    m /= 1000000;
    S /= 1000000;
  }

  // Work in hundredths.
  M *= 100;
  m *= 100;
  M0 *= 100;
  m0 *= 100;
  S *= 100;

  bool stepHasDecimals = false;
  int stepDecimals = 0;
  if (format == 4) {
    int K = static_cast<int>((M - m) / S + 1);
    K = std::clamp(K, 3, 5);
    double s100 = S;
    if (s100 > 1000000000) s100 /= 100;
    const long long rounded = static_cast<long long>(std::floor(s100 + 0.5));
    if (!(rounded != 0 && rounded % 100 == 0)) {
      stepHasDecimals = true;
      stepDecimals = CountDecimals(StrFormat("%f", S / 100));
    }
    N = K;
  } else {
    // Slides the whole range up while more full steps are empty below the data than above it. In
    // the example one step is free below 100 and none above 108, so 95 to 110 becomes 100 to 115.
    // The width does not change. IND_VOL is left alone because its low end is zero.
    auto balance = [&]() {
      if (id == ta::IND_VOL) return;
      for (int guard = 0; guard < kMaxLabelIterations; ++guard) {
        if (!(std::floor((m0 - m) / S) > std::floor((M - M0) / S)) || id == ta::IND_MACD) break;
        M += S;
        m += S;
      }
    };
    // A low chart gets a single label, at the middle: with S as half the range, M - S is the
    // centre.
    if (N == 3) {
      N = 1;
      S = (M - m) / 2;
    } else {
      int k = N - 1;
      double L = M - k * S;
      bool fewLabels = false;
      for (int guard = 0;; ++guard) {
        if (guard >= kMaxLabelIterations) break;
        // L is the grid line k steps below M. Lines are added until L reaches the low end; the
        // small tolerance absorbs floating-point error.
        while (L - m - 0.00001 >= 0 && N < kMaxLabelIterations) {
          ++N;
          ++k;
          L = M - k * S;
        }
        if (!zeroLine) {
          N = static_cast<int>((M - m) / S + 1);
          balance();
          break;
        }
        // The starting line count may already reach below zero. Lines are taken back while at
        // least four remain, else the scale falls back to one middle label.
        if (m >= 0 && L < 0 && !allowNeg) {
          --N;
          --k;
          L = M - k * S;
          if (N >= 4) continue;
          fewLabels = true;
          break;
        }
        m = L;
        // An odd count puts a grid line at the centre. If another step down would cross zero the
        // top is raised instead: 0 to 30 in steps of 10 becomes 0 to 40, with five lines.
        if (N % 2 == 0) {
          if (L >= 0 && L - S < 0) M += S;
          ++N;
          ++k;
          L = M - k * S;
          continue;
        }
        balance();
        break;
      }
      if (fewLabels) {
        N = 1;
        S = (M - m) / 2;
      }
    }
    if (!(S > 100 || S <= -100)) {
      stepHasDecimals = true;
      stepDecimals = CountDecimals(StrFormat("%f", S / 100));
    }
  }

  // Captures M, m and S by reference, so it must run after their last change. Everything is
  // divided back from hundredths here.
  auto label = [&](double v) {
    TALabelArgs args;
    args.attr = attr;
    args.callerInt = callerInt;
    args.value = v;
    args.step = S / 100;
    args.maximum = M / 100;
    args.minimum = m / 100;
    args.priceDecimals = priceDecimals;
    args.stepDecimals = stepDecimals;
    args.stepHasDecimals = stepHasDecimals;
    std::string text;
    FormatScaleLabel(args, text);
    addLabel(text, ValueToYLinear(v, top, bottom, M / 100, m / 100));
  };
  if (N < 4) {
    label((M - S) / 100);
  } else {
    // The first and last grid lines are the edges and get no label. For 100 to 115 in steps of 5
    // the labels are 110 and 105.
    for (int i = 1; i <= N - 2; ++i) {
      if (!zeroLine && M - i * S - m + 0.00001 <= 0) break;
      label((M - i * S) / 100);
    }
  }
  maximum = M / 100;
  minimum = m / 100;
  step = S / 100;
}

// Rounds up to the next 1, 2 or 5 times a power of ten: 0.03 gives 0.05 and 7 gives 10. The raw
// step must be positive, as its logarithm is taken.
double CTASubBase::RoundScaleStep(double raw, int labelFormat) {
  // The exponent is taken in single precision, as the scale always did.
  const float e = std::log10(static_cast<float>(raw));
  const float f = std::floor(e);
  const float q = e - f;
  double mantissa;
  int exponent = static_cast<int>(f);
  if (q == 0.0f) {
    mantissa = 1;
  } else if (q < std::log10(2.0f)) {
    mantissa = 2;
  } else if (q < std::log10(5.0f)) {
    mantissa = 5;
  } else {
    mantissa = 1;
    exponent += 1;
  }
  // For format 2 a step whose whole part is zero moves to the next power of ten, so 0.5 becomes 1.
  if (labelFormat == 2 && static_cast<long long>(mantissa * std::pow(10.0, exponent)) == 0) {
    mantissa = 1;
    exponent += 1;
  }
  return mantissa * std::pow(10.0, exponent);
}

// The maximum lies at the top, and adding 0.5 before the cast rounds to the nearest pixel for
// positive coordinates. The two ends must differ, since their distance is the divisor.
int CTASubBase::ValueToYLinear(double v, int top, int bottom, double maximum, double minimum) {
  return static_cast<int>((bottom - top) * (maximum - v) / (maximum - minimum) + 0.5 + top);
}

// The value 1 sits in the middle and each half has its own scale. With top 0, bottom 100 and
// maximum 4, the value 2 is half way up the upper half, at y = 25. The value must be positive,
// logMax above zero and logMin below it.
int CTASubBase::ValueToYRatio(double v, int top, int bottom, double logMax, double logMin) {
  const int g = (bottom - top) / 2;
  const double L = std::log(v);
  if (v > 1) return top + g - static_cast<int>(g * L / logMax);
  return bottom - static_cast<int>(g * (L - logMin) / -logMin);
}

int CTASubBase::ValueToY(const CRect& rect, double value) const {
  if (IsLogScale()) return ValueToYRatio(value, rect.top, rect.bottom, std::log(m_scaleMax), std::log(m_scaleMin));
  return ValueToYLinear(value, rect.top, rect.bottom, m_scaleMax, m_scaleMin);
}

double CTASubBase::YToValue(const CRect& rect, int y, double maximum, double minimum) const {
  // Answers only for the scale now stored, compared exactly, so pass the numbers PrepareScale
  // returned. The 0 for a stale scale looks the same as a real value of 0.
  if (maximum != m_scaleMax || minimum != m_scaleMin) return 0;
  const double h = rect.bottom - rect.top;
  if (IsLogScale()) {
    // Interpolates over the whole log range. This matches ValueToYRatio when the minimum is the
    // reciprocal of the maximum, as BuildValueScale makes it for the ratio scale.
    return std::exp((std::log(maximum) - std::log(minimum)) * (rect.bottom - y) / h + std::log(minimum));
  }
  return (rect.bottom - y) * (maximum - minimum) / h + minimum;
}
