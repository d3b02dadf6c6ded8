#include "modes/OptionProductPath.h"

#include "data/StockMgr.h"
#include "modes/AuthorisedExchanges.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"
#include "quote/option/OptionModeData.h"

namespace {

// The texts of the option product table's rows used here.
constexpr size_t kRowGroupName = 0;
constexpr size_t kRowGroupCode = 1;
constexpr size_t kRowSubGroup = 2;
constexpr size_t kRowProductName = 3;
constexpr size_t kRowProductCode = 4;

bool PathRowHas(const std::vector<std::string>& row, size_t text) { return row.size() > text; }

int PathIndexOf(const std::vector<std::string>& items, const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

bool ValidIn(int index, const std::vector<std::string>& items) {
  return index >= 0 && index < static_cast<int>(items.size());
}

}  // namespace

CComboBox* COptionProductPath::Box(int id) const { return m_page->GetDlgItemAs<CComboBox>(id); }

void COptionProductPath::ListAuthorisedGroups(std::vector<std::string>& names, std::vector<std::string>& codes) {
  names.clear();
  codes.clear();
  if (g_pStockMgr == nullptr) return;
  g_pStockMgr->ListProductGroups(names, codes);
  const std::optional<std::vector<AuthorisedExchange>> exchanges = GetAuthorisedExchanges();
  if (!exchanges) return;
  // A group stays when its name is the name (or the code) of an authorised exchange.
  std::vector<std::string> authorised;
  for (const AuthorisedExchange& exchange : *exchanges) {
    authorised.push_back(exchange.name);
    authorised.push_back(exchange.code);
  }
  for (size_t i = names.size(); i-- > 0;) {
    if (PathIndexOf(authorised, names[i]) >= 0) continue;
    names.erase(names.begin() + static_cast<long>(i));
    if (i < codes.size()) codes.erase(codes.begin() + static_cast<long>(i));
  }
}

void COptionProductPath::Load(const std::string& symbol) {
  // The path from the current product's row, found anew at every load.
  m_currentRow.clear();
  if (g_pStockMgr != nullptr && !symbol.empty()) g_pStockMgr->FindProductRow(symbol, m_currentRow);
  FillGroups();
}

bool COptionProductPath::OnSelChange(int id) {
  if (id == m_ids.market) {
    FillSubGroups();
    return true;
  }
  if (id == m_ids.group) {
    FillProducts();
    return true;
  }
  return id == m_ids.product;
}

void COptionProductPath::FillGroups() {
  CComboBox* groups = Box(m_ids.market);
  if (groups == nullptr) return;
  std::vector<std::string> names;
  ListAuthorisedGroups(names, m_groupCodes);
  groups->ResetContent();
  int selected = names.empty() ? -1 : 0;
  for (size_t i = 0; i < names.size(); ++i) {
    // The table's first text is the market's code; its second names the group for a person.
    groups->AddString(m_groupCodes[i]);
    if (PathRowHas(m_currentRow, kRowGroupCode) && names[i] == m_currentRow[kRowGroupName] &&
        m_groupCodes[i] == m_currentRow[kRowGroupCode])
      selected = static_cast<int>(i);
  }
  groups->SetCurSel(selected);
  FillSubGroups();
}

void COptionProductPath::FillSubGroups() {
  CComboBox* groups = Box(m_ids.market);
  CComboBox* subGroups = Box(m_ids.group);
  if (groups == nullptr || subGroups == nullptr) return;
  m_subGroups.clear();
  subGroups->ResetContent();
  const int group = groups->GetCurSel();
  if (ValidIn(group, m_groupCodes) && g_pStockMgr != nullptr)
    g_pStockMgr->ListProductCategories(m_groupCodes[static_cast<size_t>(group)], m_subGroups);
  int selected = m_subGroups.empty() ? -1 : 0;
  for (size_t i = 0; i < m_subGroups.size(); ++i) {
    subGroups->AddString(m_subGroups[i]);
    if (PathRowHas(m_currentRow, kRowSubGroup) && m_subGroups[i] == m_currentRow[kRowSubGroup]) selected = static_cast<int>(i);
  }
  subGroups->SetCurSel(selected);
  FillProducts();
}

void COptionProductPath::FillProducts() {
  CComboBox* groups = Box(m_ids.market);
  CComboBox* subGroups = Box(m_ids.group);
  CComboBox* products = Box(m_ids.product);
  if (groups == nullptr || subGroups == nullptr || products == nullptr) return;
  m_productCodes.clear();
  products->ResetContent();
  std::vector<std::string> names;
  const int group = groups->GetCurSel();
  const int subGroup = subGroups->GetCurSel();
  if (ValidIn(group, m_groupCodes) && ValidIn(subGroup, m_subGroups) && g_pStockMgr != nullptr)
    g_pStockMgr->ListProducts(m_groupCodes[static_cast<size_t>(group)], m_subGroups[static_cast<size_t>(subGroup)],
                              names, m_productCodes);
  int selected = names.empty() ? -1 : 0;
  for (size_t i = 0; i < names.size(); ++i) {
    products->AddString(names[i]);
    if (PathRowHas(m_currentRow, kRowProductCode) && names[i] == m_currentRow[kRowProductName] &&
        m_productCodes[i] == m_currentRow[kRowProductCode])
      selected = static_cast<int>(i);
  }
  products->SetCurSel(selected);
}

std::string COptionProductPath::SelectedProduct() const {
  CComboBox* products = Box(m_ids.product);
  if (products == nullptr) return std::string();
  const int product = products->GetCurSel();
  return ValidIn(product, m_productCodes) ? m_productCodes[static_cast<size_t>(product)] : std::string();
}

void COptionProductPath::StoreGroupInfo(COptionModeData* data) const {
  CComboBox* groups = Box(m_ids.market);
  CComboBox* subGroups = Box(m_ids.group);
  CComboBox* products = Box(m_ids.product);
  if (data == nullptr || groups == nullptr || subGroups == nullptr || products == nullptr) return;
  const int group = groups->GetCurSel();
  const int subGroup = subGroups->GetCurSel();
  const int product = products->GetCurSel();
  if (!ValidIn(group, m_groupCodes) || !ValidIn(subGroup, m_subGroups) || !ValidIn(product, m_productCodes)) return;
  data->SetSymbolGroupInfo(m_groupCodes[static_cast<size_t>(group)] + "," + m_subGroups[static_cast<size_t>(subGroup)] +
                           "," + m_productCodes[static_cast<size_t>(product)]);
}
