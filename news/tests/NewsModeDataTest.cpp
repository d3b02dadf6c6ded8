/*
 * Checks how a news pane's settings are read from a page file's Mode element, changed, copied and
 * written back. Most tests build a small XML element in memory, pass it through Load or Save and
 * compare values or the exact text. The last one takes a whole page set through a file on disk and
 * back. Two things are shared beyond a single test: the class table, whose previous row is put
 * back after use, and the loaded resource strings, which are released again. The initialised flag
 * matters throughout, as it decides whether fonts and the watch list are written.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/XmlText.h"
#include "ext/base/RcFile.h"
#include "ext/base/XmlAttrSet.h"
#include "news/NewsModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageXml.h"
#include "testsupport/TempFolder.h"

namespace {

// The text a news mode data writes into a Mode element that holds the pane data's Index and Init.
std::string NewsSaveText(CNewsModeData& data) {
  XmlDoc out("<Mode Index=\"11\" Init=\"1\"/>");
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(out.doc.document_element(), true);
  // EXPECT is used because the ASSERT forms need a function that returns nothing; after a failed
  // save the text is still returned and compared.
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
  // A list is written as its type number, a comma and its name, so "6,Holdings" is the trade list
  // named Holdings and "1," is a list without a name.
  EXPECT_EQ(fresh.GetListID(0)->ToString(), "1,");
  // This object was never initialised, so neither a watch list nor a font attribute appears.
  EXPECT_EQ(NewsSaveText(fresh),
            "<Mode Index=\"11\" Init=\"1\" Type=\"1\" Speed=\"2\" TopSize=\"1\" DownSize=\"1\" FilterSymbol=\"0\" "
            "FilterProvider=\"0\" FilterCat=\"0\" arProvider=\"\" arCat=\"\" ShowTitle=\"1\" ShowDetailWnd=\"0\" />\n")
      << "the presentation, split and filter settings are written even at their defaults";

  // Holds what a plain rewrite would lose: an unknown attribute with an escaped character, an
  // unusual order, an empty entry in arProvider and two child elements.
  const std::string kElement =
      "<Mode Index=\"11\" Init=\"1\" Future=\"x&amp;y\" Type=\"3\" WatchListID=\"6,Holdings\" FontSize=\"15\" "
      "arProvider=\"1,,3\" Speed=\"7\" TextFontFace=\"A\" TopSize=\"3\" DownSize=\"2\" FilterSymbol=\"0\" "
      "FilterProvider=\"1\" FilterCat=\"0\" arCat=\"\" ShowTitle=\"1\" ShowDetailWnd=\"0\">\n"
      "\t<Column Field=\"12\" />\n"
      "\t<Note>kept</Note>\n"
      "</Mode>\n";
  XmlDoc doc(kElement);
  ASSERT_TRUE(doc.ok);
  CNewsModeData loaded;
  // Set by hand, because an object without this flag would leave the watch list and fonts out when
  // it is saved.
  loaded.SetInit(1);
  AttrSetPtr reader = doc.Reader();
  ASSERT_TRUE(loaded.Load(reader.get(), kPageVersionNewest));
  EXPECT_EQ(loaded.GetType(), 3);
  EXPECT_EQ(loaded.GetSpeed(), 7) << "the value as stored; the sheet decides what it shows";
  // The empty entry between the two commas is dropped on reading.
  EXPECT_EQ(loaded.GetProviders(), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(loaded.GetListID(0)->GetType(), kListTrade);
  EXPECT_EQ(loaded.GetListID(0)->GetText(), "Holdings");
  CNewsModeData copy;
  copy = loaded;
  // The copy is saved into a new element that has just Index and Init, so it must carry the
  // unknown parts itself. The providers were read as 1 and 3, yet "1,,3" comes back: a value that
  // was not changed keeps its stored spelling.
  EXPECT_EQ(NewsSaveText(copy), kElement) << "an unchanged copy writes the element as it stood";

  // Edits land in place or after the others; the rest stays as it was.
  copy.SetProviders({"2", "", "4"});
  copy.SetCategories({"TW01"});
  copy.SetType(2);
  // The tests read the list through GetListID(0) and change it through GetListID(1).
  copy.GetListID(1)->SetData(kListDefault, std::string());
  // The empty provider code is left out, giving "2,4". Each changed attribute keeps its position,
  // and fields that were not touched, such as Speed, keep their text.
  EXPECT_EQ(NewsSaveText(copy),
            "<Mode Index=\"11\" Init=\"1\" Future=\"x&amp;y\" Type=\"2\" WatchListID=\"0,\" FontSize=\"15\" "
            "arProvider=\"2,4\" Speed=\"7\" TextFontFace=\"A\" TopSize=\"3\" DownSize=\"2\" FilterSymbol=\"0\" "
            "FilterProvider=\"1\" FilterCat=\"0\" arCat=\"TW01\" ShowTitle=\"1\" ShowDetailWnd=\"0\">\n"
            "\t<Column Field=\"12\" />\n"
            "\t<Note>kept</Note>\n"
            "</Mode>\n");
  EXPECT_EQ(loaded.GetType(), 3) << "the copy is its own";
  // The list is reached through a pointer, so this shows that the assignment gave the copy a list
  // of its own.
  EXPECT_EQ(loaded.GetListID(0)->GetType(), kListTrade);
}

TEST(NewsModeData, TakesModeElevenInTheClassTable) {
  // The table is shared by the whole test program. The row found here is put back at the end, so
  // later tests see the table as it was.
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
  // The text for all providers comes from the resources, so they must be loaded before LoadString
  // is called.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const std::string all = LoadString(IDS_NEWS_ALL_PROVIDERS);
  ASSERT_FALSE(all.empty());
  // The text counts up to the first ";" or "|": with ";2330" behind it, it still matches. One more
  // letter makes it another text, and a leading ";" leaves an empty first part.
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
    // Each filter starts switched on and both lists start filled, so clearing and leaving alone
    // can be told apart. The sum is 3 when nothing changed and 0 when every filter was cleared; a
    // partial change gives 1 or 2 and fails in either case.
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
    // The same values are set in both rounds, so the flag alone decides what appears. Type is
    // checked as well, to show that the other settings are written without it.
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
  // Here the list was never set. With the flag on, its default "1," is written, while the
  // uninitialised object in the first test leaves the attribute out.
  CNewsModeData fresh;
  fresh.SetInit(1);
  XmlDoc out("<Mode Index=\"11\" Init=\"1\"/>");
  AttrSetPtr writer = CXmlAttrSet::CreatePtr(out.doc.document_element(), true);
  ASSERT_TRUE(fresh.Save(writer.get(), kPageVersionNewest));
  EXPECT_NE(out.Text().find("WatchListID=\"1,\""), std::string::npos) << "an initialised pane names even the default list";
}

}  // namespace newsmodedata_param_test

namespace newsmodedata_load_test {

// The smallest set of attributes that loads; the cases below take out each of the nine in turn.
constexpr const char* kFull =
    "Type=\"2\" Speed=\"3\" TopSize=\"3\" DownSize=\"1\" FilterSymbol=\"0\" FilterProvider=\"1\" FilterCat=\"0\" "
    "arProvider=\"2\" arCat=\"\"";

// Cuts one attribute from its name to its closing quote: without Speed, the part Speed="3" goes
// and the space before it stays, which XML allows. The first match counts, so give the full name;
// "Size" would cut into TopSize. A name that does not occur returns the text unchanged.
std::string Without(const std::string& attrs, const std::string& name) {
  const size_t at = attrs.find(name + "=\"");
  if (at == std::string::npos) return attrs;
  const size_t end = attrs.find('"', attrs.find('"', at) + 1);
  return attrs.substr(0, at) + attrs.substr(end + 1);
}

// An element must say how the pane shows and filters its news; what it may leave out has its loaded default.
TEST(NewsModeDataLoad, RequiredAttributesFailTheLoadAndALoadedElementWithoutTheStoryFlagShowsTheStory) {
  // The last case puts a word where a number belongs. The remaining text begins with the space
  // that followed Type, so the two parts join into valid XML and the load fails on the value, not
  // on the syntax.
  const struct {
    std::string attrs;
    bool loads;
  } cases[] = {
      {kFull, true},
      {Without(kFull, "Type"), false},
      {Without(kFull, "Speed"), false},
      {Without(kFull, "TopSize"), false},
      {Without(kFull, "DownSize"), false},
      {Without(kFull, "FilterSymbol"), false},
      {Without(kFull, "FilterProvider"), false},
      {Without(kFull, "FilterCat"), false},
      {Without(kFull, "arProvider"), false},
      {Without(kFull, "arCat"), false},
      {std::string(kFull) + " ShowTitle=\"0\" ShowDetailWnd=\"0\"", true},
      {"Type=\"two\"" + Without(kFull, "Type"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attrs);
    XmlDoc doc("<Mode Index=\"11\" Init=\"1\" " + c.attrs + "/>");
    ASSERT_TRUE(doc.ok);
    AttrSetPtr reader = doc.Reader();
    CNewsModeData data;
    EXPECT_EQ(data.Load(reader.get(), kPageVersionNewest) != FALSE, c.loads);
    // After a refused load the object's values are not looked at; callers get no promise about
    // them here.
    if (!c.loads) continue;
    // The two display flags occur together or not at all in these cases. Given as 0 they stay 0;
    // left out, both load as 1, although a new object starts with the story view off.
    const bool said = c.attrs.find("ShowDetailWnd") != std::string::npos;
    EXPECT_EQ(data.GetShowDetailWnd(), said ? 0 : 1);
    EXPECT_EQ(data.GetShowTitle(), said ? 0 : 1);
    EXPECT_EQ(data.GetType(), 2);
    EXPECT_EQ(data.GetProviders(), std::vector<std::string>{"2"});
  }
  EXPECT_EQ(CNewsModeData().GetShowDetailWnd(), 0) << "a new pane starts without its story view";
}

TEST(NewsModeDataLoad, SplitSharesOfNothingMeanOneToOne) {
  // The sizes are shares, so 120:80 is kept as it is and not reduced to 3:2. One zero is a valid
  // split, as in 0:5; just the pair 0:0, which has no ratio, becomes 1:1.
  const struct {
    int top, down, wantTop, wantDown;
  } cases[] = {{0, 0, 1, 1}, {3, 1, 3, 1}, {0, 5, 0, 5}, {120, 80, 120, 80}};
  for (const auto& c : cases) {
    CNewsModeData data;
    data.SetSplitSizes(c.top, c.down);
    // Starts at -1, a value no case expects, so an output that was never filled in shows up.
    int top = -1, down = -1;
    data.GetSplitSizes(top, down);
    EXPECT_EQ(top, c.wantTop) << c.top << ":" << c.down;
    EXPECT_EQ(down, c.wantDown) << c.top << ":" << c.down;
  }
}

// What follows the page goes back to the page's choice; what the pane keeps of its own stays.
TEST(NewsModeDataLoad, PageSettingsAndDefaultsResetTheFontsAndTheWatchListUnlessKept) {
  for (int keep : {0, 1}) {
    SCOPED_TRACE(keep);
    CNewsModeData data;
    data.SetFontSize(15);
    data.SetTextFontFace("A");
    data.GetListID(1)->SetData(kListTrade, "Holdings");
    // Both flags get the same value in a round: with 1 the pane's own font and list survive
    // ApplyPageSettings, with 0 they fall back to size 0, an empty face and the list "1,".
    data.SetUseUserFont(keep);
    data.SetUseUserList(keep);
    data.ApplyPageSettings();
    EXPECT_EQ(data.GetFontSize(), keep ? 15 : 0);
    EXPECT_EQ(data.GetTextFontFace(), keep ? "A" : "");
    EXPECT_EQ(data.GetListID(0)->ToString(), keep ? "6,Holdings" : "1,");
  }
  CNewsModeData data;
  data.GetListID(1)->SetData(kListTrade, "Holdings");
  data.SetType(2);
  data.SetDefault();
  EXPECT_EQ(data.GetListID(0)->ToString(), "1,");
  EXPECT_EQ(data.GetType(), 2) << "the other settings stay";
}

}  // namespace newsmodedata_load_test

namespace newsmodedata_pagefile_test {

// Collects in the order of pages, frames and then the panes of a frame, and the test below relies
// on these positions. Pages that are null and panes without news settings are passed over. The
// pointers belong to the set and last no longer than it does.
std::vector<CNewsModeData*> NewsPanes(CMultiPageData& set) {
  std::vector<CNewsModeData*> found;
  for (int p = 0; p < set.GetStoredPageCount(); ++p) {
    CPageData* page = set.GetPage(p);
    for (int f = 0; page != nullptr && f < page->GetPaneCount(); ++f)
      for (const auto& pane : page->GetFrame(f)->GetPanes())
        if (auto* news = dynamic_cast<CNewsModeData*>(pane->GetModeData(PM_NEWS))) found.push_back(news);
  }
  return found;
}

std::string ReadBytes(const std::string& path) {
  // Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an
  // empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// False means that the text was no XML or that the set refused it.
bool LoadSet(const std::string& bytes, CMultiPageData& set) {
  XmlDoc doc;
  if (!ParseXmlText(doc.doc, bytes)) return false;
  AttrSetPtr root = doc.Reader();
  return set.LoadFromRoot(root.get(), FALSE) != FALSE;
}

// The demo's news page set read, its panes rearranged as a person does, written to a file and read again.
TEST(NewsModeDataPageFile, TheDemoNewsPageKeepsItsPanesSettingsThroughASaveAndALoad) {
  const CModeDataClass* before = GetModeDataClass(GetModeDataClassTable(), PM_NEWS);
  // Must come before the set is loaded, so that its news panes are created as CNewsModeData and
  // the cast in NewsPanes finds them.
  ASSERT_TRUE(RegisterNewsModeDataClass());
  CMultiPageData set;
  ASSERT_TRUE(LoadSet(ReadBytes(std::string(VK_SOURCE_DIR) + "/install/User/Page/News.kvp"), set));
  std::vector<CNewsModeData*> panes = NewsPanes(set);
  // The first pane's list and its marquee tab, then the second pane.
  ASSERT_EQ(panes.size(), 3u);
  // Fixes the starting values, so that the changes made next are known to be changes. Just the
  // third pane is edited; the other two must come back as they were read.
  EXPECT_EQ(panes[1]->GetType(), 3);
  EXPECT_EQ(panes[0]->GetFilterProvider(), 0);
  EXPECT_EQ(panes[2]->GetProviders(), std::vector<std::string>{"2"});
  EXPECT_EQ(panes[2]->GetShowDetailWnd(), 0);
  panes[2]->SetType(2);
  panes[2]->SetShowDetailWnd(1);
  panes[2]->SetSplitSizes(120, 80);

  XmlDoc out;
  AttrSetPtr writer = out.Writer("Page");
  ASSERT_TRUE(set.Save(writer.get()));
  TempFolder folder("news-page");
  const std::string path = folder / "News.kvp";
  // Written without indentation or line breaks of its own, then read back from disk as bytes.
  ASSERT_TRUE(out.doc.save_file(path.c_str(), "", pugi::format_raw));
  const std::string text = ReadBytes(path);
  EXPECT_NE(text.find("WatchListID=\"1,DEMO1\""), std::string::npos) << "the watch list stays as the file names it";

  // A second, empty set is filled, so what it holds can come from the saved text alone.
  CMultiPageData reread;
  ASSERT_TRUE(LoadSet(text, reread));
  std::vector<CNewsModeData*> back = NewsPanes(reread);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1]->GetType(), 3);
  EXPECT_EQ(back[0]->GetType(), 1);
  EXPECT_EQ(back[0]->GetShowDetailWnd(), 0);
  EXPECT_EQ(back[2]->GetType(), 2);
  EXPECT_EQ(back[2]->GetShowDetailWnd(), 1);
  int top = 0, down = 0;
  back[2]->GetSplitSizes(top, down);
  EXPECT_EQ(top, 120);
  EXPECT_EQ(down, 80);
  EXPECT_EQ(back[2]->GetProviders(), std::vector<std::string>{"2"});
  // The test never set this one; it came from the demo file and has to survive next to the edited
  // values.
  EXPECT_EQ(back[2]->GetFilterProvider(), 1);
  RegisterModeDataClass(PM_NEWS, before);
}

}  // namespace newsmodedata_pagefile_test
