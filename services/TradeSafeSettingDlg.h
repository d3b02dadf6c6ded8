#pragma once
// The trade safety sheet: the user's safety limits on a copy of the trade library's settings that the caller
// commits and saves only after OK. The securities page's and the futures page's lot limits and the shared
// page's "send without confirmation" are what the library applies when it sends an order.

#include <string>

#include "ext/trade/DealMgr.h"
#include "platform/ui/PropertySheet.h"
#include "services/TradeSettingTabs.h"

constexpr UINT IDD_TRADE_SAFE_STOCK = 25180;
constexpr UINT IDD_TRADE_SAFE_FUTURES = 25181;
constexpr UINT IDD_TRADE_SAFE_SHARED = 25185;
constexpr int IDC_TRADE_SAFE_CHECK = IDC_TRADE_SETTING_CHECK;
constexpr int IDC_TRADE_SAFE_LIMIT = 1121;
constexpr int IDC_TRADE_SAFE_SHORTCUT_FIRST = IDC_TRADE_SETTING_SHORTCUT_FIRST;  // the securities and futures pages
constexpr int IDC_TRADE_SAFE_RESET = IDC_TRADE_SETTING_RESTORE;
constexpr UINT IDS_TRADE_SAFE_TITLE = 62650;
constexpr UINT IDS_TRADE_SAFE_RESET = IDS_TRADE_SETTING_RESTORE_NAME;
// The market mask's pages.
constexpr int kTradeSafeStockPage = 0x01;
constexpr int kTradeSafeFuturesPage = 0x02;
constexpr int kTradeSafeSharedPage = 0x08;

// What a lot-limit page edits: its template and texts, the switch word and bit that turn the limit on, the limit,
// its largest value, and the messages for a value too low and too high.
struct TradeSafeLimit {
  UINT templateId;
  UINT caption;
  UINT label;
  int CTradeSafeSetting::*checks;
  int bit;
  int CTradeSafeSetting::*limit;
  int maxLots;
  UINT tooLow;
  UINT tooHigh;
};

// The securities and the futures pages: a box that turns a market's lot limit on and the limit's edit, enabled
// with the box. OK is refused, with the message shown and the focus in the edit, while a ticked limit is outside
// 1 to the largest.
class CTradeSafeLimitTab : public CTradeSheetPage {
 public:
  static const TradeSafeLimit kStock;
  static const TradeSafeLimit kFutures;

  explicit CTradeSafeLimitTab(const TradeSafeLimit& limit) : CTradeSheetPage(limit.templateId), limit_(limit) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void EnableLimit();
  const TradeSafeLimit& limit_;
};

class CTradeSafeSharedTab : public CTradeSheetPage {
 public:
  CTradeSafeSharedTab() : CTradeSheetPage(IDD_TRADE_SAFE_SHARED) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
};

class CTradeSafeSettingDlg : public CTradeSheet {
 public:
  // mask: the pages by market (0 all).
  CTradeSafeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage);

  // Runs the sheet over a copy of the deal manager's settings for the active service's markets; after OK the
  // copy becomes the settings and is saved. TRUE after OK.
  static BOOL EditTradeSafeSetting(CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  // Alt+S the securities page, Alt+T the futures page, when the sheet shows it.
  CPropertyPage* ShortcutPage(int index) override;
  // The securities and futures limits to 0 and the lists emptied (Hong Kong's stay).
  void ResetSetting(CTradePriceSetting& setting) override { setting.safe.Reset(); }

 private:
  CTradeSafeLimitTab stock_{CTradeSafeLimitTab::kStock};
  CTradeSafeLimitTab futures_{CTradeSafeLimitTab::kFutures};
  CTradeSafeSharedTab shared_;
};
