#pragma once
// CQuickTradeDlg4: a quick-trade window of the frame manager (up to five, one per settings slot). It shows its
// slot's trading settings and takes the user's changes: a change of the shared settings goes to the frame manager
// as WM_QUICKTRADE_SETTINGS_CHANGED, which spreads it to the other slots and windows; its place is the slot's
// own, handed over when it closes (WM_QUICKTRADE_SLOT_CHANGED), and then it asks to be freed
// (WM_QUICKTRADE_CLOSED). Sending orders from it is not built: the frame's command that opens it stays greyed.

#include <string>

#include "ext/ui/OwnerDrawCaptionDlg.h"
#include "trade/quicktrade/QTModeData4.h"

class CQuickTradeDlg4 : public COwnerDrawCaptionDlg {
 public:
  static constexpr int kQtyEditId = 1001;
  static constexpr int kConfirmBoxId = 1002;
  static constexpr int kStateTextId = 1003;
  static constexpr int kQtyLabelId = 1004;

  explicit CQuickTradeDlg4(CWnd* parent = nullptr);

  // The broker's risk warning before a quick-trade window opens, asked once after the program starts and again
  // after every trade logout; keyEnable picks the keyboard-trading text. TRUE when quick trade may open.
  static BOOL ShowMsg(CWnd* owner, int keyEnable);
  // Called at every trade login change: a logout (state 0) asks the warning again. Returns whether it is asked.
  static int ResetRiskWarning(int state);
  // The caption's number placeholder filled with the window's number.
  void FormatCaption(int number);
  // The controls placed for the window's size.
  void UpdateLayout();
  // The window's slot and where it reports its changes (the frame manager).
  void Init(const CQTModeData4& slot, HWND notify);
  // The slot's settings shown again (another window changed the shared ones).
  void ApplySlot(const CQTModeData4& slot);
  const CQTModeData4& GetSlot() const { return m_slot; }
  // A trade login or logout: the window says which.
  void OnTradeLoginChanged(const std::string& tsid, BOOL login);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnCancel() override;
  void OnClose() override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void ShowSlot();
  void ReportSharedChange();

  CQTModeData4 m_slot;
  HWND m_notify = nullptr;
  std::string m_captionTemplate;
  bool m_showing = false;
};
