#pragma once
// CModePS_Adv: the settings sheet of the market-breadth pane (mode 3) over a copy of its CAdvModeData. Its one page
// writes the market, the display kind, the overlap and title switches and the font size into the copy as they
// change; the line width and the faces when the page is confirmed.

#include <memory>

#include "controls/FontSizeCombo.h"
#include "controls/LineWidthComboBox.h"
#include "modes/ModePropertyPage.h"
#include "modes/ModePropertySheet.h"

class CAdvModeData;
class CComboBox;

// The ten markets the breadth pages offer (item data 1 to 10) with the market's entry selected, the first for one
// not offered; the index selected.
int FillAdvMarketCombo(CComboBox* markets, int advId);

class CModePP_Adv_1 : public CModePropertyPage {
 public:
  CModePP_Adv_1();
  void LoadData() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  // The line width and the faces; the rest is in the copy already.
  void OnOK() override;
  BOOL OnApply() override {
    OnOK();
    return TRUE;
  }

 private:
  CAdvModeData* Data() const;
  void OnMarketChosen();
  void WriteKind();

  CFontSizeCombo m_sizeCombo;
  CKvLineWidthComboBox m_lineWidth;
};

class CModePS_Adv : public CModePropertySheet {
 public:
  CModePS_Adv(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CAdvModeData* GetAdvData() const;
  CModePP_Adv_1& GetPage1() { return m_page1; }

 private:
  CModePP_Adv_1 m_page1;
};
