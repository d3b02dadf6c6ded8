#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "plugins/tradeservice/ParserEngine.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XMLParser.h"
#include "plugins/tradeservice/XmlDoc.h"

namespace {
// A request whose row hook records what it saw and optionally sets a field on the first row only.
class RecordingRequest : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) override {
    seen.push_back(std::string(engine->GetField(0)) + "|" + engine->GetField(9));
    if (rowIndex == 0 && setOnFirst) engine->SetField(9, "first");
    return 1;
  }
  int Compare(const int*, pugi::xml_node a, pugi::xml_node b) override {
    return XmlAttrText(a, "K", "").compare(XmlAttrText(b, "K", ""));
  }
  std::vector<std::string> seen;
  bool setOnFirst = false;
};

struct Parsed {
  int result;
  std::string xml;
};

Parsed Parse(const std::string& answer, const ParseField* rows, IParserCallback* hooks, int mode,
             const ParseField* details = nullptr, int xml = 1, ISortCallback* sort = nullptr, int direction = 0) {
  pugi::xml_document doc;
  EXPECT_TRUE(XmlLoadDocument(answer, doc));
  CParserEngine engine(xml);
  if (sort) engine.SetSort(sort, 1, direction);
  int result = engine.ParseResult(doc, rows, hooks, mode, details);
  return {result, engine.GetRecordsXml()};
}

const ParseField kK[] = {{"K", 1, 0, -1}, {"", 0, 0, 0}};
const ParseField kNone[] = {{"A", 1, -1, 0}, {"", 0, 0, 0}};
}  // namespace

TEST(ParserEngineTest, RecordsTextForTheCasesOfTheFormat) {
  const ParseField rowsF1[] = {{"V", 1, 1, -1}, {"", 0, 0, 0}};
  const ParseField detail[] = {{"Qty", 1, 0, -1}, {"", 0, 0, 0}};
  struct Case {
    std::string answer;
    const ParseField* rows;
    const ParseField* details;
    int mode;
    std::string xml;
  } cases[] = {
      {"<Result><Data><Row A='1'/><Row A='2'/></Data></Result>", kNone, nullptr, 1,
       "<Records><Record  /><Record  /></Records>"},
      {"<Result><Data><Row V='x'><Detail><Subrow Qty='5'/></Detail></Row></Data></Result>", rowsF1, detail, 1,
       "<Records><Record F1='x'  ><Detail F0='5'  /></Record></Records>"},
      {"<Result><Data><Row K='a&amp;b'/></Data></Result>", kK, nullptr, 2, "<Summary F0='a&amp;b'  />"},
      {"<Result><Data><Row K='a'/><Row K='b'/></Data></Result>", kK, nullptr, 2, ""},
      {"<Result><Other/></Result>", kK, nullptr, 1, ""},
      {"<Result><Data/></Result>", kK, nullptr, 1, ""},
  };
  for (const auto& c : cases) {
    Parsed p = Parse(c.answer, c.rows, nullptr, c.mode, c.details);
    EXPECT_EQ(p.result, 1) << c.answer;
    EXPECT_EQ(p.xml, c.xml) << c.answer;
  }
}

TEST(ParserEngineTest, RefusedOrFailingDetailsLeaveNoTrace) {
  // Details are refused ("no") or throw ("boom") before and after kept ones; a detail field set by a row hook
  // belongs to no detail and is dropped.
  class DetailHooks : public CXMLParser {
   public:
    int OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) override {
      engine->SetDetailField(7, "stray");
      return 1;
    }
    int OnDetailEnd(pugi::xml_node, int, int, int, IParserContext* engine) override {
      const std::string qty = engine->GetDetailField(0);
      if (qty == "no") return 0;
      if (qty == "boom") throw std::runtime_error("unreadable detail");
      engine->SetDetailField(1, "ok");
      return 1;
    }
  } hooks;
  const ParseField rows[] = {{"V", 1, 1, -1}, {"", 0, 0, 0}};
  const ParseField details[] = {{"Qty", 1, 0, -1}, {"", 0, 0, 0}};
  const std::string answer =
      "<Result><Data><Row V='x'><Detail><Subrow Qty='no'/><Subrow Qty='boom'/><Subrow Qty='5'/>"
      "<Subrow Qty='boom'/><Subrow Qty='6'/><Subrow Qty='no'/></Detail></Row>"
      "<Row V='y'><Detail><Subrow Qty='boom'/><Subrow Qty='no'/></Detail></Row></Data></Result>";
  Parsed p = Parse(answer, rows, &hooks, 1, details);
  EXPECT_EQ(p.result, 1);
  EXPECT_EQ(p.xml,
            "<Records><Record F1='x'  ><Detail F0='5' F1='ok'  /><Detail F0='6' F1='ok'  /></Record>"
            "<Record F1='y'  /></Records>");
}

