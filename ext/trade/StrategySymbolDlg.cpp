#include "ext/trade/StrategySymbolDlg.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrikeMonth.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr UINT kTextCaption = 37403;
constexpr UINT kTextBuy = 37532;
constexpr UINT kTextSell = 37533;
constexpr UINT kTextOk = 37540;
constexpr UINT kTextCancel = 37541;
// The index option class the picker lists, its nearest month first.
constexpr const char* kIndexOptionTarget = "TXO00.TF";
constexpr int kDealKindFutures = 1;
constexpr int kDealKindOption = 2;

}  // namespace

CStrategySymbolDlg::CStrategySymbolDlg(int dealKind, CWnd* parent) : CDialog(kTemplateId, parent) {
  if (dealKind == kDealKindOption) {
    const CStrikeMonth* month = CStockMgr2::arrOption.LookupFromTargetID(kIndexOptionTarget);
    if (month != nullptr && month->GetMonthList(0) != nullptr) m_contracts = month->GetMonthList(0)->Items();
  } else if (dealKind == kDealKindFutures) {
    for (int i = 0; i < CStockMgr2::arrFutures.GetCount(); ++i)
      if (const CStrikeMonth* month = CStockMgr2::arrFutures.GetAt(i))
        m_contracts.insert(m_contracts.end(), month->Contracts().begin(), month->Contracts().end());
  }
}

void CStrategySymbolDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kTextCaption)).Size(320, 120);
  tpl.ComboBox(kContractBoxId, CRect(12, 14, 308, 240), CBS_DROPDOWNLIST);
  tpl.ComboBox(kSideBoxId, CRect(12, 46, 120, 120), CBS_DROPDOWNLIST);
  tpl.Button(IDOK, LoadString(kTextOk), CRect(132, 82, 212, 108));
  tpl.Button(IDCANCEL, LoadString(kTextCancel), CRect(222, 82, 302, 108));
}

BOOL CStrategySymbolDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* contracts = GetDlgItemAs<CComboBox>(kContractBoxId)) {
    for (const CSymbolInfoFutOpt* contract : m_contracts)
      contracts->AddString(contract->m_strName.empty() ? contract->m_strSymbolID : contract->m_strName);
    if (!m_contracts.empty()) contracts->SetCurSel(0);
  }
  if (auto* sides = GetDlgItemAs<CComboBox>(kSideBoxId)) {
    sides->AddString(LoadString(kTextBuy));
    sides->AddString(LoadString(kTextSell));
    sides->SetCurSel(0);
  }
  return TRUE;
}

void CStrategySymbolDlg::OnOK() {
  const auto* contracts = GetDlgItemAs<CComboBox>(kContractBoxId);
  const auto* sides = GetDlgItemAs<CComboBox>(kSideBoxId);
  const int chosen = contracts != nullptr ? contracts->GetCurSel() : -1;
  if (chosen < 0 || chosen >= static_cast<int>(m_contracts.size())) return;
  m_chosen = m_contracts[static_cast<size_t>(chosen)];
  m_side = sides != nullptr && sides->GetCurSel() == 1 ? 'S' : 'B';
  CDialog::OnOK();
}

int StrategyGetSymbol(int dealKind, int, std::string* symbol, std::string* name, char* side, CWnd* parent) {
  CStrategySymbolDlg dialog(dealKind, parent);
  if (dialog.Contracts().empty() || kvDoModal(&dialog) != IDOK || dialog.GetChosen() == nullptr) return 0;
  if (symbol != nullptr) *symbol = dialog.GetChosen()->m_strSymbolID;
  if (name != nullptr) *name = dialog.GetChosen()->m_strName;
  if (side != nullptr) *side = dialog.GetSide();
  return 1;
}
