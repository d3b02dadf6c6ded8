#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/XmlAttrSet.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/MultiPageData.h"
#include "platform/core/FileSystem.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/tests/ScopedFontFaces.h"
#include "testsupport/TempFolder.h"

namespace {

// A page of one K-chart pane whose mode element is `mode`, as a document of `version` with its check sum.
std::string KChartPageSet(int version, const std::string& mode) {
  const std::string body = "<Page Version=\"" + std::to_string(version) +
                           "\" PageNo=\"1\" Active=\"0\"><Pages Index=\"0\"><Param Size=\"100,100\" Active=\"0\" "
                           "PaneNo=\"1\"/><Pane Index=\"0\" ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\"><Param "
                           "Rect=\"0,0,100,100\" Mode=\"10\" SyncID=\"-1\"/>" +
                           mode + "</Modes></Pane></Pages></Page>";
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(body.c_str()));
  std::ostringstream raw;
  doc.document_element().print(raw, "", pugi::format_raw);
  doc.document_element().append_attribute("CheckSum").set_value(CMultiPageData::CheckSumOfXml(raw.str()).c_str());
  std::ostringstream out;
  doc.document_element().print(out, "", pugi::format_raw);
  return out.str();
}

class KChartPageSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CFontMgr2::SetUserDefaultSize(16);
    faces_ = SetDefaultFontFacesForTest("T", "D");
    ASSERT_TRUE(RegisterKChartModeDataClass());
  }
  void TearDown() override {
    CFontMgr2::SetUserDefaultSize(0);
    faces_.reset();
  }
  std::unique_ptr<ScopedSetting<FontFaces>> faces_;
  // Loads a page file from the folder; the K-chart settings of its one pane, or null.
  CKChartModeData* LoadFile(const std::string& name, CMultiPageData& set) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((folder + "/" + name).c_str())) << name;
    AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
    if (!CkvDoc::LoadPageSet(root.get(), set, FALSE)) return nullptr;
    CPageData* page = set.GetPage(0);
    if (page == nullptr) return nullptr;
    return dynamic_cast<CKChartModeData*>(page->GetFrame(0)->GetPane(0)->GetCurModeData());
  }
  // Saves the set to a file of the folder; the K-chart mode element it holds, as text.
  std::string SaveFile(const std::string& name, CMultiPageData& set) {
    std::string text;
    EXPECT_TRUE(CkvDoc::WritePageSetText(set, text));
    EXPECT_TRUE(WriteFileAtomic(folder + "/" + name, text));
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((folder + "/" + name).c_str()));
    const pugi::xml_node mode = doc.select_node("//Modes/Mode[@Index='10']").node();
    EXPECT_TRUE(mode) << text;
    std::ostringstream out;
    mode.print(out, "", pugi::format_raw);
    return out.str();
  }
  TempFolder temp{"kchart_pages"};  // removed with what the test left when the fixture goes
  const std::string folder = temp.Path();
};

TEST_F(KChartPageSetTest, KChartPanesLoadSaveAndReloadEqual) {
  struct Row {
    int version;
    const char* mode;
    int freq;
    int main8Type;
    int bband1;
    int sub1Param0;
  };
  const Row kRows[] = {
      {108,
       R"(<Mode Index="10" Init="1" ShowTitle="1" LockSymbol="1" Freq="9" SymbolID="2330" StatusIdx="5">)"
       R"(<Main Type="2" BBand="20,3,3,1"/><Main7 Type="0" BBand="20,2,2,1"/>)"
       R"(<Sub7 Index="1" SubChart="1" ID="0,37" nParam="0,2,2,2"/></Mode>)",
       9, 0, 2, 1},
      {111,
       R"(<Mode Index="10" Init="1" ShowTitle="0" LockSymbol="0" Freq="14" NullSize="5">)"
       R"(<Main13 Type="3"/><Sub7 Index="1" SubChart="1" ID="1000,1002" nParam="9,1,1,2"/></Mode>)",
       17, 1, 200, 9},
      {115,
       R"(<Mode Index="10" Init="1" ShowTitle="1" LockSymbol="0" Freq="14" WatchListID="2,上市,水泥">)"
       R"(<Main7 Type="6" bBBand="1" BBand="20,250,200,1"/><Sub7 Index="1" ID="0,37" nParam="0,2,2,2"/></Mode>)",
       14, 6, 250, 0},
  };
  for (const Row& row : kRows) {
    const std::string first = "v" + std::to_string(row.version) + ".xml";
    ASSERT_TRUE(WriteFileAtomic(folder + "/" + first, KChartPageSet(row.version, row.mode)));
    CMultiPageData set;
    CKChartModeData* data = LoadFile(first, set);
    ASSERT_NE(data, nullptr) << "version " << row.version << " loads into the K-chart settings";
    EXPECT_EQ(data->GetFreqType(), row.freq) << row.version;
    EXPECT_EQ(data->GetMainParam(8)->GetChartType(), row.main8Type) << row.version;
    EXPECT_EQ(data->GetMainParam(8)->GetBBandParam(1), row.bband1) << row.version;
    EXPECT_EQ(data->GetSubParam(8, 1)->GetNParam(0), row.sub1Param0) << row.version;

    const std::string saved = SaveFile("saved.xml", set);
    CMultiPageData again;
    CKChartModeData* reloaded = LoadFile("saved.xml", again);
    ASSERT_NE(reloaded, nullptr) << saved;
    for (int f = 1; f <= 22; ++f) {
      EXPECT_EQ(*reloaded->GetMainParam(f), *data->GetMainParam(f)) << row.version << " main " << f;
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(*reloaded->GetSubParam(f, i), *data->GetSubParam(f, i)) << row.version << " sub " << f << "," << i;
    }
    EXPECT_EQ(reloaded->GetFreqType(), data->GetFreqType());
    EXPECT_EQ(reloaded->GetShowTitle(), data->GetShowTitle());
    EXPECT_EQ(reloaded->GetStatusIdx(), data->GetStatusIdx());
    EXPECT_EQ(reloaded->GetNullSize(8), data->GetNullSize(8));
    EXPECT_EQ(*reloaded->GetListID(0), *data->GetListID(0));
    EXPECT_EQ(SaveFile("again.xml", again), saved) << "a second save writes the same settings";
  }
}

}  // namespace
