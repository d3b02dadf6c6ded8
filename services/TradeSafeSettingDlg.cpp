/*
 * Builds the trade safety sheet and its pages for securities, stock orders, futures and options,
 * Hong Kong and shared settings. EditTradeSafeSetting picks the pages from what the active service
 * supports and hands the sheet to EditCopy. The pages follow one course: BuildPage lays out the
 * controls, LoadFromSetting fills them from Setting(), and OnApply writes them back, the pages
 * with limits checking all input before the first write. Most boxes are stored as bits of a word,
 * in the order of their control ids. The shared page also handles a login service value, which the
 * sheet holds until OK.
 */
#include "services/TradeSafeSettingDlg.h"

#include "services/TradeSafeProdDlg.h"

#include <cstdlib>
#include <iterator>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DialogTemplate.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

namespace {

constexpr int kSafePageWidth = 420;
constexpr int kSafePageHeight = 150;
constexpr UINT IDS_SAFE_STOCK_PAGE = 62658;
constexpr UINT IDS_SAFE_FUTURES_PAGE = 37925;
constexpr UINT IDS_SAFE_SHARED_PAGE = 37926;
constexpr UINT IDS_SAFE_STOCK_LIMIT = 37927;
constexpr UINT IDS_SAFE_FUTURES_LIMIT = 37928;
constexpr UINT IDS_SAFE_NO_CONFIRM = 37929;
constexpr UINT IDS_SAFE_STOCK_TOO_HIGH = 62703;
constexpr UINT IDS_SAFE_FUTURES_TOO_HIGH = 62705;
constexpr UINT IDS_SAFE_STOCK_TOO_LOW = 62706;
constexpr UINT IDS_SAFE_FUTURES_TOO_LOW = 62708;
constexpr UINT IDS_SAFE_ODD_TOO_HIGH = 62704;
constexpr UINT IDS_SAFE_ODD_TOO_LOW = 62707;
constexpr UINT IDS_SAFE_CREDIT_NO_KIND = 62893;
constexpr UINT IDS_SAFE_DAYTRADE_NO_KIND = 62894;
constexpr UINT IDS_SAFE_NO_PRODUCT_LISTED = 62895;
// The securities page's texts: the boxes 1199 to 1203 (1198 is the lot limit's), the kinds the credit and
// day-trade boxes cover, and the product buttons.
constexpr UINT IDS_SAFE_ODD_LIMIT = 37941;
constexpr UINT IDS_SAFE_CREDIT = 37942;
constexpr UINT IDS_SAFE_DAYTRADE = 37943;
constexpr UINT IDS_SAFE_NO_PRODUCTS = 37944;
constexpr UINT IDS_SAFE_USE_PRODUCTS = 37945;
constexpr UINT IDS_SAFE_MARGIN = 37946;
constexpr UINT IDS_SAFE_SHORT = 37947;
constexpr UINT IDS_SAFE_DAYTRADE_CASH = 37948;
constexpr UINT IDS_SAFE_DAYTRADE_CREDIT = 37949;
constexpr UINT IDS_SAFE_PRODUCTS_BUTTON = 37950;
// The futures page's two further restrictions and the sides of the second; the Hong Kong page.
constexpr UINT IDS_SAFE_FUTURES_MARKET = 37955;
constexpr UINT IDS_SAFE_OPTIONS = 37956;
constexpr UINT IDS_SAFE_OPTIONS_BUY = 37957;
constexpr UINT IDS_SAFE_OPTIONS_SELL = 37958;
constexpr UINT IDS_SAFE_HK_PAGE = 37959;
constexpr UINT IDS_SAFE_HK_CHECK = 37960;
constexpr UINT IDS_SAFE_HK_CHOICE = 37961;  // + 0 the first choice, + 1 the second
// The largest limits: lots of one order, shares of one odd-lot order.
constexpr int kMaxStockLots = 499;
constexpr int kMaxOddShares = 999;
constexpr int kStockPageHeight = 250;
// A flag word's bit that sends the market's orders without the library's confirmation.
constexpr int kNoConfirmBit = 0x400;
constexpr const char* kSafeShortcutCaptions[] = {"(&S)", "(&T)"};
// The stock order page: its caption, its eight boxes' captions (from 37964), the amounts' unit and the shared
// page's user-value box.
constexpr UINT IDS_SAFE_STOCK_ORDER_PAGE = 37963;
// Box i takes its caption from this id + i, so the eight boxes use 37964 to 37971 and the unit's
// text follows directly at 37972. A ninth box would run into it.
constexpr UINT IDS_SAFE_STOCK_ORDER_BOX = 37964;
constexpr UINT IDS_SAFE_STOCK_ORDER_UNIT = 37972;
constexpr UINT IDS_SAFE_USER_VALUE = 37973;
constexpr int kStockOrderPageHeight = 300;
constexpr int kStockOrderRowPitch = 28;

}  // namespace

