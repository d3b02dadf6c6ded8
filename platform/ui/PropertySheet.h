#pragma once
// CPropertySheet and CPropertyPage: a dialog whose pages are child dialogs over a tab control (one tab per page,
// captioned with the page's caption), laid out as Windows lays out a sheet: the tab control at the top, the page
// area inside it, OK, Cancel, Apply and Help under it at the right. A page's window is made when the page is
// first selected and lives until the sheet's window goes. Leaving a page (another tab, OK, Apply) asks it
// first: a page that refuses stays current and the sheet stays open. OK and Apply then let every page whose
// window exists apply, in page order: one that refuses keeps the sheet open. OK ends the sheet with IDOK,
// Cancel with IDCANCEL. Alt with a button's mnemonic letter presses that button of the sheet, also a button of
// no size (the sheets' page selectors). The pages belong to the caller and outlive the sheet's window.
// In wizard mode (PSH_WIZARD) the sheet has no tabs: the pages follow one another through Back and Next, as
// each page's OnWizardBack/OnWizardNext decides, and Finish ends the sheet with ID_WIZFINISH; the pages say which
// of the three buttons are offered (SetWizardButtons, the message PSM_SETWIZBUTTONS).

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabCtrl.h"

// The sheet's Apply button, its Help button and its tab control.
constexpr int ID_APPLY_NOW = 0x3021;
constexpr int ID_SHEET_HELP = 9;
constexpr int AFX_IDC_TAB_CONTROL = 0x3020;

// The wizard form: its flags, its buttons, the message that sets them and the message's flags. Without
// PSH_WIZARDHASFINISH, Finish takes Next's place whenever either Finish flag is given; with it, Finish stands
// beside Next on every page, offered only with PSWIZB_FINISH.
constexpr DWORD PSH_WIZARDHASFINISH = 0x00000010;
constexpr DWORD PSH_WIZARD = 0x00000020;
constexpr int ID_WIZBACK = 12323;
constexpr int ID_WIZNEXT = 12324;
constexpr int ID_WIZFINISH = 12325;
constexpr UINT PSM_SETWIZBUTTONS = WM_USER + 112;
constexpr DWORD PSWIZB_BACK = 0x1;
constexpr DWORD PSWIZB_NEXT = 0x2;
constexpr DWORD PSWIZB_FINISH = 0x4;
constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;

// The sheet's layout in pixels: the margin round the tab control and under the buttons, the buttons' size and
// the gap between two buttons.
constexpr int kSheetMargin = 7;
constexpr int kSheetButtonWidth = 75;
constexpr int kSheetButtonHeight = 23;
constexpr int kSheetButtonGap = 6;
// The room above and below a tab's text.
constexpr int kSheetTabTextPadding = 6;

class CPropertySheet;

class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT templateId);
  // A page that goes before its sheet (a member of a derived sheet dies before the sheet's own part) leaves it.
  ~CPropertyPage() override;

  // The sheet that shows the page (null outside one).
  CPropertySheet* GetSheet() const { return m_sheet; }
  // The page became the current one: TRUE.
  virtual BOOL OnSetActive();
  // The page is to be left (another tab, OK, Apply): the default runs the data exchange (UpdateData(TRUE));
  // FALSE keeps the page current and the sheet open.
  virtual BOOL OnKillActive();
  // OK or Apply, after the current page let go: the default runs OnOK and accepts; FALSE keeps the sheet open.
  virtual BOOL OnApply();
  // Wizard mode's Back and Next: 0 goes to the page before (after), -1 stays, any other value goes to the page
  // of that dialog template id.
  virtual LRESULT OnWizardBack();
  virtual LRESULT OnWizardNext();
  // Wizard mode's Finish: TRUE lets the sheet end with ID_WIZFINISH.
  virtual BOOL OnWizardFinish();
  // Fills the controls from the members (FALSE) or checks and stores them into the members (TRUE); FALSE when a
  // check failed (its message was shown and the focus is in its control).
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // The page's caption as its template gives it (the tab's text).
  std::string GetPageCaption();

 protected:
  // The page's caption (its tab's text), size and controls.
  virtual void BuildPage(CDialogTemplate& tpl) = 0;
  // The page is always a child window of the sheet.
  void BuildTemplate(CDialogTemplate& tpl) final;
  // The exchanges of UpdateData (DDX_ and DDV_ calls). The default exchanges nothing.
  virtual void DoDataExchange(CDataExchange* dx);
  // The page's part of OK (run by the default OnApply) and of Cancel: nothing by default.
  void OnOK() override;
  void OnCancel() override;
  // Enter and Escape in a page are the sheet's OK and Cancel.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  friend class CPropertySheet;
  CPropertySheet* m_sheet = nullptr;
};

