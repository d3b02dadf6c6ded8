#pragma once
// CQTModePP4_2: the keys page of the quick-trade settings: keyboard trading on or off, and which of the nine keys
// of the price ladder's keyboard table are in use. Turning keyboard trading on turns spread orders off (the
// general page's spread controls with it) and remembers the spread order to give back when it goes off again.

#include "platform/ui/ListCtrl.h"
#include "platform/ui/PropertySheet.h"
#include "trade/quicktrade/QTModeData4.h"

class CQTModePP4_2 : public CPropertyPage {
 public:
  CQTModePP4_2();

  // Stores keyboard trading and the checked rows (ascending) into the settings.
  virtual BOOL SaveData();
  // The default button: keyboard trading off (as an unchecking), every key in use.
  virtual void SetDefaultSetting();
  virtual void LoadData();

  int GetKeyboardMode() const { return m_keyEnable; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override { SaveData(); }

 private:
  CQTModeData4* Data() const;
  // The keyboard-mode box was clicked (checked: after the user's confirmation).
  void OnKeyboardMode();
  void KeyboardModeOff();

  CListCtrl m_list;
  int m_keyEnable = 0;
  int m_rememberedSpread = 0;
  bool m_spreadRemembered = false;
};
