#pragma once
// CModePP_K_4: the overlays over the main chart, for every frequency: Alligator, MA channel, Bollinger band,
// SAR, CDP, Ichimoku, volume at price and ZigZag, each switched on or off with its parameters. Parameters with
// decimals are held in their integer form (a Bollinger multiplier of 2.00 is 200).

#include <array>

#include "modes/ModeConstants.h"
#include "modes/ModeKFreqPage.h"
#include "platform/ui/KVSpinBox.h"

// One parameter of an overlay: default, range and decimals (in the integer form).
struct KOverlayParamRange {
  int def;
  int lo;
  int hi;
  int decimals;
};

class CModePP_K_4 : public CModeKMainPage {
 public:
  CModePP_K_4();
  // Record slots of the overlays' lists.
  static constexpr int kPVDisplaySlot = 53;
  static constexpr int kZigZagParamSlot = 55;
  static constexpr int kZigZagTypeSlot = 57;
  static constexpr int kZigZagBasisSlot = 58;
  // The ZigZag parameter's range for its type (0 or 1).
  static const KOverlayParamRange& ZigZagRange(int type);
  // With SAR switched on, its limit (third value) must be greater than its start (first value); otherwise the
  // message says so and FALSE.
  BOOL CheckSAR();

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void ResetRecords() override;
  void LoadAllFrequencies() override;
  void ShowFrequency(int freq) override;
  BOOL StoreFrequency(int freq) override;
  BOOL WriteAllFrequencies() override;

 private:
  static constexpr int kSpinCount = 17;
  CKVSpinBox* Spin(int id);
  void FillLists(const KMainEditRecord& record);

  std::array<CKVSpinBox, kSpinCount> m_spins;
};
