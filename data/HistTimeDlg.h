#pragma once
// The dialog that sets one schedule group's daily window within its default window, optionally switching the
// group to automatic downloads.

#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"

class CGroupSchedule;

class CHistTimeDlg : public CDialog {
 public:
  CHistTimeDlg(CGroupSchedule* group, bool switchToAuto, CWnd* parent = nullptr);

  CDateTimeCtrl& GetFrom() { return m_from; }
  CDateTimeCtrl& GetTo() { return m_to; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CGroupSchedule* m_group;
  bool m_switchToAuto;
  CDateTimeCtrl m_from;
  CDateTimeCtrl m_to;
};

// Creates the two "HH:mm" pickers of the schedule dialogs (controls 6668 and 6669).
void CreateHistTimePickers(CWnd* dialog, CDateTimeCtrl& from, const CRect& fromRect, CDateTimeCtrl& to,
                           const CRect& toRect);

// Fills the first two "%s" of a resource text with the two values (the text is never used as a format).
std::string FillTwoTexts(const std::string& text, const std::string& first, const std::string& second);
