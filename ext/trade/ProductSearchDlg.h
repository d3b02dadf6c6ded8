#pragma once
// The trade library's product search of the futures and options lists: a modal dialog over the futures
// exchange's products of one deal kind, narrowed by what the user types (the code's start or a part of the
// name), that hands back one product, or for a two-leg order two different products, each with its side.

#include <string>
#include <vector>

#include "ext/symbols/SymbolRecord.h"
#include "ext/trade/DealConstants.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

struct AccInfo;

// One leg the search hands back: the product's quote id, its name and the leg's side.
struct ProductPick {
  std::string symbolId;
  std::string name;
  char side = kOrderSideBuy;
};

// The dialog's controls, per leg (leg 0 or 1) from the leg's base.
constexpr int IDC_PRODUCT_SEARCH_ACCOUNT = 1200;
constexpr int IDC_PRODUCT_SEARCH_LEG_BASE = 1210;
constexpr int IDC_PRODUCT_SEARCH_LEG_STEP = 10;
constexpr int kProductSearchLegTitle = 0;
constexpr int kProductSearchLegLabel = 1;
constexpr int kProductSearchLegEdit = 2;
constexpr int kProductSearchLegList = 3;
constexpr int kProductSearchLegSide = 4;
constexpr int ProductSearchControl(int leg, int control) {
  return IDC_PRODUCT_SEARCH_LEG_BASE + leg * IDC_PRODUCT_SEARCH_LEG_STEP + control;
}

class CProductSearchDlg : public CDialog {
 public:
  // dealType: the products offered (futures for deal kinds 1 and 6, options for 2 and 3); legs 1 or 2;
  // accountText: the account the search is for, shown above the lists.
  CProductSearchDlg(CWnd* owner, int dealType, int legs, std::string accountText);

  // The futures exchange's products of the deal kind (their quote id, exchange code and name); none for another
  // deal kind.
  static std::vector<SymbolRecord> LoadProducts(int dealType);

  // The product and side selected when the dialog opens (a product the list lacks selects nothing).
  void SetStart(int leg, const ProductPick& pick);
  int GetLegCount() const { return m_legs; }
  CListBox& GetList(int leg) { return m_lists[leg]; }
  const std::vector<SymbolRecord>& GetShown(int leg) const { return m_shown[leg]; }
  // The chosen legs; valid after DoModal returned IDOK.
  const ProductPick& GetPick(int leg) const { return m_picks[leg]; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // OK takes the selected products; the dialog stays open while a leg has none or both legs are one product.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Refill(int leg);

  int m_dealType;
  int m_legs;
  std::string m_accountText;
  std::vector<SymbolRecord> m_all;
  std::vector<SymbolRecord> m_shown[2];
  ProductPick m_picks[2];
  CListBox m_lists[2];
};

// The searches the multi-order lists call for a row's product, with the account the row trades through (none:
// no account line): one product for deal kinds 1 and 2, two legs for deal kinds 3 and 6. The picks hold the
// row's products when called; 1 when the user confirmed (the picks then hold the choice), 0 otherwise (also
// for a deal kind the search does not serve).
int CallSymbolDlgSearch(CWnd* parent, const AccInfo* account, int dealType, ProductPick* pick);
int CallSymbolDlgSearchM(CWnd* parent, const AccInfo* account, int dealType, ProductPick* leg1, ProductPick* leg2);
