/*
 * Drives an order-entry bar whose entry lives in the active trade dialog: the methods fetch that
 * dialog on each call and read or edit its current order, and do nothing or report failure when
 * there is none. The bar itself keeps little more than its deal kind, id and quantity presets.
 * Presets, typed digits and a restored entry all reach the quantity field through SendQuantity.
 * Symbols go down through SetSymbol and come back up through OnSymbolFollowed, with
 * m_settingSymbol separating the two directions.
 */
#include "ext/trade/QuickBarBase4.h"

#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr const char* kQuickBarLog = "TradeLog";
// The digit keys pick presets 1 to 9; 0 picks the tenth.
constexpr int kDigitTen = 10;

// Both securities ids give the same deal kind; -1 marks an id without a bar, which GetQTBarCtx4
// turns into null.
int DealKindOfBar(int id) {
  switch (id) {
    case kQTBarStockSim:
    case kQTBarStock:
      return kDealTypeStock;
    case kQTBarFutures:
      return kDealTypeFutures;
    case kQTBarOptions:
      return kDealTypeOption;
    default:
      return -1;
  }
}

}  // namespace

CQuickBarBase4::CQuickBarBase4(int dealKind) : CTradeBar(nullptr, dealKind), m_dealKind(dealKind) {}

BOOL CQuickBarBase4::CtxCreate(int id, CWnd* parent) {
  m_barId = id;
  CDealMgr* deal = DealMgr();
  // Evaluated left to right, so the deal manager is known to exist before it is asked for its
  // active service. The market is set up here, ahead of SetTrade and TradeBarCreate.
  if (parent == nullptr || deal == nullptr || !SetupMarketInfo(deal, deal->GetActServiceTSID())) {
    KVLogLine(kQuickBarLog, KVLOG_FAILURE, "CQuickBarBase4::CtxCreate(%d) no trade service", id);
    return FALSE;
  }
  SetTrade(m_dealKind);
  if (!TradeBarCreate(parent)) return FALSE;
  SetDlgCtrlID(id);
  ShowWindow(SW_HIDE);
  return TRUE;
}

BOOL CQuickBarBase4::FillOrder(COrder* order) {
  CTradeDlg* dlg = GetActiveTradeDlgInterface();
  return dlg != nullptr && dlg->CompleteOrder(order) ? TRUE : FALSE;
}

BOOL CQuickBarBase4::GetAccount(std::string* accountId) const {
  auto* self = const_cast<CQuickBarBase4*>(this);
  CTradeDlg* dlg = self->GetActiveTradeDlgInterface();
  if (dlg == nullptr || dlg->GetCurrentOrder()->account.empty()) return FALSE;
  if (accountId != nullptr) *accountId = dlg->GetCurrentOrder()->account;
  return TRUE;
}

BOOL CQuickBarBase4::GetAccount(AccInfo* account) const {
  std::string id;
  CDealMgr* deal = DealMgr();
  if (account == nullptr || deal == nullptr || !GetAccount(&id)) return FALSE;
  const TradeServiceData* service = deal->GetTradeService(deal->GetActServiceTSID());
  if (service == nullptr) return FALSE;
  // The list is matched on account kind as well as id, so an equal id of another kind is passed
  // over; the first match is copied out.
  const int family = CDealHelper::AccountKindOf(m_dealKind);
  for (const AccInfo& listed : service->accounts) {
    if (listed.kind != family || RecordFieldText(listed.tradeId, sizeof(listed.tradeId)) != id) continue;
    *account = listed;
    return TRUE;
  }
  return FALSE;
}

std::string CQuickBarBase4::GetSymbol() const {
  auto* self = const_cast<CQuickBarBase4*>(this);
  CTradeDlg* dlg = self->GetActiveTradeDlgInterface();
  return dlg != nullptr ? dlg->GetQuoteSymbol() : std::string();
}

void CQuickBarBase4::SetSymbol(const std::string& symbol) {
  CTradeDlg* dlg = GetActiveTradeDlgInterface();
  // An unchanged symbol is not written again, which spares the entry a needless change.
  if (dlg == nullptr || dlg->GetSafeHwnd() == nullptr || dlg->GetQuoteSymbol() == symbol) return;
  // The window put the symbol in: the bar does not tell it back as the user's choice.
  m_settingSymbol = true;
  // OnSymbolFollowed returns early while the flag is set, so the flag has to stay up until this
  // call is over.
  dlg->SetDlgItemText(kTradeBarSymbolId, symbol);
  m_settingSymbol = false;
}

BOOL CQuickBarBase4::SendQuantity(int quantity) {
  CTradeDlg* dlg = GetActiveTradeDlgInterface();
  // Zero and negative quantities are refused before the field is touched, so the quantity already
  // there stays.
  if (dlg == nullptr || dlg->GetSafeHwnd() == nullptr || quantity <= 0) return FALSE;
  dlg->SetDlgItemText(kTradeBarQuantityId, StrFormat("%d", quantity));
  return TRUE;
}

