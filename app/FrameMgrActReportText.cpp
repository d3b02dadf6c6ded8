// The frame manager's texts of an order or fill notice: the status line, the account line and the instrument
// line with the report's details, one builder per deal kind. Every format is a resource text filled through
// FormatResource, so a resource can never read an argument of the wrong type.
#include <cstdlib>
#include <string>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/StrUtil.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "platform/core/StrFormat.h"
#include "trade/notices/ActReportConstants.h"

namespace {

// Each kind picks one branch in the builders below; a record gets exactly one, even when several
// flags are set.
enum class Report { New, Cancel, Change, ConditionChange, Fill, Other };

// The report's kind, tested in the builders' order: new, cancel, change, (futures: the condition change), fill.
Report KindOf(const COrder& order, bool futures) {
  // The first match wins, so the order of tests matters: a record flagged as both new and filled
  // is told as new. Outside futures the order-quantity flag is passed over, and such a record
  // becomes a fill or "other" by its remaining flags.
  const int flags = order.reportFlags;
  if (flags & kActReportNewOrder) return Report::New;
  if (flags & kActReportCancel) return Report::Cancel;
  if (flags & kActReportQtyChange) return Report::Change;
  if (futures && (flags & kActReportOrderQty)) return Report::ConditionChange;
  if (flags & kActReportFill) return Report::Fill;
  return Report::Other;
}

bool Failed(const COrder& order) { return (order.reportFlags & kActReportFailed) != 0; }

// Line 1: the service's status text; without one, the action and its result, or for a fill whether it
// completed the order.
std::string StatusOf(const COrder& order, Report kind, bool secondForm) {
  // A text from the service replaces the whole line, including the result words below.
  if (!order.statusText.empty()) return order.statusText;
  UINT action = IDS_REPORT_ACTION_OTHER;
  switch (kind) {
    // The second overseas form words a new order like any other action.
    case Report::New: action = secondForm ? IDS_REPORT_ACTION_OTHER : IDS_REPORT_ACTION_NEW; break;
    case Report::Cancel: action = IDS_REPORT_ACTION_CANCEL; break;
    case Report::Change:
    case Report::ConditionChange: action = IDS_REPORT_ACTION_CHANGE; break;
    case Report::Fill:
      // Cancelled units count as settled: with 10 ordered and 2 cancelled, 8 filled is complete
      // and 7 is partial. A fill returns here and so never gets a success or failure word.
      return LoadString(order.filled == order.quantity - order.cancelled ? IDS_REPORT_FILLED_ALL
                                                                        : IDS_REPORT_FILLED_PART);
    case Report::Other: break;
  }
  return LoadString(action) + LoadString(Failed(order) ? IDS_REPORT_RESULT_FAILED : IDS_REPORT_RESULT_OK);
}

// Line 2 before its lead: the account alone for a new order, else the account and the order number; the
// number is left out of a failed "other" report (and of a new order in the second overseas form).
std::string AccountLine(const COrder& order, Report kind, bool secondForm) {
  // The account's name is preferred; the bare account serves when there is none.
  const std::string& account = !order.accountName.empty() ? order.accountName : order.account;
  if (kind == Report::New && !secondForm) return account;
  // A failed cancel or change keeps its number, since it concerns an existing order. Where the
  // number is dropped, the separating space stays.
  const bool noNumber = Failed(order) && (kind == Report::Other || (secondForm && kind == Report::New));
  return account + " " + (noNumber ? std::string() : order.orderNo);
}

// The securities texts pass their numbers through the trade library's converter; the futures and
// overseas texts use the plain digits of Int.
std::string Count(int value) { return COrderUtil::ConvertNumber(StrFormat("%d", value), -1); }
std::string Int(int value) { return StrFormat("%d", value); }

// A price in the configuration's format for the order's decimals; empty without a configuration.
std::string PriceOf(const COrder& order, const CActReportConfig* config) {
  if (config == nullptr) return std::string();
  std::string text;
  CActReportConfig::FormatValue(&text, order.price, order.decimals);
  return CStrUtil::TrimNumberString(text);
}

std::string Format(UINT id, const std::initializer_list<std::string>& args) { return FormatResource(LoadString(id), args); }

// Stores the three lines. The optional lead is a line break before the second line, which sets it
// lower in the notice.
void Fill(ReportContent* content, const std::string& status, const std::string& line2, bool line2Lead,
          const std::string& line3) {
  content->line1 = status;
  content->line2 = (line2Lead ? "\n" : "") + line2;
  content->line3 = line3;
}

// The securities builders (deal kinds 0 and 5) differ in the unit, the price, the change form and the type.
struct StockForm {
  std::string unit;
  bool priceTypes;       // a price of 0 shows the price type (kind 0) instead of always the price (kind 5)
  bool signedChange;     // the change always in the growing form with its sign, empty on failure (kind 5)
  int typeForm;
};

BOOL FormatSecurities(const COrder& order, ReportContent* content, const StockForm& form) {
  const CActReportConfig* config = GetActReportConfig(order.tsid);
  const Report kind = KindOf(order, false);
  std::string price = PriceOf(order, config);
  std::string currency = LoadString(IDS_REPORT_CURRENCY);
  // A zero price stands for an order without a price of its own. Its type's word takes the place
  // of the number, and the currency goes too, as it would make no sense after a word. An unknown
  // price type leaves the price empty.
  if (form.priceTypes && order.price == 0) {
    price.clear();
    if (order.tradeType == kOrderTradeFixed)
      price = LoadString(IDS_REPORT_PRICE_FIXED);
    else if (order.priceKind >= kOrderPriceLimitUp && order.priceKind <= kOrderPriceMarket)
      price = LoadString(IDS_REPORT_PRICE_TYPE_FIRST + static_cast<UINT>(order.priceKind - kOrderPriceLimitUp));
    currency.clear();
  }
  const std::string& unit = form.unit;
  std::string detail;
  switch (kind) {
    case Report::New: detail = Format(IDS_REPORT_STOCK_DETAIL, {Count(order.quantity), unit, price, currency}); break;
    case Report::Cancel:
      // A failed cancel removed nothing, so no quantity is told and the detail stays empty.
      if (!Failed(order)) detail = Format(IDS_REPORT_STOCK_CANCEL, {Count(order.cancelled), unit});
      break;
    case Report::Change:
    case Report::ConditionChange:
      // In the unsigned form a change of -3 on an order now at 10 uses the "down" word with 3,
      // then 10. In the signed form it goes to the branch below, where the minus sign itself shows
      // the direction.
      if (!form.signedChange && order.changed < 0) {
        detail = Format(IDS_REPORT_STOCK_CHANGE, {LoadString(IDS_REPORT_CHANGE_DOWN), Count(std::abs(order.changed)),
                                                  unit, Count(order.quantity), unit});
      } else if (!Failed(order)) {
        detail = Format(IDS_REPORT_STOCK_CHANGE, {LoadString(IDS_REPORT_CHANGE_UP), Count(order.changed), unit,
                                                  Count(order.quantity), unit});
      }
      break;
    case Report::Fill:
      // The price is formatted anew because the variable may hold a price type's word by now,
      // while a fill tells the price number.
      detail = Format(IDS_REPORT_STOCK_DETAIL, {Count(order.filled), unit, PriceOf(order, config), currency});
      break;
    case Report::Other:
      // What is still in force is told: 10 ordered less 4 cancelled gives 6.
      detail = Format(IDS_REPORT_STOCK_DETAIL, {Count(order.quantity - order.cancelled), unit, price, currency});
      break;
  }
  const std::string line3 =
      StrFormat("\n%s %s %s", CTradeFormatUtil::FormatStockTypeString(order, form.typeForm, 0).c_str(),
                COrderUtil::FormatSymbolString(order.symbolId, order.symbolName, 1).c_str(), detail.c_str());
  Fill(content, StatusOf(order, kind, false), AccountLine(order, kind, false), true, line3);
  return TRUE;
}

// The overseas side word, with the auction mark for price type 5.
std::string OverseasSide(const COrder& order) {
  const std::string side = LoadString(order.side == kOrderSideBuy    ? IDS_REPORT_SIDE_BUY
                                      : order.side == kOrderSideSell ? IDS_REPORT_SIDE_SELL
                                                                     : IDS_REPORT_SIDE_OTHER);
  if (order.priceKind != kReportPriceTypeAuction) return side;
  return side + "(" + LoadString(IDS_REPORT_PRICE_AUCTION) + ")";
}

std::string OverseasCurrency(const COrder& order) {
  // Only the mixed code has a text of its own; other codes are shown as they came.
  return order.currency == kReportCurrencyMixed ? LoadString(IDS_REPORT_CURRENCY_MIXED) : order.currency;
}

}  // namespace

