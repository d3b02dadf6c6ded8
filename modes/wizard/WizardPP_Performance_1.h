#pragma once
// CWizardPP_Performance_1: the first step of a new performance pane (mode 16): the symbol it compares, its watch
// list, symbol locking, the symbol's id shown and the rotation through the list. A resolved symbol reaches the
// wizard's copy at once, so the comparison step checks its symbols against it.

#include <memory>
#include <string>

#include "ext/symbols/ListID.h"
#include "modes/ModeSymbolEdit.h"
#include "modes/wizard/WizardStepPage.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"

constexpr UINT IDD_WIZARD_PERF_1 = 292;
constexpr UINT IDD_WIZARD_PERF_2 = 293;
constexpr UINT IDD_WIZARD_PERF_3 = 294;

// The performance mode's three steps.
CWizardStepPage::StepTexts PerformanceWizardStepTexts();

class CWizardPP_Performance_1 : public CWizardStepPage {
 public:
  CWizardPP_Performance_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // The cycle time's range while rotating.
  BOOL SaveData() override;
  BOOL OnKillActive() override;
  const std::string& GetSymbol() const { return m_symbol; }
  const CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Resolves the text into the symbol and gives it to the wizard's copy.
  void ApplySymbolText(const std::string& text);
  // The search button and Alt+X: the symbol on show opens the search afresh, a new text is looked up.
  void Search();
  void ShowListName();

  std::string m_symbol;
  CListID m_listId;
  int m_lock = 0;
  int m_showSymbolId = 0;
  int m_rotate = 0;
  int m_cycleTime = 5;
  CModeSymbolEdit m_symbolEdit{1121};
  CKVSpinBox m_spinCycle;
  CKVIconButton m_btnSearch;
  CImageList m_images;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
