#pragma once
// CKChartParamDlg2: the dialog in which the user changes the parameters of the indicator one sub chart shows
// (its periods, which of its lines to draw, or the symbol or code a market-data indicator follows) for the
// chart's current frequency. The keyboard command loads a sub chart of a working copy, runs the dialog and, on
// OK, stores the edited sub chart back into the copy.

#include <string>

#include "ta/kchart/KChartDlg2_Mediator.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/KIndicatorRowsDlg.h"

class CKChartModeData;

class CKChartParamDlg2 : public CKIndicatorRowsDlg {
 public:
  explicit CKChartParamDlg2(CWnd* parent = nullptr);

  // The sub chart at the index of the data's frequency, copied into the dialog.
  void LoadSubParam(CKChartModeData& data, int index);
  // The edited copy into the data's sub chart of the loaded index.
  void StoreSubParam(CKChartModeData& data) const;
  const CKChartSubParam& GetEditedSubParam() const { return m_sub; }
  const CKChartDlg2_Mediator& GetMediator() const { return m_mediator; }

  int GetShownIndicator() const override { return m_sub.GetID(1); }
  int GetTextGroupLabelId() const override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowLoadedIndicator();

  int m_index = -1;
  CKChartSubParam m_sub;
  CKChartDlg2_Mediator m_mediator;
  std::string m_indicatorCaption;
  std::string m_familyCaption;
};
