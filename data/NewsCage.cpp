#include "data/NewsCage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNewsSources.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr int kNotifyDirectoryChange = 12;
constexpr int kNotifyProviderChange = HQ_NOTIFY_NEWS;
constexpr int kNotifySunrise = HQ_NOTIFY_NEWS_SUNRISE;
constexpr int kNotifyTick = HQ_NOTIFY_NEWS_TICK;
constexpr int kNotifyTickList = HQ_NOTIFY_NEWS_TICK_LIST;
constexpr int kNotifyCategoryChange = 23;
constexpr int kAuthNameSize = 65;
constexpr int kAuthEnabledOffset = 92;

std::string KeyProvider(const HQNewsKey& key) { return NewsField(key.provider, sizeof key.provider); }
std::string KeyDate(const HQNewsKey& key) { return NewsField(key.date, sizeof key.date); }

// The user's news entitlements over provider codes: a code is kept when the first entitlement of its name (without
// regard to case) is enabled. When the entitlements keep none of the codes (also when there are none), all stay.
std::vector<bool> KeepEntitled(const std::vector<std::string>& codes) {
  std::vector<bool> kept(codes.size(), true);
  BYTE* auth = nullptr;
  int count = 0;
  if (!KVSGetLoginInfoAuth(KVS_AUTH_NEWS, &auth, &count) || auth == nullptr) {
    delete[] auth;
    return kept;
  }
  bool any = false;
  for (size_t c = 0; c < codes.size(); ++c) {
    kept[c] = false;
    for (int i = 0; i < count; ++i) {
      const BYTE* entry = auth + static_cast<size_t>(i) * KVS_AUTH_RECORD_SIZE;
      if (!EqualsNoCase(NewsField(reinterpret_cast<const char*>(entry), kAuthNameSize), codes[c])) continue;
      std::int32_t enabled = 0;
      std::memcpy(&enabled, entry + kAuthEnabledOffset, sizeof enabled);
      kept[c] = enabled != 0;
      break;
    }
    any = any || kept[c];
  }
  delete[] auth;
  if (!any) kept.assign(codes.size(), true);
  return kept;
}

}  // namespace

CNewsCage::CNewsCage(std::string edition) : m_edition(std::move(edition)) {}

CNewsCage::~CNewsCage() {
  RemoveProviders(nullptr);
  m_categories.clear();
}

BOOL CNewsCage::OnNotify(int type, const void* payload) {
  switch (type) {
    case kNotifyDirectoryChange:
      ReloadProviders(nullptr);
      return TRUE;
    case kNotifyProviderChange:
      ReloadProviders(payload);
      return TRUE;
    case kNotifySunrise: {
      if (payload == nullptr) return FALSE;
      const auto& key = *static_cast<const HQNewsKey*>(payload);
      CkvNewsProviderInfo* provider = FindProvider(KeyProvider(key));
      if (provider == nullptr) {
        ReloadProviders(nullptr);
        return TRUE;
      }
      const NewsProviderRecord entry = provider->GetEntry();
      if (!provider->Setup(entry.data(), &m_items)) ReloadProviders(nullptr);
      return TRUE;
    }
    case kNotifyTick:
    case kNotifyTickList:
      if (payload == nullptr) return FALSE;
      OnHeadlines(payload, type == kNotifyTickList);
      return TRUE;
    case kNotifyCategoryChange:
      ReloadCategories();
      return TRUE;
    default:
      return FALSE;
  }
}

void CNewsCage::OnHeadlines(const void* payload, bool list) {
  const auto& key = *static_cast<const HQNewsKey*>(payload);
  CkvNewsProviderInfo* provider = FindProvider(KeyProvider(key));
  if (provider == nullptr) {
    ReloadProviders(nullptr);
    return;
  }
  const int day = provider->FindDay(KeyDate(key));
  if (day < 0) return;
  provider->LoadHeadlines(day, key.first, list ? key.count : 1);
}

void CNewsCage::ReloadProviders(const void* payload) {
  std::vector<HQNewsProviderInfo> offered;
  if (!HQGetNewsProviderInfos(&offered) || offered.empty()) return;
  // Only the providers the user may read are subscribed: news the user is not entitled to never reaches a window.
  std::vector<std::string> codes;
  for (const HQNewsProviderInfo& p : offered) codes.push_back(p.code);
  const std::vector<bool> kept = KeepEntitled(codes);
  std::vector<HQNewsProviderInfo> table;
  for (size_t i = 0; i < offered.size(); ++i)
    if (kept[i]) table.push_back(offered[i]);
  bool unchanged = table.size() == m_providers.size();
  for (size_t i = 0; unchanged && i < table.size(); ++i)
    unchanged = m_providers[i] != nullptr && m_providers[i]->GetCode() == table[i].code;
  if (unchanged && payload != nullptr) {
    const std::string code = NewsField(static_cast<const char*>(payload), kNewsProviderNameOffset);
    RemoveProviders(code.c_str());
  } else {
    RemoveProviders(nullptr);
    m_providers.resize(table.size());
  }
  for (size_t i = 0; i < m_providers.size(); ++i) {
    if (m_providers[i] != nullptr) continue;
    const NewsProviderRecord entry = CNewsCriteria::MakeProvider(table[i].code, table[i].name);
    std::unique_ptr<CkvNewsProviderInfo> info;
    try {
      info = std::make_unique<CkvNewsProviderInfo>(m_edition);
    } catch (const std::bad_alloc&) {
      break;
    }
    // A provider that cannot be set up stops the round: it and the later empty slots wait for the next reload.
    if (!info->Setup(entry.data(), &m_items)) {
      info->Release(TRUE);
      break;
    }
    m_providers[i] = std::move(info);
  }
}

