#pragma once
// CPropertySheet and CPropertyPage: a dialog whose pages are child dialogs on a tab control (one tab per page,
// captioned with the page's caption), with OK, Cancel and Apply under them. Leaving a page (another tab, OK,
// Apply) asks it first: a page that refuses stays current and the sheet stays open. OK and Apply then let every
// page take its values; OK ends the sheet with IDOK, Cancel with IDCANCEL. The pages belong to the caller and
// outlive the sheet's window.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabCtrl.h"

// The sheet's Apply button.
constexpr int ID_APPLY_NOW = 0x3021;

class CPropertySheet;

class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT templateId);

  // The sheet that shows the page (null outside one).
  CPropertySheet* GetSheet() const { return m_sheet; }
  // The page became the current one: TRUE.
  virtual BOOL OnSetActive();
  // The page is to be left (another tab, OK, Apply): FALSE keeps it current and the sheet open.
  virtual BOOL OnKillActive();
  // OK or Apply, after the current page let go: the page takes its values; FALSE keeps the sheet open.
  virtual BOOL OnApply();

 protected:
  // The page's caption (its tab's text), size and controls.
  virtual void BuildPage(CDialogTemplate& tpl) = 0;
  // The page is always a child window of the sheet's tab control.
  void BuildTemplate(CDialogTemplate& tpl) final;
  // Enter and Escape in a page are the sheet's OK and Cancel.
  void OnOK() override;
  void OnCancel() override;

 private:
  friend class CPropertySheet;
  CPropertySheet* m_sheet = nullptr;
};

class CPropertySheet : public CDialog {
 public:
  explicit CPropertySheet(const std::string& caption, CWnd* parent = nullptr);
  ~CPropertySheet() override;

  // Before the sheet is shown; the caller keeps the page.
  void AddPage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetActiveIndex() const;
  CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
  // Makes the page current when the current one lets go; FALSE when it refused or the index is outside.
  BOOL SetActivePage(int index);
  CTabCtrl& GetTabControl() { return m_tab; }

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
  // The current page lets go, then every page applies; FALSE when one refused.
  BOOL ApplyPages();

  std::string m_caption;
  std::vector<CPropertyPage*> m_pages;
  CTabCtrl m_tab;
};
