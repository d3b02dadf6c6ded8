#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/ResultTfxIOrder.h"
#include "plugins/tradeservice/ResultTfxOrder.h"
#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;
constexpr int kOrderFuture = 4;

std::string FuturesOrderAnswer(const std::string& rows) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'><Data>" + rows +
         "</Data></Result>";
}

// A single futures order row (13 fields): account text, product, contract, side, price type, price, quantity,
// offset, condition, second contract, second side, spare, client id.
TSTextList Single(const std::string& side, const std::string& cond, const std::string& side2 = "",
                  const std::string& comm2 = "") {
  return {"A001", "0", "TXFA4", side, "L", "17000", "2", "0", cond, comm2, side2, "x11", "CID9"};
}
TSTextList Cut(TSTextList row, size_t size) {
  row.resize(size);
  return row;
}
// A list-order row (12 fields): account, spare, then fields 1 to 10 of the single order.
TSTextList Listed(const std::string& account, const std::string& comm, const std::string& side,
                  const std::string& price, const std::string& qty) {
  return {account, "-", "0", comm, side, "L", price, qty, "0", "0", "", ""};
}

class FuturesOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(f.Start("1", 0x2)); }

  int PrepareAndFinish(int command, const TSParamSets& sets, const std::string& answer, std::string& doc,
                       TSResultData* data) {
    return f.PrepareAndFinish(kOrderFuture, command, sets, answer, doc, data);
  }

  static CResultTfxOrder* Order(TSResultData& data, size_t i) {
    return i < data.rows.size() ? dynamic_cast<CResultTfxOrder*>(data.rows[i].get()) : nullptr;
  }

  StockFixture f;
};
}  // namespace

TEST_F(FuturesOrderTest, DispatchOfTheFuturesPages) {
  std::string doc;
  // Without one of the futures bits nothing is made.
  for (int mask : {0, 0x1, 0x10}) {
    f.Obj()->SetServiceMask(mask);
    EXPECT_EQ(f.Query(kOrderFuture, 3, {}, doc), 0) << mask;
    EXPECT_NE(doc.find("<Result Code='8003'>"), std::string::npos) << mask;
  }
  for (int mask : {0x2, 0x4, 0x8}) {
    f.Obj()->SetServiceMask(mask);
    EXPECT_EQ(f.Query(kOrderFuture, 3, {}, doc), 1) << mask << doc;
  }
  for (int command : {18, 19, 55, 0}) {
    EXPECT_EQ(f.Query(kOrderFuture, command, {}, doc), 0) << command;
    EXPECT_NE(doc.find("<Result Code='8003'>"), std::string::npos) << command;
  }
  const struct {
    int command;
    const char* api;
    TSTextList row;
  } kTrade[] = {
      {1, "efOrder", Single("1", "0")},
      {2, "efModifyOrder", TSTextList(18, "1")},
      {48, "efModifyOrder", TSTextList(18, "1")},
      {10, "efMultiOrder", Listed("A001", "TXFA4", "1", "17000", "1")},
      {11, "efMultiCancelOrder", {"A001", "20240102", "F1", "f1", "", "0", "0"}},
  };
  for (const auto& row : kTrade) {
    TSParamSets sets = {row.row};
    TSRequestData request;
    std::string result;
    ASSERT_EQ(f.Obj()->PrepareRequest(kOrderFuture, row.command, &f.accounts, &f.certificate, &sets, nullptr, &request,
                                      &result, nullptr), 1) << row.command << DocText(result);
    EXPECT_EQ(request.apiName, row.api);
    EXPECT_NE(request.params.find("&u4="), std::string::npos);
    EXPECT_NE(request.params.find("&ca2=CN%3DWang+Da+Ming&"), std::string::npos) << request.params;
    // The request is signed with the time stamp and its signature only.
    EXPECT_NE(request.params.find("&t0="), std::string::npos);
    EXPECT_NE(request.params.find("&t1="), std::string::npos);
    for (const char* field : {"&s0=", "&s1=", "&s2="}) EXPECT_EQ(request.params.find(field), std::string::npos);
  }
  // The order query is no trade request: the single-request entry refuses it.
  TSRequestData request;
  std::string result;
  TSParamSets query = {{"0"}};
  EXPECT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 3, &f.accounts, &f.certificate, &query, nullptr, &request, &result,
                                    nullptr), 0);
  EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
}