// Chooses the builder by deal kind. FALSE means there is nothing to show, and ShowActWarnning then
// drops the notice. The last argument has no influence on the texts.
BOOL CFrameMgr::FormatReportContent(const COrder& order, ReportContent* content, int /*fromOrderState*/) {
  if (content == nullptr) return FALSE;
  switch (order.dealType) {
    case kDealTypeStock: return FormatStockReport(order, content);
    case kDealTypeFutures:
    case kDealTypeOption:
    case kDealTypeOptionPair:
    case kDealTypeFuturesCombo: return FormatFutOptReport(order, content);
    // The overseas kind has two layouts, chosen by the record's extra flag.
    case kDealTypeHongKong: return order.extraFlag ? FormatHKReport2(order, content) : FormatHKReport(order, content);
    case kDealTypeEmerging: return FormatKind5Report(order, content);
    default:
      MainLog()(kLogFailure).Write("CFrameMgr: no notice texts for deal kind %d", order.dealType);
      return FALSE;
  }
}

BOOL CFrameMgr::FormatStockReport(const COrder& order, ReportContent* content) {
  // Regular and fixed-price trades are counted in lots; every other trade type is counted in
  // shares.
  const bool lots = order.tradeType == kOrderTradeRegular || order.tradeType == kOrderTradeFixed;
  return FormatSecurities(order, content,
                          {LoadString(lots ? IDS_REPORT_UNIT_LOTS : IDS_REPORT_UNIT_SHARES), true, false,
                           kReportStockTypeForm});
}

