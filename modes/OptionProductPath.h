#pragma once
// The option chain's product path, shared by its settings sheet and its wizard step: three boxes of market
// (only exchanges the login is authorised for), group and product from the option product table, each filled
// from the one above and preselected along the current product's row, with the lists parallel to their items.

#include <string>
#include <vector>

class CDialog;
class CComboBox;
class COptionModeData;

class COptionProductPath {
 public:
  struct Ids {
    int market;
    int group;
    int product;
  };

  COptionProductPath(CDialog* page, Ids ids) : m_page(page), m_ids(ids) {}

  // The three boxes along the row of the product `symbol` (the first entries when the table lacks it).
  void Load(const std::string& symbol);
  // A selection change of one of the three boxes refills those below; FALSE for any other box.
  bool OnSelChange(int id);
  // The selected product's code; empty while any box lacks a valid selection.
  std::string SelectedProduct() const;
  // "market,group,product" of the three selections into `data` when all three are valid.
  void StoreGroupInfo(COptionModeData* data) const;

  const std::vector<std::string>& GetGroupCodes() const { return m_groupCodes; }
  const std::vector<std::string>& GetSubGroups() const { return m_subGroups; }
  const std::vector<std::string>& GetProductCodes() const { return m_productCodes; }

  // The product groups of the option product table whose exchange the login is authorised for, as parallel
  // lists of their names and codes. When the exchange list or the authorisations cannot be had, every group.
  static void ListAuthorisedGroups(std::vector<std::string>& names, std::vector<std::string>& codes);

 private:
  CComboBox* Box(int id) const;
  void FillGroups();
  void FillSubGroups();
  void FillProducts();

  CDialog* m_page;
  Ids m_ids;
  std::vector<std::string> m_currentRow;
  std::vector<std::string> m_groupCodes;
  std::vector<std::string> m_subGroups;
  std::vector<std::string> m_productCodes;
};
