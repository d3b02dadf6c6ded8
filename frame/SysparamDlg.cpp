#include "frame/SysparamDlg.h"

#include "platform/ui/Messages.h"

CSysparamDlg::CSysparamDlg(const std::string& caption, CWnd* parent, UINT startPage, CSysParam& param,
                           SysparamFrameQueries queries)
    : CPropertySheet(caption, parent, startPage),
      m_param(param),
      m_page1(param),
      m_page2(param, std::move(queries)),
      m_page3(param) {
  AddPage(&m_page1);
  AddPage(&m_page2);
  AddPage(&m_page3);
  m_index1 = GetPageIndex(&m_page1);
  m_index2 = GetPageIndex(&m_page2);
  m_index3 = GetPageIndex(&m_page3);
}

CSysparamDlg::~CSysparamDlg() = default;

BOOL CSysparamDlg::OnInitDialog() {
  const BOOL result = CPropertySheet::OnInitDialog();
  RemoveApplyAndHelp();
  return result;
}

BOOL CSysparamDlg::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_SYSKEYDOWN) {
    switch (msg->wParam) {
      case 'G': SetActivePage(m_index1); break;
      case 'A': SetActivePage(m_index2); break;
      case 'E': SetActivePage(m_index3); break;
      default: break;
    }
  }
  return CPropertySheet::PreTranslateMessage(msg);
}
