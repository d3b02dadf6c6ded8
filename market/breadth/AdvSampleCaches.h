#pragma once
// CAdvSampleCaches: the breadth samples every market-breadth pane of the program shares, one cache per group of
// views (AdvViews.h: CacheGroupOf), with the count of valid records of each, and the latest trading date any pane
// has seen on the breadth symbol. Two panes of one view therefore draw the same samples, and a pane that changes
// its view finds the samples other panes took meanwhile. Used on the user-interface thread only, without locks.

#include <cstdint>
#include <vector>

struct AdvSample {
  std::int32_t time = 0;  // seconds since midnight
  double valueA = 0;
  double valueB = 0;
};

class CAdvSampleCaches {
 public:
  // The program's caches.
  static CAdvSampleCaches& Get();

  // Record i of a group's cache; reading or writing past the stored records first grows the cache with zeroed
  // records. A group outside the caches has none (an empty record that nothing keeps).
  AdvSample& At(int group, int i);
  int GetCount(int group) const;
  void SetCount(int group, int count);
  // Room for n records in every cache.
  void Reserve(int n);
  // Moves records n .. count - 1 to the front and takes n off the count.
  void Drop(int group, int n);

  // The latest trading date (YYYYMMDD) seen on the breadth symbol; it never goes down.
  int GetLatestDate() const { return m_latestDate; }
  // Raises the latest date to date when it is later; whether it did.
  bool RaiseLatestDate(int date);

  // Every cache empty and the date 0, as at the program's start (a new run in the same process, and tests).
  void Reset();

 private:
  bool IsGroup(int group) const;
  std::vector<std::vector<AdvSample>> m_records;
  std::vector<int> m_counts;
  int m_latestDate = 0;
  AdvSample m_none;
};