BOOL CFrameMgr::FormatKind5Report(const COrder& order, ReportContent* content) {
  // The trade library's unit converter gives numbers of shares only, no unit word: the share word serves.
  return FormatSecurities(order, content, {LoadString(IDS_REPORT_UNIT_SHARES), false, true, kReportKind5TypeForm});
}

BOOL CFrameMgr::FormatFutOptReport(const COrder& order, ReportContent* content) {
  const CActReportConfig* config = GetActReportConfig(order.tsid);
  // Passing true lets the condition change be recognised, which the other builders never see.
  const Report kind = KindOf(order, true);
  std::string price = PriceOf(order, config);
  std::string unit = LoadString(IDS_REPORT_UNIT_POINTS);
  // Only these two price kinds turn a zero price into a word, and the points unit is dropped with
  // it. A zero price of another kind is still printed as a number.
  if (order.price == 0 && (order.priceKind == kOrderPriceMarket || order.priceKind == kReportPriceKindO)) {
    price = LoadString(order.priceKind == kOrderPriceMarket ? IDS_REPORT_PRICE_MARKET : IDS_REPORT_PRICE_RANGE);
    unit.clear();
  }
  // An unknown condition gives an empty text; the condition is used only in the condition change
  // below.
  const std::string condition = order.condition == kOrderConditionFOK   ? LoadString(IDS_REPORT_CONDITION_FOK)
                                : order.condition == kOrderConditionIOC ? LoadString(IDS_REPORT_CONDITION_IOC)
                                : order.condition == kOrderConditionROD ? LoadString(IDS_REPORT_CONDITION_ROD)
                                                                        : std::string();
  std::string detail;
  switch (kind) {
    case Report::New: detail = Format(IDS_REPORT_FUT_DETAIL, {Int(order.quantity), price, unit}); break;
    case Report::Cancel:
      // Besides a failure, a cancelled quantity of 0 also leaves the detail empty, so the notice
      // never claims that 0 was cancelled.
      if (order.cancelled != 0 && !Failed(order)) detail = Format(IDS_REPORT_FUT_CANCEL, {Int(order.cancelled)});
      break;
    case Report::Change:
      if (!Failed(order)) detail = Format(IDS_REPORT_FUT_CHANGE, {Int(order.changed), Int(order.quantity)});
      break;
    case Report::ConditionChange:
      // On failure the condition is still named, but price and unit are passed as empty texts. The
      // format keeps its three arguments either way.
      detail = Format(IDS_REPORT_FUT_CONDITION,
                      {condition, Failed(order) ? std::string() : price, Failed(order) ? std::string() : unit});
      break;
    case Report::Fill: detail = Format(IDS_REPORT_FUT_DETAIL, {Int(order.filled), price, unit}); break;
    case Report::Other:
      detail = Format(IDS_REPORT_FUT_DETAIL, {Int(order.quantity - order.cancelled), price, unit});
      break;
  }
  // The notices keep the futures trade type (8 options spread, 10 futures spread) as the record's order kind.
  const bool spread = order.orderKind == kReportKindOptionSpread || order.orderKind == kReportKindFuturesSpread;
  std::string type = CTradeFormatUtil::FormatFutOptTypeString(
      order, order.side, (order.reportFlags & kActReportOrderQty) ? kReportFutConditionTypeForm : kReportFutTypeForm);
  std::string symbol = COrderUtil::FormatSymbolString(order.symbolId, order.symbolName, 0);
  if (spread) {
    // A spread names both legs, and its type follows the second leg's side.
    symbol += "/" + COrderUtil::FormatSymbolString(order.symbolId2, order.symbolName2, 0);
    type = CTradeFormatUtil::FormatFutOptTypeString(order, order.side2, kReportFutSpreadTypeForm);
  }
  std::string source;
  // Only the first character is the code. The guard gives an empty source a null character, which
  // skips the lookup below.
  const char sourceCode = order.sourceCode.empty() ? '\0' : order.sourceCode[0];
  std::string line3;
  // The source is added only when its name is found; the other form avoids a trailing space.
  if (config != nullptr && sourceCode != '\0' && config->GetSourceName(kReportSourceList, sourceCode, &source))
    line3 = StrFormat("\n%s %s %s %s", type.c_str(), symbol.c_str(), detail.c_str(), source.c_str());
  else
    line3 = StrFormat("\n%s %s %s", type.c_str(), symbol.c_str(), detail.c_str());
  Fill(content, StatusOf(order, kind, false), AccountLine(order, kind, false),
       order.orderKind != kReportKindOptionSpread, line3);
  return TRUE;
}

