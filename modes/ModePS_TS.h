#pragma once
// CModePS_TS: the settings sheet of the time-and-sales pane (pane mode 5) over a copy of its ZIVModeData: the
// view page (view kind, list, display, columns, speed, sort, filter, switches, fonts) and the field page (the
// fields of the chosen view kind and the symbol columns), with page selectors Alt+G and Alt+Q. OK leaves the
// choice in the copy; the pane applies it.

#include <memory>

#include "modes/ModePP_TS_1.h"
#include "modes/ModePP_TS_2.h"
#include "modes/ModePropertySheet.h"

class ZIVModeData;

class CModePS_TS : public CModePropertySheet {
 public:
  // A copy of another class (the kept settings of a page read before the class was known) is taken over.
  explicit CModePS_TS(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  ZIVModeData* GetTSData() const;
  // The copy a page of this sheet edits (null outside one).
  static ZIVModeData* GetTSDataOf(const CPropertyPage* page);

  CModePP_TS_1 m_page1;
  CModePP_TS_2 m_page2;

 protected:
  BOOL OnInitDialog() override;
};
