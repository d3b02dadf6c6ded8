/*
 * Lets the user pick and order a bid/ask pane's charts through CBidAskChartLists. The two id
 * vectors carry the choice between the mode data and the lists: ReadModeData fills them,
 * InitControls loads the lists from them, and WriteModeData refreshes them from the lists before
 * storing. OnPageValidated does the same storing with the wizard's own copy.
 */
#include "modes/wizard/WizardPP_BidAsk_3.h"

#include "ext/base/RcFile.h"
#include "modes/BidAskSheetConstants.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "tick/bidask/BidAskModeData.h"

namespace {

constexpr UINT kBAStep3Caption = 47121;
// The labels, among the settings sheet's texts (IDS_MODE_BIDASK_TEXT_FIRST + n).
constexpr UINT kBATextOffered = 24;
constexpr UINT kBATextChosen = 25;
constexpr UINT kBATextAdd = 26;
constexpr UINT kBATextRemove = 27;

const CBidAskChartLists::Rects kBA3Rects = {CRect(8, 30, 150, 300), CRect(216, 30, 370, 300), CRect(376, 130, 400, 154),
                                            CRect(376, 160, 400, 184)};

}  // namespace

CWizardPP_BidAsk_3::CWizardPP_BidAsk_3()
    : CWizardStepPage(IDD_WIZARD_BIDASK_3, PM_BIDASK, BidAskWizardStepTexts(), 3, false) {}

CWizardPP_BidAsk_3::~CWizardPP_BidAsk_3() = default;

void CWizardPP_BidAsk_3::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(kBAStep3Caption));
  tpl.Static(0, BidAskStepText(kBATextOffered), CRect(8, 8, 150, 28));
  tpl.Static(0, BidAskStepText(kBATextChosen), CRect(216, 8, 400, 28));
  tpl.Button(IDC_BA2_ADD, BidAskStepText(kBATextAdd), CRect(156, 130, 210, 154));
  tpl.Button(IDC_BA2_REMOVE, BidAskStepText(kBATextRemove), CRect(156, 160, 210, 184));
}

BOOL CWizardPP_BidAsk_3::OnInitDialog() {
  // The lists must exist before InitControls loads them; if they cannot be created, the base
  // initialisation is skipped.
  if (!m_charts.Create(this, kBA3Rects)) return FALSE;
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_BidAsk_3::ReadModeData(CModeData* data) {
  auto* bidAsk = dynamic_cast<CBidAskModeData*>(data);
  if (bidAsk == nullptr) return;
  m_chartIDs = bidAsk->GetChartIDs();
  m_selectChartIDs = bidAsk->GetSelectChartIDs();
}

void CWizardPP_BidAsk_3::WriteModeData(CModeData* data) {
  auto* bidAsk = dynamic_cast<CBidAskModeData*>(data);
  if (bidAsk == nullptr) return;
  // A step whose window was never created has no lists to ask, so the ids from ReadModeData are
  // written back as they came.
  if (m_charts.Chosen().GetSafeHwnd() != nullptr) {
    m_selectChartIDs = m_charts.SelectChartIDs();
    m_chartIDs = m_charts.ChartIDs();
  }
  // A chosen chart that is not ticked stays in the order only.
  bidAsk->SetSelectChartIDs(m_selectChartIDs);
  bidAsk->SetChartIDs(m_chartIDs);
}

void CWizardPP_BidAsk_3::OnPageValidated() { WriteModeData(GetOwnCopy()); }

void CWizardPP_BidAsk_3::InitControls() {
  m_charts.Load(m_chartIDs, m_selectChartIDs);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_BidAsk_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The lists see each command first, and only what they do not take goes on to the base class.
  if (m_charts.OnCommand(wParam)) return TRUE;
  return CWizardStepPage::OnCommand(wParam, lParam);
}