TEST_F(FuturesOrderTest, SingleOrderRecordsAreSentAsLettersAndEchoedAsCodes) {
  const struct {
    TSTextList row;
    bool withCache;
    bool ok;
    const char* p3;
    const char* p8;
    const char* p10;
  } kCases[] = {
      {Single("2", "1"), true, true, "S", "F", ""},
      {Single("1", "2", "5", "TXFB4"), true, true, "B", "I", "OB"},
      {Single("01", "", ""), true, true, "B", "R", ""},
      {Single("7", "3", "0", "TXFB4"), true, true, "", "", ""},
      {Single("6", "0"), false, true, "OS", "R", ""},
      {Cut(Single("1", "0"), 11), false, true, "B", "R", ""},
      {Cut(Single("1", "0"), 11), true, false, "", "", ""},
      {Cut(Single("1", "0"), 10), false, false, "", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.row.size() << " " << c.row[3] << "/" << c.row[8]);
    TSParamSets sets = {c.row};
    TSRequestData request;
    TSResultData data;
    std::string result;
    int outcome = f.Obj()->PrepareRequest(kOrderFuture, 1, &f.accounts, &f.certificate, &sets, nullptr, &request,
                                          &result, c.withCache ? &data : nullptr);
    ASSERT_EQ(outcome, c.ok ? 1 : 0) << DocText(result);
    if (!c.ok) {
      EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
      continue;
    }
    std::string decoded = request.decodedParams + "&";
    EXPECT_NE(decoded.find(std::string("&p3=") + c.p3 + "&"), std::string::npos) << decoded;
    EXPECT_NE(decoded.find(std::string("&p8=") + c.p8 + "&"), std::string::npos) << decoded;
    EXPECT_NE(decoded.find(std::string("&p10=") + c.p10 + "&"), std::string::npos) << decoded;
    EXPECT_NE(decoded.find("&p2=TXFA4&"), std::string::npos);  // contract codes go unchanged
    if (!c.withCache) {
      EXPECT_TRUE(data.rows.empty());
      continue;
    }
    CResultTfxOrder* e = Order(data, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(1), "A001");
    EXPECT_EQ(e->Text(9), c.row[3]);   // the caller's side code, not the letters
    EXPECT_EQ(e->Text(14), c.row[8]);  // the caller's condition code
    EXPECT_EQ(e->Text(17), c.row[10]);
    EXPECT_EQ(e->Text(7), "TXFA4");
    EXPECT_EQ(e->Text(12), "2");
    EXPECT_EQ(e->Text(31), "CID9");
  }
  // Without an account the order is refused before anything is sent.
  TSAccountList none;
  TSParamSets sets = {Single("1", "0")};
  TSRequestData request;
  std::string result;
  EXPECT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 1, &none, &f.certificate, &sets, nullptr, &request, &result, nullptr), 0);
  EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
}

