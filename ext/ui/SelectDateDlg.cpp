/*
 * Runs a modal dialog with one date picker and hands the confirmed date back to the caller. The
 * dialog works on its own copy of the time: OnInitDialog loads it into the picker, OnOK stores the
 * choice in it, and kvSelectDate copies it out only after IDOK.
 */
#include "ext/ui/SelectDateDlg.h"

#include "platform/ui/DialogTemplate.h"

namespace {
constexpr char kSelectDateCaption[] = "選擇日期";
constexpr char kSelectDateFormat[] = "yyyy/MM/dd";
constexpr int kSelectDateWidth = 220;
constexpr int kSelectDateHeight = 100;
}  // namespace

CSelectDateDlg::CSelectDateDlg(const CTime& time, CWnd* owner) : CDialog(0, owner), m_time(time) {}

void CSelectDateDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kSelectDateCaption)
      .Size(kSelectDateWidth, kSelectDateHeight)
      .Button(IDOK, "確定", CRect(30, 60, 105, 83), BS_DEFPUSHBUTTON)
      .Button(IDCANCEL, "取消", CRect(115, 60, 190, 83));
}

BOOL CSelectDateDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The picker is created here and not in the template, so its format and time can be set only
  // after this call.
  m_picker.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(30, 16, 190, 40), this, IDC_SELECT_DATE_PICKER);
  m_picker.SetFormat(kSelectDateFormat);
  m_picker.SetTime(m_time);
  return TRUE;
}

void CSelectDateDlg::OnOK() {
  // The picker chooses a date alone: the time of day it was given comes back unchanged.
  CTime chosen;
  // When the picker reports no valid date, m_time stays as it was and the dialog still closes with
  // OK.
  if (m_picker.GetTime(chosen) == GDT_VALID)
    m_time = CTime(chosen.GetYear(), chosen.GetMonth(), chosen.GetDay(), m_time.GetHour(), m_time.GetMinute(),
                   m_time.GetSecond());
  CDialog::OnOK();
}

BOOL kvSelectDate(CTime& time, CWnd* owner) {
  CSelectDateDlg dialog(time, owner);
  if (dialog.DoModal() != IDOK) return FALSE;
  time = dialog.GetTime();
  return TRUE;
}
