#pragma once
// The symbol library's add dialog (CKVSymbolListMgr::DoSymbolAddUI): the user's lists in one list box, those that
// already hold the symbol marked; OK adds the symbol at the end of the chosen list.

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CKVSymbolListMgr;

constexpr int kIdSymbolAddLists = 0x5341;

class CSymbolAddDlg : public CDialog {
 public:
  struct Choice {
    std::string id;
    std::string caption;
    bool holds = false;
  };
  CSymbolAddDlg(CWnd* owner, const CKVSymbolListMgr& mgr, const std::string& symbol);

  const std::vector<Choice>& GetChoices() const { return m_choices; }
  CListBox& GetLists() { return m_lists; }
  // The list chosen when the dialog closed with OK; null before.
  const Choice* GetChosen() const { return m_chosen >= 0 ? &m_choices[static_cast<size_t>(m_chosen)] : nullptr; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  std::string m_symbol;
  std::vector<Choice> m_choices;
  int m_chosen = -1;
  CListBox m_lists;
};