TEST_F(FuturesOrderTest, AnswerColumnsAndTheSuccessTestOfEachPage) {
  const struct {
    const char* code;
    const char* type;
    const char* pre;
    const char* single0;  // column 0 of efOrder
    const char* single5;  // column 5 of efOrder
    const char* multi3;   // column 3 of efMultiOrder
    const char* multi8;   // column 8 of efMultiOrder
  } kCases[] = {
      {"000000", "", "y", "1", "1", "1", "0"},
      {"0", "", "N", "0", "0", "0", "1"},
      {"", "", "", "0", "1", "0", "1"},
      {"E12", "3", "Y", "3", "0", "3", "0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    std::string row = std::string("<Row OrderNo='f1' TDate='20240102' OID='F1' Code='") + c.code + "' Type='" + c.type +
                      "' IsPreOrder='" + c.pre + "' CodeMsg='msg' />";
    std::string doc;
    TSResultData data;
    ASSERT_EQ(PrepareAndFinish(1, {Single("1", "0")}, FuturesOrderAnswer(row), doc, &data), 1) << doc;
    std::string r = F::Records(doc).at(0);
    EXPECT_EQ(F::Attr(r, 0), c.single0);
    EXPECT_EQ(F::Attr(r, 4), "0");  // Mode absent
    EXPECT_EQ(F::Attr(r, 5), c.single5);
    EXPECT_EQ(F::Attr(r, 6), c.code);
    EXPECT_EQ(F::Attr(r, 7), "msg");

    TSResultData multi;
    ASSERT_EQ(PrepareAndFinish(10, {Listed("A001", "TXFA4", "1", "17000", "1")}, FuturesOrderAnswer(row), doc, &multi), 1) << doc;
    r = F::Records(doc).at(0);
    EXPECT_EQ(F::Attr(r, 0), "0");
    EXPECT_EQ(F::Attr(r, 3), c.multi3);
    EXPECT_EQ(F::Attr(r, 7), "0");
    EXPECT_EQ(F::Attr(r, 8), c.multi8);
    EXPECT_EQ(F::Attr(r, 9), c.code);
    EXPECT_EQ(F::Attr(r, 10), "msg");
  }
  // A list row carrying its own error: 8200, no column 3, and the entry keeps only the error.
  std::string doc;
  TSResultData data;
  ASSERT_EQ(PrepareAndFinish(10, {Listed("A001", "TXFA4", "1", "17000", "1")},
                             FuturesOrderAnswer("<Row ErrCode='E9' ErrMsg='bad' Mode='1' OrderNo='f1' Type='0' />"), doc, &data),
            1);
  std::string r = F::Records(doc).at(0);
  EXPECT_EQ(F::Attr(r, 0), "8200");
  EXPECT_EQ(F::Attr(r, 3), "<none>");
  CResultTfxOrder* e = Order(data, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Text(2), "E9");
  EXPECT_EQ(e->Text(3), "bad");
  EXPECT_EQ(e->Text(19), "");
  EXPECT_EQ(e->Text(37), "");
}

TEST_F(FuturesOrderTest, AnswerRowsCompleteTheEchoedEntries) {
  const std::string full = "Mode='1' OrderNo='f7' TDate='20240102' OID='F7' ROID='R7' CommName='TXF Jan' Qoriginal='5' "
                           "Qcurrent='3' Qmatched='1' CanCancel='Y' CanModify='n' CreateTime='20240102 090102' "
                           "UpdateTime='20240102 090509' Offset='1' PriceType='M' Price='0' Code='000000' "
                           "Source='W' AvgPrice='17001' StateMsg='ok' CID='C77' Session='1'";
  const struct {
    int command;
    std::string attrs;
    const char* f21;
    const char* f26;
    const char* f11;
    const char* f13;
  } kCases[] = {
      {1, full + " State='99'", "2", "99", "0", "1"},
      {1, full + " State='95'", "0", "95", "0", "1"},
      {10, full + " State='95'", "2", "95", "0", "0"},  // the list page keeps the echoed offset
      {1, "Mode='0' OrderNo='f8' TDate='20240102' OID='F8' ROID='R8' CreateTime='20240102 090102' Qoriginal='5' "
          "Qcurrent='3' State='99' Price='1'",
       "", "", "17000", "0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.attrs);
    std::string doc;
    TSResultData data;
    TSTextList row = c.command == 1 ? Single("1", "0") : Listed("A001", "TXFA4", "1", "17000", "2");
    ASSERT_EQ(PrepareAndFinish(c.command, {row}, FuturesOrderAnswer("<Row " + c.attrs + " />"), doc, &data), 1) << doc;
    CResultTfxOrder* e = Order(data, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(21), c.f21);
    EXPECT_EQ(e->Text(26), c.f26);
    EXPECT_EQ(e->Text(11), c.f11);
    EXPECT_EQ(e->Text(13), c.f13);
    EXPECT_EQ(e->Text(12), "2");  // the echoed quantity stays
    EXPECT_EQ(e->Text(23), "20240102");
    EXPECT_EQ(e->Text(24), "090102");
    EXPECT_EQ(e->GetKey1(), 20240102);
    EXPECT_EQ(e->GetKey2(), 90102);
    EXPECT_EQ(e->Text(9), "1");
    EXPECT_FALSE(e->Text(28).empty());
    if (std::string(c.f26).empty()) {
      EXPECT_EQ(e->Text(37), "0");
      EXPECT_EQ(e->Text(29), "R8");
      EXPECT_EQ(e->Text(32), "");
      continue;
    }
    EXPECT_EQ(e->Text(37), "1");
    EXPECT_EQ(e->Text(8), "TXF Jan");
    EXPECT_EQ(e->Text(20), "1");
    EXPECT_EQ(e->Text(22), "1");  // may cancel, may not modify
    EXPECT_EQ(e->Text(25), std::string(c.f26) == "99" ? "0" : "1");
    EXPECT_EQ(e->Text(32), "3");
    EXPECT_EQ(e->Text(33), "2");
    EXPECT_EQ(e->Text(35), "20240102");
    EXPECT_EQ(e->Text(36), "090509");
    EXPECT_EQ(e->Text(31), "C77");
    EXPECT_EQ(e->Text(48), "1");
  }
}

TEST_F(FuturesOrderTest, ModifyAndListCancelEchoes) {
  // A change of kind "2" echoes the new price type, price and condition; kind "1" does not, but the condition
  // still travels as letters.
  TSTextList change = {"2", "20240102", "F3", "f3", "5", "0", "4", "1", "0", "9", "10", "M", "16990", "1", "14",
                       "2", "16", ""};
  for (const std::string kind : {"2", "1"}) {
    SCOPED_TRACE(kind);
    TSParamSets sets = {change};
    sets[0][0] = kind;
    TSOrderList extra = {{"TXFA4", "TXFB4"}};
    TSRequestData request;
    TSResultData data;
    std::string result;
    ASSERT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 2, &f.accounts, &f.certificate, &sets, &extra, &request, &result,
                                      &data), 1) << DocText(result);
    std::string decoded = request.decodedParams + "&";
    EXPECT_NE(decoded.find("&p13=F&"), std::string::npos) << decoded;
    EXPECT_NE(decoded.find("&p15=S&"), std::string::npos) << decoded;
    EXPECT_NE(decoded.find("&p17=&"), std::string::npos) << decoded;
    CResultTfxOrder* e = Order(data, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(28), "F3");
    EXPECT_EQ(e->Text(19), "f3");
    EXPECT_EQ(e->Text(32), "4");
    EXPECT_EQ(e->Text(18), "0");
    EXPECT_EQ(e->Text(7), "TXFA4");
    EXPECT_EQ(e->Text(15), "TXFB4");
    EXPECT_EQ(e->Text(11), kind == "2" ? "16990" : "");
    EXPECT_EQ(e->Text(14), kind == "2" ? "1" : "");
  }
  // Too short a change is refused.
  TSParamSets shortSets = {TSTextList(17, "1")};
  TSRequestData request;
  std::string result;
  EXPECT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 2, &f.accounts, &f.certificate, &shortSets, nullptr, &request, &result,
                                    nullptr), 0);

  // Without a cache a change row reads column 0 "0" and a cancel row with an empty Type an empty column 3;
  // with one they take the echoed kind.
  const std::string answer = FuturesOrderAnswer("<Row OrderNo='f3' TDate='20240102' OID='F3' Mode='1' Code='0' />");
  for (bool cached : {false, true}) {
    SCOPED_TRACE(cached);
    TSResultData cancelData, modifyData;
    std::string doc;
    TSTextList cancel = {"A001", "20240102", "F3", "f3", "", "2", "0"};
    ASSERT_EQ(PrepareAndFinish(11, {cancel}, answer, doc, cached ? &cancelData : nullptr), 1) << doc;
    EXPECT_EQ(F::Attr(F::Records(doc).at(0), 3), cached ? "2" : "");
    TSTextList modify = change;
    modify[8] = "4";
    ASSERT_EQ(PrepareAndFinish(2, {modify}, answer, doc, cached ? &modifyData : nullptr), 1) << doc;
    EXPECT_EQ(F::Attr(F::Records(doc).at(0), 0), cached ? "4" : "0");
  }
}

