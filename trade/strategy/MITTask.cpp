/*
 * Holds one order until a trade reaches its touch price. Init takes the order, prepares its log
 * texts and subscribes to its symbol. CheckTask then filters each record by symbol, session and
 * price and, on a touch, raises the caller's flags and moves the order's price if steps are set;
 * the sending is left to the caller. FactsOf looks a symbol up once, for both the session check
 * and the price text. Clear and Release null the order pointer after dropping the reference, so it
 * is dropped only once.
 */
#include "trade/strategy/MITTask.h"

#include <cstdlib>
#include <cstring>

#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/trade/ZROrder.h"
#include "platform/core/StrFormat.h"
#include "plugins/interface/ZRHelper.h"
#include "plugins/interface/ZRTradeHelper.h"
#include "trade/strategy/AlertRecordFields.h"
#include "trade/strategy/MITConstants.h"
#include "trade/strategy/TaskRecord.h"

namespace {

constexpr double kNoPrice = -2147483648.0;
constexpr char kSideBuy = 'B';
constexpr char kSideSell = 'S';

}  // namespace

bool MITSessionHolds(unsigned entry, int time) {
  if (entry == MIT_NO_SESSION) return false;
  // Entry 8451345 splits into 845 and 1345, and times 100 they become 84500 and 134500, comparable
  // with HHMMSS.
  const int start = static_cast<int>(entry / 10000) * 100;
  const int end = static_cast<int>(entry % 10000) * 100;
  // Entry 15000500 gives 150000 and 50000: 233000 and 43000 are held, 50000 is not.
  if (end < start) return time >= start || time < end;
  return start <= time && time < end;
}

CMITTask::~CMITTask() { Clear(); }

int CMITTask::Init(const std::string& id, IZROrder* order, int priceSteps, int direction) {
  if (order == nullptr) return 0;
  m_strID = id;
  m_nPriceSteps = priceSteps;
  m_pOrder = order;
  m_strProdID = order->GetProdID();
  m_nDirection = direction;
  // What every line of the task says of its order; the engine changes only the order's price.
  m_strAccount = order->GetAccDeal();
  m_strSide = order->GetBS() == kSideBuy ? "B" : "S";
  m_strOffset = CTradeFormatUtil::GetOffserString(order->GetOffset());
  m_strCond = CTradeFormatUtil::GetCondString(order->GetCond());
  // The line every record of the symbol writes is the same up to its last two numbers: formatted once here.
  m_strTickLineHead = StrFormat("%s CMITTask::CheckTask - TickUpdate Acc:%s BS:%s Vol:%d Offset:%s Cond:%s "
                                "SymbolID:%s TickType:",
                                m_strID.c_str(), m_strAccount.c_str(), m_strSide.c_str(), order->GetVol(),
                                m_strOffset.c_str(), m_strCond.c_str(), m_strProdID.c_str());
  m_hSymbol = HQGetSymbol(m_strProdID);
  // Clear must take this back with the same tick type and record kind.
  HQSymbolAddTick(m_hSymbol, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick);
  return 1;
}

void CMITTask::Log(IZRHelper* helper, const std::string& line) const {
  IZRMITLogHelper* log = helper->GetMITLogHelper();
  if (log != nullptr) log->Write(MIT_LOG_INFO, line);
}

std::string CMITTask::TickLine(int tickType, int totalVolume) const {
  std::string line;
  line.reserve(m_strTickLineHead.size() + 40);
  line += m_strTickLineHead;
  line += std::to_string(tickType);
  line += ", TotalVol = ";
  line += std::to_string(totalVolume);
  return line;
}

// The returned reference stays valid while other symbols are added, since a map does not move its
// entries. A lookup that gave nothing is kept too, with no sessions, and CheckTime then answers 0
// for that symbol.
const CMITTask::SymbolFacts& CMITTask::FactsOf(const std::string& symbolId) {
  auto it = m_sessionCache.find(symbolId);
  if (it != m_sessionCache.end()) return it->second;
  SymbolFacts facts;
  HQBaseAttr* attrs = nullptr;
  int count = 0;
  if (HQGetBaseAttrs(symbolId, &attrs, &count, 1) && count > 0) {
    const HQBaseAttr& a = attrs[0];
    facts.attr = CStockAttr(symbolId, a.info.exchange, a.symbolType, a.subType);
    facts.attr.SetDecimalPt(a.decimals);
    facts.attr.SetSpreadTable(a.spreadTable);
    for (const std::int32_t section : a.sessions)
      facts.sessions.push_back(section > 0 ? static_cast<unsigned>(section) : MIT_NO_SESSION);
  }
  delete[] attrs;
  return m_sessionCache.emplace(symbolId, std::move(facts)).first->second;
}

int CMITTask::CheckTime(const std::string& symbolId, const AlertRecord* record) {
  if (symbolId.empty() || record == nullptr) return 0;
  for (const unsigned entry : FactsOf(symbolId).sessions)
    if (MITSessionHolds(entry, record->time)) return 1;
  return 0;
}

