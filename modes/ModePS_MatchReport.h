#pragma once
// CModePS_MatchReport: the settings sheet of the fills pane (mode 14) over a copy of its CMatchReportModeData.
// Page 1 sets the view (grid or marquee), the marquee's speed, the title strip, the record kinds and the fonts;
// page 2 the accounts, each listed only after the order-return service verified it. OK leaves the choice in the
// copy; the pane applies it.

#include <memory>

#include "controls/FontSizeCombo.h"
#include "modes/ModeApplyPage.h"
#include "modes/ModePropertySheet.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCtrl.h"
#include "modes/AccountVerifyingPage.h"
#include "trade/matchreport/AccountVerifier.h"

class CMatchReportModeData;

class CModePP_MatchReport_1 : public CModeApplyPage {
 public:
  CModePP_MatchReport_1();
  void LoadData() override;
  // The page's choices into the copy; always TRUE.
  BOOL SaveData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

 private:
  CMatchReportModeData* Data() const;
  void ShowView(int type);

  CFontSizeCombo m_sizeCombo;
};

class CModePP_MatchReport_2 : public CAccountVerifyingPage<CModeApplyPage> {
 public:
  CModePP_MatchReport_2();
  void LoadData() override;
  // The listed accounts, under the current broker id; always TRUE.
  BOOL SaveData() override;
  CAccountVerifier& GetVerifier() override { return m_verifier; }
  CListCtrl& GetAccountList() { return m_list; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnPaint(CDC& dc) override;

 private:
  CMatchReportModeData* Data() const;

  CListCtrl m_list;
  CAccountVerifier m_verifier;
  CKVIconButton m_addButton;
  CKVIconButton m_removeButton;
  CImageList m_images;
};

class CModePS_MatchReport : public CModePropertySheet {
 public:
  CModePS_MatchReport(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CMatchReportModeData* GetMatchReportData() const;
  CModePP_MatchReport_1& GetPage1() { return m_page1; }
  CModePP_MatchReport_2& GetPage2() { return m_page2; }

 protected:
  BOOL OnInitDialog() override;

 private:
  CModePP_MatchReport_1 m_page1;
  CModePP_MatchReport_2 m_page2;
};
