#include "trade/reports/DetailRec.h"

#include <algorithm>
#include <iterator>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "ext/ui/ReportItems.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/ReportControl.h"
#include "trade/reports/ReportConstants.h"

namespace {

// The text in a quantity column that the step does not concern.
std::string NoQuantity() { return LoadString(kReportStrNoPrice); }

std::string Formatted(double value, int decimals) {
  return decimals < 0 ? StrFormat("%f", value) : StrFormat("%.*f", decimals, value);
}

template <std::size_t N>
bool Among(const int (&codes)[N], int code) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

bool IsFutOptPriced(int dealType) { return dealType == kDealTypeFutures || dealType == kDealTypeOption; }

// A futures step's price: its price, or the market price word for a price-less step that must fill at once.
std::string FutOptPrice(const COrder& o) {
  if (o.price2 != 0) return Formatted(o.price2, o.decimals);
  if (o.stepCondition == kOrderConditionFOK || o.stepCondition == kOrderConditionIOC)
    return LoadString(kDetailStrPriceMarket);
  return kReportTextNoAverage;
}

std::unique_ptr<CReportRecordItemNumber> QuantityText(const std::string& text) {
  return std::make_unique<CReportRecordItemNumber>(text, -1, std::string(), std::string(), 0);
}

std::unique_ptr<CReportRecordItemNumber> MatchPrice(int matched, double price) {
  if (matched > 0) return std::make_unique<CReportRecordItemNumber>(price, "%.2f", -1, std::string(), std::string(), 0);
  return QuantityText(kReportTextNoAverage);
}

}  // namespace

CDetailRec::CDetailRec(std::unique_ptr<COrder> order) {
  // Until the base holds it the order is this owner's: a failing item leaves nothing behind.
  const COrder& o = *order;
  const int unit = UnitOf(o);
  const std::string unitWord = o.GetVolUnitType() == 1 ? LoadString(kReportStrUnitWord) : std::string();
  if (o.time > 0) {
    auto* time = static_cast<CReportRecordItemDateTime*>(
        AddItem(std::make_unique<CReportRecordItemDateTime>(CTime(static_cast<std::time_t>(o.time)))));
    time->SetFormatString("%H:%M:%S");
  } else {
    AddItem(std::make_unique<CReportRecordItemText>());
  }
  SetBSTextColor(AddItem(std::make_unique<CReportRecordItemText>(SideWord(o.side))), &o, 0);
  AddItem(std::make_unique<CReportRecordItemText>(o.FormatSymbolString()));
  AddItem(std::make_unique<CReportRecordItemNumber>(static_cast<double>(o.remaining / unit), -1, std::string(),
                                                    unitWord, 0));
  AddItem(std::make_unique<CReportRecordItemText>(ConditionWord(o.stepCondition)));
  AddItem(QuantityText(PriceText(o)));
  AddQuantityItems(o, unit, unitWord, o.filled);
  AddItem(MatchPrice(o.filled, o.matchPrice));
  const std::string status = StatusText(o.status);
  CReportRecordItem* statusItem = AddItem(std::make_unique<CReportRecordItemText>(status));
  if (StatusLinks(o)) {
    statusItem->AddHyperlink(ReportHyperlink{0, static_cast<int>(status.size())});
    statusItem->SetTextColor(kDetailLinkColor);
  }
  SetOrder(std::move(order));
  AddSecondLegRow();
}

void CDetailRec::AddQuantityItems(const COrder& o, int unit, const std::string& unitWord, int matched) {
  std::string texts[3] = {NoQuantity(), NoQuantity(), NoQuantity()};
  if (Among(kDetailOrderedCodes, o.status)) {
    texts[0] = StrFormat("%d%s", o.quantity / unit, unitWord.c_str());
  } else if (Among(kDetailCancelledCodes, o.status)) {
    // An odd-lot order's cut may come negative: it took nothing away.
    const int cancelled = o.tradeType == kReportOddTradeType && o.cancelled < 0 ? 0 : o.cancelled;
    texts[1] = StrFormat("%d%s", cancelled / unit, unitWord.c_str());
  } else if (o.status == kDetailMatchedCode) {
    texts[2] = StrFormat("%d%s", matched / unit, unitWord.c_str());
  }
  for (const std::string& text : texts) AddItem(QuantityText(text));
}

