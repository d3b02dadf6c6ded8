/*
 * Appends trades to fixed-size blocks and rebuilds a whole tick on each read, adding the stored
 * bid and ask distances back to the price and taking the date from the log.
 */
#include "sim/market/SimTickLog.h"

void CSimTickLog::push_back(const SimTick& tick) {
  if (size_ != 0 && tick.date != date_) clear();
  date_ = tick.date;
  // True at sizes 0, 2048, 4096 and so on, so the last block has room for the write below; its
  // slots stay uninitialised until written.
  if (size_ % kBlockTicks == 0) blocks_.push_back(std::make_unique_for_overwrite<Record[]>(kBlockTicks));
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
  date_ = 0;
  size_ = 0;
}

SimTick CSimTickLog::operator[](size_t index) const {
  const Record& r = blocks_[index / kBlockTicks][index % kBlockTicks];
  SimTick t;
  t.timeMs = r.timeMs;
  t.date = date_;
  t.time = r.time;
  t.price = r.price;
  t.volume = r.volume;
  t.bid = r.price + r.bidOffset;
  t.ask = r.price + r.askOffset;
  return t;
}
