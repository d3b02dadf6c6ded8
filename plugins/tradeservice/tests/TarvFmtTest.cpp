#include <gtest/gtest.h>

#include <string>

#include "platform/core/CodePage.h"
#include "plugins/tradeservice/MemBuffer.h"
#include "plugins/tradeservice/TarvFmt.h"

namespace {
std::string Written(const CTarvFmt& fmt) {
  CMemBuffer b(1024, 1024);
  fmt.Write(b);
  return b.Str();
}
const std::string kHead = "<?xml version='1.0' encoding='big5' ?>\r\n";
}  // namespace

TEST(TarvFmtTest, EmptyWriterGoldenText) {
  CTarvFmt fmt;
  EXPECT_EQ(Written(fmt), kHead + "<Result Code='0'>\r\n\t<Data>\r\n\t\t<ServerTime></ServerTime>\r\n\t</Data>\r\n</Result>");
  EXPECT_EQ(fmt.GetOutcome(), 1);
}

TEST(TarvFmtTest, ErrorGoldenTextEscapesAndMirrors) {
  TSResultData data;
  CTarvFmt fmt;
  fmt.SetResultData(&data);
  fmt.SetCode(8200, 0);
  fmt.SetErrCode("E");
  fmt.SetDesc("a<b");
  fmt.SetServerTime("20240102 093000");
  EXPECT_EQ(Written(fmt), kHead + "<Result Code='8200'>\r\n\t<Error>\r\n\t\t<ErrCode>E</ErrCode>\r\n"
                                  "\t\t<Desc>a&lt;b</Desc>\r\n\t\t<ClientError>0</ClientError>\r\n\t</Error>\r\n"
                                  "\t<Data>\r\n\t\t<ServerTime>20240102 093000</ServerTime>\r\n\t</Data>\r\n</Result>");
  EXPECT_EQ(fmt.GetOutcome(), 0);
  EXPECT_EQ(data.code, "8200");
  EXPECT_EQ(data.clientError, "0");
  EXPECT_EQ(data.errCode, "E");
  EXPECT_EQ(data.desc, "a&lt;b");
  EXPECT_EQ(data.serverTime, "20240102 093000");
  fmt.Reset();
  EXPECT_EQ(fmt.GetCode(), 0);
  EXPECT_EQ(data.code, "8200");  // the holder is not cleared by a reset
}

TEST(TarvFmtTest, FollowUpEchoGoldenText) {
  TSResultData data;
  CTarvFmt fmt;
  fmt.SetResultData(&data);
  fmt.AddRecord({"not written"});
  fmt.SetRequestEcho(100, {"5", "20", "0", "X<&]]>"});
  EXPECT_EQ(Written(fmt), "<Request Cmd='5' SubCmd= '20'>\r\n\t<ParametersArray Count='1'>\r\n"
                          "\t\t<Parameters Count='2'>\r\n\t\t\t<P0>0</P0>\r\n\t\t\t<P1>X&lt;&amp;]]&gt;</P1>\r\n"
                          "\t\t</Parameters>\r\n\t</ParametersArray>\r\n</Request>\r\n");
  EXPECT_EQ(fmt.GetOutcome(), 2);
  EXPECT_EQ(data.code, "100");
  EXPECT_EQ(data.clientError, "0");
}

TEST(TarvFmtTest, RecordsSummaryAndOrderBlocks) {
  CTarvFmt fmt;
  fmt.SetSummary({"s'1"});
  fmt.AddRecord({"a", "it's"});
  fmt.AddRecord({});
  fmt.AddOrderBlock("G1", "S");
  fmt.GetLastBlockRecords().push_back({"0", "x"});
  fmt.AddOrderBlock("G2", "HK");  // no records: left out
  std::string text = Written(fmt);
  EXPECT_NE(text.find("\t\t<Summary   F0='s&apos;1'  />\r\n"), std::string::npos);
  EXPECT_NE(text.find("\t\t<Records>\r\n\t\t\t<Record   F0='a'  F1='it&apos;s'  />\r\n\t\t\t<Record   />\r\n"
                      "\t\t</Records>\r\n"), std::string::npos);
  EXPECT_NE(text.find("<OrderBlocks>\r\n<OrderBlock id='G1' mk='S'>\r\n<Record  F0='0'  F1='x'  />\r\n"
                      "</OrderBlock>\r\n</OrderBlocks>\r\n"), std::string::npos);
  EXPECT_EQ(text.find("G2"), std::string::npos);
}

TEST(TarvFmtTest, RawXmlReplacesOwnListsAndLongFieldsStayWhole) {
  CTarvFmt fmt;
  fmt.AddRecord({"own"});
  fmt.SetRecordsXml("<Records><Record F0='raw' /></Records>");
  std::string text = Written(fmt);
  EXPECT_NE(text.find("<Records><Record F0='raw' /></Records>"), std::string::npos);
  EXPECT_EQ(text.find("own"), std::string::npos);

  // A value longer than one format piece is kept whole, in the record list and in an order block.
  std::string longValue(3000, 'q');
  CTarvFmt big;
  big.AddRecord({longValue});
  big.AddOrderBlock("B", "F");
  big.GetLastBlockRecords().push_back({longValue + "&"});
  std::string bigText = Written(big);
  EXPECT_NE(bigText.find("F0='" + longValue + "'"), std::string::npos);
  EXPECT_NE(bigText.find("F0='" + longValue + "&amp;'"), std::string::npos);
}

