/*
 * Builds form texts from accounts, certificate texts, parameter sets and groups, and checks them
 * field by field. Each test calls BuildParameters or BuildBatchRequestDefault on a request, then
 * reads single decoded values with Field or compares the raw text where order and encoding matter.
 * The fixture loads one set of secrets into a broker-side crypto object, so encrypted passwords
 * are checked by decrypting them and signatures by computing them again.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XMLParser.h"
#include "plugins/tradeservice/hk/HKMatch.h"
#include "plugins/tradeservice/hk/HKMultiOrder.h"
#include "plugins/tradeservice/hk/HKOrder.h"
#include "plugins/tradeservice/hk/HKQueryHisOrder.h"
#include "plugins/tradeservice/tests/TestSupport.h"
#include "sim/broker/BrokerCrypto.h"

namespace {
class SetsRequest : public CXMLParser {
 public:
  int HasParameterSets() const override { return 1; }
};

class BatchRequest : public CXMLParser {};

class RequestParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestEngine();
    // A fatal failure here keeps the test body from running, so no test compares signatures or
    // passwords without the secrets loaded.
    ASSERT_TRUE(LoadBrokerSecrets(TestSecretsPath(), m_secrets));
    m_server.SetSecrets(m_secrets);
  }
  // The decoded value of a field of a form text, "<none>" when absent.
  static std::string Field(const std::string& form, const std::string& name) {
    std::smatch m;
    std::regex re("(^|&)" + name + "=([^&]*)");
    if (!std::regex_search(form, m, re)) return "<none>";
    return UrlDecode(m[2].str());
  }
  BrokerSecrets m_secrets;
  CBrokerCrypto m_server;
  CTarvFmt m_fmt;
};
}  // namespace

TEST_F(RequestParamsTest, AccountParametersAreSignedAndThePasswordEncrypted) {
  CHKQueryHisOrder request;
  // Position 1 is posted as u0, 2 as u3, 3 encrypted as u4, 4 as u1 and 7 as u10.
  TSAccountList accounts = {{"", "ACC1", "B3", "secret pw", "N4", "", "", "X7"}};
  std::string form = request.BuildParameters(1, &accounts, nullptr, nullptr, &m_fmt);
  EXPECT_EQ(form.rfind("u0=ACC1&u1=N4&u4=", 0), 0u) << form;
  EXPECT_EQ(Field(form, "u6"), "5");
  EXPECT_EQ(Field(form, "u7"), "0");
  EXPECT_EQ(Field(form, "u10"), "X7");
  EXPECT_EQ(Field(form, "u3"), "B3");
  std::string t0 = Field(form, "t0");
  EXPECT_TRUE(std::regex_match(t0, std::regex("[0-9]{12}-[0-9]{2}"))) << t0;
  // The broker's own implementation reads the same password and expects the same signature.
  EXPECT_EQ(m_server.DecryptField(Field(form, "u4")), "secret pw");
  // The signature covers the t0 that was posted, so it is computed from the form's own value and
  // not from a fixed text.
  EXPECT_EQ(Field(form, "t1"), m_server.Signature("ACC1", t0));
  EXPECT_EQ(Field(form, "t1").size(), 16u);

  std::string noPassword = request.BuildParameters(2, &accounts, nullptr, nullptr, &m_fmt);
  EXPECT_EQ(Field(noPassword, "u4"), "<none>");
}

TEST_F(RequestParamsTest, OrderClassesSendThePasswordAtLevelZero) {
  CHKOrder order;
  TSAccountList accounts = OneAccount("ACC1", "pw");
  TSTextList cert = {"C0", "C1", "C2", "C3", "C4", "C5", "C6"};
  TSParamSets sets = {{"00700", "320.5", "100", "2", "L"}};
  std::string form = order.BuildParameters(0, &accounts, &cert, &sets, &m_fmt);
  EXPECT_EQ(m_server.DecryptField(Field(form, "u4")), "pw");
  // The certificate texts are posted in another order than they are passed in: position 3 goes out
  // as ca0 and position 0 as ca1. Seven different values make any swap visible.
  const char* certOrder[7][2] = {{"ca0", "C3"}, {"ca1", "C0"}, {"ca2", "C1"}, {"ca3", "C5"},
                                 {"ca4", "C4"}, {"ca5", "C2"}, {"ca6", "C6"}};
  for (auto& [name, value] : certOrder) EXPECT_EQ(Field(form, name), value);
  EXPECT_EQ(Field(form, "p3"), "S");
  EXPECT_EQ(Field(form, "p1"), "320.5");
  EXPECT_EQ(Field(order.BuildParameters(2, &accounts, &cert, &sets, &m_fmt), "u4"), "<none>");
  // Position 3 holding 7 or no number is posted empty; a short set is refused.
  TSParamSets odd = {{"00700", "1", "1", "7"}};
  EXPECT_EQ(Field(order.BuildParameters(0, &accounts, nullptr, &odd, &m_fmt), "p3"), "");
  TSParamSets shortSet = {{"00700", "1", "1"}};
  EXPECT_THROW(order.BuildParameters(0, &accounts, nullptr, &shortSet, &m_fmt), std::invalid_argument);
  // With two sets this request posts no p0 at all, rather than the values of the first set.
  TSParamSets two = {{"a", "b", "c", "1"}, {"d", "e", "f", "2"}};
  EXPECT_EQ(Field(order.BuildParameters(0, &accounts, nullptr, &two, &m_fmt), "p0"), "<none>");
}

TEST_F(RequestParamsTest, SeveralAccountsOnlyWhereThePageTakesThem) {
  TSAccountList two = {{"", "A1", "B1", "p1", "N1", "", "6", "X1"}, {"", "A2", "B2", "p2", "N2", "", "", "X2"}};
  CHKQueryHisOrder single;
  std::string none = single.BuildParameters(1, &two, nullptr, nullptr, &m_fmt);
  EXPECT_EQ(none.find("u0="), std::string::npos);
  EXPECT_EQ(none.find("t0="), std::string::npos);
  CHKMatch multi;
  std::string form = multi.BuildParameters(1, &two, nullptr, nullptr, &m_fmt);
  // The account numbers are joined with a comma, while u1 and the password come from the last
  // account. The signature is taken over the joined text "A1,A2", not per account.
  EXPECT_EQ(Field(form, "u0"), "A1,A2");
  EXPECT_EQ(Field(form, "u1"), "N2");
  EXPECT_EQ(Field(form, "u6"), "5");
  EXPECT_EQ(Field(form, "u10"), "<none>");
  EXPECT_EQ(m_server.DecryptField(Field(form, "u4")), "p2");
  EXPECT_EQ(Field(form, "t1"), m_server.Signature("A1,A2", Field(form, "t0")));
}

TEST_F(RequestParamsTest, PositionalAndListParameters) {
  TSAccountList none;
  SetsRequest sets;
  TSParamSets two = {{"A", "B"}, {"C"}};
  std::string form = sets.BuildParameters(1, &none, nullptr, &two, &m_fmt);
  // With parameter sets, p0 is the number of sets and each set is one field, its values joined by
  // a bar, which is encoded as %7C.
  EXPECT_EQ(form, "p0=2&p1=A%7CB&p2=C");
  EXPECT_EQ(sets.BuildParameters(1, &none, nullptr, nullptr, &m_fmt), "p0=0");
  CXMLParser plain;
  TSParamSets one = {{"1", "a b"}};
  // Here p0 is the set's own first value and not a count, since the base class posts one field per
  // value.
  EXPECT_EQ(plain.BuildParameters(1, &none, nullptr, &one, &m_fmt), "p0=1&p1=a+b");
  CHKMultiOrder multi;
  TSParamSets orders = {{"00700", "300", "100", "0", "1"}, {"00005", "60", "400", "0", "2"}};
  std::string multiForm = multi.BuildParameters(0, &none, nullptr, &orders, &m_fmt);
  // Position 4 is turned from 1 into B and from 2 into S; the other values go out unchanged.
  EXPECT_EQ(multiForm, "p0=2&p1=00700%7C300%7C100%7C0%7CB&p2=00005%7C60%7C400%7C0%7CS");
}

TEST_F(RequestParamsTest, RequestTagAndListsGoIntoTheAccountParameters) {
  CHKQueryHisOrder request;
  request.SetRequestTag("TAG 1");
  // The repeated x is posted once, at its first place, giving "x,y".
  request.SetRequestLists({"x", "y", "x"}, {"z"}, "list text");
  TSAccountList accounts = OneAccount("ACC1", "pw");
  std::string form = request.BuildParameters(2, &accounts, nullptr, nullptr, &m_fmt);
  EXPECT_EQ(Field(form, "u7"), "TAG 1");
  EXPECT_EQ(Field(form, "u5"), "x,y");
  EXPECT_EQ(Field(form, "u8"), "z");
  EXPECT_EQ(Field(form, "u9"), "list text");
}

TEST_F(RequestParamsTest, MixedDocumentIsEscapedAndGrouped) {
  BatchRequest request;
  TSGroupMap groups;
  // A row's first value becomes its aid and the rest are numbered from p0. The last member gives
  // the id and the market, where 1 is written as S and 3 as HK.
  groups["0"] = TSGroup{{"c0", "c1", "c2", "c3", "c4", "c5", "c6"}, {{"ACC1", "2330", "B"}}, {}, {{"G1", "1"}}};
  groups["1"] = TSGroup{{"d0", "d1", "d2", "d3", "d4", "d5", "<x>"}, {{"ACC2", "a'b<c"}}, {}, {{"G2", "3"}}};
  TSAccountList none;
  request.BuildBatchRequestDefault(1, "http://h/", &none, nullptr, &groups, &m_fmt);
  EXPECT_EQ(request.GetUrl(), "http://h/");
  std::string p0 = Field(request.GetParams(), "p0");
  EXPECT_EQ(p0.rfind("<Result><Data id='G1' mk='S'><Row aid='ACC1'  p0='2330' p1='B' /><CA0>c3</CA0><CA1>c0</CA1>"
                     "<CA2>c1</CA2><CA3>c5</CA3><CA4>c4</CA4><CA5>c2</CA5><CA6>c6</CA6></Data>", 0), 0u) << p0;
  EXPECT_NE(p0.find("<Data id='G2' mk='HK'><Row aid='ACC2'  p0='a&apos;b&lt;c' />"), std::string::npos) << p0;
  EXPECT_NE(p0.find("<CA6>&lt;x&gt;</CA6></Data></Result>"), std::string::npos) << p0;
}

TEST_F(RequestParamsTest, CallerPageNamesAreLimitedToPageCharacters) {
  for (const char* bad : {"../admin", "a?b=1", "x.aspx#", "http://evil/"}) {
    BatchRequest request;
    request.SetCallerText(bad);
    // The name is refused when the request is built; setting it must not throw, as that call
    // stands outside the check.
    EXPECT_THROW(request.BuildBatchRequestDefault(1, "http://h/", nullptr, nullptr, nullptr, &m_fmt),
                 std::invalid_argument) << bad;
  }
  BatchRequest good;
  good.SetCallerText("eMix_Query-2");
  TSParamSets one = {{"v1", "v 2"}};
  good.BuildBatchRequestDefault(1, "http://h/", nullptr, &one, nullptr, &m_fmt);
  EXPECT_EQ(good.GetParams(), "p0=v1&p1=v+2");
}
