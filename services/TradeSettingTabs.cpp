/*
 * Holds the behaviour shared by the trade sheets and their pages, and the six preference pages.
 * EditCopy lends a sheet a local copy of the settings, and the pages reach it through Setting().
 * LoadFromSetting fills a page's controls from that copy, and OnApply writes the page's values
 * back. The pages with a market box keep their edits per market in maps of their own, so switching
 * market loses nothing, while the sync page writes to the copy at the click. After OK the copy
 * replaces the deal manager's settings and is saved; otherwise it is dropped.
 */
#include "services/TradeSettingTabs.h"

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The pages' size and the rows of their controls.
constexpr int kPageWidth = 470;
constexpr int kPageHeight = 200;
constexpr int kLeft = 12;
constexpr int kRight = 458;
constexpr int kRowHeight = 22;
constexpr int kRowPitch = 28;
// The room round the corner button's caption.
constexpr int kCornerButtonPadding = 10;

// Row(1) spans 40 to 62 and Row(5) 152 to 174, so six rows fit the page height of 200.
CRect Row(int index, int left = kLeft) { return CRect(left, 12 + index * kRowPitch, kRight, 12 + index * kRowPitch + kRowHeight); }

// The market table: id (deal kind), caption, the bit of the account and service masks that offers it.
struct MarketRow {
  int market;
  UINT caption;
  int bit;
};
// The bit is 1 shifted left by the id, and the ids skip 3: market 4 has bit 0x10. A row's position
// is therefore not its market id.
constexpr MarketRow kMarkets[] = {{0, 62658, 0x01}, {1, 62652, 0x02}, {2, 62654, 0x04}, {4, 62656, 0x10}};
constexpr int kMarketHongKong = 4;

// Page captions and control texts.
constexpr UINT IDS_TS_PRICE_PAGE = 37896;
constexpr UINT IDS_TS_BAR_PRICE_PAGE = 37897;
constexpr UINT IDS_TS_PANE_PAGE = 37898;
constexpr UINT IDS_TS_AFTER_PAGE = 37899;
constexpr UINT IDS_TS_SYNC_PAGE = 37900;
constexpr UINT IDS_TS_OTHER_PAGE = 37901;
constexpr UINT IDS_TS_MARKET = 37902;
// ValueRadios adds the radio's value to the first text id, so the texts of one group must keep
// consecutive ids in the radios' order.
constexpr UINT IDS_TS_RTBS_FIRST = 37903;       // three texts
constexpr UINT IDS_TS_BAR_PRICE_FIRST = 37906;  // three texts
constexpr UINT IDS_TS_BAR_RT_PRICE = 37909;
constexpr UINT IDS_TS_BAR_RT_LABEL = 37910;
constexpr UINT IDS_TS_PANE_FIRST = 37911;  // three texts
constexpr UINT IDS_TS_AFTER_QUERY = 37914;
constexpr UINT IDS_TS_AFTER_CLEAR_QTY = 37915;
constexpr UINT IDS_TS_AFTER_CLEAR_PRICE = 37916;
constexpr UINT IDS_TS_AFTER_SHOW_REPORT = 37917;
constexpr UINT IDS_TS_AFTER_NO_CONFIRM = 37918;
constexpr UINT IDS_TS_SYNC_SYMBOL = 37919;
constexpr UINT IDS_TS_LOGIN_NOTICES = 37920;
constexpr UINT IDS_TS_VIEW_SYNC = 37921;
constexpr UINT IDS_TS_AFTER_CLEAR_SHARES = 63026;

// The flag-word bits of page 3's boxes.
constexpr int kBitQuery = 0x080;        // 1199, shown only
constexpr int kBitClearQty = 0x100;     // 1200
constexpr int kBitClearPrice = 0x200;   // 1201
constexpr int kBitShowReport = 0x002;   // 1204
constexpr int kBitNoConfirm = 0x400;    // 1205
// The bits StoreChecks clears before it sets those of the ticked boxes. None of the three masks
// holds 0x080 or 0x400, so the query bit survives a click and the no-confirmation bit is handled
// by itself.
constexpr int kOwnedStock = 0x1302;
constexpr int kOwnedFutures = 0x2332;
constexpr int kOwnedHongKong = 0x4302;

