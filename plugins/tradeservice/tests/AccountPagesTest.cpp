/*
 * Runs account queries end to end against the simulated broker. Each test first sets a page's
 * answer with SetRows or SetRawAnswer, then calls Query with market, command and parameter sets,
 * and judges the outcome, the result document and the request the broker recorded. Setting a page
 * again replaces its former answer, so one fixture serves several cases in a test, as long as the
 * answer is set before its query and the recorded request is read after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "plugins/tradeservice/tests/StockSupport.h"

namespace {
using F = StockFixture;

// Wraps the data in the broker's Result element. Empty data gives a Result without a Data element,
// which the tests use for a failing answer.
std::string PagesResult(const std::string& data) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 093000'>" + data + "</Result>";
}

// The Info element of a result document.
std::string Info(const std::string& doc) {
  size_t begin = doc.find("<Info>");
  // Searching from the end takes the last closing tag, so the whole span is kept; the 7 added
  // below is the length of that tag.
  size_t end = doc.rfind("</Info>");
  // Without this check a missing opening tag would make substr throw; the placeholder lets the
  // comparison fail with a readable value instead.
  if (begin == std::string::npos || end == std::string::npos) return "<none>";
  return doc.substr(begin, end + 7 - begin);
}

class AccountPagesTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running against a fixture that did not start.
  void SetUp() override { ASSERT_TRUE(f.Start()); }
  StockFixture f;
};
}  // namespace

TEST_F(AccountPagesTest, CreditAndPositionsAreTwoRequestsOfOneCommand) {
  for (int command : {7, 37}) {
    // The count of two below holds for one query only, so the requests of the previous pass must
    // go first.
    f.Sim().ClearRequests();
    // Info1 carries a character that must be escaped, and Info2 and Info3 are left out: the
    // summary is expected to show them as empty F2 and F3 rather than omit them.
    f.Sim().SetRows("eCredit.aspx", {{{"Info0", "a"}, {"Info1", "b<"}, {"Info4", "e"}}});
    f.Sim().SetRows("ePositionlist.aspx", {{{"StockID", "2330"}, {"Qty", "3"}, {"DepositValue", "9"}}});
    std::string doc;
    ASSERT_EQ(f.Query(2, command, {}, doc), 1) << doc;
    std::vector<CSimBroker::Recorded> sent = f.Sim().Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].page, "eCredit.aspx");
    EXPECT_EQ(sent[1].page, "ePositionlist.aspx");
    EXPECT_NE(doc.find("<Summary F0='a' F1='b&lt;' F2='' F3='' F4='e'  />"), std::string::npos) << doc;
    // The credit row goes to the summary alone, so the single record is the position row.
    ASSERT_EQ(F::Records(doc).size(), 1u);
    EXPECT_EQ(F::Attr(F::Records(doc)[0], 27), "9");
  }
  // Two credit rows: no summary, still a success.
  f.Sim().SetRows("eCredit.aspx", {{{"Info0", "a"}}, {{"Info0", "b"}}});
  std::string doc;
  ASSERT_EQ(f.Query(2, 7, {}, doc), 1);
  EXPECT_EQ(doc.find("<Summary"), std::string::npos);
  // Two objects cannot be prepared as one trade request.
  TSRequestData request;
  std::string result;
  EXPECT_EQ(f.Obj()->PrepareRequest(2, 7, &f.accounts, &f.certificate, nullptr, nullptr, &request, &result, nullptr), 0);
  EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
  // The second position list is spelled its own way.
  f.Sim().SetRows("ePositionList.aspx", {{{"TDate", "20240102"}, {"DBQty", "4"}}});
  ASSERT_EQ(f.Query(2, 43, {}, doc), 1);
  EXPECT_EQ(F::Attr(F::Records(doc)[0], 14), "4");
}

TEST_F(AccountPagesTest, DerivedFieldsOfTheAccountQueries) {
  // Each row names one input and the one output field it should yield. "20240102 101500" splits at
  // the space into field 2 "20240102" and field 3 "101500", while "2024010210" has no space and
  // leaves field 3 empty. The command matters as well as the page: eBankBalance.aspx gives a time
  // in field 3 for command 19 but the bank account for command 41.
  const struct {
    int command;
    const char* page;
    SimAttrs row;
    int field;
    const char* value;  // "<none>" when the field is absent, "<dropped>" when the row is left out
  } kCases[] = {
      {19, "eBankBalance.aspx", {{"CreateTime", "20240102 101500"}}, 2, "20240102"},
      {19, "eBankBalance.aspx", {{"CreateTime", "20240102 101500"}}, 3, "101500"},
      {19, "eBankBalance.aspx", {{"CreateTime", "2024010210"}}, 3, ""},
      {41, "eBankBalance.aspx", {{"BankAccount", "123"}}, 3, "123"},
      {26, "eGains.aspx", {{"BS", "MS"}, {"Qty", "5"}}, 7, "4"},
      {26, "eGains.aspx", {{"BS", "x"}}, 7, ""},
      {45, "ePayMoney.aspx", {{"NetPay", "-300"}}, 2, "-300"},
      {61, "etdate.aspx", {{"TradeTime", "0900-1330"}}, 1, "0900"},
      {61, "etdate.aspx", {{"TradeTime", "0900-1330"}}, 2, "1330"},
      {61, "etdate.aspx", {{"NextChangTime", "20240105 0830"}}, 10, "0830"},
      {61, "etdate.aspx", {{"TradeTime", ""}}, 1, "<none>"},
      {61, "etdate.aspx", {{"HaltTime", "1330"}}, 3, "<dropped>"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    SCOPED_TRACE(c.row.front().second);
    // A plain row goes ahead of the one under test, so a dropped row shows as one record instead
    // of an empty answer, and a kept row is found at index 1.
    f.Sim().SetRows(c.page, {{{"TT", "first"}}, c.row});
    std::string doc;
    ASSERT_EQ(f.Query(2, c.command, {}, doc), 1) << doc;
    std::vector<std::string> rows = F::Records(doc);
    if (std::string(c.value) == "<dropped>") {
      EXPECT_EQ(rows.size(), 1u);
      continue;
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(F::Attr(rows[1], c.field), c.value);
  }
  // Contact data: records as a counted list.
  f.Sim().SetRows("eContactPersonal.aspx", {{{"BID", "9A"}, {"Email", "a@b"}}});
  std::string doc;
  // Two sets are sent as p0 = "2" followed by one parameter for each set, its texts joined with a
  // bar: {"A001", "x y"} becomes p1 = "A001|x y".
  ASSERT_EQ(f.Query(2, 51, {{"A001", "x y"}, {"A002"}}, doc), 1);
  CSimBroker::Recorded rec = f.Sim().LastRequest("eContactPersonal.aspx");
  EXPECT_EQ(rec.Field("p0"), "2");
  EXPECT_EQ(rec.Field("p1"), "A001|x y");
  EXPECT_EQ(rec.Field("p2"), "A002");
  EXPECT_EQ(F::Attr(F::Records(doc)[0], 3), "a@b");
}

TEST_F(AccountPagesTest, NoticesAreCopiedWhole) {
  for (int command : {21, 49}) {
    std::string page = command == 21 ? "eCaveator.aspx" : "eCaveatorGroup.aspx";
    f.Sim().SetRawAnswer(page, PagesResult("<Data Kind='1'><Notice Id='n1' Title='停牌 &amp; 復牌'><Line No='1'>text</Line>"
                                      "</Notice></Data>"));
    std::string doc;
    ASSERT_EQ(f.Query(2, command, {}, doc), 1) << doc;
    // Attributes, nesting and the escaped ampersand must survive the copy; only the quotes change
    // from single to double.
    EXPECT_EQ(Info(doc), "<Info><Data Kind=\"1\"><Notice Id=\"n1\" Title=\"停牌 &amp; 復牌\"><Line No=\"1\">text</Line>"
                         "</Notice></Data></Info>");
    // An answer that has content but no Data element fails the query with E004.
    f.Sim().SetRawAnswer(page, PagesResult("<Other />"));
    EXPECT_EQ(f.Query(2, command, {}, doc), 0);
    EXPECT_NE(doc.find("(E004)"), std::string::npos);
  }
}

TEST_F(AccountPagesTest, AccountHtmlPagesKeepTheirText) {
  // Inside CDATA, "&amp;" is five literal characters and must stay so. The sequence "]]>" cannot
  // stand in one CDATA section, so the second answer splits it over two, and the parts must join
  // again. The third has no CDATA: the text of all its elements is joined, including Tail outside
  // Data, giving "xyz".
  const struct {
    const char* answer;
    const char* text;
  } kPages[] = {
      {"<Data><![CDATA[<html><b>餘額</b> &amp; more</html>]]></Data>", "<html><b>餘額</b> &amp; more</html>"},
      {"<Data><![CDATA[a]]]]><![CDATA[>b <i>c</i>]]></Data>", "a]]>b <i>c</i>"},
      {"<Data>x<P>y</P></Data><Tail>z</Tail>", "xyz"},
  };
  f.Obj()->SetServiceMask(0);  // the account pages are served whatever the mask
  for (int command : {10, 11}) {
    std::string page = command == 10 ? "eAccountStatusHtm.aspx" : "eQueryAccountHtm.aspx";
    for (const auto& p : kPages) {
      SCOPED_TRACE(p.text);
      f.Sim().SetRawAnswer(page, PagesResult(p.answer));
      std::string doc;
      ASSERT_EQ(f.Query(1, command, {}, doc), 1) << doc;
      // The result document stays well-formed and gives the page's text back unchanged.
      pugi::xml_document parsed;
      ASSERT_TRUE(parsed.load_string(doc.c_str())) << doc;
      pugi::xml_node data = parsed.select_node("/Result/Data/Info/Data").node();
      ASSERT_TRUE(data);
      // XPath's string value joins all text below the node, so the check holds however many text
      // or CDATA pieces the document uses.
      EXPECT_EQ(pugi::xpath_query("string(.)").evaluate_string(data), p.text);
    }
  }
}

TEST_F(AccountPagesTest, CertificateChecks) {
  // The signature check sends exactly four parameters, whatever else the caller passes.
  f.Sim().SetRawAnswer("eCASignCheck.aspx", PagesResult("<Data Result='OK'><Cert Sn='1' /></Data>"));
  std::string doc;
  ASSERT_EQ(f.Query(1, 8, {{"r0", "r1"}}, doc), 1) << doc;
  CSimBroker::Recorded rec = f.Sim().LastRequest("eCASignCheck.aspx");
  ASSERT_EQ(rec.form.size(), 4u);
  const char* expected[][2] = {{"p0", "SIG-3"}, {"p1", "CERT-0"}, {"p2", "CN=Wang Da Ming"}, {"p3", "c5"}};
  // Name and value are compared by position, so the order of the parameters is checked too.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rec.form[static_cast<size_t>(i)].first, expected[i][0]);
    EXPECT_EQ(rec.form[static_cast<size_t>(i)].second, expected[i][1]);
  }
  EXPECT_EQ(Info(doc), "<Info><Data Result=\"OK\"><Cert Sn=\"1\"/></Data></Info>");
  // Its four texts are certificate fields: the request log's line and the transport log's show the names, never
  // the owner or the signature.
  for (const char* name : {"TS", "KV"}) {
    const std::string log = f.Loader().LogText(name);
    EXPECT_NE(log.find("eCASignCheck.aspx?p0=***&p1=***&p2=***&p3=***"), std::string::npos) << name << "\n" << log;
    for (const char* secret : {"SIG-3", "CERT-0", "Wang Da Ming"})
      EXPECT_EQ(log.find(secret), std::string::npos) << name << ": " << secret;
  }
  // With no Data element in the answer there is nothing to copy, and the query fails.
  f.Sim().SetRawAnswer("eCASignCheck.aspx", PagesResult(""));
  EXPECT_EQ(f.Query(1, 8, {}, doc), 0);
  EXPECT_NE(doc.find("(E004)"), std::string::npos);

  // The state check: the CA elements with a type, in order.
  f.Sim().SetRawAnswer("eCAStatusCheck.aspx",
                       PagesResult("<Data><CA Type='1' Sn='a' /><CA Sn='b' /><CA Type='' Sn='c' /><CA Type='3' Sn='d'>"
                              "<Valid>20251231</Valid></CA></Data>"));
  ASSERT_EQ(f.Query(1, 9, {{"r0"}}, doc), 1) << doc;
  // Of the four elements, the one without a Type and the one with an empty Type are left out; "a"
  // and "d" remain, the latter with its child.
  EXPECT_EQ(Info(doc), "<Info><Data><CA Type=\"1\" Sn=\"a\"/><CA Type=\"3\" Sn=\"d\"><Valid>20251231</Valid></CA>"
                       "</Data></Info>");
  rec = f.Sim().LastRequest("eCAStatusCheck.aspx");
  EXPECT_EQ(rec.Field("ca1"), "CERT-0");
  EXPECT_EQ(rec.Field("p0"), "r0");
  // The first text is empty and the second is not: the query must still succeed, with no ca0 in
  // the request.
  TSTextList noCert = {"", "x", "", "", "", "", ""};
  ASSERT_EQ(f.Query(1, 9, {}, doc, nullptr, nullptr, &noCert), 1);
  EXPECT_FALSE(f.Sim().LastRequest("eCAStatusCheck.aspx").Has("ca0"));
  // Here a Data element alone is not enough: without a CA element in it the query fails.
  f.Sim().SetRawAnswer("eCAStatusCheck.aspx", PagesResult("<Data><Other /></Data>"));
  EXPECT_EQ(f.Query(1, 9, {}, doc), 0);
  EXPECT_NE(doc.find("(E004)"), std::string::npos);
}
