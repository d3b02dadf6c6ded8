#pragma once
// kvSelectDate: the wizard pages' modal date picker (a period's first or last day). It opens on the date it is
// given; OK writes the chosen date into it, the time of day kept, and Cancel leaves it as it was.

#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"

// The picker's control on the dialog.
constexpr int IDC_SELECT_DATE_PICKER = 1001;

class CSelectDateDlg : public CDialog {
 public:
  CSelectDateDlg(const CTime& time, CWnd* owner);
  const CTime& GetTime() const { return m_time; }
  CDateTimeCtrl& GetPicker() { return m_picker; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CTime m_time;
  CDateTimeCtrl m_picker;
};

// Nonzero when the user confirmed a date, which is then in `time`.
BOOL kvSelectDate(CTime& time, CWnd* owner = nullptr);
