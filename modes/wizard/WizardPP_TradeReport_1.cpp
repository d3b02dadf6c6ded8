/*
 * Runs the quick report settings page as a wizard step, on data taken from the wizard sheet.
 * Data() hands the base page the wizard's copy for PM_QUICKREPORT, so the inherited loading and
 * saving work on that copy. BuildPage leaves a placeholder for the step column, LoadData fills
 * that column before the values, and OnPaint draws a line next to it. Activation and Finish need
 * the wizard and return FALSE without one.
 */
#include "modes/wizard/WizardPP_TradeReport_1.h"

#include "pages/model/PageModelConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr const char* kTextWizardTradeReport = "報表";
// The page: the settings page's controls at the left, the steps' column at the right.
constexpr int kWizardPageWidth = 580;
constexpr int kWizardPageHeight = 320;
constexpr CRect kStepPlace(420, 8, 572, 312);
constexpr int kStepLineGap = 4;
// The step's title and description in the wizard's step list.
constexpr UINT IDS_WIZARD_STEP_TITLE = 47143;
constexpr UINT IDS_WIZARD_STEP_TEXT = 47242;

}  // namespace

CWizardPP_TradeReport_1::CWizardPP_TradeReport_1()
    : CModePP_TradeReport_1(IDD_WIZARD_TRADE_REPORT_1, IDC_WIZARD_TRADE_REPORT_COMBO_HOLDINGS, true) {}

CWizardPropertySheet* CWizardPP_TradeReport_1::GetWizard() const {
  return dynamic_cast<CWizardPropertySheet*>(GetSheet());
}

// Null both without a wizard and when the copy is of another type, so callers have to test the
// result.
CQuickReportModeData* CWizardPP_TradeReport_1::Data() const {
  CWizardPropertySheet* wizard = GetWizard();
  return wizard != nullptr ? dynamic_cast<CQuickReportModeData*>(wizard->GetModeData(PM_QUICKREPORT)) : nullptr;
}

void CWizardPP_TradeReport_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(kTextWizardTradeReport).Size(kWizardPageWidth, kWizardPageHeight);
  BuildControls(tpl, false);
  tpl.Static(IDC_WIZARD_STEP_PLACE, std::string(), kStepPlace);
}

void CWizardPP_TradeReport_1::LoadData() {
  if (CWizardPropertySheet* wizard = GetWizard())
    wizard->FillStepList(this, m_strip, PM_QUICKREPORT, {{IDS_WIZARD_STEP_TITLE, IDS_WIZARD_STEP_TEXT}}, 1);
  CModePP_TradeReport_1::LoadData();
}

// The step buttons and accelerators are set before the base page activates; OnKillActive restores
// the buttons when the page is left.
BOOL CWizardPP_TradeReport_1::OnSetActive() {
  CWizardPropertySheet* wizard = GetWizard();
  if (wizard == nullptr) return FALSE;
  wizard->ShowStepButtons(this);
  wizard->AddStepAccelerators();
  return CModePP_TradeReport_1::OnSetActive();
}

BOOL CWizardPP_TradeReport_1::OnKillActive() {
  CWizardPropertySheet* wizard = GetWizard();
  if (wizard == nullptr) return FALSE;
  wizard->RestoreStepButtons();
  return CModePP_TradeReport_1::OnKillActive();
}

BOOL CWizardPP_TradeReport_1::OnWizardFinish() {
  CWizardPropertySheet* wizard = GetWizard();
  return wizard != nullptr ? wizard->FinishSteps() : FALSE;
}

// Both coordinates are passed on to the wizard. Clicks with other flags, or without a wizard, stay
// with the settings page.
void CWizardPP_TradeReport_1::OnLButtonDown(UINT flags, CPoint point) {
  // A plain click on the page is the wizard's (it may move the window by it).
  if (flags == 0) {
    if (CWizardPropertySheet* wizard = GetWizard()) {
      wizard->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
      return;
    }
  }
  CModePP_TradeReport_1::OnLButtonDown(flags, point);
}

void CWizardPP_TradeReport_1::OnPaint(CDC& dc) {
  CModePP_TradeReport_1::OnPaint(dc);
  CWnd* place = GetDlgItem(IDC_WIZARD_STEP_PLACE);
  if (place == nullptr) return;
  CRect rect;
  // The placeholder's rectangle comes in screen coordinates and must be converted before painting.
  // The line is one pixel wide and starts kStepLineGap past the right edge: a right edge of 572
  // gives 576 to 577.
  place->GetWindowRect(&rect);
  ScreenToClient(GetSafeHwnd(), &rect);
  dc.FillSolidRect(CRect(rect.right + kStepLineGap, rect.top, rect.right + kStepLineGap + 1, rect.bottom),
                   GetSysColor(COLOR_BTNSHADOW));
}