void MarketBox(CDialogTemplate& tpl) {
  tpl.Static(0, LoadString(IDS_TS_MARKET), CRect(kLeft, 14, 80, 36));
  tpl.ComboBox(IDC_TRADE_SETTING_MARKET, CRect(84, 12, 240, 36), CBS_DROPDOWNLIST);
}

// A radio's value is its distance from the first radio's id; RadioValue turns a clicked id back
// into it. The pages store this value as the setting, so reordering the ids would change what
// stored settings mean.
void ValueRadios(CDialogTemplate& tpl, UINT firstText, int firstRow) {
  for (int v = 0; v <= IDC_TRADE_SETTING_RADIO_LAST - IDC_TRADE_SETTING_RADIO_FIRST; ++v)
    tpl.Button(IDC_TRADE_SETTING_RADIO_FIRST + v, LoadString(firstText + static_cast<UINT>(v)), Row(firstRow + v, 24),
               BS_AUTORADIOBUTTON);
}

int RadioValue(int id) { return id - IDC_TRADE_SETTING_RADIO_FIRST; }
bool IsValueRadio(int id) { return id >= IDC_TRADE_SETTING_RADIO_FIRST && id <= IDC_TRADE_SETTING_RADIO_LAST; }

void ShowItem(CDialog* page, int id, bool show) {
  if (CWnd* item = page->GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableItem(CDialog* page, int id, bool enable) {
  if (CWnd* item = page->GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

}  // namespace

// --- the base ---

BOOL CTradeSheetPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The base call comes first so that the controls exist when the derived page's LoadFromSetting
  // fills them. From here on ReloadMadePages includes the page.
  created_ = true;
  LoadFromSetting();
  return TRUE;
}

LRESULT CTradeSheetPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Once its window goes, the page must no longer count as made, or a reload would address
  // controls that are gone.
  if (message == WM_DESTROY) created_ = false;
  return CPropertyPage::WindowProc(message, wParam, lParam);
}

// GetWindowRect answers in screen coordinates, while MoveWindow on a child expects the parent's
// client coordinates; layout code goes through here to get the latter.
CRect TradeSheetChildRect(const CWnd* parent, const CWnd* child) {
  CRect rect;
  child->GetWindowRect(&rect);
  ::ScreenToClient(parent->GetSafeHwnd(), &rect);
  return rect;
}

// Null when the page is not in a CTradeSheet or when the sheet holds no copy, as after EditCopy
// has taken it back. Callers have to check before use.
CTradePriceSetting* CTradeSheetPage::Setting() const {
  auto* sheet = dynamic_cast<CTradeSheet*>(GetSheet());
  return sheet != nullptr ? sheet->GetSetting() : nullptr;
}

// --- the sheets' base ---

void CTradeSheet::MakeShortcuts(const std::vector<const char*>& captions) {
  // The count is rebuilt with the buttons because OnCommand uses it as the end of the id range it
  // accepts. Six captions give the ids from the first to the first plus 5, and a button's offset
  // is the index handed to ShortcutPage.
  shortcutCount_ = 0;
  for (const char* caption : captions) {
    if (shortcutCount_ == kMaxShortcuts) break;
    DlgItemTemplate shortcut;
    shortcut.kind = DlgItemTemplate::Kind::Button;
    shortcut.id = IDC_TRADE_SETTING_SHORTCUT_FIRST + shortcutCount_;
    shortcut.text = caption;
    shortcuts_[static_cast<size_t>(shortcutCount_++)].CreateFromTemplate(shortcut, this);
  }
}

// Sizes the button from its caption and sets it flush with the tab control's top right corner. A
// caption measuring 60 by 14 gives a button 70 by 24. The result is the height, by which a sheet
// can fit its tabs, or 0 when no button was made.
int CTradeSheet::MakeCornerButton(const std::string& caption) {
  if (GetTabControl().GetSafeHwnd() == nullptr) return 0;
  const CRect tab = TradeSheetChildRect(this, &GetTabControl());
  CDC measure;
  const CSize text = measure.GetTextExtent(caption);
  const int w = text.cx + kCornerButtonPadding, h = text.cy + kCornerButtonPadding;
  DlgItemTemplate corner;
  corner.kind = DlgItemTemplate::Kind::Button;
  corner.id = IDC_TRADE_SETTING_RESTORE;
  corner.text = caption;
  corner.rect = CRect(tab.right - w, tab.top, tab.right, tab.top + h);
  if (!corner_.CreateFromTemplate(corner, this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSheet the button beside the tabs was not made");
    return 0;
  }
  return h;
}

void CTradeSheet::ReloadMadePages() {
  // Pages without a window are passed over: they read the copy in their own OnInitDialog when they
  // are first made.
  for (int i = 0; i < GetPageCount(); ++i)
    if (auto* page = dynamic_cast<CTradeSheetPage*>(GetPage(i)); page != nullptr && page->IsCreated())
      page->LoadFromSetting();
}

void CTradeSheet::ResetAfterAsk() {
  // The question is a resource text: its conversion takes the caption as an argument, never as a format.
  const std::string ask =
      FormatResource(LoadString(IDS_TRADE_SETTING_RUN_ASK), {LoadString(IDS_TRADE_SETTING_RESTORE_NAME)});
  if (kvShowMessageStr(GetSafeHwnd(), ask, MB_YESNO | MB_ICONEXCLAMATION) == IDNO) return;
  // The reset reaches the sheet's copy, not the deal manager's settings, so Cancel still undoes
  // it. The reload has to follow: the pages hold values read earlier, and their OnApply would
  // write those back over the defaults.
  if (setting_ != nullptr) ResetSetting(*setting_);
  ReloadMadePages();
}

BOOL CTradeSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= IDC_TRADE_SETTING_SHORTCUT_FIRST &&
      id < IDC_TRADE_SETTING_SHORTCUT_FIRST + shortcutCount_) {
    // The click counts as handled even when ShortcutPage names no page, so it does not go on to
    // the base class.
    if (CPropertyPage* page = ShortcutPage(id - IDC_TRADE_SETTING_SHORTCUT_FIRST)) SetActivePage(page);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id == IDC_TRADE_SETTING_RESTORE) {
    ResetAfterAsk();
    return TRUE;
  }
  return CPropertySheet::OnCommand(wParam, lParam);
}

