#pragma once
// CNewsCriteria: the news filter the stock manager fills with the news provider table and the news category
// table of the market-data service. Its records keep the fixed layout every news settings page reads: a provider
// record is 56 bytes (code at byte 0, name from byte 7), a category record 80 bytes (parent code at byte 0, code
// from byte 13, name from byte 26; an empty parent marks a top-level category). Texts are cut to their field
// without splitting a character and always end with a zero byte.

#include <array>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CNewsTree;

constexpr int kNewsProviderRecordSize = 56;
constexpr int kNewsProviderNameOffset = 7;
constexpr int kNewsCategoryRecordSize = 80;
constexpr int kNewsCategoryCodeOffset = 13;
constexpr int kNewsCategoryNameOffset = 26;

using NewsProviderRecord = std::array<char, kNewsProviderRecordSize>;
using NewsCategoryRecord = std::array<char, kNewsCategoryRecordSize>;

class CNewsCriteria {
 public:
  // Replaces both tables (an empty one leaves that table not loaded).
  void SetTables(std::vector<NewsProviderRecord> providers, std::vector<NewsCategoryRecord> categories);
  void Clear();

  // 0 when not loaded.
  int GetProviderCount() const { return static_cast<int>(m_providers.size()); }
  // Copies provider record i into a 56-byte buffer; FALSE out of range.
  BOOL GetProvider(int i, char* buffer) const;
  // The number of category records; 0 when not loaded.
  int GetSelectedCount() const { return static_cast<int>(m_categories.size()); }
  int GetCategoryCount() const { return GetSelectedCount(); }
  // Copies category record i into an 80-byte buffer; FALSE out of range.
  BOOL GetCategory(int i, char* buffer) const;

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
};
