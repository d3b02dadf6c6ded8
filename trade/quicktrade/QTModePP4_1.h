#pragma once
// CQTModePP4_1: the general page of the quick-trade settings: the eight quantity presets (each 1 to 499), single
// or double clicks, cancel by the right button, no confirmation (after the user's confirmation), spread orders,
// market-if-touched orders with their buy and sell prices (shown only when the trade login grants them) and
// keeping filled orders. A preset that does not check keeps the user on the page.

#include <vector>

#include "platform/ui/PropertySheet.h"
#include "trade/quicktrade/QTModeData4.h"

class CQTModePP4_1 : public CPropertyPage {
 public:
  CQTModePP4_1();

  // Checks the presets and stores the page into the settings; FALSE (nothing stored) when a preset is wrong.
  virtual BOOL SaveData();
  virtual void LoadData();
  // The default button: the page shows the starting values (the settings change only when saved).
  virtual void SetDefaultSetting();

  // Keyboard trading on the keys page turns the spread controls off (FALSE) or on again (TRUE).
  void EnableSpreadControls(BOOL enable);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnKillActive() override;
  BOOL OnApply() override;
  void OnPaint(CDC& dc) override;

 private:
  CQTModeData4* Data() const;
  // Every preset holds a number of 1 to 499; otherwise its message is shown, its edit gets the focus and FALSE.
  BOOL CheckVolumes(std::vector<unsigned>* values);
  void FillMITList(int id, bool buy);
  void SelectMITPrice(int id, int price);
  int SelectedMITPrice(int id) const;
  void OnConfirmCheck();
  void OnMITCheck();
  void ShowMITWarning();
  void EnableControl(int id, BOOL enable);

  int m_clickMode = 1;
  int m_rBtnDel = 0;
  int m_showCom = 0;
  int m_allMatchKeep = 0;
  int m_spreadOrder = 0;
  int m_mit = 0;
};