// Needs a non-null deal manager; the copy lives on this stack frame. The pages write to it while
// the modal loop runs, so it must be set before kvDoModal.
BOOL CTradeSheet::EditCopy(CDealMgr* deal, CTradeSheet& sheet) {
  CTradePriceSetting copy = *deal->GetTradeSetting();
  sheet.SetSetting(&copy);
  const bool ok = kvDoModal(&sheet) == IDOK;
  // The sheet belongs to the caller and outlives the copy, so its pointer is cleared on both
  // outcomes before this function returns.
  sheet.SetSetting(nullptr);
  if (!ok) return FALSE;
  // The copy has to become the current settings before the save, which is given no settings of its
  // own.
  deal->SetTradeSetting(copy);
  deal->SaveTradeSetting();
  return TRUE;
}

// Collects the markets the accounts can trade, and with serviceToo those the service supports as
// well, then fills the page's market box with them. With accounts 0x13 and service 0x03, the
// result is markets 0 and 1 with serviceToo, and 0, 1 and 4 without. With no deal manager both
// masks stay 0 and the list is empty.
std::vector<TradeSettingMarket> CTradeSettingTabBase::ListMarkets(bool serviceToo) {
  std::vector<TradeSettingMarket> markets;
  int accounts = 0, service = 0;
  if (CDealMgr* deal = DealMgr()) {
    const std::string tsid = deal->GetActServiceTSID();
    accounts = deal->GetAccountSupportTrade(tsid);
    service = CDealMgr::GetSupportMask(tsid);
  }
  for (const MarketRow& row : kMarkets) {
    if ((accounts & row.bit) == 0 || (serviceToo && (service & row.bit) == 0)) continue;
    markets.emplace_back(row.market, row.caption);
  }
  auto* box = GetDlgItemAs<CComboBox>(IDC_TRADE_SETTING_MARKET);
  if (box == nullptr) return markets;
  // A reset loads the page again, so the old entries go first or each market would be listed
  // twice. The selection returns to the first market.
  box->ResetContent();
  for (const TradeSettingMarket& market : markets) {
    const int item = box->AddString(LoadString(market.second));
    // The id travels with the item because the row does not tell it: with markets 0 and 4 offered,
    // row 1 is market 4.
    box->SetItemData(item, static_cast<DWORD_PTR>(market.first));
  }
  if (box->GetCount() > 0) box->SetCurSel(0);
  return markets;
}

