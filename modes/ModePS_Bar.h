#pragma once
// CModePS_Bar: the settings sheet of the bar pane (mode 2) over a copy of its CBarModeData. Its one page chooses
// which bars show, in which order and which of them are on, from the six categories of bar kinds, plus the title
// row and the fonts; everything is stored when the sheet applies, and a page without a bar (or without one
// switched on) keeps the sheet open.

#include <memory>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "modes/ModeApplyPage.h"
#include "modes/BarKindLists.h"
#include "modes/ModePropertySheet.h"

class CBarModeData;

class CModePP_Bar_1 : public CModeApplyPage {
 public:
  CModePP_Bar_1();
  void LoadData() override;
  // FALSE with message 43502 without a chosen bar, 43503 without one switched on.
  BOOL SaveData() override;
  // The tips of the move buttons (null before the page's window is made).
  const CToolTipCtrl* GetToolTip() const { return m_bars.GetToolTip(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

 private:
  CBarModeData* Data() const;

  CBarKindLists m_bars;
  CFontSizeCombo m_sizeCombo;
};

class CModePS_Bar : public CModePropertySheet {
 public:
  CModePS_Bar(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CBarModeData* GetBarData() const;
  CModePP_Bar_1& GetPage1() { return m_page1; }

 private:
  CModePP_Bar_1 m_page1;
};
