#pragma once
// CModePS_Quote: the settings sheet of the quote table (pane mode 4) over a copy of its CQuoteModeData: the
// general page (list, column set, fonts, matrix of grids, cycling, switches), the page of the groups the table
// switches between and the page of its alerts and market conditions. The pane takes the copy back after OK.

#include <memory>

#include "modes/ModePP_Quote_1.h"
#include "modes/ModePP_Quote_2.h"
#include "modes/ModePP_Quote_3.h"
#include "modes/ModePropertySheet.h"

class CQuoteModeData;

class CModePS_Quote : public CModePropertySheet {
 public:
  // A copy of another class (the kept settings of a page read before the class was known) is taken over.
  explicit CModePS_Quote(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);

  CQuoteModeData* GetQuoteData() const;
  // The copy a page of this sheet edits (null outside one).
  static CQuoteModeData* GetQuoteDataOf(const CPropertyPage* page);

  CModePP_Quote_1 m_page1;
  CModePP_Quote_2 m_page2;
  CModePP_Quote_3 m_page3;

 protected:
  // RestoreDefaults (5052): the column widths belong to the pane they were sized in, so the restored copy has
  // none.
  void PrepareRestored(CModeData& copy) override;
  // SaveAsDefaults (5051): the defaults keep no widths and start at the first column; the sheet's copy keeps
  // its own.
  void PrepareDefaults(CModeData& defaults) override;
};
