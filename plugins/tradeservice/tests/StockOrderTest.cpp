#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/ResultStockOrderDetail.h"
#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;

std::string StockOrderAnswer(const std::string& rows) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'><Data>" + rows +
         "</Data></Result>";
}

// A new-order record of the given kind, side, quantity and time in force (13 fields).
TSTextList NewOrder(const std::string& kind, const std::string& side, const std::string& qty,
                    const std::string& tif = "0") {
  return {"A001", kind, "R", side, "2330", qty, "L", "580", "x8", "CID1", "ext", "x11", tif};
}

class StockOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(f.Start()); }
  StockFixture f;
};
}  // namespace

TEST_F(StockOrderTest, DispatchOfTheSecuritiesOrderPages) {
  std::string doc;
  TSRequestData request;
  std::string result;
  // Without the securities bit nothing is made.
  f.Obj()->SetServiceMask(0);
  EXPECT_EQ(f.Obj()->PrepareRequest(2, 1, &f.accounts, &f.certificate, nullptr, nullptr, &request, &result, nullptr), 0);
  EXPECT_NE(DocText(result).find("<Result Code='8003'>"), std::string::npos);
  f.Obj()->SetServiceMask(0x1);
  // A query is no trade request: prepared, it is refused.
  TSParamSets query = {{"0"}};
  EXPECT_EQ(f.Obj()->PrepareRequest(2, 3, &f.accounts, &f.certificate, &query, nullptr, &request, &result, nullptr), 0);
  EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
  // Commands the table leaves empty.
  for (int command : {16, 17, 62, 64, 0}) {
    EXPECT_EQ(f.Query(2, command, {}, doc), 0) << command;
    EXPECT_NE(doc.find("<Result Code='8003'>"), std::string::npos) << command;
  }
  // The trade pages and their API names.
  const struct { int command; const char* api; } kTrade[] = {
      {1, "eOrder"}, {2, "eModifyOrder"}, {63, "eModifyOrder"}, {10, "eMultiOrder"}, {12, "eMultiCancelOrder"}};
  for (const auto& row : kTrade) {
    TSParamSets sets = {{"A001", "0", "R", "1", "2330", "1", "L", "580", "", "", "", "", ""}};
    request = TSRequestData();
    result = "untouched";
    ASSERT_EQ(f.Obj()->PrepareRequest(2, row.command, &f.accounts, &f.certificate, &sets, nullptr, &request, &result,
                                      nullptr), 1) << row.command;
    EXPECT_EQ(request.apiName, row.api);
    EXPECT_EQ(result, "untouched");
    EXPECT_EQ(request.timeout, 120);
    EXPECT_EQ(std::string(request.bytes.begin(), request.bytes.end()), request.params);
    EXPECT_EQ(std::find(request.bytes.begin(), request.bytes.end(), '\0'), request.bytes.end());
    ASSERT_GE(request.headers.size(), 2u);
    EXPECT_EQ(request.headers[request.headers.size() - 2], "Accept-Encoding");
    EXPECT_EQ(request.headers.back(), "gzip");
    EXPECT_NE(request.params.find("&ca2=CN%3DWang+Da+Ming&"), std::string::npos) << request.params;
    EXPECT_NE(request.params.find("&u4="), std::string::npos);
  }
}

