/*
 * Drives the base calculator's value scale with hand-picked lines and checks the bounds, step,
 * labels and pixel positions that come out. A test first fills a probe through SetLine, then calls
 * Prepare, which runs PrepareScale and copies the results into a ScaleResult. The order matters:
 * the probe also keeps the bounds and label positions, and the later calls to ValueToY, YToValue
 * and GetScaleLabelPositions read that kept state.
 */
#include <gtest/gtest.h>

#include "ta/TASubBase.h"
#include "ta/tests/TestSupport.h"

namespace {

// A calculator whose range and scale are driven directly: the base with a chosen chart kind.
class ScaleProbe : public CTASubBase {
 public:
  ScaleProbe(int id, int kind) : CTASubBase(CTAIndexArgument(id, 1, "", {0, 0, 0, 0}, {1, 1, 1, 1}), nullptr),
                                 m_kind(kind) {}
  int GetChartKind() const override { return m_kind; }
  // The bars serve to size and date the outputs, so their closes are all 1; the tested line is
  // then written into slot 0. Clearing first lets a probe take a second line of another length,
  // and PrepareOutputs must run before Outputs() is indexed.
  void SetLine(const std::vector<double>& values) {
    TABarList bars = BarsClose(std::vector<int>(values.size(), 1));
    ClearOutputs();
    PrepareOutputs(bars, 0, static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) Outputs()[i].SetValue(values[i], 0);
    SetBarCount(static_cast<int>(values.size()));
  }

 private:
  int m_kind;
};

struct ScaleResult {
  double maximum, minimum, step;
  std::vector<std::string> labels;
};

// The bar range is inclusive, so three values are prepared as 0 to 2. The bounds enter as "nothing
// found yet" marks, which lets a caller see when PrepareScale left them alone.
ScaleResult Prepare(ScaleProbe& probe, int first, int last, int height, int textHeight) {
  ScaleResult r{MISSING_VALUE, UNSET_MINIMUM, 0, {}};
  int count = 0;
  probe.PrepareScale(nullptr, first, last, CRect(0, 0, 100, height), textHeight, 2, 0, r.maximum, r.minimum, r.step,
                     count);
  r.labels = probe.GetScaleLabels();
  EXPECT_EQ(count, static_cast<int>(r.labels.size()));
  return r;
}

}  // namespace

TEST(ValueScale, FixedLabelRowsByChartHeight) {
  struct Row {
    int id, height, textHeight;
    std::vector<std::string> labels;
    double maximum, minimum;
  };
  const Row rows[] = {
      {1001, 200, 16, {"20", "50", "80"}, 100, 0},
      {1012, 200, 16, {"-80", "-50", "-20"}, 0, -100},
      {1015, 200, 16, {"25", "50", "75"}, 100, 0},
      {1001, 30, 16, {"50"}, 100, 0},
  };
  for (const Row& r : rows) {
    ScaleProbe probe(r.id, 2);
    probe.SetLine({10, 20, 30});
    const ScaleResult s = Prepare(probe, 0, 2, r.height, r.textHeight);
    EXPECT_EQ(s.labels, r.labels) << r.id << " at " << r.height;
    EXPECT_EQ(s.maximum, r.maximum);
    EXPECT_EQ(s.minimum, r.minimum);
    EXPECT_EQ(s.step, 25);
  }
}

TEST(ValueScale, FreeScaleWidensSnapsAndLabels) {
  ScaleProbe probe(1009, 1);
  probe.SetLine({100, 150, 200});
  // 96 pixels of text height 16 gives the full five target labels.
  const ScaleResult s = Prepare(probe, 0, 2, 200, 16);
  // The line spans 100 to 200 and each bound ends one step of 50 beyond it. Labels run from the
  // top down and leave out the bounds themselves, hence 200, 150, 100.
  EXPECT_EQ(s.maximum, 250);
  EXPECT_EQ(s.minimum, 50);
  EXPECT_EQ(s.step, 50);
  EXPECT_EQ(s.labels, (std::vector<std::string>{"200", "150", "100"}));
  const std::vector<int>& ys = probe.GetScaleLabelPositions();
  ASSERT_EQ(ys.size(), 3u);
  // A chart 200 pixels high has its last row at 199, so label positions are mapped onto 0 to 199.
  EXPECT_EQ(ys[0], CTASubBase::ValueToYLinear(200, 0, 199, 250, 50));
}