// --- the futures and options page ---

namespace {
constexpr int kFuturesLotBit = CTradeSafeSetting::kFuturesLotLimit;
constexpr int kFuturesSidesBit = 0x04;
constexpr int kMaxFuturesLots = 100;
// The two sides as stored: 0x01 for the first option box, 0x02 for the second.
constexpr int kFuturesOptionBits = 0x03;
}  // namespace

void CTradeSafeFuturesTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SAFE_FUTURES_PAGE)).Size(kSafePageWidth, kSafePageHeight);
  tpl.CheckBox(kFirstCheckBox, LoadString(IDS_SAFE_FUTURES_LIMIT), CRect(12, 14, 260, 36));
  tpl.Edit(IDC_TRADE_SAFE_LIMIT, CRect(264, 12, 340, 36));
  tpl.CheckBox(kFirstCheckBox + 1, LoadString(IDS_SAFE_FUTURES_MARKET), CRect(12, 44, 400, 66));
  tpl.CheckBox(kFirstCheckBox + 2, LoadString(IDS_SAFE_OPTIONS), CRect(12, 74, 160, 96));
  tpl.CheckBox(kFirstOptionBox, LoadString(IDS_SAFE_OPTIONS_BUY), CRect(170, 74, 280, 96));
  tpl.CheckBox(kFirstOptionBox + 1, LoadString(IDS_SAFE_OPTIONS_SELL), CRect(290, 74, 400, 96));
}

// The limit's edit follows the first box and the two sides follow the third. The state is read
// from the boxes, so they must be set before this is called.
void CTradeSafeFuturesTab::EnableByBoxes() {
  const BOOL limit = IsDlgButtonChecked(kFirstCheckBox) == BST_CHECKED ? TRUE : FALSE;
  const BOOL sides = IsDlgButtonChecked(kFirstCheckBox + 2) == BST_CHECKED ? TRUE : FALSE;
  if (CWnd* edit = GetDlgItem(IDC_TRADE_SAFE_LIMIT)) edit->EnableWindow(limit);
  for (int box : {kFirstOptionBox, kFirstOptionBox + 1})
    if (CWnd* option = GetDlgItem(box)) option->EnableWindow(sides);
}

void CTradeSafeFuturesTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  const CTradeSafeSetting& safe = setting->safe;
  for (int i = 0; i < kCheckBoxes; ++i)
    CheckDlgButton(kFirstCheckBox + i, (safe.futuresChecks & (1 << i)) != 0 ? BST_CHECKED : BST_UNCHECKED);
  // Without a side stored the first is meant.
  const int options = (safe.futuresOptions & kFuturesOptionBits) != 0 ? safe.futuresOptions : 0x01;
  // A stored 0 arrives here as 0x01, which ticks buy and leaves sell clear; a stored 0x02 ticks
  // sell alone.
  for (int i = 0; i < 2; ++i)
    CheckDlgButton(kFirstOptionBox + i, (options & (1 << i)) != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_TRADE_SAFE_LIMIT, StrFormat("%d", safe.futuresLimit));
  // Setting a box from code sends no click to OnCommand, so the dependent controls are brought
  // into line here.
  EnableByBoxes();
}

BOOL CTradeSafeFuturesTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= kFirstCheckBox && id < kFirstCheckBox + kCheckBoxes) {
    EnableByBoxes();
    return TRUE;
  }
  return CTradeSheetPage::OnCommand(wParam, lParam);
}

// Returns FALSE without touching the setting when the limit is refused; all writes come after the
// check.
BOOL CTradeSafeFuturesTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  int checks = 0;
  for (int i = 0; i < kCheckBoxes; ++i)
    if (IsDlgButtonChecked(kFirstCheckBox + i) == BST_CHECKED) checks |= 1 << i;
  // An empty edit or text that does not start with a number gives 0, which counts as too low
  // below.
  const int value = std::atoi(GetDlgItemText(IDC_TRADE_SAFE_LIMIT).c_str());
  // The limit matters only while its box is ticked. Then 1 to 100 pass, 0 brings the too-low
  // message and 101 the too-high one.
  if ((checks & kFuturesLotBit) != 0 && (value <= 0 || value > kMaxFuturesLots)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(value <= 0 ? IDS_SAFE_FUTURES_TOO_LOW : IDS_SAFE_FUTURES_TOO_HIGH),
                     MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(IDC_TRADE_SAFE_LIMIT));
    return FALSE;
  }
  int options = 0;
  for (int i = 0; i < 2; ++i)
    if (IsDlgButtonChecked(kFirstOptionBox + i) == BST_CHECKED) options |= 1 << i;
  CTradeSafeSetting& safe = setting->safe;
  safe.futuresChecks = checks;
  safe.futuresOptions = options;
  // A limit typed while its box is clear is not taken.
  if ((checks & kFuturesLotBit) != 0) safe.futuresLimit = value;
  return TRUE;
}

