#pragma once
// The pages of the trade settings sheet (CTradeSettingDlg): each edits a part of the sheet's copy of the user's
// trade settings and finds that copy through its sheet. A page fills its controls when its window is made and
// again when the sheet restores the defaults; it writes them into the copy when the sheet is closed with OK.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ext/trade/DealMgr.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/PropertySheet.h"

// The pages' templates and controls.
constexpr UINT IDD_TRADE_SETTING_OTHER = 25163;
constexpr UINT IDD_TRADE_SETTING_BAR_SYNC = 25164;
constexpr UINT IDD_TRADE_SETTING_PRICE = 25165;
constexpr UINT IDD_TRADE_SETTING_BAR_PRICE = 25166;
constexpr UINT IDD_TRADE_SETTING_PANE = 25167;
constexpr UINT IDD_TRADE_SETTING_AFTER = 25168;
constexpr int IDC_TRADE_SETTING_MARKET = 1275;
constexpr int IDC_TRADE_SETTING_RADIO_FIRST = 1178;  // 1178 + value, values 0 to 2
constexpr int IDC_TRADE_SETTING_RADIO_LAST = 1180;
constexpr int IDC_TRADE_SETTING_CHECK = 1198;
constexpr int IDC_TRADE_SETTING_CHECK_2 = 1199;
constexpr int IDC_TRADE_SETTING_CHECK_3 = 1200;
constexpr int IDC_TRADE_SETTING_CHECK_4 = 1201;
constexpr int IDC_TRADE_SETTING_CHECK_5 = 1204;
constexpr int IDC_TRADE_SETTING_CHECK_6 = 1205;
constexpr int IDC_TRADE_SETTING_BAR_LABEL = 651;
// The sheets' own buttons: the pages' Alt keys (one per page from 1115) and the one beside the tabs that puts the
// defaults back.
constexpr int IDC_TRADE_SETTING_SHORTCUT_FIRST = 1115;
constexpr int IDC_TRADE_SETTING_RESTORE = 5052;
constexpr UINT IDS_TRADE_SETTING_RESTORE_NAME = 62892;
constexpr UINT IDS_TRADE_SETTING_RUN_ASK = 36044;

// A market of the pages' market lists: its id (a deal kind) and its caption's string id.
using TradeSettingMarket = std::pair<int, UINT>;

// A page of the trade settings and trade safety sheets: it fills its controls from the sheet's copy when its
// window is made and whenever the sheet reloads the made pages.
class CTradeSheetPage : public CPropertyPage {
 public:
  explicit CTradeSheetPage(UINT templateId) : CPropertyPage(templateId) {}
  // Fills the controls from the sheet's setting.
  virtual void LoadFromSetting() {}
  bool IsCreated() const { return created_; }

 protected:
  // The copy under edit; null outside a trade sheet.
  CTradePriceSetting* Setting() const;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool created_ = false;
};

// The trade settings and trade safety sheets' common part: the copy under edit, invisible buttons that give pages
// an Alt key, and the button at the tabs' top right that puts the copy's defaults back after the user's yes.
class CTradeSheet : public CPropertySheet {
 public:
  static constexpr int kMaxShortcuts = 6;

  CTradeSheet(const std::string& caption, CWnd* parent, UINT firstPage) : CPropertySheet(caption, parent, firstPage) {}

  void SetSetting(CTradePriceSetting* setting) { setting_ = setting; }
  CTradePriceSetting* GetSetting() const { return setting_; }
  // Asks the user; after yes the copy takes its defaults (ResetSetting) and the made pages show them.
  void ResetAfterAsk();