void CNewsCage::RemoveProviders(const char* code) {
  if (code == nullptr) {
    m_items.clear();
    m_providers.clear();
    return;
  }
  for (auto& slot : m_providers)
    if (slot != nullptr && slot->GetCode() == code) slot.reset();
}

void CNewsCage::ReloadCategories() {
  std::vector<HQNewsCategoryInfo> table;
  if (!HQGetNewsCategoryInfos(&table)) return;
  m_categories.clear();
  for (const HQNewsCategoryInfo& c : table) m_categories.push_back(CNewsCriteria::MakeCategory(c.parent, c.code, c.name));
}

CkvNewsProviderInfo* CNewsCage::FindProvider(const std::string& code) const {
  if (code.empty()) return nullptr;
  for (const auto& slot : m_providers)
    if (slot != nullptr && slot->GetCode() == code) return slot.get();
  return nullptr;
}

CkvNewsProviderInfo* CNewsCage::GetProviderInfo(int i) const {
  return i >= 0 && i < GetProviderSlotCount() ? m_providers[static_cast<size_t>(i)].get() : nullptr;
}

BOOL CNewsCage::GetProviderEntry(int i, char* buffer) const {
  const CkvNewsProviderInfo* info = GetProviderInfo(i);
  if (info == nullptr || buffer == nullptr) return FALSE;
  std::memcpy(buffer, info->GetEntry().data(), kNewsProviderRecordSize);
  return TRUE;
}

BOOL CNewsCage::GetCategoryEntry(int i, char* buffer) const {
  if (buffer == nullptr || i < 0 || i >= GetCategoryCount()) return FALSE;
  std::memcpy(buffer, m_categories[static_cast<size_t>(i)].data(), kNewsCategoryRecordSize);
  return TRUE;
}

// Items lie newest first; a day's items interleave their providers by time, so the whole day is looked at
// (stopping at the first provider code that sorts lower would miss a later provider's earlier headline).
NewsItemMap::const_iterator CNewsCage::FindNewsItem(const std::string& provider, const std::string& date,
                                                    int newsId) const {
  for (auto it = m_items.begin(); it != m_items.end(); ++it) {
    const std::string itemDate = it->second->Date();
    if (itemDate > date) continue;
    if (itemDate < date) break;
    if (it->first.newsId == newsId && it->first.provider == provider) return it;
  }
  return m_items.end();
}

BOOL CNewsCage::GetNewsDetail(const HQNewsHeadline& record, char** text, int* length) const {
  if (text == nullptr || length == nullptr) return FALSE;
  *text = nullptr;
  *length = 0;
  const CkvNewsProviderInfo* provider = FindProvider(NewsField(record.provider, sizeof record.provider));
  if (provider == nullptr) return FALSE;
  HQNewsDay handle = provider->GetDayHandle(provider->FindDay(NewsField(record.date, sizeof record.date)));
  if (handle == nullptr) return FALSE;
  return HQGetNewsDetail(handle, record.newsId, text, length, m_edition);
}

BOOL CNewsCage::FillCriteria(CNewsCriteria* criteria) const {
  if (criteria == nullptr) return FALSE;
  std::vector<NewsProviderRecord> providers;
  std::vector<NewsCategoryRecord> categories;
  try {
    for (const auto& slot : m_providers)
      if (slot != nullptr) providers.push_back(slot->GetEntry());
    categories = m_categories;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  std::vector<std::string> codes;
  for (const NewsProviderRecord& p : providers) codes.push_back(CNewsCriteria::ProviderCode(p.data()));
  const std::vector<bool> kept = KeepEntitled(codes);
  std::vector<NewsProviderRecord> entitled;
  for (size_t i = 0; i < providers.size(); ++i)
    if (kept[i]) entitled.push_back(providers[i]);
  providers = std::move(entitled);
  criteria->SetTables(std::move(providers), std::move(categories));
  return TRUE;
}

BOOL CNewsCage::ChooseNewsDates(int* earliest, int* latest) const {
  *earliest = 0;
  *latest = 0;
  bool any = false;
  for (const auto& slot : m_providers) {
    if (slot == nullptr || slot->GetDayCount() == 0) continue;
    int lo = 0, hi = 0;
    for (int d = 0; d < slot->GetDayCount(); ++d) {
      const HQNewsSymbolInfo* day = slot->GetDay(d);
      const int date = std::atoi(NewsField(day->date, sizeof day->date).c_str());
      lo = d == 0 ? date : std::min(lo, date);
      hi = d == 0 ? date : std::max(hi, date);
    }
    if (!any || hi > *latest || (hi == *latest && lo > *earliest)) {
      *earliest = lo;
      *latest = hi;
      any = true;
    }
  }
  return any ? TRUE : FALSE;
}

BOOL CNewsCage::GetLatestNewsDate(std::string& text) const {
  int earliest = 0, latest = 0;
  text.clear();
  if (!ChooseNewsDates(&earliest, &latest) || latest <= 0) return FALSE;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%08d", latest);
  text = buffer;
  return TRUE;
}

BOOL CNewsCage::GetEarliestNewsDate(std::string& text) const {
  int earliest = 0, latest = 0;
  text.clear();
  if (!ChooseNewsDates(&earliest, &latest) || earliest <= 0) return FALSE;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%08d", earliest);
  text = buffer;
  return TRUE;
}

void CNewsCage::RemoveProviderItems(const std::string& code) {
  for (auto it = m_items.begin(); it != m_items.end();)
    it = it->first.provider == code ? m_items.erase(it) : std::next(it);
}
