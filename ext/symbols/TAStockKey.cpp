#include "ext/symbols/TAStockKey.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {
// The values a getter's record holds: the in/out, opening bid/ask and average bid/ask getters fill a TAData_2,
// the bid/ask getter a TAData_3, the others a TAData_1. A getter writes no further than its record.
size_t RecordValues(int dataId) {
  switch (dataId) {
    case 11:
    case 12:
    case 13:
    case 1013:
    case 15:
      return std::extent_v<decltype(TAData_2::value)>;
    case 14:
      return std::extent_v<decltype(TAData_3::value)>;
    default:
      return std::extent_v<decltype(TAData_1::value)>;
  }
}
}  // namespace

int CTAStockKey::Fill(int dataId, void* record) const {
  auto it = m_instant.find(dataId);
  if (it == m_instant.end() || record == nullptr) return 0;
  // Every shape keeps its values from byte 8 on; the date at byte 0 is the caller's.
  const size_t count = std::min(it->second.size(), RecordValues(dataId));
  std::memcpy(static_cast<char*>(record) + offsetof(TAData_1, value), it->second.data(), count * sizeof(double));
  return 1;
}

void CTAStockKey::SetInstant(int dataId, const std::vector<double>& values) {
  if (values.empty())
    m_instant.erase(dataId);
  else
    m_instant[dataId] = std::vector<double>(values.begin(), values.begin() + std::min<size_t>(values.size(), 4));
}

BOOL CTAStockKey::GetNewTAData(int dataId, int /*frequency*/, const std::string& /*param*/, int /*from*/,
                               int /*count*/, TAData_1* result, int* resultCount, int /*flag*/) const {
  auto it = m_history.find(dataId);
  if (it == m_history.end() || result == nullptr) return FALSE;
  result->date = it->second.first;
  result->reserved = 0;
  result->value[0] = it->second.second;
  if (resultCount) *resultCount = 1;
  return TRUE;
}

int CTAStockKey::GetHistAckDate(int /*frequency*/) const { return m_ackDate; }

void CTAStockKey::GetNewTAMinTickData(int dataId, int typeCode, const int* fields, int count, int frequency) {
  m_lastRequest = MinTickRequest{dataId, typeCode, std::vector<int>(fields, fields + count), frequency};
}
