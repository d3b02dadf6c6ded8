#pragma once
// CSessionArray: the price bins of one symbol's day, kept in price order, one bin per traded price. The
// price-volume windows of the tick pane add trades and daily rows, merge the day's bins with the daily ones,
// shrink them to the row count the user zooms to and read them by price or by volume.

#include <cstddef>
#include <vector>

#include "ext/pvh/Session.h"

class CSessionArray {
 public:
  // More distinct prices than this are not taken: an add that would make a bin beyond returns 0 (logged once
  // per array), so a feed gone wrong cannot grow the bins without bound.
  static constexpr int kMaxSessions = 100000;
  // The two reading orders of fnGetSession.
  static constexpr int kOrderVolume = 0;
  static constexpr int kOrderPrice = 1;

  // One trade of the price and volume; 0 when the bins are full (the caller stops adding). The two names are
  // the two calls the windows make (the first for one symbol type, the second for the rest); they bin alike.
  int fnAddTick(long price, double volume);
  int fnAddTickVerT(long price, double volume);
  // One daily row: the bin of the price, widened to the row's range of a and b; 0 when the bins are full.
  int fnAddRangeVerT(long price, long a, long b, double volume);
  // Adds every bin of another array (bins of one price merge); returns the number of bins afterwards, 0 when
  // the bins filled up on the way.
  int fnAppendArray(const CSessionArray& other);
  void fnRemoveAll();
  int fnGetSize() const { return static_cast<int>(m_bins.size()); }
  // Order 1: index 0 is the lowest price and the last index the highest. Order 0: the order of the last
  // fnSortByVolumeEx (a change of the bins since puts them back in price order). Outside: an empty bin.
  const CSession& fnGetSession(int index, int order) const;
  // Merges neighbouring bins into n price bands of as equal a number of bins as can be, keeping the total
  // volume; a band's price is its busiest bin's (the lower price of equal volumes). Returns the bins after it;
  // nothing changes when n is not below the size or not positive.
  int fnShrink(int n);
  // Orders the bins for order 0: the largest volume first, equal volumes by price from the lowest. Returns the
  // number of bins.
  int fnSortByVolumeEx();
  // The largest bin volume, 0 without bins.
  double fnGetMaxVolume() const;

 private:
  int AddBin(const CSession& bin);
  void Changed() { m_byVolume.clear(); }

  std::vector<CSession> m_bins;      // by price, lowest first
  std::vector<CSession> m_byVolume;  // what fnSortByVolumeEx left; empty after a change
  std::size_t m_lastHit = 0;         // the bin of the last add: the day's trades cluster around the last price
  bool m_fullLogged = false;
};
