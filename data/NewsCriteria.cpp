#include "data/NewsCriteria.h"

#include <algorithm>
#include <cstring>

#include "data/StockMgr.h"
#include "ext/marketdata/HQNewsSources.h"

namespace {

// Copies text into a field of `size` bytes, cut before a UTF-8 continuation byte so no character is split, always
// terminated.
void PutNewsField(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  size_t n = std::min(size - 1, text.size());
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(field, text.data(), n);
}

std::string NewsFieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

void CNewsCriteria::SetTables(std::vector<NewsProviderRecord> providers, std::vector<NewsCategoryRecord> categories) {
  m_providers = std::move(providers);
  m_categories = std::move(categories);
}

void CNewsCriteria::Clear() {
  m_providers.clear();
  m_categories.clear();
}

BOOL CNewsCriteria::GetProvider(int i, char* buffer) const {
  if (buffer == nullptr || i < 0 || i >= GetProviderCount()) return FALSE;
  std::memcpy(buffer, m_providers[static_cast<size_t>(i)].data(), kNewsProviderRecordSize);
  return TRUE;
}

BOOL CNewsCriteria::GetCategory(int i, char* buffer) const {
  if (buffer == nullptr || i < 0 || i >= GetSelectedCount()) return FALSE;
  std::memcpy(buffer, m_categories[static_cast<size_t>(i)].data(), kNewsCategoryRecordSize);
  return TRUE;
}

NewsProviderRecord CNewsCriteria::MakeProvider(const std::string& code, const std::string& name) {
  NewsProviderRecord r{};
  PutNewsField(r.data(), kNewsProviderNameOffset, code);
  PutNewsField(r.data() + kNewsProviderNameOffset, kNewsProviderRecordSize - kNewsProviderNameOffset, name);
  return r;
}

NewsCategoryRecord CNewsCriteria::MakeCategory(const std::string& parent, const std::string& code,
                                               const std::string& name) {
  NewsCategoryRecord r{};
  PutNewsField(r.data(), kNewsCategoryCodeOffset, parent);
  PutNewsField(r.data() + kNewsCategoryCodeOffset, kNewsCategoryNameOffset - kNewsCategoryCodeOffset, code);
  PutNewsField(r.data() + kNewsCategoryNameOffset, kNewsCategoryRecordSize - kNewsCategoryNameOffset, name);
  return r;
}

std::string CNewsCriteria::ProviderCode(const char* record) { return NewsFieldText(record, kNewsProviderNameOffset); }

std::string CNewsCriteria::ProviderName(const char* record) {
  return NewsFieldText(record + kNewsProviderNameOffset, kNewsProviderRecordSize - kNewsProviderNameOffset);
}

std::string CNewsCriteria::CategoryParent(const char* record) {
  return NewsFieldText(record, kNewsCategoryCodeOffset);
}

std::string CNewsCriteria::CategoryCode(const char* record) {
  return NewsFieldText(record + kNewsCategoryCodeOffset, kNewsCategoryNameOffset - kNewsCategoryCodeOffset);
}

std::string CNewsCriteria::CategoryName(const char* record) {
  return NewsFieldText(record + kNewsCategoryNameOffset, kNewsCategoryRecordSize - kNewsCategoryNameOffset);
}

// The stock manager's news tables are the market-data service's: without a provider table there is nothing to
// fill, and the criteria are left empty.
BOOL CStockMgr::GetNewsCriteria(CNewsCriteria& criteria) {
  criteria.Clear();
  std::vector<HQNewsProviderInfo> providers;
  if (!HQGetNewsProviderInfos(&providers)) return FALSE;
  std::vector<HQNewsCategoryInfo> categories;
  HQGetNewsCategoryInfos(&categories);
  std::vector<NewsProviderRecord> providerRecords;
  for (const HQNewsProviderInfo& p : providers) providerRecords.push_back(CNewsCriteria::MakeProvider(p.code, p.name));
  std::vector<NewsCategoryRecord> categoryRecords;
  for (const HQNewsCategoryInfo& c : categories)
    categoryRecords.push_back(CNewsCriteria::MakeCategory(c.parent, c.code, c.name));
  criteria.SetTables(std::move(providerRecords), std::move(categoryRecords));
  return TRUE;
}
