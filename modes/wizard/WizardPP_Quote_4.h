#pragma once
// CWizardPP_Quote_4: the quote table wizard's groups step: the symbol lists and groups the table keeps as its
// groups, chosen from the available ones into an ordered check list (a tick is a selected group), moved up and
// down there. Everything waits in the step until Finish.

#include <memory>
#include <string>
#include <vector>

#include "modes/CheckBox.h"
#include "modes/ModeListRecord.h"
#include "modes/MyListBox.h"
#include "modes/wizard/WizardQuoteSteps.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"

constexpr int IDC_WIZARD_QUOTE_AVAILABLE = 1225;
constexpr int IDC_WIZARD_QUOTE_CHOSEN = 1226;
constexpr int IDC_WIZARD_QUOTE_ADD = 1103;
constexpr int IDC_WIZARD_QUOTE_REMOVE = 1104;
constexpr int IDC_WIZARD_QUOTE_UP = 1101;
constexpr int IDC_WIZARD_QUOTE_DOWN = 1102;

// An available entry: a symbol list or a group, by its list type and id.
struct QuoteGroupEntry : ModeListRecord {
  int type = 0;
  std::string id;
};

class CWizardPP_Quote_4 : public CWizardStepPage {
 public:
  CWizardPP_Quote_4();
  ~CWizardPP_Quote_4() override;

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
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}

 private:
  void FillAvailableGroups();
  void FillChosenGroups();
  void RemoveChosenFromAvailable();
  void RestoreAvailableGroups();
  void StoreGroups();
  void UpdateMoveButtons(int index);
  void UpdateAddRemoveButtons();
  void MoveChosenGroup(int index, bool up);
  // The chosen entry whose text is that one (case ignored); -1 when none is.
  int FindChosen(const std::string& text) const;
  void OnAdd();
  void OnRemove();
  void OnAvailableChange();
  void AddAvailable(const std::string& text, int type, const std::string& id);

  std::vector<std::string> m_groupIDs;
  std::vector<UINT> m_groupTypes;
  std::vector<UINT> m_selectedGroups;
  // The available entries in their first order, with the records the lists' item data point at.
  std::vector<std::string> m_availableTexts;
  std::vector<std::unique_ptr<QuoteGroupEntry>> m_entries;
  CMyListBox m_available;
  CCheckBox m_chosen;
  CImageList m_buttonImages;
  CKVIconButton m_up;
  CKVIconButton m_down;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
