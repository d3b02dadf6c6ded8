#pragma once
// CModePS_K: the K-chart mode's settings sheet over its own copy of the pane's CKChartModeData. The caller fills
// the copy, runs the sheet modally and, on IDOK, takes the copy back. Its five pages: the general page (symbol,
// symbol list, lock and rotation, frequency, fonts, line width, display switches), the main-chart page (chart
// type, point-and-figure and three-line-break parameters, price coordinate, compare symbol, tick signal), the
// moving-average page, the overlay page and the sub-chart page.

#include <array>
#include <memory>
#include <string>

#include "controls/FontSizeCombo.h"
#include "modes/ModeConstants.h"
#include "modes/ModeSymbolEdit.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"

#include "modes/ModeApplyPage.h"
#include "modes/ModePP_K_3.h"
#include "modes/ModePP_K_4.h"
#include "modes/ModePP_K_5.h"
#include "modes/ModePropertySheet.h"

class CKChartModeData;

// The K-line settings a page edits: its settings sheet's copy, or the wizard's copy of the K-line mode when the
// page serves as a wizard step; null on any other sheet.
CKChartModeData* KChartCopyOf(const CPropertyPage* page);

class CModePP_K_1 : public CModeApplyPage {
 public:
  CModePP_K_1();
  ~CModePP_K_1() override;
  void LoadData() override;
  // The cycle time (3 to 180 seconds while rotating) and the two font faces; a cycle time outside its range
  // refuses the page.
  BOOL SaveData() override;
  // An empty symbol edit shows the stored symbol again; a typed one that does not resolve keeps the page.
  BOOL OnKillActive() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // The typed text resolved into the copy's symbol (and its compare symbol when it has none). FALSE changes
  // nothing.
  BOOL ResolveSymbol(const std::string& text);
  const CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override { m_symbol.busy = TRUE; }
  void OnPaint(CDC& dc) override;

 private:
  CKChartModeData* Data() const;
  // The stored symbol, or the list's first when none is stored, shown in the edit.
  void ShowStoredSymbol();
  void ShowListName();
  void EnableRotation();
  void OnChooseList();
  void OnSymbolLeft();

  CModeSymbolEdit m_symbol{IDC_K_SYMBOL};
  int m_nCycleTime = 0;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  CImageList m_buttonImages;
  CKVIconButton m_btnSearch;
  CKVSpinBox m_spinCycle;
  CFontSizeCombo m_fontSize;
};

class CModePP_K_2 : public CModeApplyPage {
 public:
  CModePP_K_2();
  ~CModePP_K_2() override;
  void LoadData() override;
  // The box size and reversal while the point-and-figure chart is chosen, the break count while the
  // three-line-break chart is; refuses (message 43520) a main chart type "none" while none of the first five
  // sub charts is shown.
  BOOL SaveData() override;
  // The compare chart needs a compare symbol: leaving with an empty edit opens the symbol search.
  BOOL OnKillActive() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL ResolveCompareSymbol(const std::string& text);
  // The box kind list, the box size range and decimals, the percent mark, the reversal and the break count as
  // the copy holds them.
  void LoadOXControls();

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint(CDC& dc) override;

 private:
  CKChartModeData* Data() const;
  int CheckedType() const;
  BOOL CheckSomethingShown();
  void OnCompareLeft();

  CModeSymbolEdit m_compare{IDC_K_COMPARE_SYMBOL};
  int m_nBox = 0;
  int m_nReversal = 0;
  int m_nTLB = 0;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  CImageList m_buttonImages;
  CKVIconButton m_btnSearch;
  CKVSpinBox m_spinBox;
  CKVSpinBox m_spinReversal;
  CKVSpinBox m_spinTLB;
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
  // Alt+G, M, S, I, B (commands 1115 to 1119): page 1 to 5 when it is present, wherever it stands among the
  // present pages; nothing for an absent page.
  void OnSelectPage(UINT id);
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

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The defaults keep no pane's heights or zoom: the current frequency's main chart and six sub charts start at
  // their own heights.
  void PrepareDefaults(CModeData& defaults) override;

 private:
  // Adds page n (1 to 5), marking it present.
  void AddKPage(int page);

  std::array<bool, 5> m_bPagePresent{};
};