TEST_F(StockOrderTest, NewOrderRecordsAndTheirCacheEntries) {
  const struct {
    TSTextList record;
    bool withCache;
    int outcome;
    const char* text12;
    const char* p3;
    const char* p12;  // "<none>" when not sent
  } kCases[] = {
      {NewOrder("0", "1", "3"), true, 1, "3000", "B", "R"},
      {NewOrder("1", "2", "3", "1"), true, 1, "3", "S", "F"},
      {NewOrder("2", "6", "2", "2"), true, 1, "2000", "OS", "I"},
      {NewOrder("5", "3", "7", "3"), true, 1, "7", "MB", ""},
      {NewOrder("0", "7", "3"), false, 1, nullptr, "", "R"},
      {{"A001", "0", "R", "4", "2330", "1", "L", "580", "", "C"}, true, 1, "1000", "MS", "<none>"},
      {{"A001", "5", "R", "1", "2330", "1", "L", "580", "", "C"}, true, 0, nullptr, nullptr, nullptr},  // no field 10
      {{"A001", "0", "R", "1", "2330", "1", "L", "580", ""}, true, 0, nullptr, nullptr, nullptr},
      {{"A001", "0", "R", "1"}, false, 1, nullptr, "B", "<none>"},
      {{"A001", "0", "R"}, false, 0, nullptr, nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.record.size());
    TSParamSets sets = {c.record};
    TSRequestData request;
    TSResultData data;
    std::string result;
    int outcome = f.Obj()->PrepareRequest(2, 1, &f.accounts, &f.certificate, &sets, nullptr, &request, &result,
                                          c.withCache ? &data : nullptr);
    ASSERT_EQ(outcome, c.outcome) << DocText(result);
    if (!outcome) {
      EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
      EXPECT_NE(DocText(result).find("<ClientError>1</ClientError>"), std::string::npos);
      continue;
    }
    std::string decoded = request.decodedParams + "&";
    EXPECT_NE(decoded.find(std::string("&p3=") + c.p3 + "&"), std::string::npos) << decoded;
    if (std::string(c.p12) == "<none>") {
      EXPECT_EQ(decoded.find("&p10="), std::string::npos);
      EXPECT_EQ(decoded.find("&p12="), std::string::npos);
    } else {
      EXPECT_NE(decoded.find(std::string("&p12=") + c.p12), std::string::npos) << decoded;
    }
    if (c.text12) {
      ASSERT_EQ(data.rows.size(), 1u);
      auto* e = dynamic_cast<CResultOrder*>(data.rows[0].get());
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->Text(12), c.text12);
      EXPECT_EQ(e->Text(1), "A001");
      EXPECT_EQ(e->Text(8), c.record[3]);  // the numeric side stays in the entry
      EXPECT_EQ(e->Text(37), c.record[1] == "5" ? "ext" : "");
    }
  }
  // No account at all: refused before anything is built.
  TSAccountList none;
  TSParamSets sets = {NewOrder("0", "1", "1")};
  std::string doc;
  EXPECT_EQ(f.Trade(2, 1, sets, doc, nullptr, &none), 0);
  EXPECT_NE(doc.find("<Result Code='8001'>"), std::string::npos);
}