// --- the Hong Kong page ---

void CTradeSafeHKTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SAFE_HK_PAGE)).Size(kSafePageWidth, kSafePageHeight);
  tpl.CheckBox(IDC_TRADE_SAFE_CHECK, LoadString(IDS_SAFE_HK_CHECK), CRect(12, 14, 400, 36));
  tpl.Button(kFirstChoice, LoadString(IDS_SAFE_HK_CHOICE), CRect(32, 44, 400, 66), BS_AUTORADIOBUTTON);
  tpl.Button(kSecondChoice, LoadString(IDS_SAFE_HK_CHOICE + 1), CRect(32, 72, 400, 94), BS_AUTORADIOBUTTON);
}

// Brings the radio buttons into line with the box. They are disabled while it is clear but keep
// their choice, so ticking it again brings the same choice back.
void CTradeSafeHKTab::EnableChoices() {
  const BOOL on = IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED ? TRUE : FALSE;
  // One choice is always made: the first unless the second is.
  if (IsDlgButtonChecked(kSecondChoice) != BST_CHECKED) CheckDlgButton(kFirstChoice, BST_CHECKED);
  for (int radio : {kFirstChoice, kSecondChoice})
    if (CWnd* choice = GetDlgItem(radio)) choice->EnableWindow(on);
}

void CTradeSafeHKTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  CheckDlgButton(IDC_TRADE_SAFE_CHECK, (setting->safe.hkChecks & 0x01) != 0 ? BST_CHECKED : BST_UNCHECKED);
  // Both buttons are set outright, because CheckDlgButton does not clear the other button of a
  // group. A stored choice other than 0 or 1 leaves both clear, and EnableChoices then ticks the
  // first.
  CheckDlgButton(kFirstChoice, setting->safe.hkChoice == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kSecondChoice, setting->safe.hkChoice == 1 ? BST_CHECKED : BST_UNCHECKED);
  EnableChoices();
}

BOOL CTradeSafeHKTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_TRADE_SAFE_CHECK && HIWORD(wParam) == BN_CLICKED) {
    EnableChoices();
    return TRUE;
  }
  return CTradeSheetPage::OnCommand(wParam, lParam);
}

BOOL CTradeSafeHKTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  const bool on = IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED;
  // Only bit 0x01 belongs to this page and the others are carried over: with the box clear, a
  // stored 0x03 becomes 0x02.
  setting->safe.hkChecks = on ? (setting->safe.hkChecks | 0x01) : (setting->safe.hkChecks & ~0x01);
  // With the box clear the stored choice stays as it was.
  if (on) setting->safe.hkChoice = IsDlgButtonChecked(kFirstChoice) == BST_CHECKED ? 0 : 1;
  return TRUE;
}

// --- the securities page ---

namespace {

// The box of a stock check bit (0x01 is 1198, 0x20 is 1203).
int BoxOf(int bit) {
  int box = CTradeSafeStockTab::kFirstCheckBox;
  // Steps one box for each shift up to the bit: for 0x04 the loop runs for 1 and 2 and ends on
  // 1200. It expects a single bit.
  for (int b = 1; b < bit; b <<= 1) ++box;
  return box;
}

// The option boxes in the order of their bits 0x01, 0x02, 0x04, 0x08.
constexpr int kOptionBoxes[] = {CTradeSafeStockTab::kCreditMarginBox, CTradeSafeStockTab::kCreditShortBox,
                                CTradeSafeStockTab::kDayTradeCashBox, CTradeSafeStockTab::kDayTradeCreditBox};
// These three are bits of stockChecks, not of stockOptions, where the same values mean other
// boxes: 0x04 is the credit box here but the day-trade cash box among the options.
constexpr int kCreditBit = 0x04;
constexpr int kDayTradeBit = 0x08;
constexpr int kOddLimitBit = 0x02;

}  // namespace

void CTradeSafeStockTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SAFE_STOCK_PAGE)).Size(kSafePageWidth, kStockPageHeight);
  tpl.CheckBox(kFirstCheckBox, LoadString(IDS_SAFE_STOCK_LIMIT), CRect(12, 10, 260, 32));
  tpl.Edit(IDC_TRADE_SAFE_LIMIT, CRect(264, 8, 340, 32));
  tpl.CheckBox(kFirstCheckBox + 1, LoadString(IDS_SAFE_ODD_LIMIT), CRect(12, 38, 260, 60));
  tpl.Edit(kLimit2Edit, CRect(264, 36, 340, 60));
  tpl.CheckBox(kFirstCheckBox + 2, LoadString(IDS_SAFE_CREDIT), CRect(12, 66, 160, 88));
  tpl.CheckBox(kCreditMarginBox, LoadString(IDS_SAFE_MARGIN), CRect(170, 66, 280, 88));
  tpl.CheckBox(kCreditShortBox, LoadString(IDS_SAFE_SHORT), CRect(290, 66, 400, 88));
  tpl.CheckBox(kFirstCheckBox + 3, LoadString(IDS_SAFE_DAYTRADE), CRect(12, 94, 160, 116));
  tpl.CheckBox(kDayTradeCashBox, LoadString(IDS_SAFE_DAYTRADE_CASH), CRect(170, 94, 280, 116));
  tpl.CheckBox(kDayTradeCreditBox, LoadString(IDS_SAFE_DAYTRADE_CREDIT), CRect(290, 94, 400, 116));
  tpl.CheckBox(kFirstCheckBox + 4, LoadString(IDS_SAFE_NO_PRODUCTS), CRect(12, 122, 160, 144));
  tpl.Button(kNoProductsButton, LoadString(IDS_SAFE_PRODUCTS_BUTTON), CRect(330, 120, 408, 144));
  tpl.Edit(kNoProductsEdit, CRect(12, 148, 408, 188), ES_MULTILINE | ES_READONLY);
  tpl.CheckBox(kFirstCheckBox + 5, LoadString(IDS_SAFE_USE_PRODUCTS), CRect(12, 194, 160, 216));
  tpl.Button(kUseProductsButton, LoadString(IDS_SAFE_PRODUCTS_BUTTON), CRect(330, 192, 408, 216));
  tpl.Edit(kUseProductsEdit, CRect(12, 220, 408, 246), ES_MULTILINE | ES_READONLY);
}

// The limits, kinds and product buttons can be used only while the box they belong to is ticked.
// The read-only product texts are left as they are.
void CTradeSafeStockTab::EnableByBoxes() {
  auto enable = [this](int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on ? TRUE : FALSE);
  };
  enable(IDC_TRADE_SAFE_LIMIT, Ticked(kFirstCheckBox));
  enable(kLimit2Edit, Ticked(kFirstCheckBox + 1));
  enable(kCreditMarginBox, Ticked(kFirstCheckBox + 2));
  enable(kCreditShortBox, Ticked(kFirstCheckBox + 2));
  enable(kDayTradeCashBox, Ticked(kFirstCheckBox + 3));
  enable(kDayTradeCreditBox, Ticked(kFirstCheckBox + 3));
  enable(kNoProductsButton, Ticked(kFirstCheckBox + 4));
  enable(kUseProductsButton, Ticked(kFirstCheckBox + 5));
}

// Writes the products' names into a read-only edit, separated by spaces and broken into lines that
// fit its width. The breaks are made here so that a line ends between two products and not inside
// a name that contains a space.
void CTradeSafeStockTab::ShowProducts(int editId, const std::vector<std::string>& products) {
  auto* edit = GetDlgItemAs<CEdit>(editId);
  if (edit == nullptr) return;
  CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  CRect room;
  edit->GetClientRect(&room);
  // Measured in the edit's own font.
  CDC dc;
  // A memory DC serves for measuring only; nothing is drawn on it.
  dc.CreateCompatibleDC(nullptr);
  CFont font;
  LOGFONT lf{};
  if (edit->GetFont(&lf) && font.CreateFontIndirect(&lf)) dc.SelectObject(&font);
  std::string text, line;
  for (const std::string& code : products) {
    std::string name;
    // A code without a name is left out of the text but stays in the list that OnApply stores.
    if (table == nullptr || !table->LookUpSymbolGetString(kSymLookUpName, code, "", name) || name.empty()) continue;
    const std::string joined = line.empty() ? name : line + " " + name;
    // If "A B" fits and "A B C" does not, "A B" goes to the text and "C" starts the next line. A
    // name wider than the edit still gets a line of its own, because an empty line is never
    // broken.
    if (!line.empty() && dc.GetTextExtent(joined).cx > room.Width()) {
      text += line + "\r\n";
      line = name;
    } else {
      line = joined;
    }
  }
  // The last line is still in line, not in text, when the loop ends. With no products both are
  // empty and the edit is cleared.
  edit->SetText(text + line);
}

void CTradeSafeStockTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  const CTradeSafeSetting& safe = setting->safe;
  for (int bit = 0x01; bit <= 0x20; bit <<= 1)
    CheckDlgButton(BoxOf(bit), (safe.stockChecks & bit) != 0 ? BST_CHECKED : BST_UNCHECKED);
  for (int i = 0; i < 4; ++i)
    CheckDlgButton(kOptionBoxes[i], (safe.stockOptions & (1 << i)) != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_TRADE_SAFE_LIMIT, StrFormat("%d", safe.stockLimit1));
  SetDlgItemText(kLimit2Edit, StrFormat("%d", safe.stockLimit2));
  // The page edits its own copies of the lists. They reach the setting in OnApply, so changes made
  // in the product dialog can still be dropped.
  noProducts_ = safe.GetArNoProd();
  useProducts_ = safe.GetArUseProd();
  ShowProducts(kNoProductsEdit, noProducts_);
  ShowProducts(kUseProductsEdit, useProducts_);
  EnableByBoxes();
}