TEST_F(FuturesOrderTest, ListPagesSendTheCountAndJoinedRecords) {
  TSRequestData request;
  std::string result;
  TSParamSets none;
  ASSERT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 10, &f.accounts, &f.certificate, &none, nullptr, &request, &result,
                                    nullptr), 1);
  std::string decoded = request.decodedParams + "&";
  EXPECT_NE(decoded.find("&p0=0&"), std::string::npos) << decoded;
  EXPECT_EQ(decoded.find("&p1="), std::string::npos);
  TSParamSets sets = {Listed("A001", "TXF|A4", "5", "1", "1"), Listed("A001", "MXFA4", "2", "2", "1")};
  sets[1][9] = "2";
  sets[1][11] = "3";
  ASSERT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 10, &f.accounts, &f.certificate, &sets, nullptr, &request, &result,
                                    nullptr), 1);
  decoded = request.decodedParams + "&";
  EXPECT_NE(decoded.find("&p0=2&"), std::string::npos) << decoded;
  EXPECT_NE(decoded.find("&p1=A001|-|0|TXF|A4|OB|L|1|1|0|R||&"), std::string::npos) << decoded;
  EXPECT_NE(decoded.find("&p2=A001|-|0|MXFA4|S|L|2|1|0|I||MB&"), std::string::npos) << decoded;
  // A list record shorter than 12 fields is refused.
  TSParamSets shortSets = {TSTextList(11, "1")};
  EXPECT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 10, &f.accounts, &f.certificate, &shortSets, nullptr, &request, &result,
                                    nullptr), 0);
}

