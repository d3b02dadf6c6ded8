// The chart object's server data sets: series of a server data type that product, breadth and option indicators
// read, asked of the quote library for the bars of the window, lined up with them bar by bar, stored beside the
// bar window, refreshed from the live quote and withdrawn again.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/TAStockKey.h"
#include "ta/TAFactory.h"
#include "ta/kchart/HistDataSets.h"
#include "ta/kchart/KServerAlign.h"
#include "ta/kchart/TAObj.h"
#include "util/FreqIterator.h"

namespace {

// Server data type 3 is not offered for symbols of exchanges 8 and 9.
constexpr int kServerRestrictedType = 3;
constexpr int kServerRestrictedExchangeA = 8;
constexpr int kServerRestrictedExchangeB = 9;
// The library's record kinds 1 to 4 (values per record) are the data set kinds 2 to 5.
constexpr int kServerFirstValueKind = 1;
constexpr int kServerLastValueKind = 4;
constexpr int kServerKindOffset = 1;

// Bytes of a server record of k values: the date word, a reserved word, the values.
int ServerRecordSize(int values) { return static_cast<int>(2 * sizeof(std::int32_t) + values * sizeof(double)); }

}  // namespace

void CTAObj::WithdrawDataSet(CTAStockKey* key, const CHistData& set) const {
  WithdrawHistDataSet(key, set, [&](int freq) { return GetDataFreq(key, freq); });
}

BOOL CTAObj::StoreDataSet(CTAStockKey* /*key*/, int id, const std::string& param, const void* records, int count,
                          int kind, const BarWindowNumbers& numbers) {
  return StoreHistDataSet(m_dataSets, id == 0 ? 0 : GetTADataType(id), param, records, count, kind, numbers);
}

BOOL CTAObj::RemoveDataSet(CTAStockKey* key, int index) {
  if (index < 0 || index >= static_cast<int>(m_dataSets.size())) return FALSE;
  WithdrawDataSet(key, *m_dataSets[static_cast<size_t>(index)]);
  m_dataSets.erase(m_dataSets.begin() + index);
  return TRUE;
}

bool CTAObj::IsServerDataOffered(int id, const CStockKey* key) {
  if (key == nullptr || id != kServerRestrictedType) return true;
  const int exchange = key->GetAttr().GetExchID();
  return exchange != kServerRestrictedExchangeA && exchange != kServerRestrictedExchangeB;
}

BOOL CTAObj::LoadTAData(CTAStockKey* key, int id, const std::string& param) {
  if (key == nullptr) return FALSE;
  int freq = GetFreq(key);
  if (CFrequencyUtility::IsAdjustDWM(freq)) freq -= CFrequencyUtility::kAdjustOffset;
  const int type = GetTADataType(id);
  int kind = 0;
  const bool restricted = !IsServerDataOffered(id, key);
  // Data the library does not keep for the frequency, or the symbol may not have, is no error.
  if (!key->IsTADataTypeSupported(type, freq, &kind) || restricted) return TRUE;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) return FALSE;
  const BarWindowNumbers numbers = BarWindowNumbers::Of(*main);
  const int records = main->GetCapacity();
  int existing = -1;
  if (FindDataSet(type, param, &existing) && existing >= 0) RemoveDataSet(key, existing);

  CLibArray<std::uint8_t> entries;
  const int count = key->GetNewTAData(type, freq, param, GetPeriodEndDate(freq, m_lastBarDate), records, entries,
                                      kind, 1);
  if (kind < kServerFirstValueKind || kind > kServerLastValueKind) return FALSE;
  std::vector<std::uint8_t> aligned;
  try {
    aligned = AlignServerRecords(entries.get(), count, ServerRecordSize(kind),
                                 static_cast<const KBar*>(main->GetDataArray()), records, freq,
                                 [&](int entryDate, int barDate) { return IsSamePeriod(key, entryDate, barDate, FALSE); });
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  entries.reset();
  return StoreDataSet(key, id, param, aligned.data(), records, kind + kServerKindOffset, numbers);
}

BOOL CTAObj::UpdateDataSets(CTAStockKey* key) {
  return key != nullptr ? UpdateHistDataSets(m_dataSets, key, GetFreq(key)) : FALSE;
}
