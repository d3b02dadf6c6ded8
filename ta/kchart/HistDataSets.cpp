#include "ta/kchart/HistDataSets.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "data/HistData.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/TAStockKey.h"
#include "util/FreqIterator.h"

std::shared_ptr<CHistData> FindHistDataSet(const HistDataSetList& sets, int type, const std::string& param,
                                           int* index) {
  if (index != nullptr) *index = -1;
  for (size_t i = 0; i < sets.size(); ++i) {
    const std::shared_ptr<CHistData>& set = sets[i];
    // The main set is found by its type alone.
    if (set && set->GetDataID() == type && (type == 0 || set->GetParamText() == param)) {
      if (index != nullptr) *index = static_cast<int>(i);
      return set;
    }
  }
  return nullptr;
}

BOOL StoreHistDataSet(HistDataSetList& sets, int type, const std::string& param, const void* records, int count,
                      int kind, const BarWindowNumbers& numbers) {
  int index = -1;
  // The set it replaces keeps its registration with the symbol: the new one goes on using it.
  if (FindHistDataSet(sets, type, param, &index) && index >= 0) sets.erase(sets.begin() + index);
  try {
    const int capacity = numbers.RecordCount();
    const size_t size = static_cast<size_t>(CHistData::ElementSize(kind));
    // The set copies as many records as its window holds: a shorter array is copied into a zeroed one first.
    std::vector<std::uint8_t> padded;
    const void* source = records;
    if (records != nullptr && count < capacity) {
      padded.assign(static_cast<size_t>(std::max(capacity, 0)) * size, 0);
      std::memcpy(padded.data(), records, static_cast<size_t>(std::max(count, 0)) * size);
      source = padded.data();
    }
    sets.push_back(std::make_shared<CHistData>(type, param, kind, numbers.slotCount, numbers.shownCount,
                                               numbers.leadCount, numbers.backShiftCount, numbers.forwardCount,
                                               source));
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

BOOL UpdateHistDataSets(const HistDataSetList& sets, CTAStockKey* key, int freq) {
  if (key == nullptr) return FALSE;
  const bool intraday = freq < CFrequencyUtility::kDaily || freq > CFrequencyUtility::kYearly;
  for (size_t i = 1; i < sets.size(); ++i) {
    CHistData& set = *sets[i];
    const BOOL ok = intraday ? set.RequestMinTickData(key, freq) : set.UpdateInstant(key, freq);
    if (!ok) return FALSE;
  }
  return TRUE;
}

void WithdrawHistDataSet(CStockKey* key, const CHistData& set, const std::function<int(int)>& histFreq) {
  if (key == nullptr) return;
  for (FreqIterator it(CFrequencyUtility::GetAt(0)); it.GetId() != kFreqEnd; it.Next()) {
    if (set.GetDataID() > 0) {
      key->RemoveTADataType(set.GetDataID(), it.GetId(), set.GetParamText());
    } else {
      key->RemoveHistDataType(histFreq(it.GetId()));
    }
  }
}
