#pragma once
// CWizardSheetStep: a page of a mode's settings sheet serving as one of that mode's wizard steps. The page keeps
// its own work (it reads the wizard's copy when its window is made and writes it when it is checked) and gains
// the wizard's conventions: the step list beside it, Back and Next (Back and Finish on the last step), Finish
// checking every shown step, and the step list's clicks relayed to the wizard.

#include <string>
#include <utility>
#include <vector>

#include "modes/wizard/WizardStepPage.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"

// The step list's column beside a sheet page: its width and the gap before it.
constexpr int kWizardSheetStepListWidth = 152;
constexpr int kWizardSheetStepGap = 10;

template <class Page>
class CWizardSheetStep : public Page, public IWizardModePage {
 public:
  // hidden: the page's controls that only serve the settings sheet (which pages its quick sheet offers).
  CWizardSheetStep(int mode, CWizardStepPage::StepTexts steps, int step, std::vector<int> hidden)
      : m_mode(mode), m_steps(std::move(steps)), m_step(step), m_hidden(std::move(hidden)) {}

  BOOL IsPageReady() const override { return this->IsInitialized(); }
  BOOL ValidatePage() override { return this->SaveData(); }
  // The page reads the copy itself when its window is made, and writes it when it is checked.
  void ReadModeData(CModeData*) override {}
  void WriteModeData(CModeData*) override {}
  CWizardPropertySheet* GetWizard() const { return dynamic_cast<CWizardPropertySheet*>(this->GetSheet()); }
  const CVerticalTab& GetStepList() const { return m_stepList; }

  BOOL OnSetActive() override {
    if (CWizardPropertySheet* wizard = GetWizard()) wizard->ShowStepButtons(this);
    return Page::OnSetActive();
  }
  BOOL OnKillActive() override {
    if (!Page::OnKillActive()) return FALSE;
    if (CWizardPropertySheet* wizard = GetWizard()) wizard->RestoreStepButtons();
    return TRUE;
  }
  BOOL OnWizardFinish() override {
    CWizardPropertySheet* wizard = GetWizard();
    return wizard != nullptr ? wizard->FinishSteps() : FALSE;
  }

 protected:
  void BuildPage(CDialogTemplate& tpl) override {
    Page::BuildPage(tpl);
    const int width = tpl.GetWidth();
    const int height = tpl.GetHeight();
    tpl.Static(IDC_WIZARD_SEPARATOR, std::string(), CRect(width + 2, 8, width + 6, height - 8));
    tpl.Static(IDC_WIZARD_STEP_PLACE, std::string(),
               CRect(width + kWizardSheetStepGap, 8, width + kWizardSheetStepGap + kWizardSheetStepListWidth, height - 8));
    tpl.Size(width + 2 * kWizardSheetStepGap + kWizardSheetStepListWidth, height);
  }
  BOOL OnInitDialog() override {
    const BOOL result = Page::OnInitDialog();
    if (CWnd* separator = this->GetDlgItem(IDC_WIZARD_SEPARATOR)) separator->ShowWindow(SW_HIDE);
    for (int id : m_hidden)
      if (CWnd* control = this->GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    if (CWizardPropertySheet* wizard = GetWizard()) wizard->FillStepList(this, m_stepList, m_mode, m_steps, m_step);
    return result;
  }
  // The sheet's Enter is the page's check, as the wizard's own steps do.
  void OnOK() override { this->SaveData(); }
  void OnLButtonDown(UINT flags, CPoint point) override {
    // Flags 0: the step list's click on entry point.x, which the wizard acts on.
    CWizardPropertySheet* wizard = flags == 0 ? GetWizard() : nullptr;
    if (wizard == nullptr) {
      Page::OnLButtonDown(flags, point);
      return;
    }
    wizard->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, 0));
  }
  void OnPaint(CDC& dc) override {
    Page::OnPaint(dc);
    CWnd* separator = this->GetDlgItem(IDC_WIZARD_SEPARATOR);
    if (separator == nullptr) return;
    const CRect rect = WizardChildRect(this, separator);
    const int x = rect.left + rect.Width() / 2;
    dc.MoveTo(x, rect.top);
    dc.LineTo(x, rect.bottom);
  }

 private:
  int m_mode;
  CWizardStepPage::StepTexts m_steps;
  int m_step;
  std::vector<int> m_hidden;
  CVerticalTab m_stepList;
};