// Both product buttons come here and the dialog gets both lists, since adding a product to one may
// take it out of the other. For the same reason both lists are taken back and both texts
// rewritten.
void CTradeSafeStockTab::EditProducts() {
  CTradeSafeProdDlg dialog(this);
  dialog.SetLists(noProducts_, useProducts_);
  // Leaving the dialog without OK keeps the page's lists, as the dialog worked on the vectors
  // given to SetLists.
  if (dialog.DoModal() != IDOK) return;
  noProducts_ = dialog.GetNoProducts();
  useProducts_ = dialog.GetUseProducts();
  ShowProducts(kNoProductsEdit, noProducts_);
  ShowProducts(kUseProductsEdit, useProducts_);
}

BOOL CTradeSafeStockTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kNoProductsButton || id == kUseProductsButton) {
    EditProducts();
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && id >= kFirstCheckBox && id < kFirstCheckBox + kCheckBoxes) {
    EnableByBoxes();
    return TRUE;
  }
  return CTradeSheetPage::OnCommand(wParam, lParam);
}

// Shows the message, moves the focus to the control to be corrected and returns FALSE, so that
// OnApply can refuse and return in one statement.
BOOL CTradeSafeStockTab::Refuse(UINT message, int focusId) {
  kvShowMessageStr(GetSafeHwnd(), LoadString(message), MB_OK | MB_ICONEXCLAMATION);
  GotoDlgCtrl(GetDlgItem(focusId));
  return FALSE;
}

// Collects the boxes, runs every check and writes only when all have passed, so a refused page
// leaves the setting as it was. The first failing check decides the message.
BOOL CTradeSafeStockTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  int checks = 0;
  for (int bit = 0x01; bit <= 0x20; bit <<= 1)
    if (Ticked(BoxOf(bit))) checks |= bit;
  const int limit1 = std::atoi(GetDlgItemText(IDC_TRADE_SAFE_LIMIT).c_str());
  const int limit2 = std::atoi(GetDlgItemText(kLimit2Edit).c_str());
  // With the box ticked, 1 to 499 lots pass; 0 or an empty edit is too low and 500 too high. The
  // odd-lot check works alike with 999 shares.
  if ((checks & CTradeSafeSetting::kStockLotLimit) != 0 && (limit1 <= 0 || limit1 > kMaxStockLots))
    return Refuse(limit1 <= 0 ? IDS_SAFE_STOCK_TOO_LOW : IDS_SAFE_STOCK_TOO_HIGH, IDC_TRADE_SAFE_LIMIT);
  if ((checks & kOddLimitBit) != 0 && (limit2 <= 0 || limit2 > kMaxOddShares))
    return Refuse(limit2 <= 0 ? IDS_SAFE_ODD_TOO_LOW : IDS_SAFE_ODD_TOO_HIGH, kLimit2Edit);
  // A ticked day-trade or credit box needs at least one of its two kinds, or it would name no kind
  // of order to restrict.
  if ((checks & kDayTradeBit) != 0 && !Ticked(kDayTradeCashBox) && !Ticked(kDayTradeCreditBox))
    return Refuse(IDS_SAFE_DAYTRADE_NO_KIND, kDayTradeCashBox);
  if ((checks & kCreditBit) != 0 && !Ticked(kCreditMarginBox) && !Ticked(kCreditShortBox))
    return Refuse(IDS_SAFE_CREDIT_NO_KIND, kCreditMarginBox);
  if (((checks & CTradeSafeSetting::kStockNoProducts) != 0 && noProducts_.empty()) ||
      ((checks & CTradeSafeSetting::kStockUseProducts) != 0 && useProducts_.empty())) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeSafeStockTab: a product restriction is ticked with an empty list");
    // The focus goes to the box whose list is empty. When both are ticked with empty lists, the
    // box of the products not allowed comes first.
    return Refuse(IDS_SAFE_NO_PRODUCT_LISTED, (checks & CTradeSafeSetting::kStockNoProducts) != 0 && noProducts_.empty()
                                                  ? BoxOf(CTradeSafeSetting::kStockNoProducts)
                                                  : BoxOf(CTradeSafeSetting::kStockUseProducts));
  }
  CTradeSafeSetting& safe = setting->safe;
  int options = 0;
  for (int i = 0; i < 4; ++i)
    if (Ticked(kOptionBoxes[i])) options |= 1 << i;
  safe.stockChecks = checks;
  safe.stockOptions = options;
  // The lists are stored even when their boxes are clear, so unticking a restriction does not lose
  // its products.
  safe.SetArNoProd(noProducts_);
  safe.SetArUseProd(useProducts_);
  // A limit typed while its box is clear is not taken.
  if ((checks & CTradeSafeSetting::kStockLotLimit) != 0) safe.stockLimit1 = limit1;
  if ((checks & kOddLimitBit) != 0) safe.stockLimit2 = limit2;
  return TRUE;
}

