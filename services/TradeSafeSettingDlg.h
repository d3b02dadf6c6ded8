#pragma once
// The trade safety sheet: the user's safety limits on a copy of the trade library's settings that the caller
// commits and saves only after OK. The securities page's and the futures page's lot limits and the shared
// page's "send without confirmation" are what the library applies when it sends an order.

#include <string>
#include <vector>

#include "ext/trade/DealMgr.h"
#include "platform/ui/PropertySheet.h"
#include "services/TradeSettingTabs.h"

constexpr UINT IDD_TRADE_SAFE_STOCK = 25180;
constexpr UINT IDD_TRADE_SAFE_FUTURES = 25181;
constexpr UINT IDD_TRADE_SAFE_HK = 25184;
constexpr UINT IDD_TRADE_SAFE_SHARED = 25185;
constexpr UINT IDD_TRADE_SAFE_STOCK_ORDER = 25186;
constexpr int IDC_TRADE_SAFE_CHECK = IDC_TRADE_SETTING_CHECK;
constexpr int IDC_TRADE_SAFE_LIMIT = 1121;
constexpr int IDC_TRADE_SAFE_SHORTCUT_FIRST = IDC_TRADE_SETTING_SHORTCUT_FIRST;  // the securities and futures pages
constexpr int IDC_TRADE_SAFE_RESET = IDC_TRADE_SETTING_RESTORE;
constexpr UINT IDS_TRADE_SAFE_TITLE = 62650;
constexpr UINT IDS_TRADE_SAFE_RESET = IDS_TRADE_SETTING_RESTORE_NAME;
// The market mask's pages.
constexpr int kTradeSafeStockPage = 0x01;
constexpr int kTradeSafeFuturesPage = 0x02;
constexpr int kTradeSafeHKPage = 0x04;
constexpr int kTradeSafeSharedPage = 0x08;
constexpr int kTradeSafeStockOrderPage = 0x10;
// The login service's user value the shared page's second box keeps ("0" or "1").
constexpr int kTradeSafeUserValue = 18;

// The futures and options page: the lot limit of one order (box 1198, edit 1121, 1 to 100) and two more
// restrictions, the second with the two sides it covers (options 688 and 689, the first assumed when none is
// stored). OK is refused, with the message shown and the focus in the edit, while a ticked limit is outside its
// range.
class CTradeSafeFuturesTab : public CTradeSheetPage {
 public:
  static constexpr int kFirstCheckBox = IDC_TRADE_SAFE_CHECK;
  static constexpr int kCheckBoxes = 3;
  static constexpr int kFirstOptionBox = 688;

  CTradeSafeFuturesTab() : CTradeSheetPage(IDD_TRADE_SAFE_FUTURES) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void EnableByBoxes();
};

// The Hong Kong page: one restriction (box 1198) and its two choices (radios 1178 and 1179), offered only while
// the box is ticked; the choice is taken only then.
class CTradeSafeHKTab : public CTradeSheetPage {
 public:
  static constexpr int kFirstChoice = 1178;
  static constexpr int kSecondChoice = 1179;

  CTradeSafeHKTab() : CTradeSheetPage(IDD_TRADE_SAFE_HK) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void EnableChoices();
};

// The securities page: the lot limits of one order (limit 1, lots) and of one odd-lot order (limit 2, shares),
// the credit and day-trade restrictions, each with the kinds it covers, and the two product lists. OK is refused,
// with the message shown, while a ticked limit is out of range, a ticked restriction covers no kind or a ticked
// list is empty.
class CTradeSafeStockTab : public CTradeSheetPage {
 public:
  // The page's boxes: one per stock check bit, 0x01 (limit 1) to 0x20 (the products allowed).
  static constexpr int kFirstCheckBox = IDC_TRADE_SAFE_CHECK;
  static constexpr int kCheckBoxes = 6;
  static constexpr int kLimit2Edit = 1122;
  static constexpr int kNoProductsButton = 1101;
  static constexpr int kUseProductsButton = 1102;
  static constexpr int kNoProductsEdit = 1123;
  static constexpr int kUseProductsEdit = 1124;
  // The kinds a restriction covers: 1752 and 1753 for the credit box (1200), 1750 and 1751 for the day-trade box
  // (1201); stock option bits 0x01, 0x02, 0x04, 0x08 in the order 1752, 1753, 1750, 1751.
  static constexpr int kCreditMarginBox = 1752;
  static constexpr int kCreditShortBox = 1753;
  static constexpr int kDayTradeCashBox = 1750;
  static constexpr int kDayTradeCreditBox = 1751;