int CTradeSettingTabBase::SelectedMarket() const {
  auto* box = GetDlgItemAs<CComboBox>(IDC_TRADE_SETTING_MARKET);
  // The -1 for no box or no selection matches no market id, so lookups in the pages' maps find
  // nothing.
  if (box == nullptr || box->GetCurSel() < 0) return -1;
  return static_cast<int>(box->GetItemData(box->GetCurSel()));
}

// Sets every radio, ticked or not, so a value outside the range, such as -1, leaves the whole
// group clear.
void CTradeSettingTabBase::CheckValueRadio(int value) {
  for (int id = IDC_TRADE_SETTING_RADIO_FIRST; id <= IDC_TRADE_SETTING_RADIO_LAST; ++id)
    CheckDlgButton(id, RadioValue(id) == value ? BST_CHECKED : BST_UNCHECKED);
}

// --- page 0 ---

void CTradeSettingTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TS_PRICE_PAGE)).Size(kPageWidth, kPageHeight);
  MarketBox(tpl);
  ValueRadios(tpl, IDS_TS_RTBS_FIRST, 1);
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK, std::string(), Row(4));
}

void CTradeSettingPriceTabBase::LoadPriceTypes() {
  // The page works on its own copies of the types, one per listed market that has one. Clearing
  // the map drops earlier edits, which is what a reload after a reset needs.
  markets_ = ListMarkets(true);
  types_.clear();
  if (CTradePriceSetting* setting = Setting())
    for (const TradeSettingMarket& market : markets_)
      if (const CTPSettingType* type = setting->GetTPSettingType(market.first)) types_[market.first] = *type;
}

// The pointer leads into types_, so a change through it is kept until OnApply. It must not be held
// across LoadPriceTypes, which clears the map.
CTPSettingType* CTradeSettingPriceTabBase::SelectedType() {
  const auto found = types_.find(SelectedMarket());
  return found != types_.end() ? &found->second : nullptr;
}

void CTradeSettingTab::LoadFromSetting() {
  LoadPriceTypes();
  ShowMarket();
  // The box has an empty caption and no part in this page's settings, so it is disabled and hidden
  // after each load.
  EnableItem(this, IDC_TRADE_SETTING_CHECK, false);
  ShowItem(this, IDC_TRADE_SETTING_CHECK, false);
}

void CTradeSettingTab::ShowMarket() {
  const CTPSettingType* type = SelectedType();
  CheckValueRadio(type != nullptr ? type->GetRTBSType() : -1);
}

BOOL CTradeSettingTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == IDC_TRADE_SETTING_MARKET && HIWORD(wParam) == CBN_SELCHANGE) {
    ShowMarket();
    return TRUE;
  }
  if (IsValueRadio(id) && HIWORD(wParam) == BN_CLICKED) {
    if (CTPSettingType* type = SelectedType()) type->SetRTBSType(RadioValue(id));
    return TRUE;
  }
  return CTradeSettingTabBase::OnCommand(wParam, lParam);
}

BOOL CTradeSettingTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  // Just the one field is copied back, not the whole type. The trade bar page holds its own copies
  // of these types, and a whole-type write from here would carry this page's old bar fields over
  // that page's edits.
  for (const TradeSettingMarket& market : markets_) {
    CTPSettingType* type = setting->GetTPSettingType(market.first);
    const auto found = types_.find(market.first);
    if (type != nullptr && found != types_.end()) type->SetRTBSType(found->second.GetRTBSType());
  }
  // The emerging market's stocks take the securities' price type.
  CTPSettingType* second = setting->GetTPSettingType(kDealTypeEmerging);
  // Without a listed securities market there is no source value, and the emerging type keeps what
  // it had.
  const auto stock = types_.find(0);
  if (second != nullptr && stock != types_.end()) second->SetRTBSType(stock->second.GetRTBSType());
  return TRUE;
}

// --- page 1 ---

void CTradeBarSettingTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TS_BAR_PRICE_PAGE)).Size(kPageWidth, kPageHeight);
  MarketBox(tpl);
  ValueRadios(tpl, IDS_TS_BAR_PRICE_FIRST, 1);
  tpl.Static(IDC_TRADE_SETTING_BAR_LABEL, LoadString(IDS_TS_BAR_RT_LABEL), CRect(kLeft, 126, 100, 148));
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK, LoadString(IDS_TS_BAR_RT_PRICE), CRect(104, 124, kRight, 148));
}

void CTradeBarSettingTab::LoadFromSetting() {
  LoadPriceTypes();
  ShowMarket();
}

