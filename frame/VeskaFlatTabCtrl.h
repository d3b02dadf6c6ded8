#pragma once
// The status bar's workspace tabs: a horizontal tab strip that keeps, beside each tab, the workspace key it
// stands for and the workspace's kind (1 pages, 2 order returns, 3 trade, 4-6 services). A tab of no kind is
// never selected by a click: the user is told the function is not available.

#include <string>
#include <vector>

#include "platform/ui/TabStrip.h"

class CVeskaFlatTabCtrl : public CMultiDocTabCtrl {
 public:
  struct Item_Property {
    int key = 0;
    int kind = 0;
  };

  CVeskaFlatTabCtrl();

  // Inserts a tab with its key and kind at an index (clamped to the ends); returns its index.
  int InsertTab(int index, int key, int kind, const std::string& caption);
  // Removes the tab at an index with its key and kind; FALSE for a bad index.
  BOOL RemoveTab(int index);
  void RemoveAllTabs();
  // Key and kind of the tab at an index: -1 and 0 out of range.
  int GetKeyAt(int index) const;
  int GetKindAt(int index) const;
  // The index of the tab of a key, -1 when none.
  int FindKey(int key) const;
  const std::vector<Item_Property>& GetProperties() const { return m_props; }

 protected:
  BOOL OnSelecting(int index) override;

 private:
  std::vector<Item_Property> m_props;
};