// --- the stock order page ---

namespace {
// The bits of boxes 1200 and 1201, the third and fourth of the page, which own the two amounts.
constexpr int kStockOrderLimit1Bit = 0x04;
constexpr int kStockOrderLimit2Bit = 0x08;
// The amounts have a lower bound but no upper one, so this one text, shared with the lot limit, is
// enough.
constexpr UINT IDS_SAFE_AMOUNT_TOO_LOW = IDS_SAFE_STOCK_TOO_LOW;
}  // namespace

void CTradeSafeStockOrderTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SAFE_STOCK_ORDER_PAGE)).Size(kSafePageWidth, kStockOrderPageHeight);
  for (int i = 0; i < kCheckBoxes; ++i) {
    const int top = 10 + i * kStockOrderRowPitch;
    tpl.CheckBox(kFirstCheckBox + i, LoadString(IDS_SAFE_STOCK_ORDER_BOX + i), CRect(12, top, 260, top + 22));
  }
  // The amounts of boxes 1200 and 1201 with their unit.
  for (int i = 0; i < 2; ++i) {
    // The amounts stand on the rows of the third and fourth boxes: tops 66 and 94 with the pitch
    // of 28.
    const int top = 10 + (2 + i) * kStockOrderRowPitch;
    tpl.Edit(i == 0 ? IDC_TRADE_SAFE_LIMIT : kLimit2Edit, CRect(264, top - 2, 340, top + 22));
    tpl.Static(i == 0 ? kLimit1Label : kLimit2Label, LoadString(IDS_SAFE_STOCK_ORDER_UNIT),
               CRect(344, top, 408, top + 22));
  }
  // The help text starts below the eighth box, at 10 + 8 * 28 = 234, and fills the page down to
  // 292.
  const int helpTop = 10 + kCheckBoxes * kStockOrderRowPitch;
  tpl.Static(kHelpLabel, std::string(), CRect(12, helpTop, 408, kStockOrderPageHeight - 8));
}

// Hides the third and fourth boxes with their amounts and closes the gap they leave. The hidden
// boxes still exist, so LoadFromSetting ticks them from the stored bits and OnApply reads them
// back unchanged.
BOOL CTradeSafeStockOrderTab::OnInitDialog() {
  CTradeSheetPage::OnInitDialog();
  // The amounts are not offered: the boxes from 1202 take the rows of 1200 and 1201.
  CWnd* first = GetDlgItem(kFirstCheckBox + 2);
  CWnd* moved = GetDlgItem(kFirstCheckBox + 4);
  if (first == nullptr || moved == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSafeStockOrderTab: the page's boxes were not made");
    return TRUE;
  }
  // The shift is measured between the made controls, before any is moved: two rows, from the fifth
  // box's top to the third's. The boxes after the fifth move by the same distance and keep their
  // spacing.
  const int up = TradeSheetChildRect(this, moved).top - TradeSheetChildRect(this, first).top;
  for (int id : {kFirstCheckBox + 2, kFirstCheckBox + 3, IDC_TRADE_SAFE_LIMIT, kLimit2Edit, kLimit1Label, kLimit2Label})
    if (CWnd* hidden = GetDlgItem(id)) hidden->ShowWindow(SW_HIDE);
  for (int id = kFirstCheckBox + 4; id < kFirstCheckBox + kCheckBoxes; ++id) {
    CWnd* box = GetDlgItem(id);
    if (box == nullptr) continue;
    CRect rect = TradeSheetChildRect(this, box);
    rect.OffsetRect(0, -up);
    box->MoveWindow(rect);
  }
  return TRUE;
}

// Shows the help text of the given box, found by its place in the row of ids, and puts the focus
// on the first box whichever one was clicked. For the two boxes with amounts it also sets whether
// the amount can be edited.
void CTradeSafeStockOrderTab::OnBox(int id) {
  SetDlgItemText(kHelpLabel, LoadString(kFirstHelpText + static_cast<UINT>(id - kFirstCheckBox)));
  GotoDlgCtrl(GetDlgItem(kFirstCheckBox));
  if (id == kFirstCheckBox + 2 || id == kFirstCheckBox + 3) {
    if (CWnd* edit = GetDlgItem(id == kFirstCheckBox + 2 ? IDC_TRADE_SAFE_LIMIT : kLimit2Edit))
      edit->EnableWindow(IsDlgButtonChecked(id) == BST_CHECKED ? TRUE : FALSE);
  }
}

void CTradeSafeStockOrderTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  const CTradeSafeSetting& safe = setting->safe;
  for (int i = 0; i < kCheckBoxes; ++i)
    CheckDlgButton(kFirstCheckBox + i, (safe.stockOrderChecks & (1 << i)) != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_TRADE_SAFE_LIMIT, StrFormat("%d", safe.stockOrderLimit1));
  SetDlgItemText(kLimit2Edit, StrFormat("%d", safe.stockOrderLimit2));
  // The amounts are enabled from the stored bits here, because the OnBox call below is for the
  // first box and does not touch them.
  for (int i = 0; i < 2; ++i)
    if (CWnd* edit = GetDlgItem(i == 0 ? IDC_TRADE_SAFE_LIMIT : kLimit2Edit))
      edit->EnableWindow((safe.stockOrderChecks & (i == 0 ? kStockOrderLimit1Bit : kStockOrderLimit2Bit)) != 0 ? TRUE
                                                                                                               : FALSE);
  // Shows the first box's help text, so the label is not empty before the first click.
  OnBox(kFirstCheckBox);
}

BOOL CTradeSafeStockOrderTab::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= kFirstCheckBox && id < kFirstCheckBox + kCheckBoxes) {
    OnBox(id);
    return TRUE;
  }
  return CTradeSheetPage::OnCommand(wParam, lParam);
}

BOOL CTradeSafeStockOrderTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  int checks = 0;
  for (int i = 0; i < kCheckBoxes; ++i)
    if (IsDlgButtonChecked(kFirstCheckBox + i) == BST_CHECKED) checks |= 1 << i;
  const int limit1 = std::atoi(GetDlgItemText(IDC_TRADE_SAFE_LIMIT).c_str());
  const int limit2 = std::atoi(GetDlgItemText(kLimit2Edit).c_str());
  // An amount is checked only while its box is ticked, and must then be at least 1. If both are
  // too low, the message comes once and the focus goes to the first.
  const bool low1 = (checks & kStockOrderLimit1Bit) != 0 && limit1 <= 0;
  const bool low2 = (checks & kStockOrderLimit2Bit) != 0 && limit2 <= 0;
  if (low1 || low2) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_SAFE_AMOUNT_TOO_LOW), MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(low1 ? IDC_TRADE_SAFE_LIMIT : kLimit2Edit));
    return FALSE;
  }
  CTradeSafeSetting& safe = setting->safe;
  safe.stockOrderChecks = checks;
  // An amount typed while its box is clear is not taken.
  if ((checks & kStockOrderLimit1Bit) != 0) safe.stockOrderLimit1 = limit1;
  if ((checks & kStockOrderLimit2Bit) != 0) safe.stockOrderLimit2 = limit2;
  return TRUE;
}

// --- the shared page ---

void CTradeSafeSharedTab::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SAFE_SHARED_PAGE)).Size(kSafePageWidth, kSafePageHeight);
  tpl.CheckBox(IDC_TRADE_SAFE_CHECK, LoadString(IDS_SAFE_NO_CONFIRM), CRect(12, 14, 400, 36));
  tpl.CheckBox(kUserValueBox, LoadString(IDS_SAFE_USER_VALUE), CRect(12, 44, 400, 66));
}

// Null when the page stands in some other kind of sheet. The user-value box then loads clear and
// OnApply leaves the value alone.
CTradeSafeSettingDlg* CTradeSafeSharedTab::SafeSheet() const { return dynamic_cast<CTradeSafeSettingDlg*>(GetSheet()); }

