#pragma once
// CWizardPP_MatchReport_2: the last step of a new fills pane (mode 14): the accounts whose fills it reports, each
// listed only after the order-return service verified it (the verification the fills settings share).

#include <string>
#include <vector>

#include "modes/wizard/WizardPP_MatchReport_1.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCtrl.h"
#include "modes/AccountVerifyingPage.h"
#include "trade/matchreport/AccountVerifier.h"

class CWizardPP_MatchReport_2 : public CAccountVerifyingPage<CWizardStepPage> {
 public:
  CWizardPP_MatchReport_2();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // The accounts as listed; always TRUE.
  BOOL SaveData() override;
  CAccountVerifier& GetVerifier() override { return m_verifier; }
  CListCtrl& GetAccountList() { return m_list; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;

 private:
  std::vector<std::string> m_accounts;
  CListCtrl m_list;
  CAccountVerifier m_verifier;
  CKVIconButton m_addButton;
  CKVIconButton m_removeButton;
  CImageList m_images;
};
