#pragma once
// The controller of the symbol-list selector's two combo boxes: the category combo (a symbol group of kind 1,
// the special groups of kind 3, the user lists, the trade lists) and the list combo of the chosen category,
// filled from the symbol-list manager; it turns the chosen list into a list id (CListID).

#include <functional>
#include <string>
#include <vector>

#include "ext/symbols/ListID.h"
#include "platform/core/WinTypes.h"

class CComboBox;
class CKVSymbolListMgr;

class CSymbolGroupComboCtrl {
 public:
  // Where a category's lists come from.
  enum class Source { Group = 0, Special = 1, UserList = 2, TradeList = 3 };
  struct ListEntry {
    std::string text;
    CListID id;
  };
  struct Category {
    Source source = Source::Group;
    std::string name;
    std::vector<ListEntry> lists;
  };

  // loadString gives the names of the categories that are not symbol groups.
  explicit CSymbolGroupComboCtrl(std::function<std::string(UINT)> loadString = {});

  // Takes both combos and the manager, clears its lists, loads the group kinds 1 and 3 and the list kinds 1
  // and 6, fills the category combo and selects its first category. FALSE without a combo window or manager.
  BOOL Attach(CComboBox* kindCombo, CComboBox* groupCombo, CKVSymbolListMgr* mgr);
  BOOL IsAttached() const { return m_kind != nullptr; }
  // Set while the combos are filled from code, so their changes are not taken as the user's.
  void SetFilling(BOOL filling) { m_filling = filling; }
  BOOL IsFilling() const { return m_filling; }
  // Reloads the groups of kind 1 or 3 (the lists of kind 1 or 6), keeping the selection when asked and it
  // still exists.
  void RefreshKind(int kind, BOOL keepSelection);
  void ReloadLists(int kind, BOOL keepSelection);
  // Drops every category and empties both combos.
  void Clear();

  int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
  const Category* GetCategory(int index) const;
  // The category combo's selection (-1 when none).
  int GetCategoryIndex() const;
  // Selects a category and refills the list combo with its lists, none selected. FALSE out of range.
  BOOL SelectCategory(int index);
  // Refills the list combo from the category combo's current selection (after the user changed it).
  void RefillListCombo();
  // The list combo's selection (-1 when none).
  int GetListIndex() const;
  BOOL SelectList(int index);
  // The list id of the chosen list, with its display name; FALSE when no list is chosen.
  BOOL BuildListID(CListID* out) const;
  // Selects the category and list an id names (type 0: the default user list). An id no category holds
  // leaves the category and clears the list selection; FALSE then.
  BOOL SelectListID(const CListID& id);
  // The first category, no list chosen.
  void Reset();

 private:
  void LoadSource(Source source);
  void RebuildCategories();
  void FillKindCombo();
  BOOL Find(const CListID& id, int* category, int* list) const;
  // Refills after a reload, selecting again what was chosen before when asked.
  void Refill(BOOL keepSelection);

  std::function<std::string(UINT)> m_loadString;
  CComboBox* m_kind = nullptr;
  CComboBox* m_group = nullptr;
  CKVSymbolListMgr* m_mgr = nullptr;
  BOOL m_filling = FALSE;
  std::vector<Category> m_bySource[4];
  std::vector<Category> m_categories;
};
