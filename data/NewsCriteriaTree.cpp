#include <string>
#include <vector>

#include "controls/NewsTree.h"
#include "data/NewsCriteria.h"
#include "platform/core/TextCompare.h"

namespace {

std::string NewsTreeItemCode(const CNewsTree& tree, HTREEITEM item, bool category) {
  const auto* record = reinterpret_cast<const char*>(tree.GetItemData(item));
  if (record == nullptr) return std::string();
  return category ? CNewsCriteria::CategoryCode(record) : CNewsCriteria::ProviderCode(record);
}

void MarkChosenNewsItems(CNewsTree& tree, const std::vector<std::string>& codes, bool category) {
  for (const std::string& code : codes) {
    HTREEITEM hit = nullptr;
    tree.ForEachItem([&](HTREEITEM item) {
      if (hit == nullptr && EqualsNoCase(NewsTreeItemCode(tree, item, category), code)) hit = item;
    });
    if (hit != nullptr) tree.SetMark(hit, kNewsMarkChosen, TRUE);
  }
}

}  // namespace

void CNewsCriteria::FillProviderTree(CNewsTree& tree, std::vector<NewsProviderRecord>& buffer,
                                     const std::vector<std::string>& chosen) const {
  tree.DeleteAllItems();
  buffer = m_providers;
  for (NewsProviderRecord& record : buffer) {
    HTREEITEM item = tree.InsertItem(ProviderName(record.data()), kNewsMarkNone, kNewsMarkNone);
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(record.data()));
  }
  MarkChosenNewsItems(tree, chosen, false);
}

void CNewsCriteria::FillCategoryTree(CNewsTree& tree, std::vector<NewsCategoryRecord>& buffer,
                                     const std::vector<std::string>& chosen) const {
  tree.DeleteAllItems();
  buffer = m_categories;
  auto insert = [&](NewsCategoryRecord& record, HTREEITEM parent) {
    HTREEITEM item = tree.InsertItem(CategoryName(record.data()), kNewsMarkNone, kNewsMarkNone, parent);
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(record.data()));
  };
  for (NewsCategoryRecord& record : buffer)
    if (CategoryParent(record.data()).empty()) insert(record, CTreeCtrl::TVI_ROOT);
  HTREEITEM from = tree.GetRootItem();
  bool flat = false;
  for (NewsCategoryRecord& record : buffer) {
    const std::string parent = CategoryParent(record.data());
    if (parent.empty()) continue;
    HTREEITEM found = nullptr;
    for (HTREEITEM root = flat ? nullptr : from; root != nullptr; root = tree.GetNextSiblingItem(root))
      if (NewsTreeItemCode(tree, root, true) == parent) {
        found = root;
        break;
      }
    if (found == nullptr) {
      flat = true;
      insert(record, CTreeCtrl::TVI_ROOT);
      continue;
    }
    from = found;
    insert(record, found);
  }
  MarkChosenNewsItems(tree, chosen, true);
  for (HTREEITEM root = tree.GetRootItem(); root != nullptr; root = tree.GetNextSiblingItem(root)) {
    if (!tree.GetCheck(root) || tree.GetChildItem(root) == nullptr) continue;
    bool all = true;
    for (HTREEITEM child = tree.GetChildItem(root); child != nullptr; child = tree.GetNextSiblingItem(child))
      all = all && tree.GetCheck(child);
    if (!all) tree.SetMark(root, kNewsMarkPartly, TRUE);
  }
}

std::vector<std::string> CNewsCriteria::GetChosenCodes(const CNewsTree& tree, bool category, bool withPartly) {
  std::vector<std::string> codes;
  tree.ForEachItem([&](HTREEITEM item) {
    const int mark = tree.GetMark(item);
    if (mark == kNewsMarkChosen || (withPartly && mark == kNewsMarkPartly))
      codes.push_back(NewsTreeItemCode(tree, item, category));
  });
  return codes;
}
