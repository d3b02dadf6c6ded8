#pragma once
// The symbol library's list chooser (CKVSymbolListMgr::DoSelectUI): every list a page or pane can follow, in
// one list box: the default list, the user's lists, the symbol groups by sub-group, the server-made lists and
// the second family of groups. It opens on the list it is given; OK hands the chosen list's type and id text.

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CKVSymbolListMgr;

constexpr int kIdListSelectLists = 0x5340;

class CSymbolListSelectDlg : public CDialog {
 public:
  // One choice: the list type (ListID.h), its id text and the text the list box shows.
  struct Choice {
    int type = 0;
    std::string text;
    std::string caption;
  };
  CSymbolListSelectDlg(CWnd* owner, const CKVSymbolListMgr& mgr, int type, const std::string& text,
                       BOOL withDefault);

  const std::vector<Choice>& GetChoices() const { return m_choices; }
  CListBox& GetLists() { return m_lists; }
  // The choice selected when the dialog closed with OK; null before.
  const Choice* GetChosen() const { return m_chosen >= 0 ? &m_choices[static_cast<size_t>(m_chosen)] : nullptr; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  std::vector<Choice> m_choices;
  int m_start = -1;
  int m_chosen = -1;
  CListBox m_lists;
};
