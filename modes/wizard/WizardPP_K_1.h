#pragma once
// CWizardPP_K_1: the K-line wizard's first step: the chart's symbol (typed and looked up, or searched), its
// symbol list, the lock and the symbol rotation with its cycle time, the frequency, the line width and the
// display switches. The symbol and the list go into the wizard's K-line copy as soon as they are chosen and the
// frequency whenever the step is left, so the later steps open on them; the rest waits for Finish.

#include <memory>
#include <string>

#include "controls/LineWidthComboBox.h"
#include "modes/ModeSymbolEdit.h"
#include "modes/wizard/WizardKSteps.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"

constexpr int IDC_WIZARD_K_SEARCH = 1101;
constexpr int IDC_WIZARD_K_LIST_CHOOSE = 1102;
constexpr int IDC_WIZARD_K_SYMBOL = 1121;
constexpr int IDC_WIZARD_K_LIST_NAME = 1122;
constexpr int IDC_WIZARD_K_SYMBOL_CYCLE = 1123;
constexpr int IDC_WIZARD_K_LOCK = 1178;
constexpr int IDC_WIZARD_K_UNLOCK = 1179;
constexpr int IDC_WIZARD_K_SHOW_GRID = 1198;
constexpr int IDC_WIZARD_K_SYMBOL_ROTATE = 1199;
constexpr int IDC_WIZARD_K_SHOW_SYMBOL_ID = 1200;
constexpr int IDC_WIZARD_K_SHOW_HIGH_LOW = 1201;
constexpr int IDC_WIZARD_K_FIXED_INSPECT = 1202;
constexpr int IDC_WIZARD_K_SHOW_DR = 1203;
constexpr int IDC_WIZARD_K_SHOW_TITLE = 1204;
constexpr int IDC_WIZARD_K_FREQ = 1275;
constexpr int IDC_WIZARD_K_LINE_WIDTH = 1276;

class CKChartModeData;

class CWizardPP_K_1 : public CWizardStepPage {
 public:
  CWizardPP_K_1();
  ~CWizardPP_K_1() override;

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL OnKillActive() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // A typed text looked up (an empty one opens the search): the symbol found is shown and offered to the copy,
  // which takes it when it knows it (then with a compare symbol). FALSE when nothing was found.
  BOOL ResolveSymbol(const std::string& text);
  // The display name of a list into the list edit; a type without names shows the default list's.
  void ShowListName(int type, const std::string& name);
  int GetFreq() const { return m_freq; }
  int GetShowDR() const { return m_showDR; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override;

 private:
  CKChartModeData* Copy() const;
  // The symbol into the copy (not forced, checked); TRUE when the copy took it, which then has a compare symbol.
  BOOL OfferSymbol(const std::string& symbol);
  // The symbol's formatted text in the edit; listed: known only on an exchange of the feed's exchange table (the
  // step's first symbol), else as the symbol library knows it.
  void ShowSymbolText(const std::string& symbol, BOOL listed = FALSE);
  void EnableRotation();
  void OnChooseList();
  void OnSymbolLeft();
  // The first symbol of the default list, or empty without one.
  static std::string DefaultListFirstSymbol();

  int m_lockSymbol = 0;
  int m_showGrid = 0;
  int m_symbolRotate = 0;
  int m_showSymbolID = 0;
  int m_showHighLowPrice = 0;
  int m_showTitle = 0;
  int m_showDR = 0;
  int m_fixedShowInspectWnd = 0;
  int m_lineWidth = 15;
  int m_freq = 23;
  int m_symbolCycleTime = 5;
  // The symbol text shown in the edit; `busy` is the leaving flag, which silences the edit's focus check.
  CModeSymbolEdit m_edit{IDC_WIZARD_K_SYMBOL};
  CKVIconButton m_search;
  CImageList m_buttonImages;
  CKVSpinBox m_cycle;
  CKvLineWidthComboBox m_lineWidths;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
