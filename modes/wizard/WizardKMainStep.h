#pragma once
// CWizardKMainStep: the base of the K-line wizard's moving-average and overlay steps, which edit the main-chart
// lines of every frequency. The step keeps one working record per frequency, shows the one chosen in its
// frequency list, checks the shown values before another frequency takes their place, copies the shown record
// to the frequencies the user ticks, and writes every record into the copy at Finish.

#include <array>
#include <map>
#include <vector>

#include "modes/ModeApplyMainFreq.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardKSteps.h"

class CKChartMainParam;

// The apply dialog is the settings sheet's own: the same boxes, the same flags on OK.
using CWizardApplyMainFreq = CModeApplyMainFreq;

constexpr int IDC_WIZARD_K_MAIN_FREQ = 1275;
constexpr int IDC_WIZARD_K_MAIN_APPLY = 1101;

// A step's copy of one frequency's main-chart lines; the apply action copies it whole.
struct KMainParamRecord {
  std::array<int, kKChartMALines> maPeriod{};
  std::array<int, kKChartMALines> maOn{};
  std::array<int, kKChartMALines> maCalcType{};
  std::array<int, kKChartMALines> maBasisType{};
  int alligatorOn = 0;
  std::array<int, 4> maChannel{};
  int maChannelOn = 0;
  std::array<int, 4> band{};
  int bandOn = 0;
  std::array<int, 3> sar{};
  int sarOn = 0;
  int cdpOn = 0;
  std::array<int, 3> ikh{};
  int ikhOn = 0;
  int pvParam = 0;
  int pvDisplayType = 0;
  int pvOn = 0;
  int zigZagParam = 0;
  int zigZagOn = 0;
  int zigZagParamType = 0;
  int zigZagCalcBasis = 0;
  // Read on loading, never shown or written.
  int ctrlCostOn = 0;
};

class CWizardKMainStep : public CWizardStepPage {
 public:
  CWizardKMainStep(UINT templateId, bool accelerators);

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  // The record of a frequency (made on first use).
  KMainParamRecord& Record(int freq) { return m_records[freq]; }
  // The frequency chosen in the step's list.
  int ShownFreq() const;
  // Copies the shown frequency's record to those the apply dialog's flags name (table order), never onto the
  // shown one; FALSE, nothing copied, when the shown values do not pass.
  BOOL ApplyToFrequencies(const std::vector<char>& flags);

 protected:
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The step's part of a frequency's settings into its record (stored values outside their range as the
  // default), and back into the settings at Finish.
  virtual void LoadRecord(KMainParamRecord& record, const CKChartMainParam& param) = 0;
  virtual void SaveRecord(const KMainParamRecord& record, CKChartMainParam& param) = 0;
  // The record into the controls, and the controls' numbers and choices back (the check boxes reach the
  // record when they are clicked).
  virtual void ShowRecord(const KMainParamRecord& record) = 0;
  virtual void StoreControls(KMainParamRecord& record) = 0;
  // The step's own check after the data exchange passed; FALSE keeps the user on the step.
  virtual BOOL CheckStep() { return TRUE; }
  void AddFrequencyControls(CDialogTemplate& tpl, int top);

 private:
  void OnFrequencyChange();
  void OnApplyButton();

  std::map<int, KMainParamRecord> m_records;
  int m_previousFreq = 0;
};
