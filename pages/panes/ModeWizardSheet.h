#pragma once
// CWizardPropertySheet: the mode wizard of a pane. It holds a working copy of every mode's settings, filled
// from the default mode-data set when it is given its target pane; the user picks a mode (and that mode's
// settings) and finishes; ApplyModeData then writes the chosen mode's copy into the target's pane data.

#include <array>
#include <memory>
#include <string>

#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/Dialog.h"

class CPaneData;
class CPaneWnd;

// Control id of the wizard's mode list (its finish button has the id of the result it gives, ID_WIZFINISH).
constexpr int IDC_WIZARD_MODE = 1001;

class CWizardPropertySheet : public CDialog {
 public:
  CWizardPropertySheet(const std::string& caption, CWnd* parent);
  ~CWizardPropertySheet() override;

  // Remembers the pane whose pane data is configured and fills the copies from the default mode data.
  void SetTarget(CPaneWnd* pane);
  CPaneWnd* GetTarget() const { return m_target; }
  // The mode the sheet shows (0 until one is chosen).
  void SetMode(int mode) { m_mode = mode; }
  int GetMode() const { return m_mode; }
  // The copy of a mode's settings (null outside 1..16 or before SetTarget).
  CModeData* GetModeDataCopy(int mode) const;
  // Writes the copy of a mode into the target's pane data (the one it had when it became the target): into its settings of that mode when it has them,
  // else into new ones made from the mode-data class table. FALSE without a target, pane data or copy.
  BOOL ApplyModeData(int mode);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // Finish: the mode selected in the list becomes the sheet's mode and the sheet ends with ID_WIZFINISH.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::string m_caption;
  CPaneWnd* m_target = nullptr;
  // The target's pane data, kept: the target's window may be replaced before the settings are applied.
  CPaneData* m_targetData = nullptr;
  int m_mode = 0;
  std::array<std::unique_ptr<CModeData>, PM_TRADE> m_copies;
};
