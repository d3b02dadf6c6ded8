/*
 * Runs a strategy template's wizard as a modal property sheet and remembers whether it ended with
 * Finish. RunSetup stores the outcome of the subclass's RunWizard and BuildPack reports it, so
 * BuildPack gives 0 until a setup was finished.
 */
#include "trade/strategy/WizardRules.h"

#include "ext/base/KvMessage.h"
#include "trade/strategy/ResultPropertyPage.h"
#include "trade/strategy/StrategySettingPage.h"
#include "trade/strategy/StrategyWizard.h"
#include "trade/strategy/TDetailPropertyPage.h"
#include "trade/strategy/TrendPropertyPage.h"

// A cancelled wizard still returns 1; only m_bFinished tells it apart. A refused call keeps the
// flag of the run before.
int CWizardRule::RunSetup(CWnd* parent, CWnd* frame, int selection) {
  if (frame == nullptr || selection == -1) return 0;
  m_bFinished = RunWizard(parent) == ID_WIZFINISH ? TRUE : FALSE;
  return 1;
}

int CWizardRule::BuildPack(int) { return m_bFinished ? 1 : 0; }

// The pages get the address of the sheet's m_data, so the sheet is declared first and destroyed
// last.
INT_PTR CRule33::RunWizard(CWnd* parent) {
  C3VPropertySheet sheet(parent);
  CTrendPropertyPage trend(&sheet.m_data);
  CTDetailPropertyPage detail(&sheet.m_data, this);
  C3VResultPropertyPage result(&sheet.m_data, this);
  for (CPropertyPage* page : {static_cast<CPropertyPage*>(&trend), static_cast<CPropertyPage*>(&detail),
                              static_cast<CPropertyPage*>(&result)})
    sheet.AddPage(page);
  sheet.SetWizardMode();
  return kvDoModal(&sheet);
}

INT_PTR CRule34::RunWizard(CWnd* parent) {
  C3VPropertySheet sheet(parent);
  C3VStrategySetting page(this);
  sheet.AddPage(&page);
  sheet.SetWizardMode();
  return kvDoModal(&sheet);
}

void RegisterWizardRuleClasses() {
  REGISTER_RUNTIME_CLASS(CRule33);
  REGISTER_RUNTIME_CLASS(CRule34);
}
