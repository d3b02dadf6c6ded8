#pragma once
// CWizardPropertySheet: the mode wizard of a pane, a wizard-style property sheet. It holds a working copy of
// every mode's settings, hands the copy of the chosen mode to each step page before the page is shown,
// collects the pages' values into that copy when the user finishes, and then writes the copy into the target
// pane's data. Page 0 is always the mode-choice page (CWizardPage); the chosen mode's step pages follow it.
//
// Every step page follows the same conventions, which the sheet serves here: the Finish loop over the shown
// pages, the wizard buttons of a middle and of a last step, the accelerators of Finish and Cancel, and the
// step-list clicks relayed to the sheet as WM_LBUTTONDOWN with key flags 0 and x the entry.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/PropertySheet.h"

class CPaneData;
class CPaneWnd;
class CVerticalTab;

// Every step page's step list, the hidden placeholder whose rectangle it takes, and the placeholder of the
// page's vertical separator line.
constexpr UINT IDC_WIZARD_STEP_LIST = 8464;
constexpr int IDC_WIZARD_STEP_PLACE = 8499;
constexpr int IDC_WIZARD_SEPARATOR = 8500;

// What the sheet asks of a mode's step page. The slots carry the names of the pages' own base: IsPageReady
// is IsInitialized, ValidatePage is SaveData, LoadModeData is ReadModeData and SaveModeData is WriteModeData.
class IWizardModePage {
 public:
  virtual BOOL IsPageReady() const = 0;
  virtual BOOL ValidatePage() = 0;
  virtual void ReadModeData(CModeData* data) = 0;
  virtual void WriteModeData(CModeData* data) = 0;

 protected:
  ~IWizardModePage() = default;
};

// A child window's rectangle in its parent's client coordinates (the wizard's pages move and paint by them).
CRect WizardChildRect(const CWnd* parent, const CWnd* child);

// The step pages of one mode, made once for the choice page that owns them.
using WizardPagesFactory = std::function<std::vector<std::unique_ptr<CPropertyPage>>()>;
// Start-up: the application hands down each mode's step pages (an empty factory: the mode has none).
void SetWizardModePages(int mode, WizardPagesFactory factory);
// The step pages a new choice page gets for a mode; empty for a mode without steps.
std::vector<std::unique_ptr<CPropertyPage>> MakeWizardModePages(int mode);

class CWizardPropertySheet : public CPropertySheet {
 public:
  // The caption is empty on every opener; the parent the main frame of the opener's window.
  CWizardPropertySheet(const std::string& caption, CWnd* parent, UINT startPage = 0);
  ~CWizardPropertySheet() override;

  // Remembers the pane and fills the copies again (ResetModeDataCopies): set the current mode index first for
  // the pane's own settings of that mode to show.
  void SetTarget(CPaneWnd* pane);
  // Remembers the pane only; the copies stay as they are (a pane made after the wizard closed).
  void SetTargetPane(CPaneWnd* pane);
  CPaneWnd* GetTarget() const { return m_target; }
  // Every mode's copy from the default mode data, reset to the current default fonts; then, with a target,
  // the copy of the current mode from the target's own settings of that mode.
  void ResetModeDataCopies();
  // The current mode index: the pane mode minus 1; -1 while no mode is chosen.
  // The wizard without a caption of its opener's is titled by string 8438 and the chosen mode's name.
  void SetCurMode(int index);
  int GetCurMode() const { return m_curMode; }
  // The copy of a mode by its 0-based index: 0..15 give modes 1..16; 16 (mode 17) and every other index the
  // one plain settings object, which is never written into a pane.
  CModeData* GetModeDataCopy(int index) const;
  // The copy by pane mode (the step pages reach their own mode's copy with it): 1..16, else the plain object.
  CModeData* GetModeData(int mode) const { return GetModeDataCopy(mode - 1); }

  // Writes copy `mode` (1..16) into the target's pane data: into its settings of that mode when it has them,
  // else into new ones made from the mode-data class table. FALSE, writing nothing, for another mode, without
  // a target, or for a target without pane data.
  BOOL ApplyModeData(int mode);
  // The page's LoadModeData / SaveModeData with the copy of the current mode; a null page does nothing.
  virtual void LoadPage(CPropertyPage* page);
  virtual void SavePage(CPropertyPage* page);

  // ---- the step pages' conventions ----
  // The Finish loop: pages 1..count-1 that are shown are validated and saved in order; the first that refuses
  // is shown and FALSE returned (pages saved before it keep their values in the copy).
  BOOL FinishSteps();
  // A step page became active: Back and Next for a middle step; Back and Finish for the last, with Next hidden
  // and Back moved into Next's place.
  void ShowStepButtons(const CPropertyPage* page);
  // A step page is left: Next shown again and Back back where it stood.
  void RestoreStepButtons();
  // "(&K)" on Finish and "(&C)" on Cancel, each once.
  void AddStepAccelerators();
  // The step list of a page: created once in the place of its hidden placeholder, filled with the mode's name,
  // one entry per step (its title and description strings) and the closing entry; `active` is the page's own.
  void FillStepList(CDialog* page, CVerticalTab& list, int mode, const std::vector<std::pair<UINT, UINT>>& steps,
                    int active) const;

 protected:
  BOOL OnInitDialog() override;
  // With key flags 0 a step-list click on entry point.x: the closing entry finishes, another entry is shown.
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  CPaneWnd* m_target = nullptr;
  // The target's pane data, kept: the opener may replace the target's window before the copy is applied.
  CPaneData* m_targetData = nullptr;
  int m_curMode = -1;
  // The opener gave a caption of its own: the mode chosen leaves it as it is.
  bool m_ownCaption = false;
  std::array<std::unique_ptr<CModeData>, PM_TRADE> m_copies;
  mutable CModeData m_plainCopy;
  // Back's place before a last step moved it; empty while it stands where the template put it.
  CRect m_backRect;
};
