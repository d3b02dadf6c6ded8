#include "tick/BrokerTableRows.h"

#include "platform/core/StrFormat.h"
#include "tick/TickConstants.h"

namespace {

// The broker count is asked again this many times while the series is still empty.
constexpr int kBrokerTableLoadTries = 3;
constexpr size_t kBrokerDigits = 4;

}  // namespace

std::string CBrokerTableRows::FormatBrokerNumber(const std::string& number) {
  if (number.size() >= kBrokerDigits) return number;
  const std::string padded = "0000" + number;
  return padded.substr(padded.size() - kBrokerDigits);
}

std::string CBrokerTableRows::FormatBrokerNumber(int number) { return FormatBrokerNumber(StrFormat("%d", number)); }

const CInfoEntry* CBrokerTableRows::FindBrokerName(const CInfoArray& table, const std::string& number) {
  const std::string wanted = FormatBrokerNumber(number);
  for (const CInfoEntry& entry : table) {
    if (entry.size() < 2) continue;
    if ((entry[0] < wanted && entry[1] > wanted) || entry[0] == wanted || entry[1] == wanted) return &entry;
  }
  return nullptr;
}

void CBrokerTableRows::ClearRows() {
  m_names.clear();
  m_hasNames = false;
  m_bidRows.clear();
  m_askRows.clear();
  m_bidNames.clear();
  m_askNames.clear();
}

int CBrokerTableRows::CountRows(int side) const {
  if (side != 0 && side != 1) return 0;
  const int levels = side == 0 ? m_data.GetBidLevelCount() : m_data.GetAskLevelCount();
  long long rows = levels;
  for (int i = 0; i < levels; ++i) {
    const int brokers = m_data.GetBrokerCount(i, side);
    rows += brokers > 0 ? brokers : brokers == 0 ? 1 : 0;
  }
  return rows >= 2 ? static_cast<int>(rows - 1) : 0;
}

void CBrokerTableRows::BuildSide(int side) {
  const int total = CountRows(side);
  if (total <= 0) return;
  std::vector<std::string>& rows = side == 0 ? m_bidRows : m_askRows;
  std::vector<std::string>& names = side == 0 ? m_bidNames : m_askNames;
  rows.assign(static_cast<size_t>(total), std::string());
  size_t next = 0;
  const int levels = side == 0 ? m_data.GetBidLevelCount() : m_data.GetAskLevelCount();
  for (int i = 0; i < levels && next < rows.size(); ++i) {
    const int brokers = m_data.GetBrokerCount(i, side);
    if (brokers < 0) continue;
    for (int j = 0; j < brokers && next < rows.size(); ++j) {
      rows[next] = FormatBrokerNumber(m_data.GetBrokerNumber(i, side, j));
      const CInfoEntry* entry = m_hasNames ? FindBrokerName(m_names, rows[next]) : nullptr;
      names.push_back(entry != nullptr && entry->size() == 3 ? (*entry)[2] : std::string());
      ++next;
    }
    if (brokers == 0) {
      ++next;
      names.emplace_back();
    }
    if (next < rows.size()) {
      rows[next] = StrFormat("%s%ds", side == 0 ? "-" : "+", i + 1);
      names.push_back(rows[next]);
      ++next;
    }
  }
}

BOOL CBrokerTableRows::Rebuild(CStockKey* key) {
  if (key == nullptr) return FALSE;
  key->UpdateTick(kBrokerQueueExplicitSeries, 0, 0);
  ClearRows();
  // The series may still be on its way: the count is asked a few times before the data is read.
  for (int i = 0; i < kBrokerTableLoadTries && key->GetTickCurrentIndex(kBrokerQueueExplicitSeries) == 0; ++i)
    key->UpdateTick(kBrokerQueueExplicitSeries, 0, 0);
  if (!m_data.Load(key, kBrokerQueueExplicitSeries)) return FALSE;
  m_names = key->GetInfoArray(kBrokerNameInfoKind);
  m_hasNames = !m_names.empty();
  if (m_hasNames) {
    BuildSide(0);
    BuildSide(1);
  }
  return TRUE;
}
