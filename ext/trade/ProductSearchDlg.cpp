#include "ext/trade/ProductSearchDlg.h"

#include <cstring>
#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgControls.h"

namespace {

// The dialog's texts: its caption, the filter's label, the legs' titles, the account's label, the sides and the
// buttons.
constexpr UINT IDS_PRODUCT_SEARCH_CAPTION = 25270;
constexpr UINT IDS_PRODUCT_SEARCH_FILTER = 59605;
constexpr UINT IDS_PRODUCT_SEARCH_LEG1 = 59606;
constexpr UINT IDS_PRODUCT_SEARCH_LEG2 = 59607;
constexpr UINT IDS_PRODUCT_SEARCH_ACCOUNT = 59608;
constexpr UINT IDS_PRODUCT_SEARCH_BUY = 37532;
constexpr UINT IDS_PRODUCT_SEARCH_SELL = 37533;
constexpr UINT IDS_PRODUCT_SEARCH_OK = 59599;
constexpr UINT IDS_PRODUCT_SEARCH_CANCEL = 59600;

// The layout: a column per leg.
constexpr int kLegWidth = 300;
constexpr int kMargin = 12;
constexpr int kListTop = 104;
constexpr int kListBottom = 330;
constexpr int kDialogHeight = 420;

int LegLeft(int leg) { return kMargin + leg * kLegWidth; }

// The symbol type a deal kind's products have on the futures exchange; 0 for a deal kind the search does not
// serve.
int ProductSymbolType(int dealType) {
  switch (dealType) {
    case kDealTypeFutures:
    case kDealTypeFuturesCombo: return kDealSymbolTypeFutures;
    case kDealTypeOption:
    case kDealTypeOptionPair: return kDealSymbolTypeOption;
    default: return 0;
  }
}

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

std::string AccountText(const AccInfo* account) {
  if (account == nullptr) return std::string();
  const std::string id = Field(account->tradeId, sizeof account->tradeId);
  const std::string name = Field(account->name, sizeof account->name);
  return name.empty() ? id : id + " " + name;
}

int RunSearch(CWnd* parent, const AccInfo* account, int dealType, int legs, ProductPick* picks[2]) {
  if (ProductSymbolType(dealType) == 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CallSymbolDlgSearch deal kind %d has no product search", dealType);
    return 0;
  }
  CProductSearchDlg dialog(parent, dealType, legs, AccountText(account));
  for (int leg = 0; leg < legs; ++leg) dialog.SetStart(leg, *picks[leg]);
  if (kvDoModal(&dialog) != IDOK) return 0;
  for (int leg = 0; leg < legs; ++leg) *picks[leg] = dialog.GetPick(leg);
  return 1;
}

}  // namespace

CProductSearchDlg::CProductSearchDlg(CWnd* owner, int dealType, int legs, std::string accountText)
    : CDialog(0, owner), m_dealType(dealType), m_legs(legs == 2 ? 2 : 1), m_accountText(std::move(accountText)) {}

std::vector<SymbolRecord> CProductSearchDlg::LoadProducts(int dealType) {
  std::vector<SymbolRecord> products;
  const int type = ProductSymbolType(dealType);
  if (type == 0) return products;
  SymbolInfo* records = nullptr;
  int count = 0;
  if (!HQGetExchSymbols(HQ_EXCH_TF, &records, &count)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CProductSearchDlg the market data lists no futures products");
    return products;
  }
  for (int i = 0; i < count; ++i) {
    const SymbolInfo& info = records[i];
    if (info.value != type) continue;
    products.push_back(SymbolRecord::Make(info.exchange, Field(info.id, sizeof info.id),
                                          Field(info.id2, sizeof info.id2), Field(info.name, sizeof info.name), type));
  }
  delete[] records;
  return products;
}

void CProductSearchDlg::SetStart(int leg, const ProductPick& pick) {
  if (leg >= 0 && leg < 2) m_picks[leg] = pick;
}

void CProductSearchDlg::BuildTemplate(CDialogTemplate& tpl) {
  const int width = kMargin + m_legs * kLegWidth;
  tpl.Caption(LoadString(IDS_PRODUCT_SEARCH_CAPTION)).Size(width, kDialogHeight);
  const std::string account = m_accountText.empty() ? std::string() : LoadString(IDS_PRODUCT_SEARCH_ACCOUNT) + " " + m_accountText;
  tpl.Static(IDC_PRODUCT_SEARCH_ACCOUNT, account, CRect(kMargin, 10, width - kMargin, 30));
  for (int leg = 0; leg < m_legs; ++leg) {
    const int left = LegLeft(leg);
    const int right = left + kLegWidth - kMargin;
    if (m_legs == 2)
      tpl.Static(ProductSearchControl(leg, kProductSearchLegTitle),
                 LoadString(leg == 0 ? IDS_PRODUCT_SEARCH_LEG1 : IDS_PRODUCT_SEARCH_LEG2), CRect(left, 34, right, 52));
    tpl.Static(ProductSearchControl(leg, kProductSearchLegLabel), LoadString(IDS_PRODUCT_SEARCH_FILTER),
               CRect(left, 54, right, 72));
    tpl.Edit(ProductSearchControl(leg, kProductSearchLegEdit), CRect(left, 74, right, 100), ES_AUTOHSCROLL);
    // The list of products is made in OnInitDialog between the edit and the side box.
    if (m_legs == 2)
      tpl.ComboBox(ProductSearchControl(leg, kProductSearchLegSide), CRect(left, 338, right, 362), CBS_DROPDOWNLIST);
  }
  tpl.Button(IDOK, LoadString(IDS_PRODUCT_SEARCH_OK), CRect(width - 192, 378, width - 102, 406), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_PRODUCT_SEARCH_CANCEL), CRect(width - 94, 378, width - kMargin, 406));
}

