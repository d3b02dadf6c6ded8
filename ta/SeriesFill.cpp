/*
 * Copies K-line or product-series records into a bar list, index by index, and chooses between the
 * two sources by indicator id.
 */
#include "ta/SeriesFill.h"

#include <algorithm>

#include "ta/IndicatorCatalog.h"

void FillBarsFromKLine(const std::vector<TAKLineRecord>& records, TABarList& bars) {
  // A list of the right length is reused, so fields not written below keep their earlier contents.
  if (bars.size() != records.size()) {
    bars.clear();
    bars.resize(records.size());
  }
  for (size_t i = 0; i < records.size(); ++i) {
    const TAKLineRecord& r = records[i];
    CTABar& bar = bars[i];
    bar.SetDate(r.date);
    bar.SetTime(r.time);
    bar.SetOpen(r.open);
    bar.SetHigh(r.high);
    bar.SetLow(r.low);
    bar.SetClose(r.close);
    bar.SetVolume(r.volume);
  }
}

void FillBarsFromSeries(const std::vector<TASeriesRecord>& records, int positions, TABarList& bars) {
  const size_t n = static_cast<size_t>(std::max(positions, 0));
  if (bars.size() != n) {
    bars.clear();
    bars.resize(n);
  }
  for (size_t i = 0; i < n; ++i) {
    // With 3 records and 5 positions, bars 3 and 4 get date 0 and zero extras, which clears what a
    // reused list held.
    if (i >= records.size()) {
      bars[i].SetDate(0);
      for (unsigned j = 0; j < 4; ++j) bars[i].SetExtra(0.0, j);
      continue;
    }
    const TASeriesRecord& r = records[i];
    bars[i].SetDate(r.date);
    for (unsigned j = 0; j < 4; ++j) bars[i].SetExtra(static_cast<int>(j) < r.count ? r.values[j] : 0.0, j);
  }
}

bool FillBarsForIndicator(int id, const std::string& text, const std::vector<TAKLineRecord>& klines,
                          const ITASeriesSource* source, TABarList& bars) {
  const int kind = GetIndicatorSeriesKind(id);
  // A series kind alone is not enough: the id must also lie below the limit or be one of the three
  // named, otherwise K-line records are used.
  const bool fromSeries = kind != 0 && (id < ta::IND_PRODUCT_SERIES_LIMIT || id == ta::IND_VOL_PRICE ||
                                        id == ta::IND_CVI || id == ta::IND_CTRL_COST);
  if (!fromSeries) {
    FillBarsFromKLine(klines, bars);
    return true;
  }
  std::vector<TASeriesRecord> records;
  int positions = 0;
  if (!source || !source->GetSeries(kind, text, records, positions) || records.empty()) return false;
  FillBarsFromSeries(records, std::max(positions, static_cast<int>(records.size())), bars);
  return true;
}
