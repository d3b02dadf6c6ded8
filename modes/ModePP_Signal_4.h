#pragma once
// The signal sheet's condition page: two conditions for each of three markets (Taiwan, Hong Kong, mainland
// China), each switched on with its value. Only the markets the login is authorised for show; a condition that
// is off, or not shown, keeps its stored values with its switch off.

#include <array>
#include <memory>

#include "ext/ui/DeltaSpinBox.h"
#include "modes/ModePropertyPage.h"
#include "modes/SignalSheetConstants.h"

class CSignalModeData;

class CModePP_Signal_4 : public CModePropertyPage {
 public:
  // One row of the page: its market and condition, the value's default (also its minimum), maximum and the
  // arrows' step (0: the box's own).
  struct Row {
    int market;
    int condition;
    int minValue;
    int maxValue;
    int step;
  };
  static const std::array<Row, kSignalConditionRows>& Rows();

  CModePP_Signal_4();
  ~CModePP_Signal_4() override;

  void LoadData() override;
  // FALSE when a switched-on condition's value is out of range (after the box's message).
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  CDeltaSpinBox* GetSpin(int row) const;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}

 private:
  CSignalModeData* Data() const;
  // The rows of authorised markets show; the others are hidden and disabled.
  void ShowAvailableRows();

  std::array<int, kSignalConditionRows> m_values{};
  std::array<std::unique_ptr<CDeltaSpinBox>, kSignalConditionRows> m_spins;
};
