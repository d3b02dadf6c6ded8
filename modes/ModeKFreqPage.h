#pragma once
// CModeKFreqPage: a page of the K-chart sheet that edits a setting of every frequency while the sheet is open.
// Its frequency list only chooses which frequency's working record the controls show; switching checks and
// stores the shown controls first and goes back when they do not pass. The records reach the sheet's copy only
// in SaveData. The copy button puts the shown frequency's record over the frequencies the user ticks.
// CModeKMainPage adds the records of the main-chart lines (pages 3 and 4: one KMainEditRecord per frequency).

#include <array>
#include <map>
#include <vector>

#include "modes/ModeApplyPage.h"
#include "modes/ModeConstants.h"

class CKChartMainParam;
class CKChartModeData;

class CModeKFreqPage : public CModeApplyPage {
 public:
  // freqListId, showPanId: the page's frequency list and ShowPan box (the sub-chart page has its own ids).
  CModeKFreqPage(UINT templateId, int showPanEntry, int freqListId = IDC_K_FREQ_LIST, int showPanId = IDC_K_FREQ_SHOW_PAN);

  void LoadData() override;
  BOOL SaveData() override;
  // The frequency whose record the controls show.
  int GetShownFreq() const { return m_shownFreq; }
  // Every frequency in table order (the records), and those the list offers (frequency 1 never).
  static std::vector<int> TableFrequencies();
  static std::vector<int> ListedFrequencies();
  // The listed frequency a copy's frequency is shown on: the list never offers ticks, so ticks show as one minute.
  static int ListedFreqOf(int freq);

 protected:
  CKChartModeData* Data() const;
  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Adds the frequency list, the copy button and the ShowPan box below the page's own controls.
  void BuildFreqControls(CDialogTemplate& tpl, int top);

  // Every frequency's record back to its reset values, then loaded from the sheet's copy.
  virtual void ResetRecords() = 0;
  virtual void LoadAllFrequencies() = 0;
  // The record of a frequency into the controls.
  virtual void ShowFrequency(int freq) = 0;
  // The controls into a frequency's record; FALSE (nothing stored) when a value does not pass.
  virtual BOOL StoreFrequency(int freq) = 0;
  // The record of one frequency over another's (the copy to other frequencies).
  virtual void CopyRecord(int from, int to) = 0;
  // Every frequency's record into the sheet's copy; FALSE when a value is refused (the page says why).
  virtual BOOL WriteAllFrequencies() = 0;

 private:
  // The copy's frequency, 1 read as 2.
  int CopyFreq() const;
  void SelectFreq(int freq);
  int ListFreq() const;
  void OnFrequencyChange();
  void ApplyToFrequencies();

  int m_showPanEntry;
  int m_freqListId;
  int m_showPanId;
  int m_shownFreq = 0;
};

// The integer slots of one frequency's main-chart lines: the moving averages use 0-31, the overlays 32-58.
constexpr int kKMainEditSlots = 60;
using KMainEditRecord = std::array<int, kKMainEditSlots>;

class CModeKMainPage : public CModeKFreqPage {
 public:
  using CModeKFreqPage::CModeKFreqPage;
  const KMainEditRecord* GetRecord(int freq) const;

 protected:
  KMainEditRecord& Record(int freq) { return m_records[freq]; }
  CKChartMainParam* Param(int freq) const;
  void CopyRecord(int from, int to) override { m_records[to] = m_records[from]; }
  // Takes every frequency's main settings of the copy once.
  void CacheParams();

 private:
  std::map<int, KMainEditRecord> m_records;
  std::map<int, CKChartMainParam*> m_params;
};
