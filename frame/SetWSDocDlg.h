#pragma once
// The last-pages offer: a modeless check list of the pages that were open when the program last closed, from
// which the user keeps those to reopen. When it closes (OK, Cancel or its close box) it destroys its window and
// posts command 6014 to its parent, which then reads the result.

#include <string>
#include <vector>

#include "platform/ui/CheckListBox.h"
#include "platform/ui/Dialog.h"

class CSetWSDocDlg : public CDialog {
 public:
  CSetWSDocDlg();
  ~CSetWSDocDlg() override;

  // The pairs: text 2i is pair i's shown name, text 2i + 1 its second part (the link).
  void SetPairs(std::vector<std::string> pairs) { m_pairs = std::move(pairs); }
  const std::vector<std::string>& GetPairs() const { return m_pairs; }
  // Creates the dialog modeless over the parent, shown and centred; FALSE when it cannot be created.
  BOOL Open(CWnd* parent);
  // The result without showing the dialog: every pair with both parts, as "name;second".
  void FillResult();
  // "name;second" of each pair kept, in list order.
  const std::vector<std::string>& GetResult() const { return m_result; }
  CCheckListBox& GetList() { return m_list; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnClose() override;

 private:
  // Destroys the window and tells the parent.
  void Finish();
  std::string PairText(size_t pair) const;

  std::vector<std::string> m_pairs;
  std::vector<std::string> m_result;
  // The pair each list entry shows.
  std::vector<size_t> m_shown;
  CCheckListBox m_list;
  CWnd* m_parent = nullptr;
};
