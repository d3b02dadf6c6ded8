#pragma once
// CWizardPropertySheet: the mode wizard of a pane. It holds a working copy of every mode's settings, filled
// from the default mode-data set when it is given its target pane; the user picks a mode (and that mode's
// settings) and finishes; ApplyModeData then writes the chosen mode's copy into the target's pane data.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/Dialog.h"

class CPaneData;
class CPaneWnd;
class CPropertyPage;

// Control id of the wizard's mode list (its finish button has the id of the result it gives, ID_WIZFINISH).
constexpr int IDC_WIZARD_MODE = 1001;
// The wizard's step title and step description, which a step page may move and hide while it shows.
constexpr int IDC_WIZARD_STEP_TITLE = 12323;
constexpr int IDC_WIZARD_STEP_TEXT = 12324;
// Posted to the wizard by a step page that becomes active (wParam 0, lParam the kind of step).
constexpr UINT WM_WIZARD_PAGE_ACTIVE = WM_USER + 112;

// What a mode's step page offers the wizard: checking its values, writing them into the wizard's mode data.
class IWizardModePage {
 public:
  virtual BOOL IsPageReady() const = 0;
  virtual BOOL ValidatePage() = 0;
  virtual void WriteModeData(CModeData* data) = 0;
  // Whether the page's own finish checks and writes every step (else the wizard does it after the page).
  virtual BOOL FinishesSteps() const { return FALSE; }

 protected:
  ~IWizardModePage() = default;
};

// The step pages of a mode, made for a wizard that shows the mode (the wizard owns them).
using WizardPagesFactory = std::function<std::vector<std::unique_ptr<CPropertyPage>>()>;
// Start-up: the modes whose settings have wizard steps (an empty factory: none).
void SetWizardModePages(int mode, WizardPagesFactory factory);

class CWizardPropertySheet : public CDialog {
 public:
  CWizardPropertySheet(const std::string& caption, CWnd* parent);
  ~CWizardPropertySheet() override;

  // Remembers the pane whose pane data is configured and fills the copies again (ResetModeDataCopies). Set
  // the sheet's mode first for the pane's own settings of that mode to show.
  void SetTarget(CPaneWnd* pane);
  // Remembers the pane only; the copies stay as they are (a pane made after the wizard closed).
  void SetTargetPane(CPaneWnd* pane);
  // Every mode's copy from the default mode data, reset to the current default fonts; then, with a target,
  // the copy of the sheet's mode from the target's own settings of that mode.
  void ResetModeDataCopies();
  CPaneWnd* GetTarget() const { return m_target; }
  // The mode the sheet shows (0 until one is chosen).
  void SetMode(int mode) { m_mode = mode; }
  int GetMode() const { return m_mode; }
  // The copy of a mode's settings; outside 1..16 (0, 17, none) the one plain settings object, which is never
  // written into a pane.
  CModeData* GetModeDataCopy(int mode) const;
  // The wizard's copy of a mode's settings (what its step pages read and write).
  CModeData* GetModeData(int mode) const { return GetModeDataCopy(mode); }

  // ---- steps: the mode list is the first; the chosen mode's step pages follow ----
  int GetPageCount() const { return 1 + static_cast<int>(m_pages.size()); }
  // The step page at index; null for the first (the mode list) and outside.
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  int GetActiveIndex() const { return m_active; }
  // Shows a step (its page's window made on its first showing) when the shown one lets go; FALSE otherwise.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  // The page's values written into the wizard's mode data of the current mode; FALSE without either.
  BOOL ApplyPage(CPropertyPage* page);
  // Every made step page, in order, checked and written into the mode data; the first that fails is shown
  // and FALSE returned.
  BOOL ValidateAndApplySteps();
  // The kind of step the page shown last told (WM_WIZARD_PAGE_ACTIVE); 0 before any.
  int GetActivatedKind() const { return m_activatedKind; }
  // The area a step page takes, in the sheet's client coordinates.
  CRect GetPageRect() const;

  // Writes the copy of a mode into the target's pane data (the one it had when it became the target): into its
  // settings of that mode when it has them, else into new ones made from the mode-data class table. FALSE,
  // writing nothing, for a mode outside 1..16 or without a target or pane data.
  BOOL ApplyModeData(int mode);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // Finish: the mode selected in the list becomes the sheet's mode and the sheet ends with ID_WIZFINISH.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The step pages of the mode again (the shown one's window destroyed first).
  void MakeModePages(int mode);
  // Finish: the shown step page decides first (its OnWizardFinish); unless it finished the steps itself, they
  // are checked and written.
  BOOL FinishSteps();

  std::string m_caption;
  CPaneWnd* m_target = nullptr;
  // The target's pane data, kept: the target's window may be replaced before the settings are applied.
  CPaneData* m_targetData = nullptr;
  int m_mode = 0;
  std::array<std::unique_ptr<CModeData>, PM_TRADE> m_copies;
  // The answer for every other mode number; pages may write it, nothing reads it into a pane.
  mutable CModeData m_plainCopy;
  std::vector<std::unique_ptr<CPropertyPage>> m_pages;
  int m_pagesMode = 0;
  int m_active = 0;
  int m_activatedKind = 0;
};
