#pragma once
// CWizardPP_MultiChart_2: the last step of a new multi-chart pane (mode 12): the grid of charts, cycling, the mark
// symbol every chart compares with, the volume chart, the line width and the fonts. A mark text that does not
// resolve keeps the user on the step; with the mark on, Finish needs one.

#include <string>

#include "controls/FontSizeCombo.h"
#include "controls/LineWidthComboBox.h"
#include "modes/ModeConstants.h"
#include "modes/ModeSymbolEdit.h"
#include "modes/wizard/WizardPP_MultiChart_1.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"

class CWizardPP_MultiChart_2 : public CWizardStepPage {
 public:
  CWizardPP_MultiChart_2();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // The grid and cycle ranges, then with the mark on a mark that resolves (43519 for none).
  BOOL SaveData() override;
  // Leaving the step needs a mark text that resolves, or none.
  BOOL OnKillActive() override;
  const std::string& GetMarkSymbol() const { return m_markId; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Resolves the text into the mark symbol; FALSE changes nothing.
  BOOL ApplyMarkText(const std::string& text);
  // The search button and Alt+X.
  void SearchMark();
  // FALSE (the focus back in the edit) when the typed text does not resolve.
  BOOL ResolveTyped();

  int m_row = 3;
  int m_col = 3;
  int m_cycleMode = 0;
  int m_cycleTime = 3;
  int m_mark = 0;
  std::string m_markId;
  int m_volChart = 0;
  int m_lineWidth = 0;
  int m_fontSize = 0;
  std::string m_textFace;
  std::string m_digitFace;
  CModeSymbolEdit m_markEdit{IDC_MULTI_MARK_SYMBOL};
  CKVSpinBox m_spinRow;
  CKVSpinBox m_spinCol;
  CKVSpinBox m_spinCycle;
  CFontSizeCombo m_sizeCombo;
  CKvLineWidthComboBox m_lineWidthCombo;
  CKVIconButton m_btnSearch;
  CImageList m_images;
};