void CQuickBarBase4::SetVolArray(const std::vector<unsigned>& presets) {
  m_presets = presets;
  CTradeDlg* dlg = GetActiveTradeDlgInterface();
  // With presets 5 and 10, an entry without a quantity becomes 5, while one already holding 3
  // keeps it.
  if (dlg != nullptr && dlg->GetCurrentOrder()->quantity <= 0 && !m_presets.empty())
    SendQuantity(static_cast<int>(m_presets.front()));
}

void CQuickBarBase4::ChangeFontAndShowHide(int sideBar, int fontSize, int mitInUse) {
  (void)sideBar;
  (void)fontSize;
  (void)mitInUse;
  // The form keeps its own fonts; it takes the host's whole width.
  if (CWnd* parent = GetParent()) {
    CRect client;
    parent->GetClientRect(&client);
    MoveWindow(CRect(0, 0, client.Width(), client.Height()));
  }
}

int CQuickBarBase4::GetShowReportWidth(int fontSize, int mitInUse) const {
  // The form keeps its own fonts at every font size, so its fields need the same width whatever the ladder's
  // font; a narrower dialog would cut the fields and the send button at the right.
  (void)fontSize;
  (void)mitInUse;
  return GetEntryWidth();
}

void CQuickBarBase4::GetLastEntry(int* vol, int* offset, int* cond, int* tradeType, int* orderType) const {
  auto* self = const_cast<CQuickBarBase4*>(this);
  CTradeDlg* dlg = self->GetActiveTradeDlgInterface();
  if (dlg == nullptr) return;
  const COrder& entry = *dlg->GetCurrentOrder();
  // Callers should fill the outputs with defaults first: a missing quantity or order type leaves
  // theirs unchanged, as does a missing dialog. Null pointers are skipped.
  if (vol != nullptr && entry.quantity > 0) *vol = entry.quantity;
  if (offset != nullptr) *offset = entry.openClose;
  // Going through unsigned char keeps the result non-negative where char is signed.
  if (cond != nullptr) *cond = static_cast<unsigned char>(entry.condition);
  if (tradeType != nullptr) *tradeType = entry.tradeType;
  if (orderType != nullptr && entry.orderType != kOrderTypeNone) *orderType = entry.orderType;
}

void CQuickBarBase4::SetLastEntry(int vol, int offset, int cond, int tradeType, int orderType) {
  CTradeDlg* dlg = GetActiveTradeDlgInterface();
  if (dlg == nullptr) return;
  COrder& entry = dlg->GetDealHelper()->EditOrder();
  entry.openClose = offset;
  // Any other value leaves the entry's present condition in place.
  if (cond == kOrderConditionROD || cond == kOrderConditionIOC || cond == kOrderConditionFOK)
    entry.condition = static_cast<char>(cond);
  entry.tradeType = tradeType;
  entry.orderType = orderType;
  // The quantity goes through the dialog's field rather than the record; a vol of 0 or less
  // changes nothing.
  SendQuantity(vol);
}

BOOL CQuickBarBase4::SendDigit(int number) {
  // With three presets, 3 reads index 2 and 4 is refused; 0 becomes 10 and needs a list of at
  // least ten.
  const int preset = number == 0 ? kDigitTen : number;
  if (preset < 1 || preset > static_cast<int>(m_presets.size())) return FALSE;
  SendQuantity(static_cast<int>(m_presets[static_cast<std::size_t>(preset - 1)]));
  return TRUE;
}

BOOL CQuickBarBase4::SendTradeKind(int number) {
  CTradeDlg* dlg = GetActiveTradeDlgInterface();
  if (dlg == nullptr || number < 0) return FALSE;
  dlg->GetDealHelper()->EditOrder().tradeType = number;
  return TRUE;
}

void CQuickBarBase4::OnTradeLogin(const std::string& tsid, int state) {
  CTradeDlg* dlg = GetActiveTradeDlgInterface();
  if (dlg == nullptr) return;
  // An empty service id means the bar's own service.
  dlg->GetDealHelper()->EnableDeal(tsid.empty() ? GetTSID() : tsid, state != 0 ? TRUE : FALSE, 0);
}

void CQuickBarBase4::ResetBar() { ChangeTrade(kTradeBarCmdReset); }

void CQuickBarBase4::OnSymbolFollowed(const std::string& symbol) {
  if (m_settingSymbol || symbol.empty()) return;
  // Posted, not sent, so the host handles it after this call has returned. The message carries no
  // symbol; the host can read it with GetSymbol.
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_QTBAR_NOTIFY, 0, 0);
}

std::unique_ptr<QTBarCtx4> QTBarCtxHelper::GetQTBarCtx4(int dealKind, int id) {
  const int kind = DealKindOfBar(id);
  // The id must belong to the market asked for: the futures id with the option deal kind gives
  // null.
  if (kind < 0 || kind != dealKind) return nullptr;
  auto ctx = std::make_unique<QTBarCtx4>();
  ctx->id = id;
  ctx->dealKind = dealKind;
  // The deal kind is captured by value, so make stays usable after this function returns. It only
  // constructs the bar; CtxCreate must still be called to create its window.
  ctx->make = [dealKind] { return std::make_unique<CQuickBarBase4>(dealKind); };
  return ctx;
}