int CMITTask::CheckTask(IZRHelper* helper, const AlertRecord* record, int* notify, int* send) {
  // A result of 1 does not mean touched, as an untouched record gives it too; only the two flags
  // tell. They are set to 1 here and never cleared, so the caller must zero them first.
  if (record == nullptr || helper == nullptr || record->kind != kAlertRecordKindTick || m_pOrder == nullptr) return 0;
  if (!IsAlertRecordOf(record, m_strProdID)) return 0;
  const std::string& symbol = m_strProdID;
  if (!CheckTime(symbol, record)) {
    Log(helper, StrFormat("CMITTask::CheckTime Fail - Symbol:%s Time:%d", symbol.c_str(), record->time));
    return 0;
  }
  std::string priceText;
  if (GetFieldText(record, kFieldLast, priceText, FactsOf(symbol).attr) == kAlertMissingInt) return 0;
  const double price = std::atof(priceText.c_str());
  // Text that is no number also reads as 0; without this exit it would count as below any positive
  // touch price.
  if (price == 0) return 0;
  std::string volumeText;
  // The volume serves only the log line, so a missing one becomes 0 and does not stop the check.
  const int totalVolume =
      FormatTotalVolume(record, kFieldTotalVolume, volumeText) == kAlertMissingInt ? 0 : std::atoi(volumeText.c_str());

  IZROrder& order = *m_pOrder;
  const char* side = m_strSide.c_str();
  const char* account = m_strAccount.c_str();
  const char* offset = m_strOffset.c_str();
  const char* cond = m_strCond.c_str();
  const int volume = order.GetVol();
  Log(helper, TickLine(record->tickType, totalVolume));

  const double touch = order.GetUserPrice();
  bool touched = false;
  // The touch price is the first argument: waiting from below at 100, a trade at 100 or 101
  // touches, one at 99 does not.
  if (m_nDirection == MIT_DIRECTION_FROM_BELOW) touched = helper->IsAtOrBelow(touch, price) != 0;
  if (m_nDirection == MIT_DIRECTION_FROM_ABOVE) touched = helper->IsAtOrAbove(touch, price) != 0;
  if (!touched) return 1;
  *send = 1;
  *notify = 1;
  Log(helper, StrFormat("%s CMITTask::CheckTask - TickUpdate SendOrder Acc:%s BS:%s Vol:%d Offset:%s Cond:%s "
                        "SymbolID:%s Price:%f Touch Price:%f",
                        m_strID.c_str(), account, side, volume, offset, cond, symbol.c_str(), touch, price));
  // Both keep values are negative, and CalcTradePrice would answer them with the missing price, so
  // they must leave before it.
  if (m_nPriceSteps == MIT_STEPS_KEEP_PRICE || m_nPriceSteps == MIT_STEPS_KEEP_PRICE2) return 1;
  const double tradePrice = CalcTradePrice(helper, touch);
  if (tradePrice == kNoPrice) {
    Log(helper, StrFormat("%s CMITTask::CheckTask Get Trade Price Fail !!", m_strID.c_str()));
    return 0;
  }
  Log(helper, StrFormat("%s CMITTask::CheckTask SendOrder Acc:%s BS:%s Vol:%d Offset:%s Cond:%s SymbolID:%s "
                        "Trade Price:%f",
                        m_strID.c_str(), account, side, volume, offset, cond, symbol.c_str(), tradePrice));
  order.SetPrice(tradePrice);
  return 1;
}

double CMITTask::CalcTradePrice(IZRHelper* helper, double touch) {
  if (helper == nullptr || m_pOrder == nullptr || m_nPriceSteps < 0 || m_nPriceSteps > MIT_STEPS_MAX) return kNoPrice;
  double price = touch;
  const char side = m_pOrder->GetBS();
  if (side != kSideBuy && side != kSideSell) return price;
  const int up = side == kSideBuy ? 1 : 0;
  // Each step starts from the previous result, so the helper finds the next tick anew at every
  // price. With a tick of 1, three steps from 20000 give 20003 for a buy and 19997 for a sell.
  for (int i = 0; i < m_nPriceSteps; ++i) price = helper->GetNextTickPrice(m_strProdID, up, price);
  return price;
}

int CMITTask::FillRecord(IZRTradeHelper* tradeHelper, CTaskRecord* row) {
  if (tradeHelper == nullptr || row == nullptr || m_pOrder == nullptr) return 0;
  // The row gets its own copy, so it does not depend on the task's order. The row's old order is
  // released only once the copy exists; a failure leaves the row as it was.
  IZROrder* copy = tradeHelper->NewOrder(0);
  if (copy == nullptr) return 0;
  m_pOrder->CopyOrder(copy);
  if (row->m_pOrder != nullptr) row->m_pOrder->Release();
  row->m_pOrder = copy;
  row->m_strID = m_strID;
  return 1;
}

void CMITTask::Release() {
  if (m_pOrder != nullptr) {
    m_pOrder->Release();
    m_pOrder = nullptr;
  }
  m_sessionCache.clear();
  // The task must have been made with new. The destructor runs Clear, which still drops the
  // subscription and finds the order already gone.
  delete this;
}

void CMITTask::Clear() {
  if (m_hSymbol != 0) {
    // The subscription is removed through the handle, so this comes before the handle's release;
    // zeroing it makes a second Clear harmless.
    HQSymbolRemoveTick(m_hSymbol, HQ_TICK_ALERT_REALTIME, kAlertRecordKindTick);
    HQReleaseSymbol(m_hSymbol);
    m_hSymbol = 0;
  }
  if (m_pOrder != nullptr) {
    m_pOrder->Release();
    m_pOrder = nullptr;
  }
  m_strID.clear();
}
