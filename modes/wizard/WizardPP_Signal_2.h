#pragma once
// CWizardPP_Signal_2: the signal wizard's second step: per market a minimum price and a minimum average volume
// (the markets the signal groups have), the exchanges and the watch list the pane watches. The exchanges and the
// watch list are the settings sheet's filter page's own; the values reach the wizard's copy when the step is
// checked.

#include <array>
#include <memory>

#include "ext/symbols/ListID.h"
#include "modes/SignalExchangeList.h"
#include "modes/SignalSheetConstants.h"
#include "modes/wizard/WizardSignalSteps.h"
#include "platform/ui/KVSpinBox.h"

class CSignalModeData;

constexpr UINT IDD_WIZARD_SIGNAL_2 = 273;
constexpr int IDC_WIZARD_SIG_PRICE_FIRST = 1198;       // to 1203, market 0 to 5
constexpr int IDC_WIZARD_SIG_PRICE_SPIN_FIRST = 1121;  // to 1126
constexpr int IDC_WIZARD_SIG_PRICE_LABEL_FIRST = 1151;
constexpr int IDC_WIZARD_SIG_VOLUME_FIRST = 1204;       // to 1209
constexpr int IDC_WIZARD_SIG_VOLUME_SPIN_FIRST = 1127;  // to 1132
constexpr int IDC_WIZARD_SIG_VOLUME_LABEL_FIRST = 1157;
constexpr int IDC_WIZARD_SIG_EXCHANGES = 1225;
constexpr int IDC_WIZARD_SIG_BY_EXCHANGE = 1210;
constexpr int IDC_WIZARD_SIG_SYMBOL_LIST = 1211;
constexpr int IDC_WIZARD_SIG_LIST_NAME = 1133;
constexpr int IDC_WIZARD_SIG_LIST_CHOOSE = 1101;

class CWizardPP_Signal_2 : public CWizardStepPage {
 public:
  CWizardPP_Signal_2();
  ~CWizardPP_Signal_2() override;

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // FALSE after message 43512 while the exchange filter is on with no exchange checked, or when a switched-on
  // market's value is out of its range (after the box's message).
  BOOL SaveData() override;

  CCheckListBox& GetExchanges() { return m_exchanges.List(); }
  CKVSpinBox* GetPriceSpin(int market) const;
  CKVSpinBox* GetVolumeSpin(int market) const;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPageValidated() override;

 private:
  CSignalModeData* Copy() const;
  bool Usable(int market) const;
  void ChooseList();

  std::array<int, kSignalThresholdRows> m_priceOn{};
  std::array<int, kSignalThresholdRows> m_price{};
  std::array<int, kSignalThresholdRows> m_volumeOn{};
  std::array<int, kSignalThresholdRows> m_volume{};
  int m_filterByExch = 0;
  int m_symbolList = 0;
  CListID m_listId;
  BYTE m_mask = 0;
  std::array<std::unique_ptr<CKVSpinBox>, kSignalThresholdRows> m_priceSpins;
  std::array<std::unique_ptr<CKVSpinBox>, kSignalThresholdRows> m_volumeSpins;
  CSignalExchangeList m_exchanges;
};