TEST_F(FuturesOrderTest, OrderFilledAgainstTheMarketShowsInQueryAndPositions) {
  std::string doc;
  TSResultData placed;
  ASSERT_EQ(f.Trade(kOrderFuture, 1, {Single("1", "0")}, doc, &placed), 1) << doc;
  ASSERT_EQ(f.Sim().FutureOrders().size(), 1u);
  std::string oid = f.Sim().FutureOrders()[0].oid;
  CResultTfxOrder* e = Order(placed, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Text(28), oid);
  EXPECT_EQ(e->Text(26), "10");
  EXPECT_EQ(F::Attr(F::Records(doc).at(0), 5), "1");
  // The sim records the letters the page wants.
  EXPECT_EQ(f.Sim().LastRequest("efOrder.aspx").Field("p3"), "B");

  f.Sim().FutureTrade("TXFA4", 17010, 5);  // above the limit: nothing fills
  f.Sim().FutureTrade("TXFA4", 16995, 5);
  TSResultData orders;
  ASSERT_EQ(f.Query(kOrderFuture, 3, {{"0"}}, doc, &orders), 1) << doc;
  ASSERT_EQ(orders.rows.size(), 1u);
  auto* o = dynamic_cast<CResultTfxOrder*>(orders.rows[0].get());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Text(28), oid);
  EXPECT_EQ(o->Text(20), "2");   // matched
  EXPECT_EQ(o->Text(26), "30");  // filled
  EXPECT_EQ(o->Text(33), "0");   // nothing remains
  ASSERT_EQ(o->Details().size(), 2u);  // the new-order event and the fill
  EXPECT_EQ(o->Details()[1]->Text(1), "5");  // the fill
  EXPECT_EQ(o->Details()[1]->Text(13), "2");
  EXPECT_EQ(o->Details()[1]->Text(12), "16995.00");

  TSResultData fills;
  ASSERT_EQ(f.Query(kOrderFuture, 4, {{"0"}}, doc, &fills), 1) << doc;
  ASSERT_EQ(fills.rows.size(), 1u);
  EXPECT_EQ(fills.rows[0]->Text(25), oid);
  EXPECT_EQ(fills.rows[0]->Text(12), "2");
  EXPECT_EQ(fills.rows[0]->Text(9), "1");

  TSResultData positions;
  ASSERT_EQ(f.Query(kOrderFuture, 7, {{"0"}}, doc, &positions), 1) << doc;
  std::vector<std::string> rec = F::Records(doc);
  ASSERT_EQ(rec.size(), 1u);
  EXPECT_EQ(F::Attr(rec[0], 1), "TXFA4");
  EXPECT_EQ(F::Attr(rec[0], 3), "1");  // long
  EXPECT_EQ(F::Attr(rec[0], 7), "2");
  EXPECT_EQ(F::Attr(rec[0], 8), "16995.00");
  EXPECT_EQ(positions.rows.size(), 1u);
}