BOOL CProductSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_all = LoadProducts(m_dealType);
  for (int leg = 0; leg < m_legs; ++leg) {
    const int left = LegLeft(leg);
    if (m_lists[leg].GetSafeHwnd() == nullptr)
      m_lists[leg].CreateListBox(this, ProductSearchControl(leg, kProductSearchLegList),
                                 CRect(left, kListTop, left + kLegWidth - kMargin, kListBottom));
    Refill(leg);
    // The row's product starts selected, so OK at once keeps it.
    for (size_t i = 0; i < m_shown[leg].size(); ++i) {
      if (m_shown[leg][i].GetID() == m_picks[leg].symbolId) {
        m_lists[leg].SetCurSel(static_cast<int>(i));
        break;
      }
    }
    if (auto* side = GetDlgItemAs<CComboBox>(ProductSearchControl(leg, kProductSearchLegSide))) {
      side->AddString(LoadString(IDS_PRODUCT_SEARCH_BUY));
      side->AddString(LoadString(IDS_PRODUCT_SEARCH_SELL));
      side->SetCurSel(m_picks[leg].side == kOrderSideSell ? 1 : 0);
    }
  }
  GotoDlgCtrl(GetDlgItem(ProductSearchControl(0, kProductSearchLegEdit)));
  return TRUE;
}

void CProductSearchDlg::Refill(int leg) {
  // The symbol library's matching: the code's start or a part of the name, by ID.
  m_shown[leg] = CSymbolSearchDlg::FindMatches(m_all, GetDlgItemText(ProductSearchControl(leg, kProductSearchLegEdit)),
                                               {}, static_cast<int>(m_all.size()));
  m_lists[leg].ResetContent();
  for (const SymbolRecord& product : m_shown[leg])
    m_lists[leg].AddString(StrFormat("%s %s", product.GetCode().c_str(), product.GetName().c_str()));
}

void CProductSearchDlg::OnOK() {
  ProductPick picks[2];
  for (int leg = 0; leg < m_legs; ++leg) {
    const int selected = m_lists[leg].GetCurSel();
    if (selected < 0 || selected >= static_cast<int>(m_shown[leg].size())) return;
    const SymbolRecord& product = m_shown[leg][static_cast<size_t>(selected)];
    picks[leg].symbolId = product.GetID();
    picks[leg].name = product.GetName();
    picks[leg].side = m_picks[leg].side;
    if (auto* side = GetDlgItemAs<CComboBox>(ProductSearchControl(leg, kProductSearchLegSide)))
      picks[leg].side = side->GetCurSel() == 1 ? kOrderSideSell : kOrderSideBuy;
  }
  // A pair of one product is no two-leg order.
  if (m_legs == 2 && picks[0].symbolId == picks[1].symbolId) return;
  for (int leg = 0; leg < m_legs; ++leg) m_picks[leg] = picks[leg];
  CDialog::OnOK();
}

BOOL CProductSearchDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  for (int leg = 0; leg < m_legs; ++leg) {
    if (id == ProductSearchControl(leg, kProductSearchLegEdit) && code == EN_CHANGE) {
      Refill(leg);
      return TRUE;
    }
    // A double click takes a single product at once; a pair still needs its other leg.
    if (id == ProductSearchControl(leg, kProductSearchLegList) && code == LBN_DBLCLK && m_legs == 1) {
      OnOK();
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

int CallSymbolDlgSearch(CWnd* parent, const AccInfo* account, int dealType, ProductPick* pick) {
  if (pick == nullptr || (dealType != kDealTypeFutures && dealType != kDealTypeOption)) return 0;
  ProductPick* picks[2] = {pick, nullptr};
  return RunSearch(parent, account, dealType, 1, picks);
}

int CallSymbolDlgSearchM(CWnd* parent, const AccInfo* account, int dealType, ProductPick* leg1, ProductPick* leg2) {
  if (leg1 == nullptr || leg2 == nullptr || (dealType != kDealTypeOptionPair && dealType != kDealTypeFuturesCombo))
    return 0;
  ProductPick* picks[2] = {leg1, leg2};
  return RunSearch(parent, account, dealType, 2, picks);
}
