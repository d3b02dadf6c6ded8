#pragma once
// A symbol's trades of its trading day as the simulated market keeps them: fixed records of 32 bytes (the trade
// time, price and volume, the best bid and ask as distances from the price) in blocks that never move, so that a
// busy day costs its trades and no copy of the day each time the day doubles. Reads give whole SimTick values.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimTickLog {
 public:
  static constexpr size_t kBlockTicks = 2048;

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = SimTick;
    using difference_type = std::ptrdiff_t;
    using reference = SimTick;
    using pointer = void;

    const_iterator() = default;
    const_iterator(const CSimTickLog* log, size_t index) : log_(log), index_(index) {}
    SimTick operator*() const { return (*log_)[index_]; }
    SimTick operator[](difference_type n) const { return (*log_)[Offset(n)]; }
    const_iterator& operator++() { return *this += 1; }
    const_iterator operator++(int) { return std::exchange(*this, *this + 1); }
    const_iterator& operator--() { return *this -= 1; }
    const_iterator operator--(int) { return std::exchange(*this, *this - 1); }
    const_iterator& operator+=(difference_type n) {
      index_ = Offset(n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }

   private:
    size_t Offset(difference_type n) const { return static_cast<size_t>(static_cast<difference_type>(index_) + n); }
    const CSimTickLog* log_ = nullptr;
    size_t index_ = 0;
  };

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // A trade of another trading date than the log's begins the log anew: a log never mixes two days.
  void push_back(const SimTick& tick);
  // Lets every trade go, with the memory they took (a new trading day).
  void clear();
  SimTick operator[](size_t index) const;
  SimTick front() const { return (*this)[0]; }
  SimTick back() const { return (*this)[size_ - 1]; }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size_); }

 private:
  // Prices and their distances stay far inside 32 bits' reach of ten-thousandths; volumes are a trade's lots.
  struct Record {
    std::int64_t timeMs;
    std::int64_t price;
    std::int32_t bidOffset;  // bid - price
    std::int32_t askOffset;  // ask - price
    std::int32_t volume;
    std::int32_t time;       // market-local HHMMSS
  };
  static_assert(sizeof(Record) == 32);

  std::vector<std::unique_ptr<Record[]>> blocks_;
  // The trading date every trade of the log shares: the market keeps one trading day per log and clears it when
  // the next day's first trade comes (trades of a night session after midnight still count to the day they
  // started on).
  int date_ = 0;
  size_t size_ = 0;
};
