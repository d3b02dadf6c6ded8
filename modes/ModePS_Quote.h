#pragma once
// CModePS_Quote: the settings sheet of the quote table (pane mode 4): one page with the matrix of grids, the
// page-cycling seconds and the table's display switches, over a copy of its CQuoteModeData.

#include <memory>

#include "modes/ModeApplyPage.h"
#include "modes/ModePropertySheet.h"

class CQuoteModeData;

class CModePP_Quote_1 : public CModeApplyPage {
 public:
  CModePP_Quote_1();
  void LoadData() override;
  // The numbers checked against their ranges (a refusal keeps the sheet open), then the page into the copy.
  BOOL SaveData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CQuoteModeData* Data() const;

  int m_nRows = 1;
  int m_nColumns = 1;
  int m_nCycleTime = 1;
};

class CModePS_Quote : public CModePropertySheet {
 public:
  CModePS_Quote(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CQuoteModeData* GetQuoteData() const;

 private:
  CModePP_Quote_1 m_page1;
};