void CTradeBarSettingTab::ShowMarket() {
  const CTPSettingType* type = SelectedType();
  // Hong Kong's trade bar has no real-time price to show.
  const bool hongKong = SelectedMarket() == kMarketHongKong;
  ShowItem(this, IDC_TRADE_SETTING_BAR_LABEL, !hongKong);
  ShowItem(this, IDC_TRADE_SETTING_CHECK, !hongKong);
  CheckDlgButton(IDC_TRADE_SETTING_CHECK,
                 !hongKong && type != nullptr && type->GetShowBarRTPrice() != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckValueRadio(type != nullptr ? type->GetBarPriceType() : -1);
}

BOOL CTradeBarSettingTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == IDC_TRADE_SETTING_MARKET && HIWORD(wParam) == CBN_SELCHANGE) {
    ShowMarket();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && (IsValueRadio(id) || id == IDC_TRADE_SETTING_CHECK)) {
    // Both kinds of click change the page's copy for the selected market; with none selected the
    // click is swallowed.
    CTPSettingType* type = SelectedType();
    if (type == nullptr) return TRUE;
    if (IsValueRadio(id))
      type->SetBarPriceType(RadioValue(id));
    else
      type->SetShowBarRTPrice(IsDlgButtonChecked(IDC_TRADE_SETTING_CHECK) == BST_CHECKED ? 1 : 0);
    return TRUE;
  }
  return CTradeSettingTabBase::OnCommand(wParam, lParam);
}

BOOL CTradeBarSettingTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  // The emerging stocks, futures combinations and two-leg options follow their market's trade bar.
  const std::pair<int, int> mirrored[] = {{kDealTypeEmerging, 0}, {kDealTypeFuturesCombo, 1}, {kDealTypeOptionPair, 2}};
  // Pairs of the kind to write and the market to read from: the three mirrored kinds first, then
  // each listed market onto itself.
  std::vector<std::pair<int, int>> targets(std::begin(mirrored), std::end(mirrored));
  for (const TradeSettingMarket& market : markets_) targets.emplace_back(market.first, market.first);
  for (const auto& [kind, market] : targets) {
    CTPSettingType* type = setting->GetTPSettingType(kind);
    const auto found = types_.find(market);
    // With markets 0 and 1 listed, the emerging stocks and futures combinations are written along
    // with both markets, while the option pair is skipped because market 2 has no entry.
    if (type == nullptr || found == types_.end()) continue;
    // These are the two fields this page edits; the order price type belongs to page 0 and is left
    // as it stands in the copy.
    type->SetBarPriceType(found->second.GetBarPriceType());
    type->SetShowBarRTPrice(found->second.GetShowBarRTPrice());
  }
  return TRUE;
}

// --- page 2 ---

void CTradeToBarSettingTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TS_PANE_PAGE)).Size(kPageWidth, kPageHeight);
  ValueRadios(tpl, IDS_TS_PANE_FIRST, 0);
}

void CTradeToBarSettingTab::LoadFromSetting() {
  for (int id : {IDC_TRADE_SETTING_RADIO_FIRST + 1, IDC_TRADE_SETTING_RADIO_LAST}) {
    ShowItem(this, id, true);
    EnableItem(this, id, true);
  }
  const CTradePriceSetting* setting = Setting();
  paneType_ = setting != nullptr ? setting->tradeBarPaneType : 0;
  // CheckDlgButton changes one control and leaves its neighbours alone, so the group is cleared
  // first or a reload could show two radios ticked.
  CheckValueRadio(-1);
  CWnd* chosen = GetDlgItem(IDC_TRADE_SETTING_RADIO_FIRST + paneType_);
  if (chosen != nullptr && chosen->IsWindowEnabled()) {
    CheckDlgButton(IDC_TRADE_SETTING_RADIO_FIRST + paneType_, BST_CHECKED);
  } else {
    // Reached when the stored value has no radio or a disabled one: the first radio is ticked if
    // it can be used, otherwise the second.
    CWnd* first = GetDlgItem(IDC_TRADE_SETTING_RADIO_FIRST);
    CheckDlgButton(first != nullptr && first->IsWindowEnabled() ? IDC_TRADE_SETTING_RADIO_FIRST
                                                                : IDC_TRADE_SETTING_RADIO_FIRST + 1,
                   BST_CHECKED);
  }
}