TEST(ValueScale, FlatAndMissingRangesGetNoLabels) {
  ScaleProbe flat(1009, 1);
  flat.SetLine({5, 5, 5});
  const ScaleResult s = Prepare(flat, 0, 2, 200, 16);
  // A flat line is not widened: both bounds stay at 5, and a span of zero gives no labels.
  EXPECT_EQ(s.maximum, 5);
  EXPECT_EQ(s.minimum, 5);
  EXPECT_TRUE(s.labels.empty());
  ScaleProbe missing(1009, 1);
  missing.SetLine({MISSING_VALUE, MISSING_VALUE});
  const ScaleResult m = Prepare(missing, 0, 1, 200, 16);
  // With nothing but missing values the maximum still holds the mark Prepare passed in.
  EXPECT_EQ(m.maximum, MISSING_VALUE);
  EXPECT_TRUE(m.labels.empty());
  ScaleProbe none(1009, 1);
  // No line was set and the first bar is -1, so the fallback range of -1 to 1 applies, with a step
  // of 2 / 100.
  const ScaleResult n = Prepare(none, -1, 5, 200, 16);
  EXPECT_EQ(n.maximum, 1);
  EXPECT_EQ(n.minimum, -1);
  EXPECT_EQ(n.step, 0.02);
}

TEST(ValueScale, RatioScaleOfId24) {
  ScaleProbe probe(24, 1);
  probe.SetLine({1.6, 0.8, 1.2});
  const ScaleResult s = Prepare(probe, 0, 2, 200, 16);
  // The bounds are reciprocals, which puts 1 in the middle. Of the values, 1.6 lies further from 1
  // than 0.8 does (1 / 0.8 = 1.25), and the scale becomes 2 and 1 / 2.
  EXPECT_EQ(s.maximum, 2);
  EXPECT_EQ(s.minimum, 0.5);
  EXPECT_EQ(s.labels, (std::vector<std::string>{"1"}));
  EXPECT_EQ(probe.GetScaleLabelPositions()[0], 199 - 199 / 2);
  // The value 1 sits at the middle of the chart on the ratio scale; 2 at the top, 0.5 at the bottom.
  const CRect rect(0, 0, 100, 199);
  EXPECT_EQ(probe.ValueToY(rect, 1), 100);
  EXPECT_EQ(probe.ValueToY(rect, 2), 0);
  EXPECT_EQ(probe.ValueToY(rect, 0.5), 199);
}

TEST(ValueScale, StepRoundingToOneTwoFive) {
  struct Row {
    double raw;
    int format;
    double expected;
  };
  // A raw step goes up to the next 1, 2 or 5 times a power of ten: 0.3 becomes 0.5 and 120 becomes
  // 200. A step already on that ladder stays, as 1.0 does. Format 2 turns 0.15 into 1 instead of
  // 0.2.
  const Row rows[] = {{0.3, 1, 0.5}, {0.6, 1, 1}, {1.0, 1, 1}, {2.5, 1, 5}, {0.15, 1, 0.2}, {0.15, 2, 1},
                      {25.5, 1, 50}, {120, 1, 200}, {7, 2, 10}};
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(CTASubBase::RoundScaleStep(r.raw, r.format), r.expected) << r.raw << " format " << r.format;
  }
}

TEST(ValueScale, VolumeScaleStartsAtZero) {
  ScaleProbe probe(2001, 1);
  probe.SetLine({300, 500, 400});
  double M = MISSING_VALUE, m = UNSET_MINIMUM;
  probe.CalcValueRange(0, 2, M, m);
  EXPECT_EQ(M, 500);
  // The smallest volume is 300, yet the minimum is 0, so bar heights stay proportional to volume.
  EXPECT_EQ(m, 0);
}

TEST(ValueScale, YToValueOnlyForTheStoredBounds) {
  ScaleProbe probe(1009, 1);
  probe.SetLine({100, 150, 200});
  const ScaleResult s = Prepare(probe, 0, 2, 200, 16);
  const CRect rect(0, 0, 100, 200);
  // Bounds that differ from those kept by PrepareScale give 0, even for a y inside the chart. With
  // the kept bounds, y 100 of 200 is halfway between 250 and 50, which is 150.
  EXPECT_EQ(probe.YToValue(rect, 100, s.maximum + 1, s.minimum), 0);
  EXPECT_DOUBLE_EQ(probe.YToValue(rect, 100, s.maximum, s.minimum), 150);
  EXPECT_EQ(probe.ValueToY(rect, 150), 100);
}
