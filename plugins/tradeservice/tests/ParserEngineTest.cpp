#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "plugins/tradeservice/ParserEngine.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/TextEncodings.h"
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

// Rows read as they stand in the answer, past the rows the records text's room is reckoned from: the nodes between
// them that are not Row elements are passed over, every row is read once in order, and a row's index counts the
// rows only; the answer's size told or not, too small or far too large, changes nothing of what is read.
TEST(ParserEngineTest, RowsReadAsTheyStandAreEveryRowInOrder) {
  class IndexRecorder : public CXMLParser {
   public:
    int OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) override {
      indexes.push_back(rowIndex);
      engine->SetField(1, std::to_string(rowIndex).c_str());
      return 1;
    }
    std::vector<int> indexes;
  };
  std::string answer = "<Result><Data>";
  std::string expected = "<Records>";
  constexpr int kRows = 300;
  for (int i = 0; i < kRows; ++i) {
    if (i % 3 == 0) answer += "<Other K='x'/>";
    if (i % 5 == 0) answer += "text<!-- note -->";
    if (i % 7 == 0) answer += "<Rows K='y'/>";
    answer += "<Row K='" + std::to_string(i * 11) + (i % 2 ? "' Pad='" + std::string(static_cast<size_t>(i), 'p') : "") + "'/>";
    expected += "<Record F0='" + std::to_string(i * 11) + "' F1='" + std::to_string(i) + "'  />";
  }
  answer += "</Data></Result>";
  expected += "</Records>";
  std::vector<size_t> sizesTold{0, 1, answer.size()};
#if !defined(__SANITIZE_ADDRESS__)
  // A size far beyond memory makes the reserve fail, which the engine logs and reads on without. The address
  // checker's allocator ends the program at such a request instead of failing it, so it runs without this size.
  sizesTold.push_back(size_t{1} << 40);
#endif
  for (const size_t told : sizesTold) {
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadDocument(answer, doc));
    CTarvFmt fmt;
    TSResultData data;
    fmt.SetResultData(&data);
    fmt.SetAnswerSize(told);
    IndexRecorder hooks;
    CParserEngine engine(1);
    engine.SetFormatter(&fmt);
    ASSERT_EQ(engine.ParseResult(doc, kK, &hooks, kParseRecords, nullptr), 1) << told;
    EXPECT_EQ(engine.GetRecordsXml(), expected) << told;
    ASSERT_EQ(hooks.indexes.size(), static_cast<size_t>(kRows)) << told;
    for (int i = 0; i < kRows; ++i) EXPECT_EQ(hooks.indexes[static_cast<size_t>(i)], i) << told;
  }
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

namespace {
// Orders rows by their K attribute as a number and counts the comparisons it was asked for.
class CountingSort : public CXMLParser {
 public:
  int Compare(const int*, pugi::xml_node a, pugi::xml_node b) override {
    ++compares;
    return CompareValuePairs(std::stoi(XmlAttrText(a, "K", "0")), 0, std::stoi(XmlAttrText(b, "K", "0")), 0);
  }
  long compares = 0;
};

// The rows of a records text as (F0, F1) pairs.
std::vector<std::pair<int, int>> KeysAndIndexes(const std::string& xml) {
  std::vector<std::pair<int, int>> out;
  const std::regex record("<Record F0='([0-9]+)' F1='([0-9]+)'  />");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), record); it != std::sregex_iterator(); ++it) {
    out.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
  }
  return out;
}
}  // namespace

TEST(ParserEngineTest, SortTakesNLogNComparisonsInWhateverOrderTheRowsCome) {
  // The broker sends a day's orders in time order, and the pages show them newest first: a quicksort with the
  // first row as pivot took n squared comparisons (and as deep a recursion) for that.
  constexpr int kRows = 2048;
  constexpr int kBound = kRows * 11;  // n log2 n
  const ParseField table[] = {{"K", 1, 0, -1}, {"I", 1, 1, -1}, {"", 0, 0, 0}};
  struct Case {
    const char* name;
    int (*key)(int index);
    int direction;
  } cases[] = {
      {"time order, newest first asked", [](int i) { return i; }, -1},
      {"newest first, time order asked", [](int i) { return kRows - i; }, 1},
      {"time order, time order asked", [](int i) { return i; }, 1},
      {"pairs of rows made in the same second, newest first", [](int i) { return i / 2; }, -1},
      {"all in one second, time order", [](int) { return 7; }, 1},
      {"all in one second, newest first", [](int) { return 7; }, -1},
  };
  for (const Case& c : cases) {
    std::string answer = "<Result><Data>";
    for (int i = 0; i < kRows; ++i) {
      answer += "<Row K='" + std::to_string(c.key(i)) + "' I='" + std::to_string(i) + "'/>";
    }
    answer += "</Data></Result>";
    CountingSort sort;
    Parsed p = Parse(answer, table, nullptr, 1, nullptr, 1, &sort, c.direction);
    EXPECT_LE(sort.compares, kBound) << c.name;
    const std::vector<std::pair<int, int>> rows = KeysAndIndexes(p.xml);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kRows)) << c.name;
    for (size_t i = 1; i < rows.size(); ++i) {
      // Keys in the direction asked; rows of one key in the answer's order ascending, the latest first descending.
      const auto [key, index] = rows[i];
      const auto [keyBefore, indexBefore] = rows[i - 1];
      const bool inOrder = c.direction == 1 ? (keyBefore < key || (keyBefore == key && indexBefore < index))
                                            : (keyBefore > key || (keyBefore == key && indexBefore > index));
      ASSERT_TRUE(inOrder) << c.name << " at " << i;
    }
  }
}