BOOL CFrameMgr::FormatHKReport(const COrder& order, ReportContent* content) {
  const CActReportConfig* config = GetActReportConfig(order.tsid);
  const Report kind = KindOf(order, false);
  std::string price = PriceOf(order, config);
  std::string currency = OverseasCurrency(order);
  // The market word replaces the price only for new and "other" reports. A fill of a market order
  // keeps its price and currency, because by then there is a real price to tell.
  if (order.priceKind == kOrderPriceMarket && (kind == Report::New || kind == Report::Other)) {
    price = LoadString(IDS_REPORT_PRICE_MARKET);
    currency.clear();
  }
  // The same five-place format serves here and in the "other" case. Here price and currency are
  // passed empty, as a cancel or change does not tell them and a fill tells them on its own line.
  const std::string quantities = Format(IDS_REPORT_HK_QUANTITY, {Int(order.quantity), std::string(), std::string(),
                                                                 Int(order.cancelled), Int(order.filled)});
  std::string quantityLine, second;
  switch (kind) {
    case Report::New: quantityLine = Format(IDS_REPORT_HK_NEW, {Int(order.quantity), price, currency}); break;
    case Report::Cancel:
      quantityLine = quantities;
      second = LoadString(Failed(order) ? IDS_REPORT_CANCEL_FAILED : IDS_REPORT_CANCEL_OK);
      break;
    case Report::Change:
    case Report::ConditionChange:
      quantityLine = quantities;
      second = Format(IDS_REPORT_HK_CHANGE, {Int(order.changed), LoadString(Failed(order) ? IDS_REPORT_RESULT_FAILED
                                                                                          : IDS_REPORT_RESULT_OK)});
      break;
    case Report::Fill:
      quantityLine = quantities;
      // This line tells the quantity in the record's changed field, while the quantities line
      // above it carries the total filled.
      second = Format(IDS_REPORT_HK_FILL, {Int(order.changed), price, currency});
      break;
    case Report::Other:
      quantityLine = Format(IDS_REPORT_HK_QUANTITY,
                            {Int(order.quantity), price, currency, Int(order.cancelled), Int(order.filled)});
      break;
  }
  const std::string first =
      StrFormat("%s  %s  %s\n%s", OverseasSide(order).c_str(), order.marketName.c_str(),
                COrderUtil::FormatSymbolString(order.symbolId, order.symbolName, 1).c_str(), quantityLine.c_str());
  Fill(content, StatusOf(order, kind, false), AccountLine(order, kind, false), false,
       StrFormat("%s\n%s", first.c_str(), second.c_str()));
  return TRUE;
}

BOOL CFrameMgr::FormatHKReport2(const COrder& order, ReportContent* content) {
  const CActReportConfig* config = GetActReportConfig(order.tsid);
  const Report kind = KindOf(order, false);
  const std::string price = PriceOf(order, config);
  const std::string currency = OverseasCurrency(order);
  std::string detail;
  switch (kind) {
    case Report::New: detail = Format(IDS_REPORT_HK2_NEW, {Int(order.quantity), price, currency}); break;
    case Report::Cancel: detail = Format(IDS_REPORT_HK2_CANCEL, {Int(order.quantity)}); break;
    case Report::Change:
    case Report::ConditionChange:
      // The change tells the quantity remaining, not the size of the change; the other kinds here
      // tell the order's quantity.
      detail = LoadString(IDS_REPORT_HK2_CHANGE) +
               Format(IDS_REPORT_HK2_CHANGE_DETAIL, {Int(order.remaining), price, currency});
      break;
    case Report::Fill: detail = Format(IDS_REPORT_HK2_FILL, {Int(order.quantity), price, currency}); break;
    case Report::Other: detail = Format(IDS_REPORT_HK2_NEW, {Int(order.quantity), price, currency}); break;
  }
  Fill(content, StatusOf(order, kind, true), AccountLine(order, kind, true), false,
       StrFormat("\n%s %s %s", OverseasSide(order).c_str(),
                 COrderUtil::FormatSymbolString(order.symbolId, order.symbolName, 1).c_str(), detail.c_str()));
  return TRUE;
}
