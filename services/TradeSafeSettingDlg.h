#pragma once
// The trade safety sheet: the user's safety limits on a copy of the trade library's settings that the caller
// commits and saves only after OK. The securities page's and the futures page's lot limits and the shared
// page's "send without confirmation" are what the library applies when it sends an order.

#include <array>
#include <string>

#include "ext/trade/DealMgr.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/PropertySheet.h"
#include "services/TradeSettingTabs.h"

constexpr UINT IDD_TRADE_SAFE_STOCK = 25180;
constexpr UINT IDD_TRADE_SAFE_FUTURES = 25181;
constexpr UINT IDD_TRADE_SAFE_SHARED = 25185;
constexpr int IDC_TRADE_SAFE_CHECK = 1198;
constexpr int IDC_TRADE_SAFE_CHECK_2 = 1199;
constexpr int IDC_TRADE_SAFE_LIMIT = 1121;
constexpr int IDC_TRADE_SAFE_SHORTCUT_FIRST = 1115;  // 1115 and 1116
constexpr int IDC_TRADE_SAFE_RESET = 5052;
constexpr UINT IDS_TRADE_SAFE_TITLE = 62650;
constexpr UINT IDS_TRADE_SAFE_RESET = 62892;
// The market mask's pages.
constexpr int kTradeSafeStockPage = 0x01;
constexpr int kTradeSafeFuturesPage = 0x02;
constexpr int kTradeSafeSharedPage = 0x08;

class CTradeSafeTab : public CTradeSheetPage {
 public:
  explicit CTradeSafeTab(UINT templateId) : CTradeSheetPage(templateId) {}

 protected:
  CTradePriceSetting* Setting() const;
  // The lot limit box and its edit: the edit is enabled with the box. FALSE, with the message shown and the
  // focus in the edit, when the ticked limit is outside 1 to max (tooLow / tooHigh texts).
  BOOL ReadLimit(int max, UINT tooLow, UINT tooHigh, int* limit);
  void EnableLimit();
};

class CTradeSafeStockTab : public CTradeSafeTab {
 public:
  static constexpr int kMaxLots = 499;
  CTradeSafeStockTab() : CTradeSafeTab(IDD_TRADE_SAFE_STOCK) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CTradeSafeFuturesTab : public CTradeSafeTab {
 public:
  static constexpr int kMaxLots = 100;
  CTradeSafeFuturesTab() : CTradeSafeTab(IDD_TRADE_SAFE_FUTURES) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CTradeSafeSharedTab : public CTradeSafeTab {
 public:
  CTradeSafeSharedTab() : CTradeSafeTab(IDD_TRADE_SAFE_SHARED) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
};

class CTradeSafeSettingDlg : public CPropertySheet {
 public:
  // mask: the pages by market (0 all).
  CTradeSafeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage);

  void SetSetting(CTradePriceSetting* setting) { setting_ = setting; }
  CTradePriceSetting* GetSetting() const { return setting_; }
  // After the user's yes: the securities and futures limits to 0 and the lists emptied (Hong Kong's stay); the
  // made pages show it.
  void Reset();

  // Runs the sheet over a copy of the deal manager's settings for the active service's markets; after OK the
  // copy becomes the settings and is saved. TRUE after OK.
  static BOOL EditTradeSafeSetting(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CTradeSafeStockTab stock_;
  CTradeSafeFuturesTab futures_;
  CTradeSafeSharedTab shared_;
  CTradePriceSetting* setting_ = nullptr;
  std::array<CButton, 2> shortcuts_;
  CButton reset_;
};
