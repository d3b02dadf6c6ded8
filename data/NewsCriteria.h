#pragma once
// CNewsCriteria: the news filter the stock manager fills with the news provider table and the news category
// table of the market-data service. Its records keep the fixed layout every news settings page reads: a provider
// record is 56 bytes (code at byte 0, name from byte 7), a category record 80 bytes (parent code at byte 0, code
// from byte 13, name from byte 26; an empty parent marks a top-level category). Texts are cut to their field
// without splitting a character and always end with a zero byte.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CNewsTree;

// The news filter as the maker's libraries see it: the operations in their fixed order.
class CNewsCriteriaUitl {
 public:
  virtual void Release() = 0;
  virtual int GetProviderCount() const = 0;
  virtual BOOL GetProvider(int i, char* buffer) const = 0;
  virtual int IsProviderFilterOn() const = 0;
  virtual int IsProviderSelected(int i) const = 0;
  virtual void SetProviderFilter(int on) = 0;
  virtual void SetProviderSelected(int i, int selected) = 0;
  virtual int GetCategoryCount() const = 0;
  virtual BOOL GetCategory(int i, char* buffer) const = 0;
  virtual int IsCategoryFilterOn() const = 0;
  virtual int IsCategorySelected(int i) const = 0;
  virtual void SetCategoryFilter(int on) = 0;
  virtual void SetCategorySelected(int i, int selected) = 0;
  virtual int IsDayFlagFilterOn() const = 0;
  virtual void SetDayFlagFilter(int on) = 0;
  virtual int IsSymbolFilterOn() const = 0;
  virtual void SetSymbolFilter(int on) = 0;
  virtual int IsDateFilterOn() const = 0;
  virtual void SetDateFilter(int on) = 0;

 protected:
  virtual ~CNewsCriteriaUitl() = default;
};

constexpr int kNewsProviderRecordSize = 56;
constexpr int kNewsProviderNameOffset = 7;
constexpr int kNewsCategoryRecordSize = 80;
constexpr int kNewsCategoryCodeOffset = 13;
constexpr int kNewsCategoryNameOffset = 26;

using NewsProviderRecord = std::array<char, kNewsProviderRecordSize>;
using NewsCategoryRecord = std::array<char, kNewsCategoryRecordSize>;

class CNewsCriteria : public CNewsCriteriaUitl {
 public:
  CNewsCriteria() = default;
  ~CNewsCriteria() override = default;
  CNewsCriteria(const CNewsCriteria&) = default;
  CNewsCriteria& operator=(const CNewsCriteria&) = default;

  // Deletes the object (the maker's libraries free the criteria they were handed so).
  void Release() override { delete this; }
  // Clear, then takes both tables (an empty one leaves that table not loaded); every selection flag is 0.
  void SetTables(std::vector<NewsProviderRecord> providers, std::vector<NewsCategoryRecord> categories);
  // Both tables and selections emptied, every switch off.
  void Clear();

  // 0 when not loaded.
  int GetProviderCount() const override { return static_cast<int>(m_providers.size()); }
  // Copies provider record i into a 56-byte buffer; FALSE out of range.
  BOOL GetProvider(int i, char* buffer) const override;
  // Every provider as its code and name, in the table's order.
  std::vector<std::pair<std::string, std::string>> GetProviderCodesAndNames() const;
  // The number of category records; 0 when not loaded.
  int GetSelectedCount() const { return static_cast<int>(m_categories.size()); }
  int GetCategoryCount() const override { return GetSelectedCount(); }
  // Copies category record i into an 80-byte buffer; FALSE out of range.
  BOOL GetCategory(int i, char* buffer) const override;

  // Selection flags: 0 out of range; setting one out of range does nothing.
  int IsProviderSelected(int i) const override;
  void SetProviderSelected(int i, int selected) override;
  int IsCategorySelected(int i) const override;
  void SetCategorySelected(int i, int selected) override;
  // The five filter switches (nonzero: on).
  int IsProviderFilterOn() const override { return m_providerFilter; }
  void SetProviderFilter(int on) override { m_providerFilter = on; }
  int IsCategoryFilterOn() const override { return m_categoryFilter; }
  void SetCategoryFilter(int on) override { m_categoryFilter = on; }
  int IsDayFlagFilterOn() const override { return m_dayFlagFilter; }
  void SetDayFlagFilter(int on) override { m_dayFlagFilter = on; }
  int IsSymbolFilterOn() const override { return m_symbolFilter; }
  void SetSymbolFilter(int on) override { m_symbolFilter = on; }
  int IsDateFilterOn() const override { return m_dateFilter; }
  void SetDateFilter(int on) override { m_dateFilter = on; }
  // Appends the codes of the selected categories (trailing blanks removed) to list, then sorts the whole list
  // byte-wise; the list is not emptied first. FALSE for no criteria.
  static BOOL CollectSelectedCategories(const CNewsCriteria* criteria, std::vector<std::string>& list);
  // Each provider entry becomes selected when its code is one of providers and unselected otherwise; each
  // category entry likewise against categories. TRUE when any provider was selected so.
  BOOL SelectByCodes(const std::vector<std::string>& providers, const std::vector<std::string>& categories);

  static NewsProviderRecord MakeProvider(const std::string& code, const std::string& name);
  static NewsCategoryRecord MakeCategory(const std::string& parent, const std::string& code, const std::string& name);
  // The texts of a record buffer (each up to its zero byte or the end of its field).
  static std::string ProviderCode(const char* record);
  static std::string ProviderName(const char* record);
  static std::string CategoryParent(const char* record);
  static std::string CategoryCode(const char* record);
  static std::string CategoryName(const char* record);

  // ---- The news settings' two trees (NewsCriteriaTree.cpp) -------------------------------------------------
  // Fills the provider tree with one unmarked root per provider record, in order; the items point to copies of
  // the records in buffer (their item data), which must outlive them. Then every item whose provider code
  // equals one of chosen (without case) is marked and checked.
  void FillProviderTree(CNewsTree& tree, std::vector<NewsProviderRecord>& buffer,
                        const std::vector<std::string>& chosen) const;
  // Fills the category tree in two levels: the records without a parent become roots in record order, then
  // each child goes under its parent root, searched forward from the previous child's parent (the records
  // come grouped in their parents' order); from the first child whose parent is not found so, that child and
  // every later one become roots. The chosen ids are marked as for providers, and a checked root with an
  // unchecked child then shows as partly marked.
  void FillCategoryTree(CNewsTree& tree, std::vector<NewsCategoryRecord>& buffer,
                        const std::vector<std::string>& chosen) const;
  // The codes of the items (each root, then its children) marked chosen, or also partly chosen.
  static std::vector<std::string> GetChosenCodes(const CNewsTree& tree, bool category, bool withPartly);

 private:
  std::vector<NewsProviderRecord> m_providers;
  std::vector<NewsCategoryRecord> m_categories;
  std::vector<int> m_providerSelected;
  std::vector<int> m_categorySelected;
  int m_providerFilter = 0;
  int m_categoryFilter = 0;
  int m_dayFlagFilter = 0;
  int m_symbolFilter = 0;
  int m_dateFilter = 0;
};
