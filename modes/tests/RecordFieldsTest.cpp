// The exchange and authorisation records the sheets read are read within their fields: a record whose text
// fills its field without an end gives the field's whole text and nothing past it (each record stands alone on
// the heap, so a read past it is an address error under the sanitizer).
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQRecords.h"

namespace {

TEST(RecordFieldsTest, TextsThatFillTheirFieldsAreReadWithinThem) {
  auto exchange = std::make_unique<HQExchange>();
  std::memset(exchange.get(), 'N', sizeof(HQExchange));
  std::memset(exchange->code, 'C', sizeof(exchange->code));
  auto auth = std::make_unique<KVS_AUTHINFO>();
  std::memset(auth.get(), 'x', sizeof(KVS_AUTHINFO));
  std::memset(auth->id, '7', sizeof(auth->id));
  std::memset(auth->exchTitle, 'T', sizeof(auth->exchTitle));
  struct Row {
    const char* field;
    std::string read;
    std::string expected;
  };
  const Row rows[] = {
      {"exchange name", HQExchangeName(*exchange), std::string(sizeof(exchange->name), 'N')},
      {"exchange code", KvsRecordText(exchange->code, sizeof(exchange->code)), std::string(sizeof(exchange->code), 'C')},
      {"authorisation title", KvsRecordText(auth->exchTitle, sizeof(auth->exchTitle)),
       std::string(sizeof(auth->exchTitle), 'T')},
  };
  for (const Row& row : rows) EXPECT_EQ(row.read, row.expected) << row.field;
  // An id of digits to its field's end names an exchange by its digits only, cut to 16 bits.
  unsigned expected = 0;
  for (size_t i = 0; i < sizeof(auth->id); ++i) expected = expected * 10 + 7;
  EXPECT_EQ(KvsAuthExchange(*auth), static_cast<WORD>(expected));
}

}  // namespace
