#include "modes/wizard/WizardPP_MatchReport_2.h"

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/messaging/NEBConstants.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The labels, those of the settings page's accounts (36780 + n).
constexpr UINT IDS_MA_STEP_CAPTION = IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST;
constexpr UINT IDS_MA_STEP_ACCOUNT = IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST + 1;
constexpr UINT IDS_MA_STEP_VERIFY = IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST + 2;
constexpr UINT IDS_MA_STEP_LISTED = IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST + 3;
constexpr UINT IDS_MA_STEP_ADD = IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST + 6;
constexpr UINT IDS_MA_STEP_REMOVE = IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST + 7;

}  // namespace

CWizardPP_MatchReport_2::CWizardPP_MatchReport_2()
    : CAccountVerifyingPage<CWizardStepPage>(IDD_WIZARD_MATCHREPORT_2, PM_MATCHREPORT, MatchReportWizardStepTexts(), 2,
                                             true),
      m_verifier(*this, m_list, {IDC_MR_ACCOUNT, IDC_MR_VERIFY_TEXT, IDC_MR_ADD, IDC_MR_REMOVE, IDC_MR_ACCOUNTS},
                 {true, 0}) {}

void CWizardPP_MatchReport_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_MA_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_MA_STEP_ACCOUNT), CRect(8, 12, 60, 32));
  tpl.Edit(IDC_MR_ACCOUNT, CRect(62, 10, 160, 32), ES_AUTOHSCROLL);
  tpl.Static(0, LoadString(IDS_MA_STEP_VERIFY), CRect(170, 12, 230, 32));
  tpl.Edit(IDC_MR_VERIFY_TEXT, CRect(232, 10, 320, 32), ES_AUTOHSCROLL | ES_PASSWORD);
  tpl.Static(0, LoadString(IDS_MA_STEP_LISTED), CRect(8, 44, 300, 64));
}

BOOL CWizardPP_MatchReport_2::OnInitDialog() {
  m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(8, 66, 320, 300), this, IDC_MR_ACCOUNTS);
  m_addButton.Create(LoadString(IDS_MA_STEP_ADD), WS_CHILD | WS_VISIBLE, CRect(328, 9, 352, 33), this, IDC_MR_ADD);
  m_removeButton.Create(LoadString(IDS_MA_STEP_REMOVE), WS_CHILD | WS_VISIBLE, CRect(356, 9, 380, 33), this,
                        IDC_MR_REMOVE);
  // The answers of the order-return service come through the stock manager to its registered windows.
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  CWizardStepPage::OnInitDialog();
  DressAccountControls(m_addButton, m_removeButton, m_images);
  return TRUE;
}

void CWizardPP_MatchReport_2::ReadModeData(CModeData* data) {
  auto* report = dynamic_cast<CMatchReportModeData*>(data);
  if (report == nullptr) return;
  m_accounts.clear();
  report->GetAccounts(&m_accounts);
}

void CWizardPP_MatchReport_2::WriteModeData(CModeData* data) {
  auto* report = dynamic_cast<CMatchReportModeData*>(data);
  if (report == nullptr) return;
  if (m_list.GetSafeHwnd() != nullptr) m_accounts = m_verifier.GetListedAccounts();
  report->SetAccounts(&m_accounts);
}

BOOL CWizardPP_MatchReport_2::SaveData() {
  if (m_list.GetSafeHwnd() != nullptr) m_accounts = m_verifier.GetListedAccounts();
  return TRUE;
}

void CWizardPP_MatchReport_2::InitControls() {
  m_verifier.ShowAccounts(m_accounts, LoadString(IDS_MA_STEP_ACCOUNT), kAccountColumnWidth);
  CWizardStepPage::InitControls();
}

