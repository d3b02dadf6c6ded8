#pragma once
// Picks the chart style to apply to the K chart: every style of the store in its order, checked or not, the
// first one selected; a tip over a row shows its whole name.

#include <string>

#include "platform/ui/Dialog.h"
#include "ta/kchart/StyleListTip.h"
#include "platform/ui/ListBox.h"

class CKChartStyleStore;

class CKChartSelGraDlg : public CDialog {
 public:
  CKChartSelGraDlg(CKChartStyleStore* store, CWnd* parent = nullptr);
  // After IDOK: the chosen row (-1 when none was selected) and its name.
  int GetSelIndex() const { return m_selIndex; }
  const std::string& GetSelName() const { return m_selName; }
  CListBox& GetList() { return m_list; }
  const CStyleListTip& GetTip() const { return m_tip; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CListBox m_list;
  CStyleListTip m_tip;
  std::string m_selName;
  int m_selIndex = -1;
  CKChartStyleStore* m_store;
};
