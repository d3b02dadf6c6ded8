#pragma once
// CWizardPP_Quote_5: the quote table wizard's last step: the alerts the table watches, picked by alert group and
// sub-group into an ordered check list (a tick is a checked alert), the market conditions with their thresholds,
// and the message-field switch. The alerts and conditions wait in the step until Finish; the switch reaches the
// wizard's copy at the click.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/DeltaSpinBox.h"
#include "modes/CheckBox.h"
#include "modes/MyListBox.h"
#include "modes/QuoteAlertChoices.h"
#include "modes/wizard/WizardQuoteSteps.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"

class CWizardPP_Quote_5 : public CWizardStepPage {
 public:
  CWizardPP_Quote_5();
  ~CWizardPP_Quote_5() override;

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override;
  // The texts of a list's entries in order, and the ticks of the chosen list.
  std::vector<std::string> Texts(int id) const;
  std::vector<int> Ticks() const;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnDestroy() override;
  void OnPageValidated() override;

 private:
  const QuoteAlertGroup* SelectedGroup() const;
  void FillCategoryCombo();
  void FillSubGroupCombo();
  void FillAvailableAlerts();
  void FillChosenAlerts();
  void RemoveChosenFromAvailable();
  void ShowMarketConditions();
  void LoadConditions();
  void ShowConditionSpins(size_t condition);
  void BuildConditions();
  void StoreAlerts();
  void UpdateMoveButtons(int index);
  void UpdateAddRemoveButtons();
  void MoveChosenAlert(int index, bool up);
  // The chosen entry holding that alert; -1 when none does.
  int FindChosenId(const std::string& id) const;
  void OnAdd();
  void OnRemove();

  std::vector<std::string> m_selectAlertIDs;
  std::vector<std::string> m_checkedAlertIDs;
  std::vector<AlertConditionItem> m_conditions;
  std::vector<QuoteAlertGroup> m_groups;
  CMyListBox m_available;
  CCheckBox m_chosen;
  CImageList m_buttonImages;
  CKVIconButton m_up;
  CKVIconButton m_down;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  std::array<CDeltaSpinBox, 3> m_spins;
  std::array<int, 3> m_values{};
};
