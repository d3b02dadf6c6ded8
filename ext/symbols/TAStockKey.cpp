#include "ext/symbols/TAStockKey.h"

#include <algorithm>
#include <cstring>

int CTAStockKey::Fill(int dataId, void* record) const {
  auto it = m_instant.find(dataId);
  if (it == m_instant.end() || record == nullptr) return 0;
  // Every shape keeps its values from byte 8 on; the date at byte 0 is the caller's.
  auto* values = reinterpret_cast<double*>(static_cast<char*>(record) + 8);
  std::memcpy(values, it->second.data(), it->second.size() * sizeof(double));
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
