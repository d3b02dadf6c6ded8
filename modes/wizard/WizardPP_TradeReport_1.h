#pragma once
// CWizardPP_TradeReport_1: the mode wizard's step of a new quick report pane (mode 15): the settings page's
// radios and market rows, on the wizard's own copy of the mode's settings, with the column of the wizard's
// steps beside it. It is the mode's only step: it offers Back and Finish.

#include "ext/ui/VerticalTab.h"
#include "modes/ModePS_TradeReport.h"
#include "pages/panes/ModeWizardSheet.h"

constexpr UINT IDD_WIZARD_TRADE_REPORT_1 = 291;
// The holdings radio's combo on this page.
constexpr int IDC_WIZARD_TRADE_REPORT_COMBO_HOLDINGS = 1277;

class CWizardPP_TradeReport_1 : public CModePP_TradeReport_1, public IWizardModePage {
 public:
  CWizardPP_TradeReport_1();

  // IWizardModePage: the page's values are always acceptable, as on the settings page.
  BOOL IsPageReady() const override { return IsInitialized(); }
  BOOL ValidatePage() override { return SaveData(); }
  void ReadModeData(CModeData* data) override { CModePP_TradeReport_1::ReadModeData(data); }
  void WriteModeData(CModeData* data) override { CModePP_TradeReport_1::WriteModeData(data); }

  // The steps' column again, then the values from the wizard's copy.
  void LoadData() override;
  const CVerticalTab& GetStepStrip() const { return m_strip; }
  CWizardPropertySheet* GetWizard() const;

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  // The wizard's Finish loop over its shown steps.
  BOOL OnWizardFinish() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  CQuickReportModeData* Data() const override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnPaint(CDC& dc) override;

 private:
  CVerticalTab m_strip;
};
