#pragma once
// CWizardPP_Tick_2: the tick wizard's second step: the tick window's layout (five pictures) with the kind of
// sub-window beside the chart, the tabs and their side, the title and group line, the sub-window rotation
// with its cycle time, and the fonts.

#include <array>
#include <memory>
#include <string>

#include "controls/FontSizeCombo.h"
#include "controls/KVModeIcon.h"
#include "modes/wizard/WizardTickSteps.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"

constexpr int IDC_WIZARD_TICK_LAYOUT_FIRST = 1103;
constexpr int IDC_WIZARD_TICK_CYCLE = 1121;
constexpr int IDC_WIZARD_TICK_TAB_TOP = 1178;
constexpr int IDC_WIZARD_TICK_TAB_BOTTOM = 1179;
constexpr int IDC_WIZARD_TICK_SHOW_TAB = 1198;
constexpr int IDC_WIZARD_TICK_SHOW_TITLE = 1199;
constexpr int IDC_WIZARD_TICK_ROTATE = 1200;
constexpr int IDC_WIZARD_TICK_GROUP_INFO = 1203;
constexpr int IDC_WIZARD_TICK_SUBCHART = 1275;
constexpr int IDC_WIZARD_TICK_FONT_SIZE = 1276;
constexpr int IDC_WIZARD_TICK_TEXT_FACE = 1277;
constexpr int IDC_WIZARD_TICK_DIGIT_FACE = 1278;
constexpr int IDC_WIZARD_TICK_SEPARATOR_1 = 1151;
constexpr int IDC_WIZARD_TICK_SEPARATOR_2 = 1152;

class CWizardPP_Tick_2 : public CWizardStepPage {
 public:
  CWizardPP_Tick_2();
  ~CWizardPP_Tick_2() override;

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // Fills the kind list for a layout and selects: without `byDefault` the kind when the layout allows it,
  // else the layout's own kind (1 for layout 1, 2 for layouts 2 and 3, 3 for layouts 4 and 5).
  void FillKindList(int layout, bool byDefault, int kind);
  CKVModeIcon* GetLayoutIcon(int layout) const;
  int GetLayout() const { return m_layout; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

 private:
  int SelectedKind() const;
  void CheckLayout(int layout);

  int m_layout = 4;
  int m_subchart = 0;
  int m_showTab = 0;
  int m_tabAlignType = 2;
  int m_showTitle = 1;
  int m_showGroupInfo = 0;
  int m_rotate = 0;
  int m_cycleTime = 5;
  int m_fontSize = 0;
  std::string m_textFace;
  std::string m_digitFace;
  CImageList m_layoutImages;
  std::array<std::unique_ptr<CKVModeIcon>, 5> m_layoutIcons;
  CKVSpinBox m_cycle;
  CFontSizeCombo m_fontSizes;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
