#pragma once
// Helpers of the engine's tests: an owner with a colour set and a data set, bar builders, the committed
// simulated bars and reference values, and the full and ranged runs the chart object performs.

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/HistData.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "ta/TABar.h"
#include "ta/TAFactory.h"
#include "ta/TAOwner.h"
#include "ta/TASubBase.h"

// Colour i of the owner is 0x00010000 * (i % 256) + i, so a test can tell which index a colour came from.
// A memory DC over a black bitmap, and how many pixels of an area have a colour.
struct Canvas {
  CBitmap bitmap;
  CDC dc;
  Canvas(int w, int h) {
    bitmap.CreateCompatibleBitmap(nullptr, w, h);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, w, h, 0);
  }
  int Count(COLORREF colour, const CRect& area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    }
    return n;
  }
};

inline COLORREF TestColour(int index) { return static_cast<COLORREF>((index % 256) * 0x10000 + index); }

class TestOwner : public ITAOwner {
 public:
  COLORREF GetColor(int index) const override { return TestColour(index); }
  std::shared_ptr<CHistData> GetHistData() const override { return data; }
  bool IsLogScale() const override { return logScale; }
  int GetVolumeUnit() const override { return volumeUnit; }
  int GetVolumeSource() const override { return volumeSource; }

  std::shared_ptr<CHistData> data;
  bool logScale = false;
  int volumeUnit = 1;
  int volumeSource = 1;
};

// A bar data set with the chart's window numbers: slots, shown bars, bars before the first shown one and bars
// kept after the last shown one (no back-shift slots).
inline std::shared_ptr<CHistData> HistCounts(int slots, int shown, int lead, int forwardCount) {
  return std::make_shared<CHistData>(0, std::string(), kHistKindBar, slots, shown, lead, 0, forwardCount, nullptr);
}

// Bars from (high, low, close), dated 20200101 + i; open equals the close.
inline TABarList BarsHLC(const std::vector<std::vector<int>>& hlc) {
  TABarList bars;
  for (size_t i = 0; i < hlc.size(); ++i) {
    bars.emplace_back(20200101 + static_cast<int>(i), 0, hlc[i][2], hlc[i][0], hlc[i][1], hlc[i][2], 1000.0);
  }
  return bars;
}

// Bars whose open, high, low and close all equal the given closes.
inline TABarList BarsClose(const std::vector<int>& closes) {
  TABarList bars;
  for (size_t i = 0; i < closes.size(); ++i) {
    const int c = closes[i];
    bars.emplace_back(20200101 + static_cast<int>(i), 0, c, c, c, c, 1000.0);
  }
  return bars;
}

inline std::string SourceDir() {
  const char* dir = std::getenv("VK_SOURCE_DIR");
  if (dir && *dir) return dir;
  return VK_TA_SOURCE_DIR;
}

// The simulated bars the reference values were computed on.
inline TABarList LoadSimBars() {
  TABarList bars;
  std::ifstream in(SourceDir() + "/ta/tests/data/bars.csv");
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::stringstream ss(line);
    std::string cell;
    std::vector<double> v;
    while (std::getline(ss, cell, ',')) v.push_back(std::stod(cell));
    if (v.size() != 7) continue;
    bars.emplace_back(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]),
                      static_cast<int>(v[4]), static_cast<int>(v[5]), v[6]);
  }
  return bars;
}

// index -> value of a reference file.
inline std::map<int, double> LoadReference(const std::string& name) {
  std::map<int, double> values;
  std::ifstream in(SourceDir() + "/ta/tests/data/ref_" + name + ".txt");
  int index;
  double value;
  while (in >> index >> value) values[index] = value;
  return values;
}

// A full calculation as the chart object runs it.
inline bool RunFull(CTASubBase& calc, const TABarList& bars) {
  calc.SetBarCount(static_cast<int>(bars.size()));
  calc.ClearOutputs();
  if (!calc.PrepareOutputs(bars, 0, static_cast<int>(bars.size()))) return false;
  return calc.Calculate(nullptr, bars, static_cast<int>(bars.size()), static_cast<int>(bars.size()) - 1, 0);
}

// An update after `changed` trailing bars changed, as the chart object runs it.
inline bool RunUpdate(CTASubBase& calc, const TABarList& bars, int changed) {
  const int held = static_cast<int>(bars.size());
  calc.SetBarCount(held);
  if (!calc.PrepareOutputs(bars, held - changed - 1, held)) return RunFull(calc, bars);
  return calc.Recalculate(nullptr, bars, held, held - 1, changed, 0);
}

inline TACalculatorPtr Make(int id, std::vector<int> params, TestOwner* owner, std::vector<int> flags = {1, 1, 1, 1},
                            int symbolType = 1) {
  params.resize(4, 0);
  return CreateIndicator(id, symbolType, params[0], params[1], params[2], params[3], "", flags, owner);
}

// One worked example of an indicator: its id and parameters over some bars, and the values expected in output
// slots, bar by bar from the first.
struct ExampleRow {
  const char* name;
  int id;
  std::vector<int> params;
  TABarList bars;
  std::vector<std::pair<unsigned, std::vector<double>>> slots;
};

// Runs every example in full and compares each expected value exactly.
inline void ExpectExamples(const std::vector<ExampleRow>& rows) {
  TestOwner owner;
  for (const ExampleRow& r : rows) {
    const TACalculatorPtr calc = Make(r.id, r.params, &owner);
    ASSERT_TRUE(calc) << r.name;
    ASSERT_TRUE(RunFull(*calc, r.bars)) << r.name;
    for (const auto& [slot, values] : r.slots) {
      for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(calc->GetOutputAt(static_cast<int>(i)).GetValue(slot), values[i])
            << r.name << " slot " << slot << " bar " << i;
      }
    }
  }
}

inline std::vector<double> Line(const CTASubBase& calc, unsigned slot) {
  std::vector<double> v;
  for (int i = 0; i < calc.GetOutputCount(); ++i) v.push_back(calc.GetOutputAt(i).GetValue(slot));
  return v;
}

// The missing value, short in the tables of expected values.
inline const double M = MISSING_VALUE;

// Product-series bars: bar i dated 20200101 + i (0 where `absent` says) with the given extras.
inline TABarList ProductSeries(const std::vector<std::vector<double>>& extras, const std::vector<int>& absent = {}) {
  TABarList bars;
  for (size_t i = 0; i < extras.size(); ++i) {
    std::vector<double> e = extras[i];
    e.resize(4, 0.0);
    bars.emplace_back(20200101 + static_cast<int>(i), e);
  }
  for (int i : absent) bars[static_cast<size_t>(i)].SetDate(0);
  return bars;
}
