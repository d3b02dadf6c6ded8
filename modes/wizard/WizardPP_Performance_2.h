#pragma once
// CWizardPP_Performance_2: the second step of a new performance pane (mode 16): the frequency, the period (a recent
// range, a date up to today, or two dates) and up to six comparison symbols. Leaving the step or Finish checks the
// typed dates against the frequency's periods and removes comparison symbols that repeat the main one or each
// other; a picked date in today's period reopens the picker.

#include <memory>
#include <string>
#include <vector>

#include "modes/ModeSymbolEdit.h"
#include "modes/wizard/WizardPP_Performance_1.h"
#include "platform/core/Time.h"

class CWizardPP_Performance_2 : public CWizardStepPage {
 public:
  static constexpr int kOthers = 6;

  CWizardPP_Performance_2();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }
  BOOL OnKillActive() override;
  BOOL OnWizardFinish() override;
  const std::vector<std::string>& GetOthers() const { return m_others; }
  const CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  // The typed dates of the range mode and the comparison symbols; FALSE (with its message) keeps the step.
  BOOL ValidatePeriod();
  BOOL ReadDate(int id, CTime& date);
  void SetRangeMode(int mode);
  void OnPickDate(int button);
  void ApplyOtherText(int n, const std::string& text);
  void ShowOthers();
  std::string MainSymbol() const;

  int m_freqType = 0;
  int m_rangeMode = 0;
  int m_rangeType = 5;
  CTime m_histDate;
  CTime m_startDate;
  CTime m_endDate;
  std::vector<std::string> m_others;
  std::vector<CModeSymbolEdit> m_edits;
  BOOL m_busy = FALSE;
  std::vector<std::unique_ptr<CKVIconButton>> m_buttons;
  CImageList m_images;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
