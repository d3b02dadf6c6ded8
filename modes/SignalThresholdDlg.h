#pragma once
// The base of the signal filter's two thresholds dialogs: six rows, one per market (Shanghai A, Shanghai B,
// Shenzhen A, Shenzhen B, Hong Kong, Taiwan), each a switch and a threshold. Only the rows of the markets in the
// mask show; a row switched off hands back the value 0, and a row switched on refuses a value outside the range.

#include <array>
#include <memory>

#include "modes/SignalSheetConstants.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/KVSpinBox.h"

class CSignalThresholdDlg : public CDialog {
 public:
  struct Range {
    int minValue;
    int maxValue;
    int decimals;
  };
  ~CSignalThresholdDlg() override;

  // The owner's side: the rows' switches (0 or 1) and values, and the markets shown (bit 1 Taiwan, 2 Hong Kong,
  // 4 mainland China), read back after IDOK.
  std::array<int, kSignalThresholdRows> m_checks{};
  std::array<int, kSignalThresholdRows> m_values{};
  BYTE m_mask = 0;

  CKVSpinBox* GetSpin(int row) const;
  // The mask bit a row belongs to.
  static BYTE RowMask(int row);

 protected:
  CSignalThresholdDlg(UINT templateId, Range range, UINT captionText, UINT unitText);
  // The row's number box (a stepping one for prices).
  virtual std::unique_ptr<CKVSpinBox> MakeSpin() const = 0;

  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The rows' switches and values between the controls and the members; FALSE when a switched-on row's value
  // is out of range (after the box's range message).
  BOOL Exchange(BOOL save);
  // Moves a row's controls to the place-th line.
  void PlaceRow(int row, int place);
  void OnOK() override;

 private:
  Range m_range;
  UINT m_captionText;
  UINT m_unitText;
  std::array<std::unique_ptr<CKVSpinBox>, kSignalThresholdRows> m_spins;
};