TEST(ParserEngineTest, ACallbackThatOrdersInconsistentlyLosesNoRow) {
  // The position pages compare a row of an unknown product type equal to every row, which is no ordering.
  class Inconsistent : public CXMLParser {
   public:
    int Compare(const int*, pugi::xml_node a, pugi::xml_node b) override {
      const int x = std::stoi(XmlAttrText(a, "I", "0"));
      const int y = std::stoi(XmlAttrText(b, "I", "0"));
      return ((x * 7 + y * 13) % 3) - 1;
    }
  } sort;
  const ParseField table[] = {{"I", 1, 0, -1}, {"I", 1, 1, -1}, {"", 0, 0, 0}};
  std::string answer = "<Result><Data>";
  for (int i = 0; i < 500; ++i) answer += "<Row I='" + std::to_string(i) + "'/>";
  answer += "</Data></Result>";
  for (int direction : {1, -1}) {
    const Parsed p = Parse(answer, table, nullptr, 1, nullptr, 1, &sort, direction);
    std::vector<std::pair<int, int>> rows = KeysAndIndexes(p.xml);
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows.size(), 500u);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)].first, i);
  }
}

TEST(ParserEngineTest, RowsOfManyShapesReadTheirOwnAttributes) {
  // The attribute positions of a table are learned once per shape of row: rows whose attributes come in
  // another order, miss some, carry others, or differ in one name of the same length must still read their
  // own values, also once there are more shapes than the engine keeps at a time.
  const ParseField table[] = {{"Qa", 1, 0, -1}, {"Qb", 1, 1, -1}, {"Qc", 1, 2, -1}, {"Qa", 1, 3, -1},
                              {"Qd", 1, -1, 0}, {"", 0, 0, 0}};
  class ShowValue : public CXMLParser {
   public:
    int OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) override {
      engine->SetField(4, engine->GetValue(0));
      return 1;
    }
  } hooks;
  const std::vector<std::vector<std::string>> shapes = {
      {"Qa", "Qb", "Qc", "Qd"}, {"Qd", "Qc", "Qb", "Qa"}, {"Qa", "Qb"},       {"Qx", "Qb", "Qc", "Qd"},
      {"Qa", "Qy", "Qc", "Qd"}, {"Qb", "Qa", "Qd", "Qc"}, {"Qc"},             {},
      {"Qa", "Qb", "Qc", "Qd", "Qe"}, {"Qe", "Qa", "Qb", "Qc", "Qd"}, {"Qd"}, {"Qaa", "Qb", "Qc", "Q"},
  };
  std::string answer = "<Result><Data>";
  std::string expected = "<Records>";
  for (int i = 0; i < 60; ++i) {
    // Each shape comes back after the others, some of them at once again.
    const std::vector<std::string>& names = shapes[static_cast<size_t>((i * 5 + i / 13) % shapes.size())];
    std::map<std::string, std::string> values;
    answer += "<Row";
    for (const std::string& name : names) {
      values[name] = name + "-" + std::to_string(i);
      answer += " " + name + "='" + values[name] + "'";
    }
    answer += "/>";
    auto value = [&](const char* name) { return values.count(name) ? values[name] : std::string(); };
    expected += "<Record F0='" + value("Qa") + "' F1='" + value("Qb") + "' F2='" + value("Qc") + "' F3='" +
                value("Qa") + "' F4='" + value("Qd") + "'  />";
  }
  answer += "</Data></Result>";
  expected += "</Records>";
  EXPECT_EQ(Parse(answer, table, &hooks, 1).xml, expected);
}

TEST(ParserEngineTest, TextsAHookSetsStayWholeAndReadable) {
  // A hook's texts are copies the engine keeps for the row: many of them, one set from another, a very long one,
  // and a row refused after its text grew past what the engine writes at a time leaves no trace.
  class ManyCopies : public CXMLParser {
   public:
    int OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) override {
      for (int n = 1; n <= 60; ++n) engine->SetField(n, std::string(100, static_cast<char>('a' + n % 26)).c_str());
      engine->SetField(61, engine->GetField(0));
      engine->SetField(62, std::string(9000, 'L').c_str());
      engine->SetField(1, engine->GetField(1));  // a text set from its own place
      for (int n = 1; n <= 60; ++n) {
        if (engine->GetField(n) != std::string(100, static_cast<char>('a' + n % 26))) return 0;
      }
      if (std::string(engine->GetField(62)) != std::string(9000, 'L')) return 0;
      return rowIndex != 1;  // the second row is refused
    }
  } hooks;
  const std::string answer = "<Result><Data><Row K='first'/><Row K='" + std::string(20000, 'R') +
                             "'/><Row K='third'/></Data></Result>";
  const std::string xml = Parse(answer, kK, &hooks, 1).xml;
  auto record = [](const std::string& key) {
    std::string text = "<Record F0='" + key + "' ";
    for (int n = 1; n <= 60; ++n) {
      text += "F" + std::to_string(n) + "='" + std::string(100, static_cast<char>('a' + n % 26)) + "' ";
    }
    text += "F61='" + key + "' F62='" + std::string(9000, 'L') + "' F1='" + std::string(100, 'b') + "'  />";
    return text;
  };
  EXPECT_EQ(xml, "<Records>" + record("first") + record("third") + "</Records>");
}
