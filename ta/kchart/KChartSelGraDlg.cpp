#include "ta/kchart/KChartSelGraDlg.h"

#include "ta/kchart/KChartStyleStore.h"

using namespace kchart;

CKChartSelGraDlg::CKChartSelGraDlg(CKChartStyleStore* store, CWnd* parent)
    : CDialog(IDD_KCHART_SEL_GRA, parent), m_store(store) {}

void CKChartSelGraDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("選擇技術分析設定").Size(260, 300);
  tpl.Button(IDOK, "確定", CRect(80, 260, 160, 286), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(170, 260, 250, 286));
}

BOOL CKChartSelGraDlg::OnInitDialog() {
  if (!CDialog::OnInitDialog()) return FALSE;
  if (!m_list.CreateListBox(this, IDC_GRA_SEL_LIST, CRect(6, 30, 250, 250))) return FALSE;
  m_list.ResetContent();
  if (m_store != nullptr)
    for (int i = 0; i < m_store->GetCount(); ++i) m_list.AddString(m_store->GetName(i));
  m_tip.Create(this, &m_list);
  m_selIndex = 0;
  m_list.SetCurSel(0);
  return TRUE;
}

void CKChartSelGraDlg::OnOK() {
  m_selIndex = m_list.GetCurSel();
  if (m_selIndex >= 0) m_selName = m_list.GetText(m_selIndex);
  CDialog::OnOK();
}
