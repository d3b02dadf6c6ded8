#include "plugins/tradeservice/futures/TfxQueryTrade.h"

#include <memory>

#include "plugins/tradeservice/ResultTfxMatch.h"
#include "plugins/tradeservice/ResultTfxOldPosition.h"
#include "plugins/tradeservice/ResultTfxOrder.h"
#include "plugins/tradeservice/ResultTfxOrderDetail.h"
#include "plugins/tradeservice/ResultTfxPosition.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/futures/FutureCommon.h"
#include "plugins/tradeservice/futures/TfxPosition.h"

using namespace future;

namespace {
// Every attribute goes to the hidden slot of its position in the map.
#define SLOT(name, n) {name, 1, -1, n}
enum OrderSlot { oTDate, oAID, oOID, oOrderNo, oProduct, oComm, oCommName, oBS, oComm2, oCommName2, oBS2,
                 oPriceType, oPrice, oCreate, oCond, oOffset, oQoriginal, oQcurrent, oQmatched, oCanCancel,
                 oCanModify, oState, oStateMsg, oCode, oCodeMsg, oSource, oAvgPrice, oPre, oUpdate, oOrgID,
                 oConfirm, oClosed, oAmt, oCID, oROID, oSession };
const ParseField kOrderMap[] = {
    SLOT("TDate", 0),      SLOT("AID", 1),        SLOT("OID", 2),         SLOT("OrderNo", 3),
    SLOT("ProductType", 4), SLOT("CommID", 5),    SLOT("CommName", 6),    SLOT("BS", 7),
    SLOT("CommID2", 8),    SLOT("CommName2", 9),  SLOT("BS2", 10),        SLOT("PriceType", 11),
    SLOT("Price", 12),     SLOT("CreateTime", 13), SLOT("Cond", 14),      SLOT("Offset", 15),
    SLOT("Qoriginal", 16), SLOT("Qcurrent", 17),  SLOT("Qmatched", 18),   SLOT("CanCancel", 19),
    SLOT("CanModify", 20), SLOT("State", 21),     SLOT("StateMsg", 22),   SLOT("Code", 23),
    SLOT("CodeMsg", 24),   SLOT("Source", 25),    SLOT("AvgPrice", 26),   SLOT("IsPreOrder", 27),
    SLOT("UpdateTime", 28), SLOT("OrgID", 29),    SLOT("ConfirmTime", 30), SLOT("Closed", 31),
    SLOT("Amt", 32),       SLOT("CID", 33),       SLOT("ROID", 34),       SLOT("Session", 35),
    {"", 1, -1, -1}};
enum FillSlot { dAction, dCreate, dODID, dTDate, dProduct, dComm, dCommName, dPriceMatch, dQtyMatch, dBS, dComm2,
                dCommName2, dBS2, dPriceMatch2, dQtyMatch2, dQcurrent, dQcancel, dOffset, dOrderNo, dMatchTime,
                dFee, dTax, dCurrency, dOID, dOMID, dConfirm, dPrice, dSession };
const ParseField kOrderFillMap[] = {
    SLOT("Action", 0),      SLOT("CreateTime", 1), SLOT("ODID", 2),       SLOT("TDate", 3),
    SLOT("ProductType", 4), SLOT("CommID", 5),     SLOT("CommName", 6),   SLOT("PriceMatch", 7),
    SLOT("QtyMatch", 8),    SLOT("BS", 9),         SLOT("CommID2", 10),   SLOT("CommName2", 11),
    SLOT("BS2", 12),        SLOT("PriceMatch2", 13), SLOT("QtyMatch2", 14), SLOT("Qcurrent", 15),
    SLOT("Qcancel", 16),    SLOT("Offset", 17),    SLOT("OrderNo", 18),   SLOT("MatchTime", 19),
    SLOT("Fee", 20),        SLOT("Tax", 21),       SLOT("Currency", 22),  SLOT("OID", 23),
    SLOT("OMID", 24),       SLOT("ConfirmTime", 25), SLOT("Price", 26),   SLOT("Session", 27),
    {"", 1, -1, -1}};
enum MatchSlot { mTDate, mAID, mOID, mOrderNo, mProduct, mComm, mCommName, mBS, mPriceMatch, mQtyMatch, mComm2,
                 mCommName2, mBS2, mPriceMatch2, mQtyMatch2, mCurrency, mMatchTime, mFee, mTax, mOMID, mSource,
                 mOffset, mCID, mCond, mSession, mWDate };
const ParseField kFillMap[] = {
    SLOT("TDate", 0),      SLOT("AID", 1),        SLOT("OID", 2),          SLOT("OrderNo", 3),
    SLOT("ProductType", 4), SLOT("CommID", 5),    SLOT("CommName", 6),     SLOT("BS", 7),
    SLOT("PriceMatch", 8), SLOT("QtyMatch", 9),   SLOT("CommID2", 10),     SLOT("CommName2", 11),
    SLOT("BS2", 12),       SLOT("PriceMatch2", 13), SLOT("QtyMatch2", 14), SLOT("Currency", 15),
    SLOT("MatchTime", 16), SLOT("Fee", 17),       SLOT("Tax", 18),         SLOT("OMID", 19),
    SLOT("Source", 20),    SLOT("Offset", 21),    SLOT("CID", 22),         SLOT("Cond", 23),
    SLOT("Session", 24),   SLOT("WDate", 25),     {"", 1, -1, -1}};
const ParseField kPositionMap[] = {
    SLOT("TDate", 0),      SLOT("ProductType", 1), SLOT("CommID", 2),     SLOT("CommName", 3),
    SLOT("BS", 4),         SLOT("CommID2", 5),    SLOT("CommName2", 6),   SLOT("BS2", 7),
    SLOT("Qty", 8),        SLOT("AvgPrice", 9),   SLOT("Gain", 10),       SLOT("MPrice", 11),
    SLOT("Deposit1", 12),  SLOT("Qty2", 13),      SLOT("Price2", 14),     SLOT("UnGain2", 15),
    SLOT("RealPrice2", 16), SLOT("Deposit2", 17), SLOT("WTDate", 18),     SLOT("Cost", 19),
    SLOT("Cost2", 20),     SLOT("Currency", 21),  SLOT("DayTrade", 22),   SLOT("Symb2", 23),
    SLOT("BQty", 24),      SLOT("SQty", 25),      SLOT("BMQty", 26),      SLOT("SMQty", 27),
    SLOT("ChargeQty", 28), SLOT("MixQty", 29),    SLOT("SetQty", 30),     SLOT("CID", 31),
    SLOT("Source", 32),    SLOT("MPrice", 33),    SLOT("Offset", 34),     SLOT("OrderNo", 35),
    SLOT("OrderNo2", 36),  SLOT("TradeType", 37), SLOT("MatchDate1", 38), SLOT("OverPrice1", 39),
    SLOT("MatchDate2", 40), SLOT("OverPrice2", 41), SLOT("MatchNo1", 42), SLOT("OMID", 43),
    SLOT("MatchNo2", 44),  SLOT("SeprateNo2", 45), SLOT("OpGain", 46),    SLOT("New_Fee", 47),
    SLOT("New_Tax", 48),   SLOT("Fee", 49),       SLOT("Tax", 50),        SLOT("Net2", 51),
    SLOT("Session", 52),   {"", 1, -1, -1}};
enum SummarySlot { sProduct, sComm, sBS, sLongName, sName, sQty, sPrice, sUnGain, sRealPrice, sDeposit, sComm2,
                   sBS2, sLongName2, sName2, sQty2, sPrice2, sUnGain2, sRealPrice2, sDeposit2, sChargeQty, sMixQty,
                   sSetQty, sCID, sSource, sCurrency, sSortKey };
const ParseField kSummaryMap[] = {
    SLOT("ProductType", 0), SLOT("CommID", 1),    SLOT("BS", 2),          SLOT("CommName", 4),
    SLOT("CommLongName", 3), SLOT("Qty", 5),      SLOT("Price", 6),       SLOT("UnGain", 7),
    SLOT("RealPrice", 8),  SLOT("Deposit", 9),    SLOT("CommID2", 10),    SLOT("BS2", 11),
    SLOT("CommLongName2", 12), SLOT("CommName2", 13), SLOT("Qty2", 14),   SLOT("Price2", 15),
    SLOT("UnGain2", 16),   SLOT("RealPrice2", 17), SLOT("Deposit2", 18),  SLOT("ChargeQty", 19),
    SLOT("MixQty", 20),    SLOT("SetQty", 21),    SLOT("CID", 22),        SLOT("Source", 23),
    SLOT("Currency", 24),  SLOT("SortKey", 25),   {"", 1, -1, -1}};
#undef SLOT
constexpr int kAscending = 1;

void SplitPair(CResultCache& e, const std::string& text, int dateField, int timeField) {
  TimeParts t = SplitShort(text);
  e.Text(dateField) = t.ok ? t.date : std::string();
  e.Text(timeField) = t.ok ? t.time : std::string();
}

std::unique_ptr<CResultCache> MakeOrder(IParserContext* engine) {
  auto e = std::make_unique<CResultTfxOrder>();
  auto h = [engine](int slot) { return Raw(engine, slot); };
  const int plain[][2] = {{1, oAID},       {5, oTDate},     {6, oProduct},   {7, oComm},      {8, oCommName},
                          {10, oPriceType}, {11, oPrice},   {12, oQoriginal}, {13, oOffset},  {15, oComm2},
                          {16, oCommName2}, {19, oOrderNo}, {20, oQmatched}, {26, oState},    {27, oStateMsg},
                          {28, oOID},      {29, oROID},     {30, oSource},   {31, oCID},      {32, oQcurrent},
                          {34, oAvgPrice}, {39, oCode},     {40, oCodeMsg},  {41, oAmt}};
  for (const auto& [field, slot] : plain) e->Text(field) = h(slot);
  e->Text(9) = SideCode(h(oBS));
  e->Text(14) = CondCode(h(oCond));
  e->Text(17) = SideCode(h(oBS2));
  e->Text(18) = YesFlag(h(oPre));
  e->Text(21) = Cancelled(h(oQoriginal), h(oQcurrent), h(oState));
  e->Text(22) = Dec((IsY(h(oCanCancel)) ? 1 : 0) | (IsY(h(oCanModify)) ? 2 : 0));
  SplitPair(*e, h(oCreate), 23, 24);
  e->Text(25) = FailedFlag(h(oState));
  e->Text(33) = Difference(h(oQcurrent), h(oQmatched));
  SplitPair(*e, h(oUpdate), 35, 36);
  SplitPair(*e, h(oConfirm), 42, 43);
  e->Text(48) = SessionCode(h(oSession));
  return e;
}

std::unique_ptr<CResultCache> MakeMatch(IParserContext* engine) {
  auto e = std::make_unique<CResultTfxMatch>();
  auto h = [engine](int slot) { return Raw(engine, slot); };
  const int plain[][2] = {{1, mAID},        {5, mTDate},       {6, mProduct},     {7, mComm},      {8, mCommName},
                          {11, mPriceMatch}, {12, mQtyMatch},  {13, mOffset},     {14, mCond},     {15, mComm2},
                          {16, mCommName2}, {18, mPriceMatch2}, {19, mQtyMatch2}, {20, mOrderNo},  {21, mMatchTime},
                          {22, mFee},       {23, mTax},        {24, mCurrency},   {25, mOID},      {26, mOMID},
                          {27, mSource},    {28, mCID},        {30, mWDate}};
  for (const auto& [field, slot] : plain) e->Text(field) = h(slot);
  e->Text(9) = SideCode(h(mBS));
  e->Text(17) = SideCode(h(mBS2));
  e->Text(29) = SessionCode(h(mSession));
  return e;
}

std::unique_ptr<CResultCache> MakePosition(IParserContext* engine) {
  auto e = std::make_unique<CResultTfxPosition>();
  // Field : slot; the two sides are codes.
  const int plain[][2] = {{5, 1},  {6, 2},  {7, 3},  {9, 5},  {10, 6}, {12, 8}, {13, 9}, {14, 10}, {15, 11},
                          {16, 12}, {17, 0}};
  for (const auto& [field, slot] : plain) e->Text(field) = Raw(engine, slot);
  for (int field = 18; field <= 57; ++field) e->Text(field) = Raw(engine, field - 5);
  e->Text(8) = SideCode(Raw(engine, 4));
  e->Text(11) = SideCode(Raw(engine, 7));
  return e;
}

std::unique_ptr<CResultCache> MakeSummary(IParserContext* engine) {
  auto e = std::make_unique<CResultTfxOldPosition>();
  // Fields 5 to 30 follow the slots, with the two sides as codes.
  for (int field = 5; field <= 30; ++field) e->Text(field) = Raw(engine, field - 5);
  e->Text(7) = SideCode(Raw(engine, sBS));
  e->Text(16) = SideCode(Raw(engine, sBS2));
  return e;
}
}  // namespace