class CPropertySheet : public CDialog {
 public:
  explicit CPropertySheet(const std::string& caption, CWnd* parent = nullptr, UINT startPage = 0);
  ~CPropertySheet() override;

  // Before the sheet is shown; the caller keeps the page.
  void AddPage(CPropertyPage* page);
  // The page leaves the sheet, its window destroyed (it is made again should the page come back); a current
  // page that leaves makes the one at its place, or else the last, current. The caller keeps the page.
  void RemovePage(int index);
  void RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  int GetActiveIndex() const;
  CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
  // Makes the page current when the current one lets go (its window is made on its first selection); FALSE
  // when it refused or the index is outside. Before the sheet runs it chooses the page the sheet opens on.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  CTabCtrl& GetTabControl() { return m_tab; }
  // The wizard form, before the sheet runs.
  void SetWizardMode() { m_flags |= PSH_WIZARD; }
  bool IsWizardMode() const { return (m_flags & PSH_WIZARD) != 0; }
  // The header's further flags (PSH_WIZARDHASFINISH), before the sheet runs.
  void AddHeaderFlags(DWORD flags) { m_flags |= flags; }
  DWORD GetHeaderFlags() const { return m_flags; }
  bool HasWizardFinish() const { return IsWizardMode() && (m_flags & PSH_WIZARDHASFINISH) != 0; }
  // The wizard buttons the current page offers (PSWIZB_ flags), through PSM_SETWIZBUTTONS.
  void SetWizardButtons(DWORD flags);
  // The caption (before or while the sheet shows).
  void SetTitle(const std::string& caption);
  const std::string& GetTitle() const { return m_caption; }
  // The page area: where a page's window lies, in the sheet's client coordinates.
  CRect GetPageRect() const;
  // Once the sheet's window is made: takes Apply and Help away and puts Cancel at the tab control's right edge
  // with OK beside it, as Help and Apply stood (a sheet whose settings take effect on OK only).
  void RemoveApplyAndHelp();
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;
  void OnCancel() override;
  BOOL DestroyWindow() override;

 private:
  friend class CPropertyPage;
  // The current page lets go, then every made page applies; FALSE when one refused.
  BOOL ApplyPages();
  // Makes the page's window when it has none, shows it in the page area and hides the others.
  BOOL ShowPage(int index);
  // Presses the sheet's button whose caption has the mnemonic letter; FALSE when there is none.
  BOOL PressMnemonic(UINT key);
  void BuildWizardTemplate(CDialogTemplate& tpl, int pageWidth, int pageHeight);
  // Back (-1) or Next (+1) as the current page answers.
  void StepWizard(int direction);
  void ShowWizardButtons(DWORD flags);
  // A wizard's page added after the wizard was made may be larger than its page area: the area, the wizard and
  // its buttons grow to hold it (they never shrink again while the wizard is open).
  void GrowWizardFor(CPropertyPage* page);

  std::string m_caption;
  UINT m_startPage;
  std::vector<CPropertyPage*> m_pages;
  CTabCtrl m_tab;
  DWORD m_flags = 0;
  CRect m_wizardPageRect;
};
