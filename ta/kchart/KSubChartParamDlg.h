#pragma once
// CKSubChartParamDlg: the dialog in which the user chooses the indicator of a sub chart from the numbered list of
// every catalogue indicator and sets its parameters, for the chart's current frequency. The values edited for
// each indicator visited are kept in the dialog's working table, so that coming back to one shows them again.
// Adding a sub chart opens it on fresh settings not yet shown (as new); changing one opens it on the shown one.

#include <array>
#include <string>

#include "ta/kchart/KChartSub_Mediator.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/KIndicatorRowsDlg.h"
#include "ta/kchart/ListBox2.h"

class CKChartModeData;

class CKSubChartParamDlg : public CKIndicatorRowsDlg {
 public:
  explicit CKSubChartParamDlg(CWnd* parent = nullptr);

  void LoadSubParam(CKChartModeData* data, int index);
  void StoreSubParam(CKChartModeData& data) const;
  const CKChartSubParam& GetEditedSubParam() const { return m_sub; }
  BOOL IsNew() const { return m_isNew; }
  CListBox2& GetList() { return m_list; }

  int GetShownIndicator() const override;
  int GetTextGroupLabelId() const override;
  CKChartModeData* GetLoadedModeData() const override { return m_data; }
  int GetLoadedFreq() const override { return m_freq; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FillIndicatorList();
  // Shows the indicator at a list position: its family and catalogue index, handler and family code.
  void ShowPosition(int position);
  void OnIndicatorSelChange();

  CListBox2 m_list;
  CKChartSub_Mediator m_mediator;
  CKChartSubParam m_sub;
  int m_index = -1;
  int m_family = -1;
  int m_position = -1;
  std::array<int, 5> m_familySize{};
  std::array<int, 5> m_familyStart{};
  BOOL m_isNew = FALSE;
  int m_freq = 0;
  CKChartModeData* m_data = nullptr;
};
