#include "modes/wizard/WizardPP_Option_1.h"

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "modes/OptionSheetTexts.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "quote/option/OptionModeData.h"

namespace {

constexpr UINT kOpt1Caption = 47116;

}  // namespace

CWizardPP_Option_1::CWizardPP_Option_1()
    : CWizardStepPage(IDD_WIZARD_OPTION_1, PM_OPTION, OptionWizardStepTexts(), 1, true),
      m_path(this, {IDC_WIZARD_OPTION_MARKET, IDC_WIZARD_OPTION_GROUP, IDC_WIZARD_OPTION_PRODUCT}) {}

COptionModeData* CWizardPP_Option_1::Copy() const { return dynamic_cast<COptionModeData*>(GetOwnCopy()); }

void CWizardPP_Option_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(kOpt1Caption));
  tpl.Static(0, OptionText(kTextOptProduct), CRect(8, 12, 400, 32));
  tpl.ComboBox(IDC_WIZARD_OPTION_MARKET, CRect(8, 36, 140, 60));
  tpl.ComboBox(IDC_WIZARD_OPTION_GROUP, CRect(146, 36, 260, 60));
  tpl.ComboBox(IDC_WIZARD_OPTION_PRODUCT, CRect(266, 36, 400, 60));
}

void CWizardPP_Option_1::ReadModeData(CModeData* data) {
  if (auto* option = dynamic_cast<COptionModeData*>(data)) option->GetSymbolID(m_productID);
  // A page without an option chain has not asked for the product table yet; asked now, it is there by the
  // time the user reaches this step.
  if (CStockKey().GetInfoArray(kInfoOptionProducts).empty()) CStockKey::AddInfoData(kInfoOptionProducts);
}

void CWizardPP_Option_1::WriteModeData(CModeData* data) {
  // The copy keeps its product when the table does not hold the chosen one.
  if (auto* option = dynamic_cast<COptionModeData*>(data)) option->SetSymbolID(m_productID, TRUE, 0);
}

void CWizardPP_Option_1::OnPageValidated() { WriteModeData(Copy()); }

BOOL CWizardPP_Option_1::OnInitDialog() {
  const BOOL result = CWizardStepPage::OnInitDialog();
  m_registered = g_pStockMgr != nullptr && g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  return result;
}

void CWizardPP_Option_1::OnDestroy() {
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = false;
  CWizardStepPage::OnDestroy();
}

LRESULT CWizardPP_Option_1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HQ_DATA_NOTIFY && wParam == kHqsInfoData) {
    // The information table's kind is the payload's leading 16 bits.
    const auto* bytes = reinterpret_cast<const unsigned char*>(lParam);
    if (bytes != nullptr && (bytes[0] | (bytes[1] << 8)) == kInfoOptionProducts) {
      // The boxes again along the product chosen so far: the table the step asked for has come.
      m_path.Load(m_productID);
      m_path.StoreGroupInfo(Copy());
    }
    return 0;
  }
  return CWizardStepPage::WindowProc(message, wParam, lParam);
}

void CWizardPP_Option_1::InitControls() {
  m_path.Load(m_productID);
  m_path.StoreGroupInfo(Copy());
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_Option_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == CBN_SELCHANGE && m_path.OnSelChange(LOWORD(wParam))) {
    const std::string product = m_path.SelectedProduct();
    if (!product.empty()) m_productID = product;
    m_path.StoreGroupInfo(Copy());
    return TRUE;
  }
  return CWizardStepPage::OnCommand(wParam, lParam);
}