int CXMLParser_TfxQueryTrade::OnRowEnd(pugi::xml_node, int type, int, IParserContext* engine) {
  m_order = nullptr;
  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  std::unique_ptr<CResultCache> e;
  switch (type) {
    case kOrders: e = MakeOrder(engine); break;
    case kFills: e = MakeMatch(engine); break;
    case kPositions: e = MakePosition(engine); break;
    case kSummary: e = MakeSummary(engine); break;
    default: return 1;
  }
  e->Text(4) = Dec(type);
  if (type == kOrders) m_order = static_cast<CResultTfxOrder*>(e.get());
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_TfxQueryTrade::OnDetailEnd(pugi::xml_node, int, int, int, IParserContext* engine) {
  if (!m_order) return 1;
  auto d = std::make_unique<CResultTfxOrderDetail>();
  auto h = [engine](int slot) { return DetailRaw(engine, slot); };
  std::string action = h(dAction);
  CheckOrderStatus(action);
  d->Text(1) = action;
  TimeParts created = SplitShort(h(dCreate));
  d->Text(2) = created.ok ? created.date : std::string();
  d->Text(3) = created.ok ? created.time : std::string();
  const int plain[][2] = {{4, dQcancel},   {5, dQcurrent},   {6, dODID},      {7, dTDate},       {8, dProduct},
                          {9, dComm},      {10, dCommName},  {12, dPriceMatch}, {13, dQtyMatch}, {14, dOffset},
                          {15, dComm2},    {16, dCommName2}, {18, dPriceMatch2}, {19, dQtyMatch2}, {20, dOrderNo},
                          {21, dMatchTime}, {22, dFee},      {23, dTax},      {24, dCurrency},   {25, dOID},
                          {26, dOMID},     {35, dPrice}};
  for (const auto& [field, slot] : plain) d->Text(field) = h(slot);
  d->Text(11) = SideCode(h(dBS));
  d->Text(17) = SideCode(h(dBS2));
  TimeParts confirmed = SplitShort(h(dConfirm));
  d->Text(29) = confirmed.ok ? confirmed.date : std::string();
  d->Text(30) = confirmed.ok ? confirmed.time : std::string();
  d->Text(36) = SessionCode(h(dSession));
  AddDetail(m_order->Details(), std::move(d));
  return 1;
}

int CXMLParser_TfxQueryTrade::Compare(const int* context, pugi::xml_node a, pugi::xml_node b) {
  // The summary rows compare equal: the service's order stays as far as the sort keeps it.
  return context && *context == kPositions ? ComparePositions(a, b) : 0;
}

int CXMLParser_TfxQueryTrade::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  for (const pugi::xpath_node& node : XmlSelectNodes(result, "/Result/Data")) {
    pugi::xml_node data = node.node();
    int type = static_cast<int>(Num(XmlAttrText(data, "Type", "-1")));
    CParserEngine engine(0);  // typed entries only, no rows written
    engine.SetFormatter(fmt);
    const ParseField* rows = nullptr;
    const ParseField* details = nullptr;
    switch (type) {
      case kOrders:
        rows = kOrderMap;
        details = kOrderFillMap;
        break;
      case kFills: rows = kFillMap; break;
      case kPositions:
        rows = kPositionMap;
        if (GetBrokerCode() != CXMLParser_TfxPosition::kUnsortedBroker) engine.SetSort(this, 1, kAscending);
        break;
      case kSummary:
        rows = kSummaryMap;
        engine.SetSort(this, 1, kAscending);
        break;
      default: continue;  // a kind this module does not know is left unread
    }
    if (!engine.ParseRows(data, rows, this, type, kParseRecords, details)) return 0;
  }
  return 1;
}
