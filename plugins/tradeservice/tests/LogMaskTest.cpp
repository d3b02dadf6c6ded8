#include <gtest/gtest.h>

#include <string>

#include "plugins/tradeservice/KVLog.h"

TEST(LogMaskTest, SecretsOfRequestsAndAnswersAreMasked) {
  const struct {
    const char* line;
    const char* masked;
  } kCases[] = {
      {"Url=[x?u0=A001&u4=secret&p0=1]", "Url=[x?u0=A001&u4=***&p0=1]"},
      {"Url=[x?t0=1&t1=sig&p0=1]", "Url=[x?t0=1&t1=***&p0=1]"},
      {"<Row BankNo='808' BankAccount='1234567890' Amount='5' />",
       "<Row BankNo='808' BankAccount='***' Amount='5' />"},
      {"<Row Cookie='abc=def' Next='1' />", "<Row Cookie='***' Next='1' />"},
      {"<Data><Row bankaccount=\"99\" /></Data>", "<Data><Row bankaccount=\"***\" /></Data>"},
      {"Set-Cookie: sid=77", "Set-Cookie: ***"},
      {"<CA0>cert text</CA0>", "<CA0>***</CA0>"},
      // Names that merely contain the words stay as they are.
      {"<Row BankAccountName='Wang' />", "<Row BankAccountName='Wang' />"},
      {"<Row NoCookie='1' />", "<Row NoCookie='1' />"},
  };
  for (const auto& c : kCases) EXPECT_EQ(MaskLogSecrets(c.line), c.masked) << c.line;
}
