#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/base/XmlAttrSet.h"
#include "news/NewsModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageXml.h"

namespace {

// The text a news mode data writes into a Mode element that holds the pane data's Index and Init.
std::string NewsSaveText(CNewsModeData& data) {
  XmlDoc out("<Mode Index=\"11\" Init=\"1\"/>");
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(out.doc.document_element(), true);
  EXPECT_TRUE(data.Save(writer.get(), kPageVersionNewest));
  return out.Text();
}

TEST(NewsModeData, DefaultsThenAnElementWithUnknownPartsSurvivesLoadAndSave) {
  CNewsModeData fresh;
  EXPECT_EQ(fresh.GetType(), 1);
  EXPECT_EQ(fresh.GetSpeed(), 2);
  EXPECT_EQ(fresh.GetShowTitle(), 1);
  EXPECT_EQ(fresh.GetShowDetailWnd(), 0);
  EXPECT_EQ(fresh.GetFilterSymbol() + fresh.GetFilterProvider() + fresh.GetFilterCat(), 0);
  EXPECT_EQ(fresh.GetTopSize(), 1);
  EXPECT_EQ(fresh.GetDownSize(), 1);
  EXPECT_TRUE(fresh.GetProviders().empty());
  ASSERT_NE(fresh.GetListID(0), nullptr);
  EXPECT_EQ(fresh.GetListID(0)->ToString(), "1,");
  EXPECT_EQ(NewsSaveText(fresh), "<Mode Index=\"11\" Init=\"1\" />\n") << "defaults are not written";

  const std::string kElement =
      "<Mode Index=\"11\" Init=\"1\" Future=\"x&amp;y\" Type=\"3\" WatchListID=\"6,Holdings\" FontSize=\"15\" "
      "arProvider=\"1,,3\" Speed=\"7\" TextFontFace=\"A\">\n"
      "\t<Column Field=\"12\" />\n"
      "\t<Note>kept</Note>\n"
      "</Mode>\n";
  XmlDoc doc(kElement);
  ASSERT_TRUE(doc.ok);
  CNewsModeData loaded;
  loaded.SetInit(1);
  AttrSetPtr reader = doc.Reader();
  ASSERT_TRUE(loaded.Load(reader.get(), kPageVersionNewest));
  EXPECT_EQ(loaded.GetType(), 3);
  EXPECT_EQ(loaded.GetSpeed(), 7) << "the value as stored; the sheet decides what it shows";
  EXPECT_EQ(loaded.GetProviders(), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(loaded.GetListID(0)->GetType(), kListTrade);
  EXPECT_EQ(loaded.GetListID(0)->GetText(), "Holdings");
  CNewsModeData copy;
  copy = loaded;
  EXPECT_EQ(NewsSaveText(copy), kElement) << "an unchanged copy writes the element as it stood";

  // Edits land in place or after the others; the rest stays as it was.
  copy.SetProviders({"2", "", "4"});
  copy.SetCategories({"TW01"});
  copy.SetType(2);
  copy.GetListID(1)->SetData(kListDefault, std::string());
  EXPECT_EQ(NewsSaveText(copy),
            "<Mode Index=\"11\" Init=\"1\" Future=\"x&amp;y\" Type=\"2\" WatchListID=\"0,\" FontSize=\"15\" "
            "arProvider=\"2,4\" Speed=\"7\" TextFontFace=\"A\" arCat=\"TW01\">\n"
            "\t<Column Field=\"12\" />\n"
            "\t<Note>kept</Note>\n"
            "</Mode>\n");
  EXPECT_EQ(loaded.GetType(), 3) << "the copy is its own";
  EXPECT_EQ(loaded.GetListID(0)->GetType(), kListTrade);
}

TEST(NewsModeData, TakesModeElevenInTheClassTable) {
  const CModeDataClass* before = GetModeDataClass(GetModeDataClassTable(), PM_NEWS);
  ASSERT_TRUE(RegisterNewsModeDataClass());
  const CModeDataClass* row = GetModeDataClass(GetModeDataClassTable(), PM_NEWS);
  ASSERT_NE(row, nullptr);
  auto object = row->CreateObject();
  EXPECT_NE(dynamic_cast<CNewsModeData*>(object.get()), nullptr);
  EXPECT_EQ(object->GetModeNo(), PM_NEWS);
  RegisterModeDataClass(PM_NEWS, before);
}

}  // namespace

namespace newsmodedata_param_test {

// A pane parameter naming every provider switches the three filters off; a text that is no provider of the
// store changes nothing (without a running store no code is one).
TEST(NewsModeDataParam, TheAllProvidersTextClearsTheFiltersAndAnyOtherTextChangesNothing) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const std::string all = LoadString(IDS_NEWS_ALL_PROVIDERS);
  ASSERT_FALSE(all.empty());
  const struct {
    std::string param;
    bool cleared;
  } cases[] = {
      {all, true},
      {all + ";2330", true},
      {all + "|x;y", true},
      {"9", false},
      {"", false},
      {";" + all, false},
      {all + "x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.param);
    CNewsModeData data;
    data.SetFilterProvider(1);
    data.SetFilterCat(1);
    data.SetFilterSymbol(1);
    data.SetProviders({"1", "2"});
    data.SetCategories({"TW01"});
    data.SetParam(c.param, TRUE);
    EXPECT_EQ(data.GetFilterProvider() + data.GetFilterCat() + data.GetFilterSymbol(), c.cleared ? 0 : 3);
    EXPECT_EQ(data.GetProviders().empty(), c.cleared);
    EXPECT_EQ(data.GetCategories().empty(), c.cleared);
  }
  kvRCFileFini();
}

// Only an initialised settings object writes its fonts and its watch list.
TEST(NewsModeDataParam, ANeverInitialisedObjectWritesNoFontAndNoWatchList) {
  for (int init : {0, 1}) {
    SCOPED_TRACE(init);
    CNewsModeData data;
    data.SetInit(init);
    data.SetFontSize(15);
    data.SetTextFontFace("A");
    data.GetListID(1)->SetData(kListTrade, "Holdings");
    data.SetType(2);
    XmlDoc out(init != 0 ? "<Mode Index=\"11\" Init=\"1\"/>" : "<Mode Index=\"11\" Init=\"0\"/>");
    AttrSetPtr writer = CXmlAttrSet::CreatePtr(out.doc.document_element(), true);
    ASSERT_TRUE(data.Save(writer.get(), kPageVersionNewest));
    const std::string text = out.Text();
    EXPECT_EQ(text.find("WatchListID") != std::string::npos, init != 0) << text;
    EXPECT_EQ(text.find("FontSize") != std::string::npos, init != 0) << text;
    EXPECT_EQ(text.find("TextFontFace") != std::string::npos, init != 0) << text;
    EXPECT_NE(text.find("Type=\"2\""), std::string::npos) << text;
  }
}

}  // namespace newsmodedata_param_test
