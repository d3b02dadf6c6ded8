#pragma once
// Edits the list of chart styles: rename in place, delete, move up and down, and the check that offers a style in
// the chart's context menu. Nothing reaches the store before OK, which writes the store and saves its file.

#include <string>

#include "platform/ui/Dialog.h"
#include "ta/kchart/StyleListTip.h"
#include "ta/kchart/GraCheckListBox.h"

class CKChartStyleStore;

class CKChartGraSetDlg : public CDialog {
 public:
  CKChartGraSetDlg(CKChartStyleStore* store, int initialSelection, CWnd* parent = nullptr);
  CGraCheckListBox& GetList() { return m_list; }
  const CStyleListTip& GetTip() const { return m_tip; }
  // The list's selection when OK ended the dialog.
  int GetSelection() const { return m_selection; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void UpdateButtons(int selection);
  void EnableItem(int id, BOOL enable);
  void OnRename();
  void OnDelete();
  void MoveItem(bool up);
  BOOL OnValidateName(const std::string& name, int row);
  void OnApplyName(const std::string& name, int row);
  BOOL IsNameUsedElsewhere(const std::string& name, int row) const;
  void StoreOrder();

  CGraCheckListBox m_list;
  CStyleListTip m_tip;
  int m_selection;
  std::string m_editText;
  CKChartStyleStore* m_store;
};