TEST(TarvFmtTest, Big5DocumentKeepsCharactersBig5Lacks) {
  CTarvFmt fmt;
  fmt.SetCode(8200, 1);
  fmt.SetDesc("(E003)處理錯誤 😀");
  std::string big5 = fmt.WriteBig5();
  EXPECT_NE(big5.find("&#128512;"), std::string::npos);
  EXPECT_EQ(big5.find("\xE8\x99\x95"), std::string::npos);  // no UTF-8 left in the Big5 text
}

TEST(TarvFmtTest, Big5DocumentIsTheBig5FormOfTheWholeDocument) {
  // The document is converted piece by piece as it is written: the bytes must be those of converting the whole
  // UTF-8 document at once, for Chinese in every record, characters Big5 lacks, ASCII between them and a long
  // records text.
  std::string records = "<Records>";
  for (int i = 0; i < 3000; ++i) {
    const std::string mixed = i % 7 ? "騰訊" : "😀";
    records += "<Record F0='" + std::to_string(i) + "' F1='部分成交' F2='a" + mixed + "b' F3='" +
               std::string(static_cast<size_t>(i % 40), 'x') + "'  />";
  }
  records += "</Records>";
  CTarvFmt fmt;
  fmt.SetServerTime("20240102 093000");
  fmt.SetRecordsXml(records);
  fmt.AddOrderBlock("B1", "S");
  fmt.GetLastBlockRecords().push_back({"買進", "😀", "x"});
  EXPECT_EQ(fmt.WriteBig5(), FromUtf8(Written(fmt), CodePage::Big5, Unmappable::XmlReference));
}

TEST(TarvFmtTest, TakenDocumentIsTheWrittenOne) {
  // The request flow takes the document at the end, its records text turned into Big5 where it lies: the bytes
  // must be the written document's, for ASCII records, Chinese ones (shorter in Big5) and ones with a character
  // Big5 lacks (longer as a reference) early, late or nowhere, and for records too small to be taken over.
  struct Case {
    const char* name;
    int rows;
    int unmappableAt;  // row whose text holds a character Big5 lacks, -1 for none
    bool chinese;
  } cases[] = {
      {"ASCII", 4000, -1, false},        {"Chinese", 4000, -1, true},  {"lacking early", 4000, 2, true},
      {"lacking late", 4000, 3990, true}, {"lacking in ASCII", 4000, 100, false}, {"small", 3, -1, true},
  };
  // The records text may come with room in front for the head: as much as the head takes (the head is written
  // there and nothing is moved), none, too little or too much (the records are moved once).
  enum Room { kNone, kExact, kShort, kLong };
  for (const Case& c : cases) {
    std::string records = "<Records>";
    for (int i = 0; i < c.rows; ++i) {
      const std::string text = i == c.unmappableAt ? "é😀" : c.chinese ? "部分成交" : "partly";
      records += "<Record F0='" + std::to_string(i) + "' F1='" + text + "' F2='done'  />";
    }
    records += "</Records>";
    auto filled = [&](CTarvFmt& fmt) {
      fmt.SetCode(8200, 0);
      fmt.SetDesc("處理錯誤");
      fmt.SetServerTime("20240102 093000");
      fmt.AddOrderBlock("B1", "S");
      fmt.GetLastBlockRecords().push_back({"買進", "x"});
    };
    CTarvFmt plain;
    filled(plain);
    plain.SetRecordsXml(records);
    const std::string written = plain.WriteBig5();
    EXPECT_EQ(written, FromUtf8(Written(plain), CodePage::Big5, Unmappable::XmlReference)) << c.name;
    for (Room room : {kNone, kExact, kShort, kLong}) {
      CTarvFmt fmt;
      filled(fmt);
      const size_t head = fmt.HeadBytes();
      const size_t front = room == kExact ? head : room == kShort ? head - 5 : room == kLong ? head + 7 : 0;
      std::string text(front, ' ');
      text.reserve(front + records.size() + 1024);
      text += records;
      const char* lies = text.data();
      fmt.SetRecordsXml(std::move(text), front);
      EXPECT_EQ(fmt.WriteBig5(), written) << c.name << " room " << room;
      const std::string taken = fmt.TakeBig5();
      EXPECT_EQ(taken, written) << c.name << " room " << room;
      // Turned into Big5 where it lay and the head put in its room: the records text became the document, not a copy.
      if (room == kExact && c.unmappableAt < 0 && c.rows > 100) { EXPECT_EQ(taken.data(), lies) << c.name; }
    }
  }
}
