#pragma once
// CIndicatorDlg: the dialog in which the user chooses the indicator the tick pane's intraday chart shows in its
// sub-chart, and whether it shows at all. Its fixed table of the indicators each symbol type (and sub-type) allows
// also answers, without a dialog, which indicator a type starts with and whether a stored choice is still valid.

#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

class CIndicatorDlg : public CDialog {
 public:
  CIndicatorDlg(int show, int symbolType, int subType, int chosenId, CWnd* parent);

  // The results after OK (before OK, or after Cancel, the input).
  int GetShowFlag() const { return m_show; }
  int GetChosenId() const { return m_chosen; }

  // The ids a type and sub-type allow, in the table's order: the entry of the sub-type, else the type's first
  // entry; empty for a type the table lacks.
  static std::vector<int> GetIndicatorList(int symbolType, int subType);
  // The type's first allowed id; 0 when its entry allows none, kIndicatorNoEntry when the table lacks the type.
  static int GetDefaultIndicator(int symbolType, int subType);
  static bool IsIndicatorAllowed(int symbolType, int subType, int id);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  int m_show;
  int m_symbolType;
  int m_subType;
  int m_chosen;
  CListBox m_list;
};
