#pragma once
// The packs one strategy button or dialog hands on: a pointer array whose holder frees the packs (the holder
// that receives it with WM_TRADEVIEW_STRATEGY_PACKS frees the vector too).

#include <cstddef>
#include <vector>

class CStrategyPack;

class CStrategyPackVector {
 public:
  CStrategyPackVector() = default;
  CStrategyPackVector(const CStrategyPackVector&) = delete;
  CStrategyPackVector& operator=(const CStrategyPackVector&) = delete;
  // Frees the packs it still holds.
  ~CStrategyPackVector();

  // Takes the pack over; the index it got.
  int Add(CStrategyPack* pack);
  CStrategyPack* GetAt(int index) const;
  int GetCount() const { return static_cast<int>(m_packs.size()); }
  // Lets go of every pack without freeing it (a new owner holds them now).
  void RemoveAll() { m_packs.clear(); }
  // Frees every pack.
  void FreeAll();

 private:
  std::vector<CStrategyPack*> m_packs;
};
