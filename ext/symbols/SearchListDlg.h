#pragma once
// CSearchListDlg: the symbol library's search dialogs share one face: a label over the box the user types into,
// the list of the entries that match under it, OK and Cancel. A change of the text lists the matches again and a
// double click on an entry is OK.

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Rect.h"

class CSearchListDlg : public CDialog {
 public:
  CListBox& GetList() { return m_list; }

 protected:
  // The list's place between the box and the buttons.
  static const CRect kListRect;

  CSearchListDlg(UINT templateId, CWnd* owner) : CDialog(templateId, owner) {}

  // The dialog's caption, the label, the box and the two buttons; the list is made in OnInitDialog.
  static void BuildSearchTemplate(CDialogTemplate& tpl, const std::string& caption, const std::string& label);
  // Makes the list when it has no window yet.
  void CreateList();
  // The text in the box changed: the list shows the matches of the new text.
  virtual void OnSearchTextChanged() = 0;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  CListBox m_list;
};
