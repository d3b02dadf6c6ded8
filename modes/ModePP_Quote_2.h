#pragma once
// The quote sheet's group page: the symbol lists and groups the table switches between, in order, a check on
// those in use. The candidates are the default list, the trade side's lists and every non-empty group of the
// group types 1 and 3 (and 101 for a user with the second group family); they reach the copy when the sheet
// applies.

#include <memory>
#include <string>
#include <vector>

#include "modes/ModeChooserPair.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ToolTip.h"

class CQuoteModeData;

// A candidate list or group: its list type and name, as the copy's "GroupType" and "GroupID" keep them.
struct QuoteGroupCandidate {
  int listType = 0;
  std::string name;
};

class CModePP_Quote_2 : public CModePropertyPage {
 public:
  CModePP_Quote_2();
  ~CModePP_Quote_2() override;

  void LoadData() override;
  // The chosen entries in order into "GroupID" and "GroupType", the checked positions into "SelectedGroup".
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }
  const CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnDestroy() override;

 private:
  CQuoteModeData* Data() const;
  void LoadCandidates();
  // The available list as built at loading, less what is chosen; its first entry selected.
  void RefillAvailable();
  void OnAdd();
  void OnRemove();
  void OnAvailableSelected();

  CModeChooserPair m_pair;
  CListBox m_available;
  CCheckListBox m_chosen;
  CImageList m_buttonImages;
  CKVIconButton m_btnUp;
  CKVIconButton m_btnDown;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  std::vector<std::unique_ptr<QuoteGroupCandidate>> m_candidates;
  std::vector<std::string> m_candidateTexts;
};
