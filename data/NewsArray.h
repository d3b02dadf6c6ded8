#pragma once
// CNewsArray: a news window's own list of copies of the news store's headlines that pass its filter, newest
// first, refilled when the store changes (Fill) and extended by one headline as it arrives (Insert). Windows get
// one bound to the store from the stock manager (CStockMgr::CopyNewsArray).

#include <memory>
#include <string>
#include <vector>

#include "data/NewsItem.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/WinTypes.h"

class CNewsCage;
class CNewsCriteria;
class CStockAttr;
class CStockList;
class CStockMgr;

// The news array as the maker's libraries see it: the operations in their fixed order.
class CNewsArrayUtil {
 public:
  virtual void Release() = 0;
  virtual BOOL Fill(const CNewsCriteria* criteria, const std::vector<std::string>& watchSymbols,
                    const std::vector<std::string>& categoryCodes, const std::string& from, const std::string& to,
                    int maximum) = 0;
  virtual int Insert(const HQNewsKey& key, const CNewsCriteria* criteria, const std::vector<std::string>& watchSymbols,
                     const std::vector<std::string>& categoryCodes, const std::string& from, const std::string& to,
                     int maximum) = 0;
  virtual BOOL CollectSelectedCategories(const CNewsCriteria* criteria, std::vector<std::string>& list) = 0;
  virtual BOOL GetSymbolAndRelated(const std::string& symbol, std::vector<std::string>& list) = 0;
  virtual int GetCount() const = 0;
  virtual BOOL GetItem(int i, HQNewsHeadline* record) const = 0;
  virtual int FindItem(const HQNewsHeadline* record) const = 0;
  virtual BOOL IsItem(int i, const HQNewsKey& key) const = 0;
  virtual void RefreshNews(const std::vector<std::string>* providers) = 0;

 protected:
  virtual ~CNewsArrayUtil() = default;
};

class CNewsArray : public CNewsArrayUtil {
 public:
  CNewsArray() = default;
  ~CNewsArray() override = default;
  CNewsArray(const CNewsArray&) = delete;
  CNewsArray& operator=(const CNewsArray&) = delete;

  void Release() override { delete this; }
  // Empties the array and binds it to the store; the stock manager answers the related-symbol lookups.
  BOOL SetCage(CNewsCage* cage, CStockMgr* stockMgr = nullptr);
  CNewsCage* GetCage() const { return m_cage; }
  void Clear() { m_items.clear(); }

  // The store's items newest first that pass the criteria (and the date test), at most maximum (-1: all); the
  // shades alternate from the first copy, which keeps its store item's. FALSE without a store.
  BOOL Fill(const CNewsCriteria* criteria, const std::vector<std::string>& watchSymbols,
            const std::vector<std::string>& categoryCodes, const std::string& from, const std::string& to,
            int maximum) override;
  // Adds the store's headline of the key in its place when it passes; 1 when added, 0 when not (unknown,
  // filtered out, already listed, or its place lies past maximum). Past maximum (-1: none) the oldest items go.
  int Insert(const HQNewsKey& key, const CNewsCriteria* criteria, const std::vector<std::string>& watchSymbols,
             const std::vector<std::string>& categoryCodes, const std::string& from, const std::string& to,
             int maximum) override;
  BOOL CollectSelectedCategories(const CNewsCriteria* criteria, std::vector<std::string>& list) override;
  // The symbol's related codes (relation kind 5) and then the symbol itself.
  BOOL GetSymbolAndRelated(const std::string& symbol, std::vector<std::string>& list) override;
  // The watch symbols: every symbol of the list with its related codes, or the one symbol's; sorted.
  BOOL BuildSymbolFilter(const CStockList* list, const CStockAttr* single, std::vector<std::string>& out);

  int GetCount() const override { return static_cast<int>(m_items.size()); }
  const CNewsItem* GetItemPtr(int i) const;
  BOOL GetItem(int i, HQNewsHeadline* record) const override;
  // The first item with the record's provider code, date, time and headline; -1 when none.
  int FindItem(const HQNewsHeadline* record) const override;
  BOOL IsItem(int i, const HQNewsKey& key) const override;
  BOOL GetDetail(int i, char** text, int* length) const;
  // Asks the service for the providers' news again (null: all), and empties the array.
  void RefreshNews(const std::vector<std::string>* providers) override;

  // The item's symbol and category texts from its codes (run on the store's item before it is copied).
  static void BuildCodeTexts(const std::vector<std::string>& watchSymbols, const CNewsCriteria* criteria,
                             CNewsItem& item);

 private:
  CNewsCage* m_cage = nullptr;
  CStockMgr* m_stockMgr = nullptr;
  std::vector<std::unique_ptr<CNewsItem>> m_items;
};
