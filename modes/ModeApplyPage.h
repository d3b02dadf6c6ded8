#pragma once
// CModeApplyPage: a settings page that stores its values when the sheet applies (OK or Apply) rather than in
// its OK, so a page that refuses keeps the sheet open and the refusal is seen before anything is taken over.

#include "modes/ModePropertyPage.h"

class CModeApplyPage : public CModePropertyPage {
 public:
  using CModePropertyPage::CModePropertyPage;

 protected:
  BOOL OnApply() override { return SaveData(); }
  void OnOK() override {}
};
