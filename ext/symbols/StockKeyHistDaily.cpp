#include <memory>
#include <string>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/StockKey.h"

namespace {

constexpr int kHistDailyTradeSeries = 1;  // the series of the day's trades, which the time sections index

const QuoteValue* FindValue(const QuoteFields& fields, int field) {
  auto it = fields.find(field);
  return it == fields.end() ? nullptr : &it->second;
}

int ValueText(const QuoteValue* value, std::string& text) {
  if (value == nullptr || value->number == kMissingInt) {
    text = "--";
    return kMissingInt;
  }
  text = value->hasText ? value->text : std::to_string(value->number);
  return value->number;
}

}  // namespace

void CStockKey::RemoveDBDataType(int kind) {
  std::erase_if(m_askedDBItems, [kind](const auto& item) { return item.first == kind; });
  std::erase_if(m_dbItems, [kind](const auto& item) { return item.first.first == kind; });
  std::erase_if(m_dbDates, [kind](const auto& item) { return item.first.first == kind; });
}

BOOL CStockKey::AddHistDailyDataRequest(int /*series*/, int date) {
  // The key holds one past day with all its series, so a request names only the day: the newest one asked wins,
  // also when the user goes back to a day asked before.
  if (date <= 0) return FALSE;
  m_histDailyDate = date;
  return TRUE;
}

BOOL CStockKey::UpdateHistDailyData() {
  if (m_symbolId.empty()) return m_histDaily != nullptr ? TRUE : FALSE;
  // The store answers at once when the service has the day.
  if (m_histDailyDate > 0 && (m_histDaily == nullptr || m_histDaily->date != m_histDailyDate)) {
    m_histDaily.reset();
    if (CHistDailyStore::Request(m_symbolId, m_histDailyDate))
      m_histDaily = CHistDailyStore::Find(m_symbolId, m_histDailyDate);
  }
  return m_histDaily != nullptr ? TRUE : FALSE;
}

void CStockKey::ClearHistDailyData() {
  m_histDailyDate = 0;
  m_histDaily.reset();
}

int CStockKey::GetHistDailyDate() const { return m_histDaily != nullptr ? m_histDaily->date : 0; }

int CStockKey::GetHistDailyField(int field) const {
  if (m_histDaily == nullptr) return kMissingInt;
  const QuoteValue* value = FindValue(m_histDaily->fields, field);
  return value != nullptr ? value->number : kMissingInt;
}

int CStockKey::GetHistDailyFieldString(int field, std::string& text, int flag) const {
  const int value = ValueText(m_histDaily != nullptr ? FindValue(m_histDaily->fields, field) : nullptr, text);
  // A rise shows its sign only when asked (the change of the title); a fall always carries it.
  if (flag == 1 && field == kFieldChange && value != kMissingInt && value > 0 && !text.empty() && text[0] != '+')
    text = "+" + text;
  return value;
}

int CStockKey::GetHistDailyTickCurrentIndex(int series) const {
  if (m_histDaily == nullptr) return -1;
  auto it = m_histDaily->series.find(series);
  return it == m_histDaily->series.end() ? 0 : static_cast<int>(it->second.size());
}

int CStockKey::GetHistDailyTickField(int series, int index, int field) const {
  std::string text;
  return GetHistDailyTickFieldString(series, index, field, text);
}

int CStockKey::GetHistDailyTickFieldString(int series, int index, int field, std::string& text) const {
  const QuoteValue* value = nullptr;
  if (m_histDaily != nullptr) {
    auto it = m_histDaily->series.find(series);
    if (it != m_histDaily->series.end() && index >= 0 && index < static_cast<int>(it->second.size()))
      value = FindValue(it->second[static_cast<size_t>(index)], field);
  }
  return ValueText(value, text);
}

BOOL CStockKey::GetHistDailyTimeSection(int index, int& start, int& end) const {
  start = end = kMissingInt;
  if (m_histDaily == nullptr || index < 0 || index >= static_cast<int>(m_histDaily->sections.size())) return FALSE;
  const auto [first, last] = m_histDaily->sections[static_cast<size_t>(index)];
  start = GetHistDailyTickField(kHistDailyTradeSeries, first, kTickFieldTime);
  end = GetHistDailyTickField(kHistDailyTradeSeries, last, kTickFieldTime);
  return TRUE;
}