BOOL CTradeToBarSettingTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (IsValueRadio(id) && HIWORD(wParam) == BN_CLICKED) {
    paneType_ = RadioValue(id);
    return TRUE;
  }
  return CTradeSettingTabBase::OnCommand(wParam, lParam);
}

BOOL CTradeToBarSettingTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  setting->tradeBarPaneType = paneType_;
  return TRUE;
}

// --- page 3 ---

CTradeAfterSettingTab::CTradeAfterSettingTab() : CTradeSettingTabBase(IDD_TRADE_SETTING_AFTER) {
  // Gives each market of the table an entry of 0, so the words are defined even if no settings can
  // be loaded.
  for (const MarketRow& row : kMarkets) words_[row.market] = 0;
}

int CTradeAfterSettingTab::OwnedBits(int market) {
  switch (market) {
    case 0: return kOwnedStock;
    case 1:
    case 2: return kOwnedFutures;
    case kMarketHongKong: return kOwnedHongKong;
    default: return 0;
  }
}

void CTradeAfterSettingTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TS_AFTER_PAGE)).Size(kPageWidth, kPageHeight);
  MarketBox(tpl);
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK_2, LoadString(IDS_TS_AFTER_QUERY), Row(1));
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK_3, LoadString(IDS_TS_AFTER_CLEAR_QTY), Row(2));
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK_4, LoadString(IDS_TS_AFTER_CLEAR_PRICE), Row(3));
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK_5, LoadString(IDS_TS_AFTER_SHOW_REPORT), Row(4));
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK_6, LoadString(IDS_TS_AFTER_NO_CONFIRM), Row(5));
}

void CTradeAfterSettingTab::LoadFromSetting() {
  // The accounts alone decide here; unlike the price pages, this one does not ask for the
  // service's support too.
  markets_ = ListMarkets(false);
  if (const CTradePriceSetting* setting = Setting()) {
    // All four words are read whatever the box lists, because OnApply writes all four: a market
    // not offered gets its own word back unchanged.
    words_[0] = setting->confirm[CTradePriceSetting::kConfirmStock];
    words_[1] = setting->confirm[CTradePriceSetting::kConfirmFutures];
    words_[2] = setting->confirm[CTradePriceSetting::kConfirmOptions];
    words_[kMarketHongKong] = setting->confirm[CTradePriceSetting::kConfirmHongKong];
  }
  ShowMarket();
}

void CTradeAfterSettingTab::ShowMarket() {
  const int market = SelectedMarket();
  // The second box's text depends on the market, so it is set again at each switch.
  SetDlgItemText(IDC_TRADE_SETTING_CHECK_3,
                 LoadString(market == kMarketHongKong ? IDS_TS_AFTER_CLEAR_SHARES : IDS_TS_AFTER_CLEAR_QTY));
  const auto found = words_.find(market);
  const int word = found != words_.end() ? found->second : 0;
  const std::pair<int, int> boxes[] = {{IDC_TRADE_SETTING_CHECK_2, kBitQuery},      {IDC_TRADE_SETTING_CHECK_3, kBitClearQty},
                                       {IDC_TRADE_SETTING_CHECK_5, kBitShowReport}, {IDC_TRADE_SETTING_CHECK_4, kBitClearPrice},
                                       {IDC_TRADE_SETTING_CHECK_6, kBitNoConfirm}};
  for (const auto& [id, bit] : boxes) CheckDlgButton(id, (word & bit) != 0 ? BST_CHECKED : BST_UNCHECKED);
  for (int id : {IDC_TRADE_SETTING_CHECK_3, IDC_TRADE_SETTING_CHECK_4, IDC_TRADE_SETTING_CHECK_5}) EnableItem(this, id, true);
  // The query box only shows the library's bit: the page does not own it.
  EnableItem(this, IDC_TRADE_SETTING_CHECK_2, false);
}

// Rebuilds the selected market's word from the boxes. Take 0x482 for securities with the box for
// 0x100 newly ticked: clearing 0x1302 leaves 0x480, the ticked boxes add 0x100 and 0x002, and
// 0x400 stays, giving 0x582. Bit 0x080 passes through untouched.
void CTradeAfterSettingTab::StoreChecks() {
  const int market = SelectedMarket();
  const auto found = words_.find(market);
  int word = found != words_.end() ? found->second : 0;
  word &= ~OwnedBits(market);
  const auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
  if (checked(IDC_TRADE_SETTING_CHECK_3)) word |= kBitClearQty;
  if (checked(IDC_TRADE_SETTING_CHECK_4)) word |= kBitClearPrice;
  if (checked(IDC_TRADE_SETTING_CHECK_5)) word |= kBitShowReport;
  // The owned masks do not include this bit, so an unticked box has to clear it explicitly.
  if (checked(IDC_TRADE_SETTING_CHECK_6))
    word |= kBitNoConfirm;
  else
    word &= ~kBitNoConfirm;
  words_[market] = word;
}