TEST_F(FuturesOrderTest, BatchOfThreePlacedAndCancelledInOneRequestEach) {
  std::string doc;
  TSResultData placed;
  TSParamSets batch = {Listed("A001", "TXFA4", "1", "16000", "1"), Listed("A001", "MXFA4", "2", "18000", "2"),
                       Listed("A001", "TXFB4", "1", "15000", "3")};
  ASSERT_EQ(f.Trade(kOrderFuture, 10, batch, doc, &placed), 1) << doc;
  EXPECT_EQ(f.Sim().RequestCount("efMultiOrder.aspx"), 1);
  ASSERT_EQ(placed.rows.size(), 3u);
  TSParamSets cancels;
  for (size_t i = 0; i < 3; ++i) {
    auto* e = dynamic_cast<CResultTfxOrder*>(placed.rows[i].get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(37), "1");
    EXPECT_FALSE(e->Text(28).empty());
    EXPECT_EQ(e->Text(12), batch[i][7]);
    EXPECT_EQ(F::Attr(F::Records(doc)[i], 8), "1");
    cancels.push_back({"A001", e->Text(5), e->Text(28), e->Text(19), "", "0", "0"});
  }
  TSResultData cancelled;
  ASSERT_EQ(f.Trade(kOrderFuture, 11, cancels, doc, &cancelled), 1) << doc;
  EXPECT_EQ(f.Sim().RequestCount("efMultiCancelOrder.aspx"), 1);
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  for (const std::string& r : rows) EXPECT_EQ(F::Attr(r, 0), "0") << r;
  for (const auto& o : f.Sim().FutureOrders()) EXPECT_EQ(o.state, CSimFutureBook::kStateCancelled) << o.oid;
  // Cancelling again: every row carries the service's own error.
  ASSERT_EQ(f.Trade(kOrderFuture, 11, cancels, doc, nullptr), 1) << doc;
  for (const std::string& r : F::Records(doc)) EXPECT_EQ(F::Attr(r, 0), "8200") << r;
}

TEST_F(FuturesOrderTest, IOrderPagesSendLettersAndKeepTheirEntries) {
  // Setting: sides and condition as letters, the entry keeps the caller's codes and the condition fields.
  TSTextList set = {"x0", "x1", "0", "TXFA4", "1", "L", "17000", "2", "0", "2", "x10", "0930", "10", "16990", "5",
                    "1", "30", "TAIFEX", "TXFB4", "6"};
  TSParamSets sets = {set};
  TSRequestData request;
  TSResultData data;
  std::string result;
  ASSERT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 32, &f.accounts, &f.certificate, &sets, nullptr, &request, &result,
                                    &data), 1) << DocText(result);
  EXPECT_EQ(request.apiName, "efIOrderSet.aspx");
  std::string decoded = request.decodedParams + "&";
  for (const char* p : {"&p4=B&", "&p9=I&", "&p19=OS&", "&p13=16990&", "&p0=x0&"}) {
    EXPECT_NE(decoded.find(p), std::string::npos) << p << decoded;
  }
  ASSERT_EQ(data.rows.size(), 1u);
  auto* e = dynamic_cast<CResultTfxIOrder*>(data.rows[0].get());
  ASSERT_NE(e, nullptr);
  const struct {
    int field;
    const char* value;
  } kEcho[] = {{1, "A001"}, {9, "TXFA4"}, {11, "1"}, {14, "2"}, {16, "2"}, {17, "TXFB4"}, {19, "6"}, {44, "0930"},
               {45, "10"},  {46, "16990"}, {50, "TAIFEX"}};
  for (const auto& c : kEcho) EXPECT_EQ(e->Text(c.field), c.value) << c.field;
  TSParamSets shortSet = {TSTextList(set.begin(), set.end() - 1)};
  EXPECT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 32, &f.accounts, &f.certificate, &shortSet, nullptr, &request, &result,
                                    nullptr), 0);

  // The market letter of the pages shared with the securities market.
  const struct {
    const char* code;
    const char* letter;
  } kMarkets[] = {{"1", "F"}, {"0", "S"}, {"", "S"}, {"2", ""}};
  for (const auto& m : kMarkets) {
    SCOPED_TRACE(m.code);
    TSParamSets cancel = {{"20240102", m.code, "I1"}};
    ASSERT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 39, &f.accounts, &f.certificate, &cancel, nullptr, &request, &result,
                                      nullptr), 1);
    EXPECT_EQ(request.apiName, "eIOrderCancel");
    EXPECT_NE((request.decodedParams + "&").find(std::string("&p1=") + m.letter + "&"), std::string::npos)
        << request.decodedParams;
    TSParamSets exe = {{"x", "20240102", m.code, "I1"}};
    ASSERT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 38, &f.accounts, &f.certificate, &exe, nullptr, &request, &result,
                                      nullptr), 1);
    EXPECT_NE((request.decodedParams + "&").find(std::string("&p2=") + m.letter + "&"), std::string::npos);
    ASSERT_EQ(f.Obj()->PrepareRequest(kOrderFuture, 40, &f.accounts, &f.certificate, &cancel, nullptr, &request, &result,
                                      nullptr), 1);
    EXPECT_NE((request.decodedParams + "&").find(std::string("&p1=20240102|") + m.letter + "|I1&"),
              std::string::npos) << request.decodedParams;
  }
}