void CTradeSafeSharedTab::LoadFromSetting() {
  const CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return;
  bool skips = false;
  // One word with a skip bit is enough to tick the box, even when the other words have none.
  for (int word : setting->confirm) skips = skips || (word & CTradePriceSetting::kConfirmSkipBits) != 0;
  CheckDlgButton(IDC_TRADE_SAFE_CHECK, skips ? BST_CHECKED : BST_UNCHECKED);
  CTradeSafeSettingDlg* sheet = SafeSheet();
  // The value is kept as text: an empty one or "0" leaves the box clear, and a number other than 0
  // ticks it.
  const bool on = sheet != nullptr && std::atoi(sheet->UserValue().c_str()) != 0;
  CheckDlgButton(kUserValueBox, on ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CTradeSafeSharedTab::OnApply() {
  CTradePriceSetting* setting = Setting();
  if (setting == nullptr) return FALSE;
  const bool on = IsDlgButtonChecked(IDC_TRADE_SAFE_CHECK) == BST_CHECKED;
  // Every word gets the same state of bit 0x400, so words that differed on loading agree in it
  // afterwards. The other bits are kept: clearing turns 0x401 into 0x001.
  for (int& word : setting->confirm) word = on ? word | kNoConfirmBit : word & ~kNoConfirmBit;
  // Passes the value to the sheet, not to the login service; the sheet's OnOK sends it on.
  if (CTradeSafeSettingDlg* sheet = SafeSheet())
    sheet->SetUserValue(IsDlgButtonChecked(kUserValueBox) == BST_CHECKED ? "1" : "0");
  return TRUE;
}

// --- the sheet ---

CTradeSafeSettingDlg::CTradeSafeSettingDlg(const std::string& caption, CWnd* parent, int mask, UINT firstPage)
    : CTradeSheet(caption, parent, firstPage) {
  // A mask of 0 stands for all pages. The order of these calls is the order of the tabs, whatever
  // the mask leaves out.
  if (mask == 0 || (mask & kTradeSafeStockPage) != 0) AddPage(&stock_);
  if (mask == 0 || (mask & kTradeSafeStockOrderPage) != 0) AddPage(&stockOrder_);
  if (mask == 0 || (mask & kTradeSafeFuturesPage) != 0) AddPage(&futures_);
  if (mask == 0 || (mask & kTradeSafeHKPage) != 0) AddPage(&hk_);
  if (mask == 0 || (mask & kTradeSafeSharedPage) != 0) AddPage(&shared_);
}

BOOL CTradeSafeSettingDlg::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  // No Apply: the limits change only with OK.
  RemoveApplyAndHelp();
  MakeShortcuts({std::begin(kSafeShortcutCaptions), std::end(kSafeShortcutCaptions)});
  MakeCornerButton(LoadString(IDS_TRADE_SAFE_RESET));
  return TRUE;
}

// Reads the value from the login service at the first call and returns the kept text afterwards.
// This way a page that loads again sees a value set in the meantime and not the service's old one.
const std::string& CTradeSafeSettingDlg::UserValue() {
  if (!userValueRead_) {
    char text[32] = {};
    if (!KVSGetUserInfo(kTradeSafeUserValue, text, sizeof(text), "")) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeSafeSettingDlg: the login service has no user value 18, taken as 0");
      // The empty text reads as 0 on the shared page. A failed read counts as read too, so the
      // service is not asked again.
      text[0] = '\0';
    }
    userValue_ = text;
    userValueRead_ = true;
  }
  return userValue_;
}

// Resets the safety part of the given setting and the user value, which lives outside it. The
// confirmation words are not touched here.
void CTradeSafeSettingDlg::ResetSetting(CTradePriceSetting& setting) {
  setting.safe.Reset();
  SetUserValue("0");
}

void CTradeSafeSettingDlg::OnOK() {
  // Must come first: the end result tested below tells whether OK went through. If it did not, the
  // value stays unsent and the change flag stays set for the next OK.
  CTradeSheet::OnOK();
  // The login service's value changes with OK only: a reset or a page's change in a cancelled sheet leaves it.
  if (GetEndResult() != IDOK || !userValueChanged_) return;
  if (!KVSSetUserInfo(kTradeSafeUserValue, userValue_.c_str(), ""))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSafeSettingDlg: the login service did not take user value 18");
  userValueChanged_ = false;
}

CPropertyPage* CTradeSafeSettingDlg::ShortcutPage(int index) {
  // In the order of kSafeShortcutCaptions: index 0 is the securities page, index 1 the futures
  // page. Other indexes give null.
  CPropertyPage* pages[] = {&stock_, &futures_};
  return index >= 0 && index < 2 ? pages[index] : nullptr;
}

// Opens the sheet for the active service and returns what EditCopy returns, or FALSE at once when
// there is no deal manager.
BOOL CTradeSafeSettingDlg::EditTradeSafeSetting(CWnd* parent) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return FALSE;
  // The active service's markets choose the pages; the shared page always.
  const int service = CDealMgr::GetSupportMask(deal->GetActServiceTSID());
  // Starting from the shared page also keeps the mask from being 0, which the constructor would
  // take as all pages. A service with securities and options gets the securities, stock order,
  // futures and shared pages, but not the Hong Kong page.
  int mask = kTradeSafeSharedPage;
  if ((service & HV_SERVICE_SECURITIES) != 0) mask |= kTradeSafeStockPage | kTradeSafeStockOrderPage;
  if ((service & (HV_SERVICE_FUTURES | HV_SERVICE_OPTIONS)) != 0) mask |= kTradeSafeFuturesPage;
  if ((service & HV_SERVICE_OVERSEAS) != 0) mask |= kTradeSafeHKPage;
  CTradeSafeSettingDlg sheet(LoadString(IDS_TRADE_SAFE_TITLE), parent, mask, 0);
  return EditCopy(deal, sheet);
}
