#pragma once
// The trade settings sheet: the user's trade preferences, on a copy of the trade library's settings that the
// caller hands over and commits only after OK. Pages are added by a mask (the main frame leaves out the trade
// bar's price page); invisible buttons give each page an Alt key, and a button beside the tabs restores the
// defaults of everything but the safety limits.

#include <array>
#include <string>

#include "ext/trade/DealMgr.h"
#include "platform/ui/PropertySheet.h"
#include "services/TradeSettingTabs.h"

constexpr UINT IDS_TRADE_SETTING_TITLE = 62647;
constexpr UINT IDS_TRADE_SETTING_RESTORE = 62896;
// The pages the main frame shows: all but the trade bar's price page.
constexpr int kTradeSettingFrameMask = 61;

class CTradeSettingDlg : public CTradeSheet {
 public:
  static constexpr int kPageCount = 6;

  CTradeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage);

  bool IsPagePresent(int index) const { return index >= 0 && index < kPageCount && present_[index] != 0; }
  CTradeSettingTabBase* GetSettingPage(int index);

  // Runs the sheet over a copy of the deal manager's settings; after OK the copy becomes the settings and is
  // saved. TRUE after OK.
  static BOOL EditTradeSetting(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  CPropertyPage* ShortcutPage(int index) override { return GetSettingPage(index); }
  // The defaults of everything but the safety limits.
  void ResetSetting(CTradePriceSetting& setting) override;

 private:
  CTradeSettingTab price_;
  CTradeBarSettingTab barPrice_;
  CTradeToBarSettingTab pane_;
  CTradeAfterSettingTab after_;
  CTradeBarSyncSettingTab sync_;
  CTradeOtherSettingTab other_;
  std::array<int, kPageCount> present_{};
  std::string restoreCaption_;
};