TEST_F(FuturesOrderTest, IOrderAnswersCompleteTheirEntries) {
  TSTextList set = {"", "", "0", "TXFA4", "1", "L", "1", "1", "0", "0", "", "", "", "", "", "", "", "", "", ""};
  const std::string noMode = FuturesOrderAnswer("<Row IOID='I9' Date='20240102' />");
  const std::string withMode = FuturesOrderAnswer("<Row IOID='I9' Date='20240102' Mode='1' /><Row IOID='I10' />");
  struct Case {
    int command;
    TSTextList row;
    std::string answer;
    const char* mode39;
  } kCases[] = {
      {32, set, noMode, ""},
      {32, set, withMode, "1"},
      {38, {"x", "20240101", "1", "I1"}, noMode, "0"},
      {38, {"x", "20240101", "1", "I1"}, withMode, "1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.command << " " << c.answer);
    std::string doc;
    TSResultData data;
    ASSERT_EQ(PrepareAndFinish(c.command, {c.row}, c.answer, doc, &data), 1) << doc;
    std::vector<std::string> rows = F::Records(doc);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(F::Attr(rows[0], 0), std::string(c.mode39).empty() ? "0" : c.mode39);
    ASSERT_EQ(data.rows.size(), 1u);  // a second answer row changes nothing
    auto* e = dynamic_cast<CResultTfxIOrder*>(data.rows[0].get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(39), c.mode39);
    EXPECT_EQ(e->Text(21), "I9");
    EXPECT_EQ(e->Text(5), "20240102");
  }
  // The list cancel: each row's own error, the mode always in column 3, the entries as requested.
  std::string doc;
  TSResultData data;
  ASSERT_EQ(PrepareAndFinish(40, {{"20240101", "1", "I1"}, {"20240101", "0", "I2"}},
                             FuturesOrderAnswer("<Row ErrMsg='gone' Mode='1' IOID='I1' /><Row IOID='I2' />"), doc, &data),
            1) << doc;
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(F::Attr(rows[0], 0), "8200");
  EXPECT_EQ(F::Attr(rows[0], 3), "1");
  EXPECT_EQ(F::Attr(rows[1], 0), "0");
  EXPECT_EQ(F::Attr(rows[1], 3), "0");
  ASSERT_EQ(data.rows.size(), 2u);
  EXPECT_EQ(data.rows[1]->Text(21), "I2");
  EXPECT_EQ(data.rows[1]->Text(5), "20240101");
  EXPECT_EQ(data.rows[0]->Text(39), "");
}