 protected:
  // The page the Alt key of an index selects; null (or a page not added) selects nothing.
  virtual CPropertyPage* ShortcutPage(int index) = 0;
  // What the corner button puts back in the copy.
  virtual void ResetSetting(CTradePriceSetting& setting) = 0;
  // Buttons of no size whose only use is their Alt key, one per caption from IDC_TRADE_SETTING_SHORTCUT_FIRST.
  void MakeShortcuts(const std::vector<const char*>& captions);
  // The corner button (IDC_TRADE_SETTING_RESTORE) at the tab control's top right, as large as its caption; its
  // height, 0 when it was not made.
  int MakeCornerButton(const std::string& caption);
  void ReloadMadePages();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Runs the sheet over a copy of the deal manager's settings; after OK the copy becomes the settings and is
  // saved. TRUE after OK.
  static BOOL EditCopy(CDealMgr* deal, CTradeSheet& sheet);

 private:
  CTradePriceSetting* setting_ = nullptr;
  std::array<CButton, kMaxShortcuts> shortcuts_;
  int shortcutCount_ = 0;
  CButton corner_;
};

// A child's rectangle in its parent's client coordinates (the sheets lay their buttons out by the tabs).
CRect TradeSheetChildRect(const CWnd* parent, const CWnd* child);

class CTradeSettingTabBase : public CTradeSheetPage {
 public:
  explicit CTradeSettingTabBase(UINT templateId) : CTradeSheetPage(templateId) {}

 protected:
  // The markets the active service's accounts trade (and, with serviceToo, the service itself), in the table's
  // order, put into the market box; the first is selected.
  std::vector<TradeSettingMarket> ListMarkets(bool serviceToo);
  // The market selected in the market box; -1 when none.
  int SelectedMarket() const;
  // The radio of a value (0 to 2) checked, the others not; a value outside checks none.
  void CheckValueRadio(int value);
};

// The price pages' common part: the markets listed and a copy of each one's price setting.
class CTradeSettingPriceTabBase : public CTradeSettingTabBase {
 public:
  explicit CTradeSettingPriceTabBase(UINT templateId) : CTradeSettingTabBase(templateId) {}

 protected:
  // Lists the markets and copies the setting's price setting of each that has one.
  void LoadPriceTypes();
  // The copy of the selected market's price setting; null when it has none.
  CTPSettingType* SelectedType();
  std::vector<TradeSettingMarket> markets_;
  std::map<int, CTPSettingType> types_;
};

// Page 0: how the real-time buy and sell prices are taken, per market.
class CTradeSettingTab : public CTradeSettingPriceTabBase {
 public:
  CTradeSettingTab() : CTradeSettingPriceTabBase(IDD_TRADE_SETTING_PRICE) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowMarket();
};

// Page 1: the trade bar's price, per market (the main frame does not show it).
class CTradeBarSettingTab : public CTradeSettingPriceTabBase {
 public:
  CTradeBarSettingTab() : CTradeSettingPriceTabBase(IDD_TRADE_SETTING_BAR_PRICE) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowMarket();
};

// Page 2: which trade pane the trade bar shows.
class CTradeToBarSettingTab : public CTradeSettingTabBase {
 public:
  CTradeToBarSettingTab() : CTradeSettingTabBase(IDD_TRADE_SETTING_PANE) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int paneType_ = 0;
};

// Page 3: what happens around sending an order, per market group (the flag words).
class CTradeAfterSettingTab : public CTradeSettingTabBase {
 public:
  CTradeAfterSettingTab();
  void LoadFromSetting() override;
  BOOL OnApply() override;
  // The bits of a market's word this page owns (cleared before the checked ones are set); 0 for another market.
  static int OwnedBits(int market);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowMarket();
  void StoreChecks();
  std::vector<TradeSettingMarket> markets_;
  std::map<int, int> words_;
};

// Page 4: whether the symbol picked in a quote window goes to the trade pane.
class CTradeBarSyncSettingTab : public CTradeSettingTabBase {
 public:
  CTradeBarSyncSettingTab() : CTradeSettingTabBase(IDD_TRADE_SETTING_BAR_SYNC) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// Page 5: the login notices and the views that follow the selected account.
class CTradeOtherSettingTab : public CTradeSettingTabBase {
 public:
  CTradeOtherSettingTab() : CTradeSettingTabBase(IDD_TRADE_SETTING_OTHER) {}
  void LoadFromSetting() override;
  BOOL OnApply() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
};
