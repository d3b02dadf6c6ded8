#pragma once
// CChangeTabOrderDlg: puts the tabs of a bucket group into a new order: the tabs' names in a list, moved up and
// down one row at a time; OK hands back the new order, Cancel leaves it as it was.

#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CBucketTabItem;

class CChangeTabOrderDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 217;
  static constexpr int kListId = 1225;
  static constexpr int kUpId = 1101;
  static constexpr int kDownId = 1102;
  static constexpr int kExtraId = 1103;

  // tabs: the group's tabs in their order, not owned; the new order on OK.
  CChangeTabOrderDlg(std::vector<CBucketTabItem*>* tabs, CWnd* parent);
  explicit CChangeTabOrderDlg(CWnd* parent);
  void SetSelectedIndex(int index) { m_selected = index; }
  CListBox& GetList() { return m_list; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void UpdateButtons();
  // Rows a and b exchange their names and tabs; then b is selected.
  void SwapRows(int a, int b);

  CListBox m_list;
  std::vector<CBucketTabItem*>* m_tabs = nullptr;
  int m_selected = 0;
};
