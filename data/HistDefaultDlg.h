#pragma once
// The dialog that applies one daily window and the automatic flag to many schedule groups at once.

#include "data/HistSchedule.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"

class CExchScheduleMap;

class CHistDefaultDlg : public CDialog {
 public:
  CHistDefaultDlg(CScheduleTemp<CExchScheduleMap>* root, CWnd* parent = nullptr);

  CDateTimeCtrl& GetFrom() { return m_from; }
  CDateTimeCtrl& GetTo() { return m_to; }
  CCheckListBox& GetGroups() { return m_groups; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  CScheduleTemp<CExchScheduleMap>* m_root;
  CDateTimeCtrl m_from;
  CDateTimeCtrl m_to;
  CCheckListBox m_groups;
};
