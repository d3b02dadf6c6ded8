#include "data/NewsCriteria.h"

#include <algorithm>
#include <cstring>

#include "data/StockMgr.h"
#include "data/NewsCage.h"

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
  Clear();
  m_providers = std::move(providers);
  m_categories = std::move(categories);
  m_providerSelected.assign(m_providers.size(), 0);
  m_categorySelected.assign(m_categories.size(), 0);
}

void CNewsCriteria::Clear() {
  m_providers.clear();
  m_categories.clear();
  m_providerSelected.clear();
  m_categorySelected.clear();
  m_providerFilter = m_categoryFilter = m_dayFlagFilter = m_symbolFilter = m_dateFilter = 0;
}

int CNewsCriteria::IsProviderSelected(int i) const {
  return i >= 0 && i < GetProviderCount() ? m_providerSelected[static_cast<size_t>(i)] : 0;
}

void CNewsCriteria::SetProviderSelected(int i, int selected) {
  if (i >= 0 && i < GetProviderCount()) m_providerSelected[static_cast<size_t>(i)] = selected;
}

int CNewsCriteria::IsCategorySelected(int i) const {
  return i >= 0 && i < GetCategoryCount() ? m_categorySelected[static_cast<size_t>(i)] : 0;
}

void CNewsCriteria::SetCategorySelected(int i, int selected) {
  if (i >= 0 && i < GetCategoryCount()) m_categorySelected[static_cast<size_t>(i)] = selected;
}

BOOL CNewsCriteria::SelectByCodes(const std::vector<std::string>& providers,
                                  const std::vector<std::string>& categories) {
  auto chosen = [](const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  };
  BOOL any = FALSE;
  for (int i = 0; i < GetProviderCount(); ++i) {
    char entry[kNewsProviderRecordSize];
    GetProvider(i, entry);
    const bool selected = chosen(providers, ProviderCode(entry));
    SetProviderSelected(i, selected ? 1 : 0);
    if (selected) any = TRUE;
  }
  for (int i = 0; i < GetCategoryCount(); ++i) {
    char entry[kNewsCategoryRecordSize];
    GetCategory(i, entry);
    SetCategorySelected(i, chosen(categories, CategoryCode(entry)) ? 1 : 0);
  }
  return any;
}

BOOL CNewsCriteria::CollectSelectedCategories(const CNewsCriteria* criteria, std::vector<std::string>& list) {
  if (criteria == nullptr) return FALSE;
  for (int i = 0; i < criteria->GetCategoryCount(); ++i) {
    char record[kNewsCategoryRecordSize];
    if (!criteria->IsCategorySelected(i) || !criteria->GetCategory(i, record)) continue;
    std::string code = CategoryCode(record);
    while (!code.empty() && code.back() == ' ') code.pop_back();
    list.push_back(code);
  }
  std::sort(list.begin(), list.end());
  return TRUE;
}

BOOL CNewsCriteria::GetProvider(int i, char* buffer) const {
  if (buffer == nullptr || i < 0 || i >= GetProviderCount()) return FALSE;
  std::memcpy(buffer, m_providers[static_cast<size_t>(i)].data(), kNewsProviderRecordSize);
  return TRUE;
}

std::vector<std::pair<std::string, std::string>> CNewsCriteria::GetProviderCodesAndNames() const {
  std::vector<std::pair<std::string, std::string>> providers;
  for (const NewsProviderRecord& record : m_providers)
    providers.emplace_back(ProviderCode(record.data()), ProviderName(record.data()));
  return providers;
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

// The criteria come from the one news store: its providers (those the user is entitled to) and its categories.
BOOL CStockMgr::GetNewsCriteria(CNewsCriteria& criteria) {
  criteria.Clear();
  CNewsCage* cage = GetNewsCage();
  return cage != nullptr ? cage->FillCriteria(&criteria) : FALSE;
}
