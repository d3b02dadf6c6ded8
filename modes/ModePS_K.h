#pragma once
// CModePS_K: the K-chart mode's settings sheet over its own copy of the pane's CKChartModeData. The caller fills
// the copy, runs the sheet modally and, on IDOK, takes the copy back. Its five pages: the general page (the
// symbol lock and the display switches), the main-chart page (chart type, price coordinate, tick signal), the
// moving-average page, the overlay page and the sub-chart page.

#include <array>
#include <memory>

#include "modes/ModeApplyPage.h"
#include "modes/ModePP_K_3.h"
#include "modes/ModePP_K_4.h"
#include "modes/ModePP_K_5.h"
#include "modes/ModePropertySheet.h"

class CKChartModeData;

class CModePP_K_1 : public CModeApplyPage {
 public:
  CModePP_K_1();
  void LoadData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CKChartModeData* Data() const;
};

class CModePP_K_2 : public CModeApplyPage {
 public:
  CModePP_K_2();
  void LoadData() override;
  // Refuses (message 43520) a main chart type "none" while none of the first five sub charts is shown.
  BOOL SaveData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CKChartModeData* Data() const;
};

class CModePS_K : public CModePropertySheet {
 public:
  // The page set of every page (the pane's menu command).
  static constexpr int kPageSetAll = 1;
  // pageSet: 2 the indicator pages, 3 the averages and overlays, any other (the pane passes 1) all pages.
  CModePS_K(CWnd* parent, std::unique_ptr<CModeData> copy, int pageSet);
  // A sheet without pages: the caller fills the copy, then adds pages with AddPagesByShowPan.
  explicit CModePS_K(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);

  CKChartModeData* GetKData() const;
  // The pages present by the copy's ShowPan entries: kind 0 the main-chart page, kind 1 the indicator pages,
  // another kind every page. 0 when a page was added; else 0 for kind 0 and kind - 1 for the others.
  int AddPagesByShowPan(int kind);
  // Whether page n (1 to 5) is in the sheet.
  BOOL IsPagePresent(int page) const;
  // The settings hook of the K-chart pane: the sheet of a page set over the pane's copy.
  static std::unique_ptr<CModeSettingsSheet> Make(CWnd* parent, std::unique_ptr<CModeData> copy, int pageSet);
  // The pane frame's quick sheet of a section (0 the main chart, 1 the indicators): the pages the copy's
  // ShowPan entries give, without the default buttons; null when they give none.
  static std::unique_ptr<CModeSettingsSheet> MakeQuick(CWnd* frame, std::unique_ptr<CModeData> copy, int section);

  CModePP_K_1 m_page1;
  CModePP_K_2 m_page2;
  CModePP_K_3 m_page3;
  CModePP_K_4 m_page4;
  CModePP_K_5 m_page5;

 private:
  // Adds page n (1 to 5), marking it present.
  void AddKPage(int page);

  std::array<bool, 5> m_bPagePresent{};
};
