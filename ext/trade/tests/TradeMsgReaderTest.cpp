// The trade-message page's answer as the channel reads it: the connection state of its own message id and the
// records of its keys; a broken or oversized record is dropped and counted, the rest kept.

#include <gtest/gtest.h>

#include <string>

#include "ext/trade/TradeMsgReader.h"
#include "ext/trade/TradeProxyConstants.h"

namespace {

// A record of exactly the required length; the cases below make it one byte shorter or longer.
const std::string kMsgRecord(HVM_RECORD_LENGTH, 'R');

// The index is text so that a case can pass values that are no number. Nothing is escaped, so an
// apostrophe in an argument would end the attribute early.
std::string MsgRec(const std::string& key, const std::string& index, const std::string& data) {
  return "<Rec Key='" + key + "' Index='" + index + "' Data='" + data + "'/>";
}

// Wraps the given elements in an answer that is otherwise good: newest change 42 and state 100 for
// M01, the id the tests read for.
std::string MsgAnswer(const std::string& inner) {
  return "<?xml version='1.0' encoding='big5'?><Result><Msgs Last='42'><Conn ID='M01' State='100'/>" + inner +
         "</Msgs></Result>";
}

}  // namespace

// A bad record costs only itself: the answer is still read, with its position and state, and the
// drop is counted.
TEST(TradeMsgReaderTest, KeepsWellFormedRecordsAndDropsTheRest) {
  // Limits are tried on both sides: rows run from 1 to HVM_MAX_ROWS, a key may fill HVM_MAX_KEY
  // but not exceed it, and data must have the exact length. The row of 20 digits is too large even
  // for a 64-bit integer.
  const struct {
    const char* name;
    std::string rec;
    bool kept;
  } cases[] = {
      {"a record", MsgRec("K01", "3", kMsgRecord), true},
      {"the last row there is", MsgRec("K01", std::to_string(HVM_MAX_ROWS), kMsgRecord), true},
      {"a key of a whole field", MsgRec(std::string(HVM_MAX_KEY, 'k'), "1", kMsgRecord), true},
      {"one byte short", MsgRec("K01", "1", kMsgRecord.substr(1)), false},
      {"one byte over", MsgRec("K01", "1", kMsgRecord + "R"), false},
      {"empty data", MsgRec("K01", "1", ""), false},
      {"a key longer than its field", MsgRec(std::string(HVM_MAX_KEY + 1, 'k'), "1", kMsgRecord), false},
      {"no key", MsgRec("", "1", kMsgRecord), false},
      {"a key with a comma", MsgRec("K0,1", "1", kMsgRecord), false},
      {"row 0", MsgRec("K01", "0", kMsgRecord), false},
      {"a row beyond the rows", MsgRec("K01", std::to_string(HVM_MAX_ROWS + 1), kMsgRecord), false},
      {"a negative row", MsgRec("K01", "-1", kMsgRecord), false},
      {"a row with trailing text", MsgRec("K01", "2x", kMsgRecord), false},
      {"a row of 20 digits", MsgRec("K01", "99999999999999999999", kMsgRecord), false},
      {"no row", "<Rec Key='K01' Data='" + kMsgRecord + "'/>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new answer for each case, so records and drop counts do not carry over.
    TradeMsgAnswer answer;
    // A good record beside it is always kept.
    ASSERT_TRUE(CTradeMsgReader::Read("M01", MsgAnswer(MsgRec("K02", "1", kMsgRecord) + c.rec), &answer));
    EXPECT_EQ(answer.last, 42);
    EXPECT_EQ(answer.state, HVM_STATE_CONNECTED);
    ASSERT_EQ(answer.records.size(), c.kept ? 2u : 1u);
    EXPECT_EQ(answer.dropped, c.kept ? 0 : 1);
    EXPECT_EQ(answer.records[0].key, "K02");
    if (c.kept) {
      // The expected data is cut from the case's own text; 6 is the length of Data=' before it.
      EXPECT_EQ(answer.records[1].data, c.rec.substr(c.rec.find("Data='") + 6, HVM_RECORD_LENGTH));
      EXPECT_GE(answer.records[1].index, 1);
    }
  }
}

TEST(TradeMsgReaderTest, AnswersWithoutANewestChangeOrWithAnErrorAreNotTaken) {
  // A refused answer leaves last at -1 and state at 0, even where it names M01 with state 100. The
  // error text tells a refusal by the broker, with its code or "?" when it has none, from an
  // answer that cannot be used, where it stays empty. A state for M02 is ignored, but that answer
  // still counts as read.
  const struct {
    const char* name;
    std::string answer;
    bool read;
    long long last;
    int state;
    const char* error;
  } cases[] = {
      {"records", MsgAnswer(MsgRec("K01", "1", kMsgRecord)), true, 42, HVM_STATE_CONNECTED, ""},
      {"another id's state", "<Result><Msgs Last='7'><Conn ID='M02' State='100'/></Msgs></Result>", true, 7, 0, ""},
      {"a session refused", "<Result><Error Code='E_SESSION' Msg='x'/></Result>", false, -1, 0, "E_SESSION"},
      {"an error without a code", "<Result><Error/></Result>", false, -1, 0, "?"},
      {"no newest change", "<Result><Msgs><Conn ID='M01' State='100'/></Msgs></Result>", false, -1, 0, ""},
      {"a negative newest change", "<Result><Msgs Last='-3'/></Result>", false, -1, 0, ""},
      {"not XML", "not xml at all", false, -1, 0, ""},
      {"no Result", "<Msgs Last='1'/>", false, -1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TradeMsgAnswer answer;
    EXPECT_EQ(CTradeMsgReader::Read("M01", c.answer, &answer), c.read);
    EXPECT_EQ(answer.last, c.last);
    EXPECT_EQ(answer.state, c.state);
    EXPECT_EQ(answer.error, c.error);
  }
}

// The broker's order and fill reports come as hex of their bytes (the separators are no XML characters): a
// report is kept with its key and its bytes; one with a broken key, no text, an odd or non-hex text or more
// than the longest report is dropped and counted.
TEST(TradeMsgReaderTest, ReportsAreTakenFromTheirHexAndBrokenOnesDropped) {
  auto dyn = [](const std::string& key, const std::string& hex) { return "<Dyn Key='" + key + "' Hex='" + hex + "'/>"; };
  // Two hex digits make one byte, so this is HVM_MAX_DYNAMIC bytes of 0xAA.
  const std::string longest(2 * HVM_MAX_DYNAMIC, 'A');
  // In the first case 31 06 32 05 37 becomes 1, byte 6, 2, byte 5, 7. The expected literal is
  // written in pieces because a digit right after \x06 would be read as part of the escape.
  const struct {
    const char* name;
    std::string dyn;
    // For the longest report this only marks it as kept; its full text is built in the loop.
    const char* text;  // null: dropped
  } cases[] = {
      {"a report", dyn("K01", "3106320537"), "1\x06" "2\x05" "7"},
      {"lower-case hex", dyn("K01", "6a6B"), "jk"},
      {"the longest report", dyn("K01", longest), "\xAA"},
      {"one byte over the longest", dyn("K01", longest + "AA"), nullptr},
      {"an odd length", dyn("K01", "313"), nullptr},
      {"no hex digit", dyn("K01", "3G"), nullptr},
      {"no text", dyn("K01", ""), nullptr},
      {"no key", dyn("", "31"), nullptr},
      {"a key with a comma", dyn("K0,1", "31"), nullptr},
      {"a key longer than its field", dyn(std::string(HVM_MAX_KEY + 1, 'k'), "31"), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TradeMsgAnswer answer;
    // The report beside each case, hex 41 for "A", must survive whatever happens to the other.
    ASSERT_TRUE(CTradeMsgReader::Read("M01", MsgAnswer(dyn("K02", "41") + c.dyn), &answer));
    ASSERT_EQ(answer.reports.size(), c.text != nullptr ? 2u : 1u);
    EXPECT_EQ(answer.dropped, c.text != nullptr ? 0 : 1);
    EXPECT_EQ(answer.reports[0].key, "K02");
    EXPECT_EQ(answer.reports[0].text, "A");
    if (c.text == nullptr) continue;
    // The key starts at 10, the length of <Dyn Key=', and runs to the next quote: for K01 that
    // quote is at 13, which gives 3 characters.
    EXPECT_EQ(answer.reports[1].key, c.dyn.substr(10, c.dyn.find('\'', 10) - 10));
    // Made a std::string so that the texts are compared and not the pointers.
    if (std::string(c.name) == "the longest report")
      EXPECT_EQ(answer.reports[1].text, std::string(HVM_MAX_DYNAMIC, '\xAA'));
    else
      EXPECT_EQ(answer.reports[1].text, c.text);
  }
}
