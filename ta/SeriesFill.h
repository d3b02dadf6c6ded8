#pragma once
// Filling a calculator's bar list before it calculates: from K-line records, or from the product series of the
// indicator's series kind that the owner's series source serves (bar i = record i of that series).

#include <cstdint>
#include <string>
#include <vector>

#include "ta/TABar.h"

// One K-line record as the quote library delivers it.
struct TAKLineRecord {
  int32_t date = 0;
  int32_t time = 0;
  int32_t open = 0;
  int32_t high = 0;
  int32_t low = 0;
  int32_t close = 0;
  double volume = 0;
};

// One product-series record: a date and one to four values.
struct TASeriesRecord {
  int32_t date = 0;
  int count = 0;
  double values[4] = {0, 0, 0, 0};
};

// The product series a chart object serves its calculators (the simulated market or a test feeds it).
class ITASeriesSource {
 public:
  virtual ~ITASeriesSource() = default;
  // The series of `kind` whose text equals `text`; false when there is none. `positions` is the number of bar
  // positions of its data set (at least the record count).
  virtual bool GetSeries(int kind, const std::string& text, std::vector<TASeriesRecord>& records,
                         int& positions) const = 0;
};

// K-line fill: a list of another length starts from default bars; extras are left as they are.
void FillBarsFromKLine(const std::vector<TAKLineRecord>& records, TABarList& bars);
// Product-series fill over `positions` bars: date and extras 0 to 3 (0.0 for columns a record lacks; date 0 past
// the records). Open, high, low, close, volume and time are not touched.
void FillBarsFromSeries(const std::vector<TASeriesRecord>& records, int positions, TABarList& bars);
// The fill an indicator id needs: its product series from the source when it has a series kind (false when the
// source has none or it holds no bars: the indicator is skipped for this pass), else the K-line records.
bool FillBarsForIndicator(int id, const std::string& text, const std::vector<TAKLineRecord>& klines,
                          const ITASeriesSource* source, TABarList& bars);
