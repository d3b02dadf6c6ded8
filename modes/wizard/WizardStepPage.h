#pragma once
// CWizardStepPage: the base of the mode wizard's step pages. It keeps the conventions every step follows, so a
// step gives only its own controls and values: the values are read from the wizard's copy before the page has
// a window and shown when it gets one (InitControls); the step list beside the page names the mode's steps
// and marks this one; a middle step offers Back and Next, the last Back and Finish; Finish checks and saves
// every shown step; a click on the step list's entry n goes to the wizard as WM_LBUTTONDOWN with x = n; the
// placeholder 8500 gives the vertical line between the page and its step list.

#include <string>
#include <utility>
#include <vector>

#include "ext/ui/VerticalTab.h"
#include "modes/ModePropertyPage.h"
#include "pages/panes/ModeWizardSheet.h"

class CDialogTemplate;

// The page of a step, the separator line at its right and the step list's place beside it.
void BuildWizardStepFrame(CDialogTemplate& tpl, const std::string& caption);

class CWizardStepPage : public CModePropertyPage, public IWizardModePage {
 public:
  // The title and description strings of each of the mode's steps, in step order.
  using StepTexts = std::vector<std::pair<UINT, UINT>>;

  // `step` is this page's number (1 for the first); `accelerators` gives Finish and Cancel their letters.
  CWizardStepPage(UINT templateId, int mode, StepTexts steps, int step, bool accelerators);

  // IWizardModePage, over the pages' own slots (IsInitialized, SaveData).
  BOOL IsPageReady() const override { return IsInitialized(); }
  BOOL ValidatePage() override { return SaveData(); }
  // The check of a step: the data exchange's checks, then OnPageValidated; FALSE keeps the user on the page.
  BOOL SaveData() override;
  const CVerticalTab& GetStepList() const { return m_stepList; }
  int GetMode() const { return m_mode; }
  CWizardPropertySheet* GetWizard() const;
  // The wizard's copy of this page's own mode (what earlier steps wrote), null outside a wizard.
  CModeData* GetOwnCopy() const;

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnWizardFinish() override;

 protected:
  // After a successful check (the pages that write their own mode's copy at once do it here).
  virtual void OnPageValidated() {}
  // Fills the controls from the members; the base builds the step list, so a step calls it last.
  virtual void InitControls();
  BOOL OnInitDialog() override;
  // Enter runs the step's check, as the wizard's pages do.
  void OnOK() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnPaint(CDC& dc) override;

 private:
  int m_mode;
  StepTexts m_steps;
  int m_step;
  bool m_accelerators;
  CVerticalTab m_stepList;
};
