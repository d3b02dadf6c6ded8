#include <gtest/gtest.h>

#include "ta/tests/TestSupport.h"

namespace {

struct Case {
  int id;
  std::vector<int> params;
};

// Every calculator computed from K-line bars, with parameters the settings allow. On-balance volume is left out
// on purpose: its full run re-bases the line at the newest multiple of 300 positions, its ranged run continues.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {1001, {6, 12}},         {1002, {9, 3, 3}},       {1003, {9, 3}},         {1004, {12, 26, 9}},
      {1030, {9, 3, 3, 1}},    {1030, {9, 3, 3, 2}},    {1032, {9}},            {3001, {5, 0, 0}},
      {3002, {10, 1, 3}},      {3003, {20, 2, 4}},      {3004, {7, 0, 5}},      {3009, {}},
      {3010, {10, 3, 3, 2}},   {3011, {20, 200, 150, 2}}, {3012, {2, 2, 2}},    {3013, {}},
      {1013, {14}},            {1014, {14}},            {1021, {14}},           {1019, {2}},
      {1007, {5, 10, 20}},     {1008, {3, 6}},          {1009, {5, 10}},        {1010, {10}},
      {1011, {10}},            {1012, {14, 28, 42}},    {1015, {12, 24}},       {1016, {14, 28, 42}},
      {1020, {3}},             {1031, {3}},             {1005, {26}},           {1006, {26}},
      {1017, {2, 2, 2, 2}},    {1018, {2, 2, 2, 2}},    {1033, {20, 200, 200, 3}},
      {1022, {10}},            {1023, {9, 25}},         {1024, {10}},           {1025, {12, 12}},
      {1026, {9, 15}},         {1027, {42}},            {1028, {}},             {1029, {10, 10}},
      {2001, {5, 10, 20, 60}}, {2003, {}},              {2004, {}},             {2005, {26}},
      {2006, {}},              {2007, {}},              {2008, {}},             {2009, {}},
      {2010, {14}},            {2011, {6}},             {2012, {}},             {2013, {}},
      {2014, {}},              {2015, {}},              {2016, {12}},           {2017, {10}},
  };
  return cases;
}

void ExpectSameOutputs(const CTASubBase& a, const CTASubBase& b, const std::string& what) {
  ASSERT_EQ(a.GetOutputCount(), b.GetOutputCount()) << what;
  for (int i = 0; i < a.GetOutputCount(); ++i) {
    ASSERT_TRUE(a.GetOutputAt(i) == b.GetOutputAt(i)) << what << " differs at bar " << i;
  }
}

}  // namespace

// Appending bars one chunk at a time and recalculating the changed tail gives exactly the full calculation,
// including a newest bar that changes in place (a tick) before the next bar arrives.
TEST(Recalculate, ChunkedUpdatesEqualTheFullCalculation) {
  const TABarList all = LoadSimBars();
  ASSERT_GE(all.size(), 1500u);
  const TABarList bars(all.begin(), all.begin() + 1500);
  for (const Case& c : Cases()) {
    TestOwner owner;
    const std::string what = "id " + std::to_string(c.id);
    const TACalculatorPtr chunked = Make(c.id, c.params, &owner);
    ASSERT_TRUE(chunked) << what;
    TABarList growing(bars.begin(), bars.begin() + 600);
    ASSERT_TRUE(RunFull(*chunked, growing)) << what;
    size_t next = 600;
    int step = 1;
    while (next < bars.size()) {
      // A tick: the newest bar changes in place.
      CTABar& newest = growing.back();
      newest.SetClose(newest.GetClose() + 3);
      newest.SetHigh(std::max(newest.GetHigh(), newest.GetClose()));
      ASSERT_TRUE(RunUpdate(*chunked, growing, 0)) << what;
      // Restore the bar as the data has it, then append a chunk of 1 to 7 bars.
      growing.back() = bars[growing.size() - 1];
      const size_t n = std::min(bars.size() - next, static_cast<size_t>(step));
      growing.insert(growing.end(), bars.begin() + static_cast<long>(next), bars.begin() + static_cast<long>(next + n));
      next += n;
      ASSERT_TRUE(RunUpdate(*chunked, growing, static_cast<int>(n))) << what;
      step = step % 7 + 1;
    }
    const TACalculatorPtr full = Make(c.id, c.params, &owner);
    ASSERT_TRUE(RunFull(*full, bars)) << what;
    ExpectSameOutputs(*chunked, *full, what);
  }
}

// A bar that is not present in the middle of the data: the ranged run still equals the full run, and no line
// carries the missing marker's magnitude as a value.
TEST(Recalculate, GapsStayMissingAndChunkedEqualsFull) {
  TABarList bars = LoadSimBars();
  bars.resize(900);
  for (size_t i : {300u, 301u, 650u}) bars[i].SetDate(0);
  for (const Case& c : Cases()) {
    TestOwner owner;
    const std::string what = "id " + std::to_string(c.id);
    const TACalculatorPtr full = Make(c.id, c.params, &owner);
    ASSERT_TRUE(RunFull(*full, bars)) << what;
    for (int i = 0; i < full->GetOutputCount(); ++i) {
      for (int line = 0; line < full->GetLineCount(); ++line) {
        const double v = full->GetOutputAt(i).GetValue(static_cast<unsigned>(line));
        if (v == MISSING_VALUE) continue;
        EXPECT_GT(v, -1e6) << what << " bar " << i << " line " << line;
      }
    }
    const TACalculatorPtr chunked = Make(c.id, c.params, &owner);
    TABarList growing(bars.begin(), bars.begin() + 280);
    ASSERT_TRUE(RunFull(*chunked, growing)) << what;
    while (growing.size() < bars.size()) {
      const size_t n = std::min<size_t>(5, bars.size() - growing.size());
      growing.insert(growing.end(), bars.begin() + static_cast<long>(growing.size()),
                     bars.begin() + static_cast<long>(growing.size() + n));
      ASSERT_TRUE(RunUpdate(*chunked, growing, static_cast<int>(n))) << what;
    }
    ExpectSameOutputs(*chunked, *full, what);
  }
}
