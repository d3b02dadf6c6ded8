#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/tests/KChartTestXml.h"

namespace {

std::vector<int> BBandOf(const CKChartMainParam& main) {
  std::vector<int> values;
  for (int i = 0; i < 4; ++i) values.push_back(main.GetBBandParam(i));
  return values;
}

std::vector<int> NParamOf(const CKChartSubParam& sub) {
  std::vector<int> values;
  for (int i = 0; i < 4; ++i) values.push_back(sub.GetNParam(i));
  return values;
}

std::vector<int> LinesOf(const CKChartSubParam& sub) {
  std::vector<int> values;
  for (int i = 0; i < 4; ++i) values.push_back(sub.IsLineShown(i) ? 1 : 0);
  return values;
}

TEST(KChartRecordsTest, MainElementsByVersion) {
  struct Row {
    const char* element;
    int version;
    std::vector<int> bband;
  };
  const Row kRows[] = {
      {R"(<Main BBand="20,2,2,1"/>)", 107, {20, 200, 200, 1}},
      {R"(<Main BBand="20,2,2,1"/>)", 108, {20, 2, 2, 1}},
      {R"(<Main BBand="20,3,2"/>)", 100, {20, 300, 200, 1}},
      {R"(<Main BBand="20,2"/>)", 107, {20, 200, 200, 1}},
      {R"(<Main/>)", 116, {20, 200, 200, 1}},
  };
  for (const Row& row : kRows) {
    KChartXml xml(row.element);
    AttrSetPtr set = xml.Reader();
    CKChartMainParam main;
    ASSERT_TRUE(main.Load(set.get(), row.version, CKChartMainParam()));
    EXPECT_EQ(BBandOf(main), row.bband) << row.element << " v" << row.version;
  }
}

TEST(KChartRecordsTest, MainElementReadsEveryListAndClearsTheControlCost) {
  KChartXml xml(R"(<Main Type="4" Coord="2" bMA="0,1,0,1,1,1" MA="1,2,3,4,5,6" MACalcType="1,2,3,0,0,0,2,1")"
                R"( MABasisType="5,6,0,0,0,0" bCtrlCost="1" CompareSymbol="2317" YRatio="0.25" Y="40"/>)");
  AttrSetPtr set = xml.Reader();
  CKChartMainParam defaults;
  defaults.SetMAParam(6, 77);
  CKChartMainParam main;
  ASSERT_TRUE(main.Load(set.get(), 116, defaults));
  EXPECT_EQ(main.GetChartType(), 4);
  EXPECT_EQ(main.GetCoord(), 2);
  EXPECT_FALSE(main.IsMA(0));
  EXPECT_TRUE(main.IsMA(5));
  EXPECT_FALSE(main.IsMA(6)) << "entries past the six stored keep the defaults record's";
  EXPECT_EQ(main.GetMAParam(5), 6);
  EXPECT_EQ(main.GetMAParam(6), 77);
  EXPECT_EQ(main.GetMACalcType(1), 2);
  EXPECT_EQ(main.GetMACalcType(2), 0) << "a stored 3 is out of range and keeps the previous 0";
  EXPECT_EQ(main.GetMACalcType(7), 1);
  EXPECT_EQ(main.GetMABasisType(0), 5);
  EXPECT_EQ(main.GetMABasisType(1), 0);
  EXPECT_FALSE(main.IsCtrlCost());
  EXPECT_EQ(xml.doc.document_element().attribute("bCtrlCost").as_string(), std::string("0"))
      << "the element itself is rewritten";
  EXPECT_EQ(main.GetCompareSymbol(), "2317");
  EXPECT_EQ(main.GetY(), 40);
  EXPECT_DOUBLE_EQ(main.GetYRatio(), 0.25);
}

TEST(KChartRecordsTest, SubElementsByVersion) {
  struct Row {
    const char* element;
    int version;
    int id;
    std::vector<int> nParam;
    std::vector<int> lines;
  };
  const Row kRows[] = {
      {R"(<Sub ID="2000,2018"/>)", 100, 2004, {6, 12, 2, 3}, {1, 1, 0, 0}},
      {R"(<Sub ID="2000,2018"/>)", 109, 2004, {6, 12, 2, 3}, {1, 1, 0, 0}},
      {R"(<Sub ID="2000,2018"/>)", 116, 2004, {6, 12, 2, 3}, {1, 1, 0, 0}},
      {R"(<Sub ID="1000,1016" nParam="14,1,2,9"/>)", 107, 1016, {14, 28, 42, 3}, {1, 1, 0, 0}},
      {R"(<Sub ID="1000,1016" nParam="14,1,2,9"/>)", 108, 1016, {14, 1, 2, 9}, {1, 1, 0, 0}},
      {R"(<Sub ID="1000,1002" nParam="9,1,1,2" ShowLine="1,1,1,1"/>)", 112, 1002, {9, 3, 3, 2}, {1, 1, 1, 0}},
      {R"(<Sub ID="1000,1002" nParam="9,1,1,2" ShowLine="1,1,1,1"/>)", 113, 1002, {9, 1, 1, 2}, {1, 1, 1, 0}},
      {R"(<Sub ID="1000,1002" nParam="9,1,1,2" ShowLine="1,1,1,1"/>)", 114, 1002, {9, 1, 1, 2}, {1, 1, 1, 1}},
      {R"(<Sub ID="1000,1002" nParam="9,1,1,2" ShowLine="1,1,1,1"/>)", 109, 1002, {9, 1, 1, 2}, {1, 1, 1, 1}},
      {R"(<Sub ID="1000,1003" nParam="9,1,1,2"/>)", 110, 1003, {9, 3, 1, 2}, {1, 1, 0, 0}},
      {R"(<Sub ID="1000,1030" nParam="9,7,1,2" ShowLine="1,1,1,1"/>)", 110, 1030, {9, 3, 3, 7}, {1, 1, 1, 0}},
      {R"(<Sub ID="2000,2001" nParam="5,10,1,1" ShowLine="0,0,1,1"/>)", 112, 2001, {5, 10, 20, 60}, {1, 1, 0, 0}},
      {R"(<Sub ID="2000,2001" nParam="5,10,1,1" ShowLine="0,0,1,1"/>)", 109, 2001, {5, 10, 1, 1}, {0, 0, 1, 1}},
      {R"(<Sub ID="0,37" nParam="0,2,2,2"/>)", 114, 37, {1, 2, 2, 2}, {1, 1, 0, 0}},
      {R"(<Sub ID="0,37" nParam="0,2,2,2"/>)", 115, 37, {0, 2, 2, 2}, {1, 1, 0, 0}},
      {R"(<Sub ID="0,37" nParam="0,2,2,2"/>)", 109, 37, {0, 2, 2, 2}, {1, 1, 0, 0}},
      {R"(<Sub ID="0,37" nParam="0,2,2"/>)", 116, 37, {6, 12, 2, 3}, {1, 1, 0, 0}},
  };
  for (const Row& row : kRows) {
    KChartXml xml(row.element);
    AttrSetPtr set = xml.Reader();
    CKChartSubParam sub;
    ASSERT_TRUE(sub.Load(set.get(), row.version, CKChartSubParam()));
    EXPECT_EQ(sub.GetID(1), row.id) << row.element << " v" << row.version;
    EXPECT_EQ(NParamOf(sub), row.nParam) << row.element << " v" << row.version;
    EXPECT_EQ(LinesOf(sub), row.lines) << row.element << " v" << row.version;
  }
}

TEST(KChartRecordsTest, AccessorsOutsideTheirListsChangeNothing) {
  CKChartSubParam sub;
  EXPECT_EQ(sub.GetNParam(4), -1);
  EXPECT_EQ(sub.GetNParam(-1), -1);
  EXPECT_EQ(sub.GetID(2), -1);
  EXPECT_FALSE(sub.IsLineShown(4));
  sub.SetNParam(4, 9);
  sub.SetID(-1, 9);
  EXPECT_EQ(sub, CKChartSubParam());

  CKChartMainParam main;
  main.SetMAParam(8, 5);
  main.SetCoord(3);
  main.SetMACalcType(0, 3);
  main.SetMABasisType(0, 6);
  main.SetOXParam(3, 1);
  main.SetPVHAccumParam(1, 1);
  EXPECT_EQ(main, CKChartMainParam());
  EXPECT_EQ(main.GetMAParam(8), -1);
  EXPECT_FALSE(main.IsMA(8));
  EXPECT_EQ(main.GetCoord(), 1);

  main.SetState(3);
  sub.SetShown(TRUE);
  sub.SetState(3);
  EXPECT_EQ(main.GetChartType(), 5);
  EXPECT_FALSE(sub.IsShown());
  EXPECT_EQ(main, CKChartMainParam()) << "the state never takes part in equality";
}

TEST(KChartRecordsTest, SavesOnlyWhatDiffersFromTheDefaults) {
  struct Row {
    const char* what;
    void (*change)(CKChartMainParam&);
    const char* expected;
  };
  const Row kRows[] = {
      {"only Y", [](CKChartMainParam& m) { m.SetY(55); }, "<Mode/>"},
      {"only the state", [](CKChartMainParam& m) { m.SetState(2); }, "<Mode/>"},
      {"control cost", [](CKChartMainParam& m) { m.SetCtrlCost(TRUE); }, "<Mode/>"},
      {"band and coord",
       [](CKChartMainParam& m) {
         m.SetBBandParam(1, 250);
         m.SetCoord(2);
       },
       R"(<Mode BBand="20,250,200,1" Coord="2"/>)"},
      {"compare", [](CKChartMainParam& m) { m.SetCompareSymbol("2317"); }, R"(<Mode CompareSymbol="2317"/>)"},
  };
  for (const Row& row : kRows) {
    CKChartMainParam main;
    row.change(main);
    KChartXml xml;
    AttrSetPtr set = xml.Writer();
    ASSERT_TRUE(main.Save(set.get(), 116, CKChartMainParam()));
    EXPECT_EQ(xml.Text(), row.expected) << row.what;
  }
  CKChartMainParam compare;
  compare.SetCompareSymbol("2317");
  EXPECT_EQ(compare, CKChartMainParam()) << "the compare symbol counts only for chart type 4";
  compare.SetChartType(4);
  EXPECT_NE(compare, CKChartMainParam());

  CKChartSubParam sub;
  sub.SetY(30);
  KChartXml empty;
  AttrSetPtr set = empty.Writer();
  ASSERT_TRUE(sub.Save(set.get(), 116, CKChartSubParam()));
  EXPECT_EQ(empty.Text(), "<Mode/>");
  sub.SetNParam(2, 9);
  sub.SetParam("a b");
  ASSERT_TRUE(sub.Save(set.get(), 116, CKChartSubParam()));
  EXPECT_EQ(empty.Text(), R"(<Mode nParam="6,12,9,3" Param="a b"/>)");

  CKChartSubParam back;
  AttrSetPtr reader = empty.Reader();
  ASSERT_TRUE(back.Load(reader.get(), 116, CKChartSubParam()));
  EXPECT_EQ(back.GetNParam(2), 9);
  EXPECT_EQ(back.GetParam(), "a b");
}

}  // namespace
