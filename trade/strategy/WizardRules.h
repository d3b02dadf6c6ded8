#pragma once
// The two templates that hand the choice of a strategy to the strategy wizard: the detailed wizard (a direction,
// a case with its numbers, then the series and the volatility view) and the quick one (a direction and a
// volatility view on one page). The wizard fills the template's pack; building only tells whether the user
// finished it.

#include "trade/strategy/RuleBase.h"

class CWizardRule : public CRuleBase {
 public:
  // Runs the wizard over the parent window; 0 without a frame window or with the selection -1 (nothing shown).
  int RunSetup(CWnd* parent, CWnd* frame, int selection) override;
  // Whether the last wizard ended with Finish; the pack is what the wizard left in it.
  int BuildPack(int series) override;

  BOOL m_bFinished = FALSE;

 protected:
  // The pages the sheet shows, added to it; the caller keeps nothing.
  virtual INT_PTR RunWizard(CWnd* parent) = 0;
};

class CRule33 : public CWizardRule {
 public:
  DECLARE_DYNCREATE(CRule33, CRuleBase)

 protected:
  INT_PTR RunWizard(CWnd* parent) override;
};

class CRule34 : public CWizardRule {
 public:
  DECLARE_DYNCREATE(CRule34, CRuleBase)

 protected:
  INT_PTR RunWizard(CWnd* parent) override;
};

// Registers the two wizard templates by name for the trade layouts.
void RegisterWizardRuleClasses();
