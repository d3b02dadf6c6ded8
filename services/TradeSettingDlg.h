#pragma once
// The trade settings sheet: the user's trade preferences, on a copy of the trade library's settings that the
// caller hands over and commits only after OK. Pages are added by a mask (the main frame leaves out the trade
// bar's price page); invisible buttons give each page an Alt key, and a button beside the tabs restores the
// defaults of everything but the safety limits.

#include <array>
#include <string>

#include "ext/trade/DealMgr.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/PropertySheet.h"
#include "services/TradeSettingTabs.h"

constexpr int IDC_TRADE_SETTING_SHORTCUT_FIRST = 1115;  // one per page, 1115 to 1120
constexpr int IDC_TRADE_SETTING_RESTORE = 5052;
constexpr UINT IDS_TRADE_SETTING_TITLE = 62647;
constexpr UINT IDS_TRADE_SETTING_RESTORE = 62896;
constexpr UINT IDS_TRADE_SETTING_RESTORE_NAME = 62892;
constexpr UINT IDS_TRADE_SETTING_RUN_ASK = 36044;
// The pages the main frame shows: all but the trade bar's price page.
constexpr int kTradeSettingFrameMask = 61;

class CTradeSettingDlg : public CPropertySheet {
 public:
  static constexpr int kPageCount = 6;

  CTradeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage);

  void SetSetting(CTradePriceSetting* setting) { setting_ = setting; }
  CTradePriceSetting* GetSetting() const { return setting_; }
  bool IsPagePresent(int index) const { return index >= 0 && index < kPageCount && present_[index] != 0; }
  CTradeSettingTabBase* GetSettingPage(int index);
  // Restores the defaults after the user's yes: everything but the safety limits; the made pages show them.
  void Restore();

  // Runs the sheet over a copy of the deal manager's settings; after OK the copy becomes the settings and is
  // saved. TRUE after OK.
  static BOOL EditTradeSetting(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void SelectShortcutPage(int index);

  CTradeSettingTab price_;
  CTradeBarSettingTab barPrice_;
  CTradeToBarSettingTab pane_;
  CTradeAfterSettingTab after_;
  CTradeBarSyncSettingTab sync_;
  CTradeOtherSettingTab other_;
  std::array<int, kPageCount> present_{};
  CTradePriceSetting* setting_ = nullptr;
  std::array<CButton, kPageCount> shortcuts_;
  std::string restoreCaption_;
  CButton restore_;
};
