#include <gtest/gtest.h>

#include <sys/stat.h>

#include <regex>
#include <string>

#include "plugins/tradeservice/tests/TestSupport.h"

#include "plugins/tradeservice/KVLog.h"

TEST(LogMaskTest, SecretsOfRequestsAndAnswersAreMasked) {
  const struct {
    const char* line;
    const char* masked;
  } kCases[] = {
      {"Url=[x?u0=A001&u4=secret&p0=1]", "Url=[x?u0=A001&u4=***&p0=1]"},
      {"Url=[x?t0=1&t1=sig&p0=1]", "Url=[x?t0=1&t1=***&p0=1]"},
      // The login's trade key: the session of every request and the login answer's record of it.
      {"Url=[x?u0=A001&u1=key7&u10=X7]", "Url=[x?u0=A001&u1=***&u10=X7]"},
      {"<Account TradeID='A001' TradeKey='k9' Name='x' />", "<Account TradeID='A001' TradeKey='***' Name='x' />"},
      {"<Row BankNo='808' BankAccount='1234567890' Amount='5' />",
       "<Row BankNo='808' BankAccount='***' Amount='5' />"},
      {"<Row Cookie='abc=def' Next='1' />", "<Row Cookie='***' Next='1' />"},
      {"<Data><Row bankaccount=\"99\" /></Data>", "<Data><Row bankaccount=\"***\" /></Data>"},
      {"Set-Cookie: sid=77", "Set-Cookie: ***"},
      {"<CA0>cert text</CA0>", "<CA0>***</CA0>"},
      // Names that merely contain the words stay as they are.
      {"<Row BankAccountName='Wang' />", "<Row BankAccountName='Wang' />"},
      {"<Row NoCookie='1' />", "<Row NoCookie='1' />"},
      {"p0=%3CCA2%3Eabc%3C%2FCA2%3E", "p0=%3CCA2%3E***%3C%2FCA2%3E"},
      {"pwd = \"x y\"", "pwd = \"*** y\""},
      {"?U4=&CA6=k", "?U4=***&CA6=***"},
      // Every name in any case, several kinds in one line, and a line holding none.
      {"PASSWD=abc&x=1 <Row BankAcct='12' /> t1=s", "PASSWD=***&x=1 <Row BankAcct='***' /> t1=***"},
      {"Dur=[ 3] Url=[x?u0=A001&p0=1] <Result Code='0' />", "Dur=[ 3] Url=[x?u0=A001&p0=1] <Result Code='0' />"},
      // An element with markup inside, or an encoded one whose end lies on the next line, is not an element.
      {"<CA1>a<b/></CA1>", "<CA1>a<b/></CA1>"},
      {"%3CCA1%3Ea\n%3C%2FCA1%3E", "%3CCA1%3Ea\n%3C%2FCA1%3E"},
  };
  for (const auto& c : kCases) EXPECT_EQ(MaskLogSecrets(c.line), c.masked) << c.line;
}

// Certificate fields and elements run to tens of kilobytes: each is masked whole, however long.
TEST(LogMaskTest, LongSecretsAreMaskedWhole) {
  const std::string secret(100 * 1024, 'Q');
  const struct {
    std::string before, after;
  } kCases[] = {
      {"Url=[x?u0=A001&ca3=", "&p0=1]"},
      {"<Data><CA1>", "</CA1></Data>"},
      {"p0=%3CCA4%3E", "%3C%2FCA4%3E"},
      {"<Row BankAccount='", "' />"},
      {"password=", " next"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(MaskLogSecrets(c.before + secret + c.after), c.before + "***" + c.after) << c.before;
  }
}

// A failed answer is logged with its request line, cut to a bounded size and still masked; the line says how
// long the answer was.
TEST(LogMaskTest, AHugeFailedAnswerIsLoggedCut) {
  CSimBroker sim(TestSecretsPath());
  ASSERT_TRUE(sim.Start());
  std::string answer = "<Result><Row BankAccount='1234567890' />" + std::string(10 * 1024 * 1024, 'x');
  sim.SetRawAnswer("eHKCurrencyRate.aspx", answer);
  PluginLoader loader;
  ASSERT_EQ(loader.Obj()->Init(InitText(sim.BaseUrl()).c_str()), 1);
  loader.Obj()->SetServiceMask(0x10);
  TSAccountList accounts = OneAccount("HK0001", "pw");
  std::string result;
  EXPECT_EQ(loader.Obj()->RequestAll(5, 26, &accounts, nullptr, nullptr, nullptr, &result, nullptr), 0);
  std::string log = loader.LogText("TS");
  EXPECT_NE(log.find("(block cut to 65536 of " + std::to_string(answer.size()) + " bytes)"), std::string::npos);
  EXPECT_NE(log.find("<Result><Row BankAccount='***' />xxx"), std::string::npos);
  EXPECT_EQ(log.find("1234567890"), std::string::npos);
  EXPECT_LT(log.size(), 80u * 1024);
}

// Each line starts with its time to the millisecond and its level; a block follows on its own line.
TEST(LogMaskTest, ALineStartsWithItsTimeAndLevel) {
  TempFolder dir;
  {
    ts::CKVLog log;
    ASSERT_TRUE(log.storage(dir.Path(), "KV", "B1", false));
    log.Write(8, "TimeCost: 3 ms, URL: x?u4=secret");
    log.Write(64, "Dur=[     3]", "<Result Cookie='c' />");
  }
  const std::string text = ReadWholeFile(dir.Path() + "/KV_B1.log");
  const std::regex lines(
      "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9]{3} \\[8\\] TimeCost: 3 ms, URL: x\\?u4=\\*\\*\\*\n"
      "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9]{3} \\[64\\] Dur=\\[     3\\]\n<Result Cookie='\\*\\*\\*' />\n");
  EXPECT_TRUE(std::regex_match(text, lines)) << text;
}

// The log is its owner's alone, also when an older file of the day was readable by others.
TEST(LogMaskTest, TheLogFileIsReadableByItsOwnerAlone) {
  TempFolder dir;
  const std::string path = dir.Path() + "/KV_B1.log";
  for (bool existed : {false, true}) {
    SCOPED_TRACE(existed);
    if (existed) {
      ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
    ts::CKVLog log;
    ASSERT_TRUE(log.storage(dir.Path(), "KV", "B1", false));
    log.Write(64, "line");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
}
