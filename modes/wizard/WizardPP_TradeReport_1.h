#pragma once
// CWizardPP_TradeReport_1: the mode wizard's step of a new quick report pane (mode 15): the settings page's
// radios and market rows, on the wizard's own copy of the mode's settings, with the column of the wizard's
// steps beside it. While it shows, the wizard's step title takes the place of its step text.

#include "ext/ui/VerticalTab.h"
#include "modes/ModePS_TradeReport.h"
#include "pages/panes/ModeWizardSheet.h"

constexpr UINT IDD_WIZARD_TRADE_REPORT_1 = 291;
// The holdings radio's combo on this page, the place of the steps' column and the column itself.
constexpr int IDC_WIZARD_TRADE_REPORT_COMBO_HOLDINGS = 1277;
constexpr int IDC_WIZARD_STEP_PLACE = 8499;
constexpr int IDC_WIZARD_STEP_STRIP = 8464;

class CWizardPP_TradeReport_1 : public CModePP_TradeReport_1, public IWizardModePage {
 public:
  CWizardPP_TradeReport_1();

  // IWizardModePage: the page's values are always acceptable, as on the settings page.
  BOOL IsPageReady() const override { return IsInitialized(); }
  BOOL ValidatePage() override { return SaveData(); }
  void WriteModeData(CModeData* data) override { CModePP_TradeReport_1::WriteModeData(data); }
  BOOL FinishesSteps() const override { return TRUE; }

  // The steps' column again, then the values from the wizard's copy.
  void LoadData() override;
  const CVerticalTab& GetStepStrip() const { return m_strip; }
  CWizardPropertySheet* GetWizard() const;

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  // Every step after the first, in order: checked (a step that fails is shown and the wizard stays open), then
  // written into the wizard's copy.
  BOOL OnWizardFinish() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  CQuickReportModeData* Data() const override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnPaint(CDC& dc) override;

 private:
  void RebuildStrip();

  CVerticalTab m_strip;
  CRect m_titleRect;
  bool m_titleMoved = false;
};
