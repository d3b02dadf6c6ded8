#include "sim/market/SimTickLog.h"

#include <algorithm>

void CSimTickLog::push_back(const SimTick& tick) {
  if (size_ % kBlockTicks == 0) blocks_.push_back(std::make_unique_for_overwrite<Record[]>(kBlockTicks));
  if (dates_.empty() || dates_.back().second != tick.date) dates_.emplace_back(size_, tick.date);
  blocks_.back()[size_ % kBlockTicks] = Record{tick.timeMs,
                                               tick.price,
                                               static_cast<std::int32_t>(tick.bid - tick.price),
                                               static_cast<std::int32_t>(tick.ask - tick.price),
                                               static_cast<std::int32_t>(tick.volume),
                                               tick.time};
  ++size_;
}

void CSimTickLog::clear() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  dates_.clear();
  size_ = 0;
}

SimTick CSimTickLog::operator[](size_t index) const {
  const Record& r = blocks_[index / kBlockTicks][index % kBlockTicks];
  const auto day = std::upper_bound(dates_.begin(), dates_.end(), index,
                                    [](size_t i, const std::pair<size_t, int>& d) { return i < d.first; });
  SimTick t;
  t.timeMs = r.timeMs;
  t.date = std::prev(day)->second;
  t.time = r.time;
  t.price = r.price;
  t.volume = r.volume;
  t.bid = r.price + r.bidOffset;
  t.ask = r.price + r.askOffset;
  return t;
}