  CTradeSafeStockTab() : CTradeSheetPage(IDD_TRADE_SAFE_STOCK) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  bool Ticked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
  // Each edit, option box and button follows the box that turns it on.
  void EnableByBoxes();
  // The list's products by name, joined with blanks, a new line where the next name would not fit.
  void ShowProducts(int editId, const std::vector<std::string>& products);
  // Both lists in the product lists dialog; after OK the page holds and shows what the user left in them.
  void EditProducts();
  // Shows the message, keeps the page and puts the focus on the control; FALSE.
  BOOL Refuse(UINT message, int focusId);
  std::vector<std::string> noProducts_;
  std::vector<std::string> useProducts_;
};

// The stock order page: eight order checks (boxes 1198-1205, bits 0x01-0x80), the third and fourth with an
// amount (edits 1121 and 1122, above 0 while ticked). The two amounts are not offered: their boxes, edits and
// labels are hidden and the boxes under them move up. Label 651 explains the box last clicked.
class CTradeSafeStockOrderTab : public CTradeSheetPage {
 public:
  static constexpr int kFirstCheckBox = IDC_TRADE_SAFE_CHECK;
  static constexpr int kCheckBoxes = 8;
  static constexpr int kLimit2Edit = 1122;
  static constexpr int kHelpLabel = 651;
  static constexpr int kLimit1Label = 652;
  static constexpr int kLimit2Label = 653;
  static constexpr UINT kFirstHelpText = 47911;  // + (box - 1198)

  CTradeSafeStockOrderTab() : CTradeSheetPage(IDD_TRADE_SAFE_STOCK_ORDER) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void OnBox(int id);
};

class CTradeSafeSettingDlg;

// The shared page: sending every market's orders without confirmation (bit 0x400 of the four confirmation
// words) and the login service's user value 18, which the sheet writes only after OK.
class CTradeSafeSharedTab : public CTradeSheetPage {
 public:
  static constexpr int kUserValueBox = IDC_TRADE_SAFE_CHECK + 1;
  CTradeSafeSharedTab() : CTradeSheetPage(IDD_TRADE_SAFE_SHARED) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;

 private:
  CTradeSafeSettingDlg* SafeSheet() const;
};

class CTradeSafeSettingDlg : public CTradeSheet {
 public:
  // mask: the pages by market (0 all).
  CTradeSafeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage);

  // Runs the sheet over a copy of the deal manager's settings for the active service's markets; after OK the
  // copy becomes the settings and is saved. TRUE after OK.
  static BOOL EditTradeSafeSetting(CWnd* parent);

  // User value 18 as the sheet holds it: what the login service had when the sheet opened, until the shared
  // page or the reset changes it; written to the login service only when OK closes the sheet.
  const std::string& UserValue();
  void SetUserValue(const std::string& value) { userValue_ = value; userValueRead_ = true; userValueChanged_ = true; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  // Alt+S the securities page, Alt+T the futures page, when the sheet shows it.
  CPropertyPage* ShortcutPage(int index) override;
  // The securities and futures limits to 0 and the lists emptied (Hong Kong's stay).
  // Also user value 18 to "0" (written after OK).
  void ResetSetting(CTradePriceSetting& setting) override;

 private:
  CTradeSafeStockTab stock_;
  CTradeSafeStockOrderTab stockOrder_;
  CTradeSafeFuturesTab futures_;
  CTradeSafeHKTab hk_;
  CTradeSafeSharedTab shared_;
  std::string userValue_;
  bool userValueRead_ = false;
  bool userValueChanged_ = false;
};