TEST_F(StockOrderTest, NewOrderAnswerRowsCompleteTheEntries) {
  const struct {
    const char* attrs;
    const char* f0;
    const char* f5;
    const char* t18;
    const char* t44;
    const char* t19;
    const char* t16;  // reduced quantity in shares (kind 0)
  } kRows[] = {
      {"Mode='1' IsPreOrder='y' CreateTime='20240102 093015' State='95' Qoriginal='5' Qnext='3' Qcurrent='2'",
       "1", "1", "20240102", "093015.000", "093015", "0"},
      {"Mode='1' Type='0' IsPreOrder='Y' Code='000000' CreateTime='20240102 093015123' State='97' Qoriginal='5' "
       "Qnext='3' Qcurrent='2'", "0", "1", "20240102", "093015.123", "093015", "3000"},
      {"Mode='1' IsPreOrder='N' Code='000001' CreateTime='2024-01-02' State='20' Qoriginal='5' Qnext='3' "
       "Qcurrent='2'", "0", "0", "", "", "", "2000"},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.attrs);
    TSResultData data;
    TSTextList record = NewOrder("0", "1", "5");
    TSParamSets sets = {record};
    TSRequestData request;
    std::string result, doc;
    ASSERT_EQ(f.Obj()->PrepareRequest(2, 1, &f.accounts, &f.certificate, &sets, nullptr, &request, &result, &data), 1);
    ASSERT_EQ(f.Finish(2, 1, StockOrderAnswer(std::string("<Row OrderNo='N1' TDate='20240102' OID='O1' ") + r.attrs + " />"),
                       doc, &data), 1) << doc;
    std::vector<std::string> rows = F::Records(doc);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(F::Attr(rows[0], 0), r.f0);
    EXPECT_EQ(F::Attr(rows[0], 4), "1");
    EXPECT_EQ(F::Attr(rows[0], 5), r.f5);
    // Table fields first, then the derived ones.
    EXPECT_EQ(rows[0].find("F1='N1' F2='20240102' F3='O1' F8='' F0="), 0u) << rows[0];
    auto* e = dynamic_cast<CResultOrder*>(data.rows.at(0).get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text(13), "N1");
    EXPECT_EQ(e->Text(18), r.t18);
    EXPECT_EQ(e->Text(44), r.t44);
    EXPECT_EQ(e->Text(19), r.t19);
    EXPECT_EQ(e->Text(16), r.t16);
    EXPECT_EQ(e->Text(29), "2000");
    EXPECT_EQ(e->Text(30), "2000");
    EXPECT_EQ(e->GetKey1(), std::atoi(r.t18));
  }
  // Mode 0 leaves the quantities as the record left them; two rows complete entries 0 and 1.
  TSResultData data;
  TSParamSets sets = {NewOrder("1", "1", "5")};
  TSRequestData request;
  std::string result, doc;
  ASSERT_EQ(f.Obj()->PrepareRequest(2, 1, &f.accounts, &f.certificate, &sets, nullptr, &request, &result, &data), 1);
  data.rows.push_back(std::make_unique<CResultOrder>());
  ASSERT_EQ(f.Finish(2, 1, StockOrderAnswer("<Row Mode='0' OrderNo='N1' Qcurrent='9' State='95' BS='B' />"
                                  "<Row Mode='1' OrderNo='N2' Qcurrent='4' Qmatched='1' />"), doc, &data), 1);
  EXPECT_EQ(data.rows[0]->Text(13), "N1");
  EXPECT_EQ(data.rows[0]->Text(24), "B");
  EXPECT_EQ(data.rows[0]->Text(29), "");
  EXPECT_EQ(data.rows[0]->Text(21), "");
  EXPECT_EQ(data.rows[0]->Text(12), "5");
  EXPECT_EQ(data.rows[1]->Text(13), "N2");
  EXPECT_EQ(data.rows[1]->Text(30), "3000");  // an entry of kind 0 by default: in shares
  // Without a cache the rows are still written.
  ASSERT_EQ(f.Finish(2, 1, StockOrderAnswer("<Row OrderNo='N3' />"), doc, nullptr), 1);
  EXPECT_EQ(F::Records(doc).size(), 1u);
  // Service error, no XML, a row walk that fails.
  EXPECT_EQ(f.Finish(2, 1, "<Result><Error Code='E1' Msg='停用' /></Result>", doc, nullptr), 0);
  EXPECT_NE(doc.find("<ErrCode>E1</ErrCode>"), std::string::npos);
  EXPECT_EQ(f.Finish(2, 1, "not xml", doc, nullptr), 0);
  EXPECT_NE(doc.find("(E003)"), std::string::npos);
}

