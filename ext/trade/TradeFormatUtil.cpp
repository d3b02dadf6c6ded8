#include "ext/trade/TradeFormatUtil.h"

#include "ext/trade/DealConstants.h"
#include "platform/core/StrFormat.h"

namespace {

template <std::size_t N>
std::string FormatPick(const char* const (&texts)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? std::string(texts[index]) : std::string();
}

}  // namespace

std::string CTradeFormatUtil::GetTT1(int tradeType) {
  std::string text = FormatPick(kDealTextTradeTypes, tradeType);
  return text.empty() ? StrFormat("%d", tradeType) : text;
}

std::string CTradeFormatUtil::GetTT3(int orderType) {
  std::string text = FormatPick(kDealTextOrderTypes, orderType);
  return text.empty() ? StrFormat("%d", orderType) : text;
}

std::string CTradeFormatUtil::GetOffserString(int offset) { return FormatPick(kDealTextOffsets, offset); }

std::string CTradeFormatUtil::GetCondString(char condition) {
  switch (condition) {
    case kOrderConditionROD: return kDealTextConditionROD;
    case kOrderConditionIOC: return kDealTextConditionIOC;
    case kOrderConditionFOK: return kDealTextConditionFOK;
    default: return std::string();
  }
}

std::string CTradeFormatUtil::GetProcessString(int process) { return FormatPick(kDealTextProcesses, process - 1); }