TEST(ParserEngineTest, XmlSwitchOffStillRunsTheHooks) {
  RecordingRequest hooks;
  Parsed p = Parse("<Result><Data><Row K='a'/><Row K='b'/></Data></Result>", kK, &hooks, 1, nullptr, 0);
  EXPECT_EQ(p.result, 1);
  EXPECT_EQ(p.xml, "");
  EXPECT_EQ(hooks.seen, (std::vector<std::string>{"a|", "b|"}));
}

TEST(ParserEngineTest, RowsDoNotInheritTheFieldsOfTheRowBefore) {
  RecordingRequest hooks;
  hooks.setOnFirst = true;
  Parsed p = Parse("<Result><Data><Row K='a'/><Row K='b'/></Data></Result>", kK, &hooks, 1);
  EXPECT_EQ(p.xml, "<Records><Record F0='a' F9='first'  /><Record F0='b'  /></Records>");
  EXPECT_EQ(hooks.seen, (std::vector<std::string>{"a|", "b|"}));
}

TEST(ParserEngineTest, RequiredAttributeFailsTheRowOnlyThroughTheHook) {
  const ParseField required[] = {{"K", 0, 0, -1}, {"", 0, 0, 0}};
  const std::string answer = "<Result><Data><Row K='a'/><Row/></Data></Result>";
  EXPECT_EQ(Parse(answer, required, nullptr, 1).xml, "<Records><Record F0='a'  /><Record F0=''  /></Records>");
  RecordingRequest hooks;  // the base hook refuses a missing required attribute
  EXPECT_EQ(Parse(answer, required, &hooks, 1).xml, "<Records><Record F0='a'  /></Records>");
}

TEST(ParserEngineTest, SortsByDirection) {
  const std::string answer = "<Result><Data><Row K='b'/><Row K='c'/><Row K='a'/><Row K='b'/></Data></Result>";
  struct Case { int direction; std::string xml; } cases[] = {
      {1, "<Records><Record F0='a'  /><Record F0='b'  /><Record F0='b'  /><Record F0='c'  /></Records>"},
      {-1, "<Records><Record F0='c'  /><Record F0='b'  /><Record F0='b'  /><Record F0='a'  /></Records>"},
      {0, "<Records><Record F0='b'  /><Record F0='c'  /><Record F0='a'  /><Record F0='b'  /></Records>"},
  };
  for (const auto& c : cases) {
    RecordingRequest sort;
    EXPECT_EQ(Parse(answer, kK, nullptr, 1, nullptr, 1, &sort, c.direction).xml, c.xml) << c.direction;
  }
}

TEST(ParserEngineTest, SortHandlesManyRows) {
  std::string answer = "<Result><Data>";
  for (int i = 0; i < 300; ++i) answer += "<Row K='" + std::to_string((i * 7919) % 1000 + 1000) + "'/>";
  answer += "</Data></Result>";
  RecordingRequest sort;
  Parsed p = Parse(answer, kK, &sort, 1, nullptr, 1, &sort, 1);
  std::string previous;
  size_t pos = 0;
  int count = 0;
  while ((pos = p.xml.find("F0='", pos)) != std::string::npos) {
    std::string key = p.xml.substr(pos + 4, 4);
    EXPECT_LE(previous, key);
    previous = key;
    ++count;
    ++pos;
  }
  EXPECT_EQ(count, 300);
}

TEST(ParserEngineTest, ContextListsAndLongValues) {
  CParserEngine engine(1);
  EXPECT_STREQ(engine.GetField(50), "");
  engine.SetField(3, std::string(3000, 'v').c_str());
  EXPECT_EQ(std::string(engine.GetField(3)).size(), 3000u);
  TSTextList fields;
  engine.CopyFields(fields);
  EXPECT_EQ(fields.size(), 4u);
  // A long value is also kept in the records text, not dropped.
  pugi::xml_document doc;
  ASSERT_TRUE(XmlLoadDocument("<Result><Data><Row K='" + std::string(3000, 'w') + "'/></Data></Result>", doc));
  CParserEngine e2(1);
  ASSERT_EQ(e2.ParseResult(doc, kK, nullptr, 1, nullptr), 1);
  EXPECT_NE(e2.GetRecordsXml().find(std::string(3000, 'w')), std::string::npos);
}
