#pragma once
// CKChartParamDlg: the small numbered list dialog of the K chart's keyboard (bar frequency, main chart type). It
// knows nothing of what it edits: it shows the caption, the items and the selection of a parameter object, hands
// every change of the selection back to it and fits the list, its frame, the buttons and itself to the items.

#include "platform/ui/Dialog.h"
#include "ta/kchart/ListBox2.h"

class CKChartParamData;

class CKChartParamDlg : public CDialog {
 public:
  explicit CKChartParamDlg(CWnd* parent = nullptr);

  // Not owned; it outlives the dialog's window and the command applies it after the dialog closed.
  void SetParamData(CKChartParamData* data) { m_data = data; }
  CListBox2& GetList() { return m_list; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void FillList();
  // Shrinks the list to its items when it is more than three items too high and fits the frame around it; the
  // buttons and the dialog move up by what the list gave away.
  void FitListToItems();
  void OnSelChange();
  CRect ChildRect(int id) const;

  CListBox2 m_list;
  CKChartParamData* m_data = nullptr;
};
