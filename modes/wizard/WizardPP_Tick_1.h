#pragma once
// CWizardPP_Tick_1: the tick wizard's first step: the symbol (typed and looked up, or searched), the watch
// list, the lock, the symbol rotation with its cycle time and whether the symbol's code shows. The symbol goes
// into the wizard's tick copy as soon as it is known, so the later steps see it; the rest waits for Finish.

#include <memory>
#include <string>

#include "ext/symbols/ListID.h"
#include "modes/ModeSymbolEdit.h"
#include "modes/wizard/WizardTickSteps.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"

class CTickModeData;

constexpr int IDC_WIZARD_TICK_SEARCH = 1101;
constexpr int IDC_WIZARD_TICK_LIST_CHOOSE = 1102;
constexpr int IDC_WIZARD_TICK_SYMBOL = 1121;
constexpr int IDC_WIZARD_TICK_LIST_NAME = 1122;
constexpr int IDC_WIZARD_TICK_SYMBOL_CYCLE = 1123;
constexpr int IDC_WIZARD_TICK_LOCK = 1178;
constexpr int IDC_WIZARD_TICK_UNLOCK = 1179;
constexpr int IDC_WIZARD_TICK_SYMBOL_ROTATE = 1198;
constexpr int IDC_WIZARD_TICK_SHOW_SYMBOL_ID = 1199;

class CWizardPP_Tick_1 : public CWizardStepPage {
 public:
  CWizardPP_Tick_1();
  ~CWizardPP_Tick_1() override;

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL OnKillActive() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // A typed text looked up: a found symbol becomes the page's; the page's symbol goes into the copy either way
  // and the edit shows its text again.
  void ApplySymbolText(const std::string& text);
  // The list's display name into the list edit (empty for a type without names or a name not found).
  void ShowListName(int type, const std::string& id);
  const std::string& GetSymbol() const { return m_symbol; }
  const CListID& GetList() const { return m_listID; }
  BOOL IsBusy() const { return m_edit.busy; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override;

 private:
  CTickModeData* Copy() const;
  void OnSearch();
  void OnChooseList();
  void OnSymbolLeft();

  std::string m_symbol;
  CListID m_listID;
  int m_lock = 0;
  int m_symbolRotate = 0;
  int m_symbolCycleTime = 5;
  int m_showSymbolID = 0;
  CModeSymbolEdit m_edit{IDC_WIZARD_TICK_SYMBOL};
  CKVIconButton m_search;
  CImageList m_buttonImages;
  CKVSpinBox m_cycle;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