int CDetailRec::AddSecondLegRow() {
  COrder* order = GetOrder();
  if (order == nullptr || !IsReportTwoLeg(order->tradeType)) return 0;
  auto child = std::make_unique<CDetailRec>();
  const COrder& o = *order;
  // A two-leg order counts in contracts.
  const int unit = 1;
  const std::string unitWord = o.GetVolUnitType() == 1 ? LoadString(kReportStrUnitWord) : std::string();
  child->AddItem(std::make_unique<CReportRecordItemText>());
  SetBSTextColor(child->AddItem(std::make_unique<CReportRecordItemText>(SideWord(o.side2))), &o, 1);
  const std::string leg2 = COrderUtil::ConvertSymbol(o.symbolId2, o.dealType);
  child->AddItem(std::make_unique<CReportRecordItemText>(COrderUtil::FormatSymbolString(leg2, std::string(), 0)));
  child->AddItem(std::make_unique<CReportRecordItemNumber>(static_cast<double>(o.remaining2), -1, std::string(),
                                                           std::string(), 0));
  child->AddItem(std::make_unique<CReportRecordItemText>());
  child->AddItem(std::make_unique<CReportRecordItemText>());
  child->AddQuantityItems(o, unit, unitWord, o.filled2);
  child->AddItem(MatchPrice(o.filled2, o.matchPrice2));
  child->AddItem(std::make_unique<CReportRecordItemText>());
  child->m_parentOrder = order;
  GetChilds().push_back(std::move(child));
  return 1;
}

CDetailRec* CDetailRec::GetSecondLegRow() const {
  return GetChilds().empty() ? nullptr : dynamic_cast<CDetailRec*>(GetChilds().front().get());
}

int CDetailRec::UnitOf(const COrder& order) {
  if (order.tradeType != kOrderTradeRegular && order.tradeType != kOrderTradeFixed) return 1;
  return std::max(order.GetVolUnit(), 1);
}

std::string CDetailRec::SideWord(char side) {
  if (side == kOrderSideBuy) return LoadString(kDetailStrSideBuy);
  if (side == kOrderSideSell) return LoadString(kDetailStrSideSell);
  return LoadString(kDetailStrSideOther);
}

std::string CDetailRec::ConditionWord(char condition) {
  switch (condition) {
    case kOrderConditionFOK: return LoadString(kDetailStrConditionFOK);
    case kOrderConditionIOC: return LoadString(kDetailStrConditionIOC);
    case kOrderConditionROD: return LoadString(kDetailStrConditionROD);
    default: return kReportTextNoAverage;
  }
}

std::string CDetailRec::PriceText(const COrder& o) {
  if (o.tradeType == kDetailTradeFixed) {
    return o.price != 0 ? Formatted(o.price, o.decimals) : LoadString(kDetailStrPriceFixed);
  }
  if (IsFutOptPriced(o.dealType)) return FutOptPrice(o);
  if (o.dealType == kDealTypeFuturesCombo) {
    // A combination's price change shows its price even when it is 0.
    const bool atOnce = o.stepCondition == kOrderConditionFOK || o.stepCondition == kOrderConditionIOC;
    if (!atOnce && o.status == kDetailStatusPriceChange) return Formatted(o.price2, o.decimals);
    return FutOptPrice(o);
  }
  if (o.price != 0) return Formatted(o.price, o.decimals);
  switch (o.priceKind) {
    case kDetailPriceMarket: return LoadString(kDetailStrPriceMarket);
    case kDetailPriceRange: return LoadString(kDetailStrPriceRange);
    case kDetailPriceLimitUp: return LoadString(kDetailStrPriceLimitUp);
    case kDetailPriceLimitDown: return LoadString(kDetailStrPriceLimitDown);
    default: return Formatted(o.price, o.decimals);
  }
}

std::string CDetailRec::StatusText(int status) {
  for (const DetailStatusText& entry : kDetailStatusTexts) {
    if (entry.code == status) return LoadString(entry.text);
  }
  return std::string();
}

bool CDetailRec::StatusLinks(const COrder& order) {
  if (order.flag == kDetailStatusFlagNoLink) return false;
  if (order.status == kDetailStatusFailed) return true;
  return std::none_of(std::begin(kDetailStatusTexts), std::end(kDetailStatusTexts),
                      [&order](const DetailStatusText& entry) { return entry.code == order.status; });
}
