#pragma once
// CNewsCage: the one news store of the terminal. The stock manager owns it for the whole run and hands it every
// news notification first; it alone subscribes the news providers at the market-data service, and keeps their
// headlines newest first, from which the news windows take filtered copies (CNewsArray).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/NewsCriteria.h"
#include "data/NewsProviderInfo.h"
#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"

class CNewsCage : public CObject {
 public:
  // edition: the application's edition text, passed unchanged to the headline and story calls.
  explicit CNewsCage(std::string edition = std::string());
  // Every provider record deleted (each ends its subscription), the items and the category table dropped.
  ~CNewsCage() override;
  CNewsCage(const CNewsCage&) = delete;
  CNewsCage& operator=(const CNewsCage&) = delete;

  // Applies a news notification; TRUE when the stock manager is to relay it to the windows.
  virtual BOOL OnNotify(int type, const void* payload);

  // Reads the provider table again; payload null or a record beginning with a provider code. With an unchanged
  // table and a payload only that provider is subscribed again; otherwise all are.
  void ReloadProviders(const void* payload);
  // Deletes the record of the provider with the code (its slot becomes empty); null deletes every record and item.
  void RemoveProviders(const char* code);
  void ReloadCategories();

  CkvNewsProviderInfo* FindProvider(const std::string& code) const;
  int GetProviderSlotCount() const { return static_cast<int>(m_providers.size()); }
  CkvNewsProviderInfo* GetProviderInfo(int i) const;
  BOOL GetProviderEntry(int i, char* buffer) const;
  BOOL GetCategoryEntry(int i, char* buffer) const;
  int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }

  const NewsItemMap& GetItems() const { return m_items; }
  // The map the providers are set up with (headlines put in by hand go where the providers' go).
  NewsItemMap* GetItemMap() { return &m_items; }
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  // The item of a provider's headline of a day (date as YYYYMMDD); the end of the map when there is none.
  NewsItemMap::const_iterator FindNewsItem(const std::string& provider, const std::string& date, int newsId) const;
  // The story of a headline, allocated for the caller (delete[]); FALSE when its provider, day or handle is
  // unknown or the service has none yet.
  BOOL GetNewsDetail(const HQNewsHeadline& record, char** text, int* length) const;
  // The provider and category tables into the criteria, the providers cut to the user's entitlements when some
  // but not all are named. FALSE for no criteria.
  BOOL FillCriteria(CNewsCriteria* criteria) const;
  BOOL GetLatestNewsDate(std::string& text) const;
  BOOL GetEarliestNewsDate(std::string& text) const;
  void RemoveProviderItems(const std::string& code);
  void ClearItems() { m_items.clear(); }

 private:
  // The provider with the latest day (between equal ones, the later earliest day): its earliest and latest dates.
  BOOL ChooseNewsDates(int* earliest, int* latest) const;
  void OnHeadlines(const void* payload, bool list);

  std::string m_edition;
  std::vector<NewsCategoryRecord> m_categories;
  std::vector<std::unique_ptr<CkvNewsProviderInfo>> m_providers;
  NewsItemMap m_items;
};
