#pragma once
// The highest high and the lowest low of the present bars in a window of the last n bars, kept by two monotonic
// queues as the window moves one bar at a time: the values GetHighest and GetLowest give for the window, at a
// constant cost per bar instead of two passes over the window.

#include <cfloat>
#include <vector>

#include "ta/TARoutines.h"

class CTARangeWindow {
 public:
  explicit CTARangeWindow(int n) : m_n(n), m_high(n), m_low(n) {}

  // Makes the window [i - n + 1, i]; a step to the next bar costs one bar in and the expired ones out, any other
  // move fills the window afresh.
  void MoveTo(const TABarList& bars, int i) {
    if (i != m_end + 1) Refill(bars, i);
    Add(bars, i);
    m_high.Expire(i - m_n + 1);
    m_low.Expire(i - m_n + 1);
    m_end = i;
  }
  // As GetHighest: never below DBL_MIN, which an empty window gives.
  double Highest() const { return m_high.Empty() || m_high.Front() < DBL_MIN ? DBL_MIN : m_high.Front(); }
  // As GetLowest: DBL_MAX for an empty window.
  double Lowest() const { return m_low.Empty() ? DBL_MAX : -m_low.Front(); }

 private:
  // The bars of the window that no later bar has matched or outdone, oldest first, so with values decreasing and
  // the largest in front; a ring of a power-of-two size above the window's length. The lows are kept negated,
  // so one kind of queue serves both.
  class MaxQueue {
   public:
    explicit MaxQueue(int n) {
      size_t size = 2;
      while (size <= static_cast<size_t>(n > 0 ? n : 1)) size *= 2;
      m_ring.resize(size);
      m_mask = size - 1;
    }
    void Clear() { m_head = m_tail = 0; }
    bool Empty() const { return m_head == m_tail; }
    double Front() const { return m_ring[m_head & m_mask].value; }
    void Push(int index, double value) {
      while (m_tail != m_head && !(m_ring[(m_tail - 1) & m_mask].value > value)) --m_tail;
      m_ring[m_tail++ & m_mask] = {index, value};
    }
    // Drops the bars before `first`.
    void Expire(int first) {
      while (m_head != m_tail && m_ring[m_head & m_mask].index < first) ++m_head;
    }

   private:
    struct Entry {
      int index;
      double value;
    };
    std::vector<Entry> m_ring;
    size_t m_mask = 0;
    size_t m_head = 0;
    size_t m_tail = 0;
  };

  void Refill(const TABarList& bars, int i) {
    m_high.Clear();
    m_low.Clear();
    for (int j = i - m_n + 1 < 0 ? 0 : i - m_n + 1; j < i; ++j) Add(bars, j);
  }
  void Add(const TABarList& bars, int j) {
    const CTABar& bar = bars[static_cast<size_t>(j)];
    if (!IsBarPresent(bar)) return;
    m_high.Push(j, GetBasisPrice(bar, BASIS_HIGH));
    m_low.Push(j, -GetBasisPrice(bar, BASIS_LOW));
  }

  int m_n;
  int m_end = -2;
  MaxQueue m_high;
  MaxQueue m_low;
};
