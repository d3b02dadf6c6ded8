#pragma once
// The order dialog of the bookmark groups: the groups in a list, moved up and down one place at a time, and
// written back whole to BookMark.xml on OK. Cancel leaves the file as it was.

#include "pages/bookmarks/BookMarkStore.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CBookMarkSetSequ : public CDialog {
 public:
  explicit CBookMarkSetSequ(CWnd* parent);
  ~CBookMarkSetSequ() override;

  CListBox& GetList() { return m_list; }
  const BMCategories& GetCategories() const { return m_categories; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void FillList();
  void UpdateButtons();
  // Swaps the selected group with its neighbour (step -1 up, +1 down) and keeps it selected.
  void Move(int step);

  BMCategories m_categories;
  CListBox m_list;
};
