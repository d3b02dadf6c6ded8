/*
 * Carries out the behaviour shared by the wizard's step pages, mostly by passing events to the
 * wizard sheet that holds the page. Opening the page hides the separator placeholder and fills the
 * controls and step list; activating and leaving it switch the wizard's buttons. Most methods look
 * the wizard up on each call and skip its part when there is none.
 */
#include "modes/wizard/WizardStepPage.h"

#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"

namespace {

constexpr int kStepPageWidth = 580;
constexpr int kStepPageHeight = 320;
constexpr CRect kStepListPlace(420, 8, 572, 312);
constexpr CRect kSeparatorPlace(410, 8, 414, 312);

}  // namespace

void BuildWizardStepFrame(CDialogTemplate& tpl, const std::string& caption) {
  tpl.Caption(caption).Size(kStepPageWidth, kStepPageHeight);
  tpl.Static(IDC_WIZARD_STEP_PLACE, std::string(), kStepListPlace);
  tpl.Static(IDC_WIZARD_SEPARATOR, std::string(), kSeparatorPlace);
}

CWizardStepPage::CWizardStepPage(UINT templateId, int mode, StepTexts steps, int step, bool accelerators)
    : CModePropertyPage(templateId), m_mode(mode), m_steps(std::move(steps)), m_step(step), m_accelerators(accelerators) {}

CWizardPropertySheet* CWizardStepPage::GetWizard() const { return dynamic_cast<CWizardPropertySheet*>(GetSheet()); }

CModeData* CWizardStepPage::GetOwnCopy() const {
  CWizardPropertySheet* wizard = GetWizard();
  return wizard != nullptr ? wizard->GetModeData(m_mode) : nullptr;
}

// OnPageValidated runs only once the data exchange has succeeded, so an override can rely on
// checked values.
BOOL CWizardStepPage::SaveData() {
  if (!UpdateData(TRUE)) return FALSE;
  OnPageValidated();
  return TRUE;
}

BOOL CWizardStepPage::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // The placeholder is hidden but not destroyed, because OnPaint still takes the line's position
  // from its rectangle.
  if (CWnd* separator = GetDlgItem(IDC_WIZARD_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  InitControls();
  return TRUE;
}

void CWizardStepPage::InitControls() {
  if (CWizardPropertySheet* wizard = GetWizard()) wizard->FillStepList(this, m_stepList, m_mode, m_steps, m_step);
}

void CWizardStepPage::OnOK() { SaveData(); }

BOOL CWizardStepPage::OnSetActive() {
  if (CWizardPropertySheet* wizard = GetWizard()) {
    wizard->ShowStepButtons(this);
    if (m_accelerators) wizard->AddStepAccelerators();
  }
  return CModePropertyPage::OnSetActive();
}

BOOL CWizardStepPage::OnKillActive() {
  if (CWizardPropertySheet* wizard = GetWizard()) wizard->RestoreStepButtons();
  return CModePropertyPage::OnKillActive();
}

// Without a wizard the finish is refused with FALSE.
BOOL CWizardStepPage::OnWizardFinish() {
  CWizardPropertySheet* wizard = GetWizard();
  return wizard != nullptr ? wizard->FinishSteps() : FALSE;
}

void CWizardStepPage::OnLButtonDown(UINT flags, CPoint point) {
  // Flags 0: the step list's click on entry point.x, which the wizard acts on.
  if (flags == 0) {
    if (CWizardPropertySheet* wizard = GetWizard()) {
      // Only x carries meaning here, as an entry number, so y is sent as 0.
      wizard->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, 0));
      return;
    }
  }
  CModePropertyPage::OnLButtonDown(flags, point);
}

void CWizardStepPage::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  CWnd* separator = GetDlgItem(IDC_WIZARD_SEPARATOR);
  if (separator == nullptr) return;
  const CRect rect = WizardChildRect(this, separator);
  // The line runs down the middle of the placeholder: a rectangle from 410 to 414 puts it at x =
  // 412.
  const int x = rect.left + rect.Width() / 2;
  dc.MoveTo(x, rect.top);
  dc.LineTo(x, rect.bottom);
}