TEST_F(StockOrderTest, ChangeListAndListCancelRecords) {
  // A change of kind 0: ordered 2, current 2, matched 1 in lots.
  TSParamSets change = {{"A001", "20240102", "0", "R", "O1", "N1", "2330", "1", "2", "2", "1", "0", "", "", "", "1"}};
  TSResultData data;
  TSRequestData request;
  std::string result, doc;
  ASSERT_EQ(f.Obj()->PrepareRequest(2, 63, &f.accounts, &f.certificate, &change, nullptr, &request, &result, &data), 1);
  EXPECT_NE(request.decodedParams.find("&p7=B&"), std::string::npos);
  EXPECT_NE(request.decodedParams.find("&p15=F"), std::string::npos);
  auto* e = dynamic_cast<CResultOrder*>(data.rows.at(0).get());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Text(12), "2000");
  EXPECT_EQ(e->Text(29), "2000");
  EXPECT_EQ(e->Text(15), "1000");
  ASSERT_EQ(f.Finish(2, 2, StockOrderAnswer("<Row OrderNo='N1' Mode='1' Qcurrent='2' Qmatched='1' Code='0' CanHigh='Y' CID='c9' />"),
                     doc, &data), 1);
  EXPECT_EQ(e->Text(29), "2000");
  EXPECT_EQ(e->Text(15), "1000");
  EXPECT_EQ(e->Text(30), "1000");
  EXPECT_EQ(e->Text(16), "0");
  EXPECT_EQ(e->Text(17), "4");
  EXPECT_EQ(e->Text(26), "c9");
  EXPECT_EQ(F::Attr(F::Records(doc)[0], 0), "0");  // the pre-order mark sent
  EXPECT_EQ(F::Attr(F::Records(doc)[0], 5), "0");  // code 0 fails a change

  // A list of three records: p0 = 3 and each record joined by "|"; kind 5 multiplies by the lot.
  TSParamSets list = {{"A001", "x", "0", "R", "1", "2330", "2", "L", "580", "", ""},
                      {"A001", "x", "0", "R", "9", "2317", "1", "L", "100", "", ""},
                      {"A001", "x", "5", "R", "2", "2330", "3", "L", "590", "", "", "e11", "p12"}};
  TSResultData listData;
  ASSERT_EQ(f.Trade(2, 10, list, doc, &listData), 1) << doc;
  CSimBroker::Recorded rec = f.Sim().LastRequest("eMultiOrder.aspx");
  EXPECT_EQ(rec.Field("p0"), "3");
  EXPECT_EQ(rec.Field("p1"), "A001|x|0|R|B|2330|2|L|580||");
  EXPECT_EQ(rec.Field("p3"), "A001|x|5|R|S|2330|3|L|590|||e11|p12");
  EXPECT_FALSE(rec.Has("p4"));
  std::vector<std::string> rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  const char* status[] = {"0", "8200", "0"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(F::Attr(rows[i], 0), status[i]) << i;
  EXPECT_EQ(F::Attr(rows[1], 1), "9001");
  EXPECT_EQ(F::Attr(rows[0], 8), "1");  // code 0 is success in a list
  ASSERT_EQ(listData.rows.size(), 3u);
  EXPECT_EQ(listData.rows[1]->Text(2), "9001");
  EXPECT_EQ(listData.rows[1]->Text(13), "");  // nothing else from the refused row
  EXPECT_EQ(listData.rows[0]->Text(12), "2000");
  EXPECT_EQ(listData.rows[0]->Text(29), "2000");  // in shares like text 12
  EXPECT_EQ(listData.rows[2]->Text(12), "3000");
  EXPECT_EQ(listData.rows[2]->Text(37), "e11");
  EXPECT_EQ(listData.rows[2]->Text(31), "0");  // the answer's pay type replaces the one sent
  EXPECT_EQ(listData.rows[2]->Text(29), "3000");

  // Cancel the two placed orders as a list, and one that does not exist.
  std::vector<CSimStockBook::Order> book = f.Sim().StockOrders();
  ASSERT_EQ(book.size(), 2u);
  TSParamSets cancel;
  for (const auto& o : book) cancel.push_back({"A001", o.tdate, o.kind, "R", o.oid, o.orderNo, o.stock, "1", "0"});
  cancel.push_back({"A001", "", "0", "R", "NOPE", "", "2330", "2", "1"});
  TSResultData cancelData;
  ASSERT_EQ(f.Trade(2, 12, cancel, doc, &cancelData), 1) << doc;
  rows = F::Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(F::Attr(rows[0], 0), "0");
  EXPECT_EQ(F::Attr(rows[2], 0), "8200");
  EXPECT_EQ(cancelData.rows[0]->Text(29), "0");
  EXPECT_EQ(cancelData.rows[2]->Text(2), "9002");
  EXPECT_EQ(cancelData.rows[2]->Text(14), "1");  // the mark sent stays
  for (const auto& o : f.Sim().StockOrders()) EXPECT_EQ(o.state, CSimStockBook::kStateCancelled);
  // Too short records fail as client errors.
  EXPECT_EQ(f.Trade(2, 12, {{"A001", "1", "2", "3", "4", "5", "6"}}, doc), 0);
  EXPECT_NE(doc.find("<Result Code='8001'>"), std::string::npos);
}

