#include "frame/SysparamDlg.h"

#include "frame/MainFrameIds.h"

CSysparamDlg::CSysparamDlg(CWnd* parent, const CSysParam& param, std::string title)
    : CDialog(IDD_SYSPARAM, parent), m_param(param), m_title(std::move(title)) {}

void CSysparamDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(m_title).Size(300, 120);
  tpl.Button(IDOK, "確定", CRect(110, 80, 190, 106), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(200, 80, 280, 106));
}