BOOL CTradeAfterSettingTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == IDC_TRADE_SETTING_MARKET && HIWORD(wParam) == CBN_SELCHANGE) {
    // By the time CBN_SELCHANGE arrives the box already reports the new market, too late to store
    // under the old one. Nothing is lost, since each click on a check box has stored its word at
    // once.
    ShowMarket();
    return TRUE;
  }
  if (id >= IDC_TRADE_SETTING_CHECK && id <= IDC_TRADE_SETTING_CHECK_6 && HIWORD(wParam) == BN_CLICKED) {
    StoreChecks();
    return TRUE;
  }
  return CTradeSettingTabBase::OnCommand(wParam, lParam);
}

BOOL CTradeAfterSettingTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return TRUE;
  const auto word = [this](int market) {
    const auto found = words_.find(market);
    return found != words_.end() ? found->second : 0;
  };
  setting->confirm[CTradePriceSetting::kConfirmStock] = word(0);
  setting->confirm[CTradePriceSetting::kConfirmFutures] = word(1);
  setting->confirm[CTradePriceSetting::kConfirmOptions] = word(2);
  setting->confirm[CTradePriceSetting::kConfirmHongKong] = word(kMarketHongKong);
  // The words are logged in decimal: 0x582 appears as 1410.
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeAfterSettingTab STOCK=%d", word(0));
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeAfterSettingTab FUTURE=%d", word(1));
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeAfterSettingTab OPTION=%d", word(2));
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeAfterSettingTab HK=%d", word(kMarketHongKong));
  return TRUE;
}

// --- page 4 ---

void CTradeBarSyncSettingTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TS_SYNC_PAGE)).Size(kPageWidth, kPageHeight);
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK, LoadString(IDS_TS_SYNC_SYMBOL), Row(0));
}

void CTradeBarSyncSettingTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  CheckDlgButton(IDC_TRADE_SETTING_CHECK,
                 setting != nullptr && setting->GetPriceToOrder() != 0 ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CTradeBarSyncSettingTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_TRADE_SETTING_CHECK && HIWORD(wParam) == BN_CLICKED) {
    // The tick goes straight into the sheet's copy, with no member in between. Cancel still
    // discards it, because EditCopy then drops the copy.
    if (CTradePriceSetting* setting = Setting())
      setting->SetPriceToOrder(IsDlgButtonChecked(IDC_TRADE_SETTING_CHECK) == BST_CHECKED ? 1 : 0);
    return TRUE;
  }
  return CTradeSettingTabBase::OnCommand(wParam, lParam);
}

// The click has already stored the value, so what remains is to report whether there is a copy to
// edit.
BOOL CTradeBarSyncSettingTab::OnApply() { return Setting() != nullptr ? TRUE : FALSE; }

// --- page 5 ---

void CTradeOtherSettingTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TS_OTHER_PAGE)).Size(kPageWidth, kPageHeight);
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK, LoadString(IDS_TS_LOGIN_NOTICES), Row(0));
  tpl.CheckBox(IDC_TRADE_SETTING_CHECK_2, LoadString(IDS_TS_VIEW_SYNC), Row(1));
}

void CTradeOtherSettingTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  CheckDlgButton(IDC_TRADE_SETTING_CHECK,
                 setting != nullptr && setting->loginNotice != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_TRADE_SETTING_CHECK_2,
                 setting != nullptr && setting->GetViewSyncAccID() != 0 ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CTradeOtherSettingTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  // Nothing is buffered on this page: the boxes themselves hold the edits until OK, and both are
  // read here.
  setting->loginNotice = IsDlgButtonChecked(IDC_TRADE_SETTING_CHECK) == BST_CHECKED ? 1 : 0;
  setting->SetViewSyncAccID(IsDlgButtonChecked(IDC_TRADE_SETTING_CHECK_2) == BST_CHECKED ? 1 : 0);
  return TRUE;
}