TEST_F(StockOrderTest, OrdersMoveThroughTheMarketEndToEnd) {
  std::string doc;
  TSResultData placed, placed2;  // row i meets entry i: one list per call
  ASSERT_EQ(f.Trade(2, 1, {NewOrder("0", "1", "3")}, doc, &placed), 1) << doc;
  ASSERT_EQ(f.Trade(2, 1, {NewOrder("0", "1", "2")}, doc, &placed2), 1) << doc;
  ASSERT_EQ(placed.rows.size(), 1u);
  ASSERT_EQ(placed2.rows.size(), 1u);
  std::string oid = placed.rows[0]->Text(23);
  std::string other = placed2.rows[0]->Text(23);
  EXPECT_EQ(placed.rows[0]->Text(21), "10");
  EXPECT_EQ(placed.rows[0]->Text(29), "3000");
  EXPECT_EQ(placed2.rows[0]->Text(29), "2000");
  EXPECT_TRUE(f.Sim().LastRequest("eOrder.aspx").passwordOk);

  // The order query sees both orders, each with its new action.
  TSResultData orders;
  ASSERT_EQ(f.Query(2, 3, {{"0"}}, doc, &orders), 1) << doc;
  ASSERT_EQ(orders.rows.size(), 2u);
  auto* first = dynamic_cast<CResultOrder*>(orders.rows[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text(23), oid);
  EXPECT_EQ(first->Details().size(), 1u);

  // The market trades 1000 shares at 575: the first order fills partly, then fully.
  f.Sim().MarketTrade("2330", 575, 1000);
  ASSERT_EQ(f.Query(2, 3, {{"0"}}, doc), 1);
  std::vector<std::string> rows = F::Records(doc);
  EXPECT_EQ(F::Attr(rows[0], 10), "1");
  f.Sim().MarketTrade("2330", 575, 2000);
  orders.rows.clear();
  ASSERT_EQ(f.Query(2, 3, {{"0"}}, doc, &orders), 1);
  first = dynamic_cast<CResultOrder*>(orders.rows[0].get());
  EXPECT_EQ(first->Text(21), "30");
  EXPECT_EQ(first->Text(15), "3");
  EXPECT_EQ(first->Text(30), "0");
  ASSERT_EQ(first->Details().size(), 3u);
  EXPECT_EQ(first->Details()[2]->Text(1), "5");  // the fill
  EXPECT_EQ(first->Details()[2]->Text(13), "2");

  // Change the other order (cut one lot), then cancel the rest.
  TSParamSets cut = {{"A001", "", "0", "R", other, "", "2330", "1", "2", "2", "0", "0", "", "1", "Q"}};
  ASSERT_EQ(f.Trade(2, 2, cut, doc), 1) << doc;
  EXPECT_EQ(f.Sim().StockOrders()[1].current, 1);
  TSParamSets cancel = {{"A001", "", "0", "R", other, "", "2330", "1", "2", "1", "0", "0", "", "", "C"}};
  ASSERT_EQ(f.Trade(2, 2, cancel, doc), 1) << doc;
  EXPECT_EQ(f.Sim().StockOrders()[1].state, CSimStockBook::kStateCancelled);
  orders.rows.clear();
  ASSERT_EQ(f.Query(2, 3, {{"0"}}, doc, &orders), 1);
  auto* second = dynamic_cast<CResultOrder*>(orders.rows[1].get());
  EXPECT_EQ(second->Text(21), "50");
  EXPECT_EQ(second->Text(16), "2");  // reduced: ordered 2, current 0
  EXPECT_EQ(second->Details().size(), 3u);
}

TEST_F(StockOrderTest, FailureLogMasksPasswordAndCertificateWhole) {
  f.Sim().SetFailure("eOrder.aspx", CSimBroker::Failure::ErrorElement);
  std::string doc;
  EXPECT_EQ(f.Trade(2, 1, {NewOrder("0", "1", "3")}, doc), 0);
  EXPECT_NE(doc.find("<ErrCode>E900</ErrCode>"), std::string::npos) << doc;
  CSimBroker::Recorded rec = f.Sim().LastRequest("eOrder.aspx");
  std::string log = f.Loader().LogText("TS");
  ASSERT_NE(log.find("API=[eOrder?"), std::string::npos) << log;
  for (const char* masked : {"u4=***", "t1=***", "ca0=***", "ca2=***&", "ca3=***"}) {
    EXPECT_NE(log.find(masked), std::string::npos) << masked;
  }
  EXPECT_NE(log.find("&p4=2330&"), std::string::npos);  // the rest of the parameters is written whole
  for (const std::string& secret : {rec.Field("u4"), rec.Field("t1"), std::string("Wang"), std::string("Da Ming"),
                                    std::string("SIG-3"), std::string("CERT-0")}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
}
