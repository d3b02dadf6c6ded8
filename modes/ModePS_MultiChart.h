#pragma once
// CModePS_MultiChart: the settings sheet of the multi-chart mode (pane mode 12) over a copy of its
// CMultiChartModeData, on one page: the watch list, the grid size, page cycling, the symbol lock, a marked
// comparison symbol, the volume chart, the line width and the fonts. The switches, the list, the line width and
// the font size reach the copy as soon as they change; the grid, the cycle time, the faces and the mark symbol
// when the sheet applies, which refuses a number out of range or a mark without a symbol.

#include <memory>
#include <string>

#include "controls/FontSizeCombo.h"
#include "controls/LineWidthComboBox.h"
#include "modes/ModeApplyPage.h"
#include "modes/ModePropertySheet.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"

class CMultiChartModeData;

class CModePP_MultiChart_1 : public CModeApplyPage {
 public:
  CModePP_MultiChart_1();
  void LoadData() override;
  BOOL SaveData() override;
  const std::string& GetMarkID() const { return m_strMarkID; }
  // Enter in the mark edit resolves its text; Alt+X runs the search button while it is enabled.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  BOOL OnKillActive() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CMultiChartModeData* Data() const;
  void LoadMarkSymbol();
  // The typed mark symbol through the symbol search; TRUE with the symbol shown and kept.
  BOOL ResolveMark(const std::string& text);
  // The box's text as the mark symbol (with the search flag set); on failure the focus goes back to the box.
  BOOL ResolveTypedMark();
  // EN_KILLFOCUS of the mark edit: an empty text forgets the mark symbol, another text is resolved.
  void OnMarkLeft();
  void ShowListName(int type, const std::string& name);

  int m_nRow = 3;
  int m_nCol = 3;
  int m_nCycleTime = 3;
  std::string m_strMarkID;
  std::string m_strMarkText;
  BOOL m_bSearching = FALSE;
  CKVSpinBox m_spinRow;
  CKVSpinBox m_spinCol;
  CKVSpinBox m_spinCycle;
  CFontSizeCombo m_sizeCombo;
  CKvLineWidthComboBox m_lineWidth;
  CKVIconButton m_btnSearch;
  CImageList m_images;
};

class CModePS_MultiChart : public CModePropertySheet {
 public:
  CModePS_MultiChart(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CMultiChartModeData* GetMultiChartData() const;
  CModePP_MultiChart_1& GetPage1() { return m_page1; }

 private:
  CModePP_MultiChart_1 m_page1;
};
