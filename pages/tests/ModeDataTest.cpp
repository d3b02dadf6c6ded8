#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "config/SysParam.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/model/KeptModeData.h"
#include "pages/model/ModeData.h"
#include "pages/tests/PageXml.h"

namespace {

// Records what SetParam hands to the head and tail operations.
class ParamRecorder : public CModeData {
 public:
  void SetParamHead(const std::string& head) override { heads.push_back(head); }
  void SetParamTail(const std::string& tail) override { tails.push_back(tail); }
  std::vector<std::string> heads;
  std::vector<std::string> tails;
};

// Keeps the symbol it is given, as the symbol modes do.
class SymbolMode : public CModeData {
 public:
  BOOL SetSymbolID(const std::string& symbol, BOOL, int) override {
    this->symbol = symbol;
    return TRUE;
  }
  std::string symbol = "2330";
};

class ModeDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CFontMgr2::SetUserDefaultSize(20);
    g_pSysParam->SetDefaultFontFaces("SysText", "SysDigit");
  }
  void TearDown() override {
    CFontMgr2::SetUserDefaultSize(0);
    CSysParam::SetScreenDefaultSizeSource(nullptr);
  }
};

TEST_F(ModeDataTest, ValidateTakesTheSystemSizeOrTheScreenDefault) {
  struct Row {
    int size;
    int screenWidth;
    int expected;
  };
  const Row kRows[] = {
      {0, 1280, 20},  // no size of its own: the system size
      {9, 800, 14},   {9, 1024, 15}, {33, 1280, 16}, {-4, 1023, 14},
      {10, 800, 10},  {32, 800, 32}, {17, 1280, 17},  // inside the range the size stays, in the table or not
  };
  for (const Row& row : kRows) {
    int width = row.screenWidth;
    CSysParam::SetScreenDefaultSizeSource([width] { return CFontMgr2::DefaultSizeForScreenWidth(width); });
    CAdvModeData data;
    data.SetFontSize(row.size);
    data.Validate();
    EXPECT_EQ(data.GetFontSize(), row.expected) << row.size << " at " << row.screenWidth;
    EXPECT_EQ(data.GetTextFontFace(), "SysText");
    EXPECT_EQ(data.GetDigitFontFace(), "SysDigit");
  }
  CAdvModeData own;
  own.SetTextFontFace("Mine");
  own.Validate();
  EXPECT_EQ(own.GetTextFontFace(), "Mine");
}

TEST_F(ModeDataTest, FontStepsStopAtTheEndsOfTheSizeTable) {
  struct Row {
    int size;
    BOOL enlarged;
    int afterEnlarge;
    BOOL shrunk;
    int afterShrink;
    BOOL enable6105;
    BOOL enable6106;
  };
  const Row kRows[] = {
      {32, FALSE, 32, TRUE, 30, FALSE, TRUE},  {10, TRUE, 11, FALSE, 10, TRUE, FALSE},
      {16, TRUE, 18, TRUE, 15, TRUE, TRUE},    {17, FALSE, 17, FALSE, 17, FALSE, FALSE},
  };
  for (const Row& row : kRows) {
    CBarModeData up;
    up.SetFontSize(row.size);
    BOOL enabled = -1;
    ASSERT_TRUE(up.OnUpdateFontSize(ID_FONT_LARGER, &enabled));
    EXPECT_EQ(enabled, row.enable6105) << row.size;
    ASSERT_TRUE(up.OnUpdateFontSize(ID_FONT_SMALLER, &enabled));
    EXPECT_EQ(enabled, row.enable6106) << row.size;
    EXPECT_EQ(up.EnlargeFont(), row.enlarged) << row.size;
    EXPECT_EQ(up.GetFontSize(), row.afterEnlarge);
    CBarModeData down;
    down.SetFontSize(row.size);
    EXPECT_EQ(down.ShrinkFont(), row.shrunk) << row.size;
    EXPECT_EQ(down.GetFontSize(), row.afterShrink);
  }
  CBarModeData reset;
  reset.SetFontSize(12);
  EXPECT_TRUE(reset.ResetFontSize());
  EXPECT_EQ(reset.GetFontSize(), 20);
  EXPECT_FALSE(reset.ResetFontSize());
}

TEST_F(ModeDataTest, SetParamSplitsAtTheFirstSemicolon) {
  struct Row {
    std::string text;
    std::vector<std::string> heads;
    std::vector<std::string> tails;
  };
  const Row kRows[] = {
      {"2330", {"2330"}, {}},           {"2330;", {"2330"}, {}},     {";list", {}, {"list"}},
      {"2330;a;b", {"2330"}, {"a;b"}}, {"", {}, {}},                {";", {}, {}},
  };
  for (const Row& row : kRows) {
    ParamRecorder data;
    data.SetParam(row.text, FALSE);
    EXPECT_EQ(data.heads, row.heads) << row.text;
    EXPECT_EQ(data.tails, row.tails) << row.text;
  }
}

TEST_F(ModeDataTest, ApplyPageSettingsDropsWhatTheModeDoesNotKeep) {
  struct Row {
    BOOL userFont;
    BOOL userSymbol;
    int size;
    std::string symbol;
  };
  const Row kRows[] = {{TRUE, TRUE, 18, "2330"}, {FALSE, TRUE, 0, "2330"}, {TRUE, FALSE, 18, ""}, {FALSE, FALSE, 0, ""}};
  for (const Row& row : kRows) {
    SymbolMode data;
    data.SetFontSize(18);
    data.SetTextFontFace("T");
    data.SetUseUserFont(row.userFont);
    data.SetUseUserSymbol(row.userSymbol);
    data.ApplyPageSettings();
    EXPECT_EQ(data.GetFontSize(), row.size);
    EXPECT_EQ(data.GetTextFontFace().empty(), !row.userFont);
    EXPECT_EQ(data.symbol, row.symbol);
  }
}

TEST_F(ModeDataTest, BaseAnswersAndCopyAndSwapAssignment) {
  CModeData base;
  EXPECT_EQ(base.GetFreqType(), 8);
  EXPECT_TRUE(base.AcceptsListType(1));
  EXPECT_FALSE(base.AcceptsListType(3));
  EXPECT_EQ(base.GetListID(0), nullptr);
  std::string symbol;
  EXPECT_FALSE(base.GetActiveSymbol(symbol));
  EXPECT_EQ(base.SetInit(1), 0);
  EXPECT_EQ(base.SetInit(0), 1);

  CAdvModeData source;
  source.SetFontSize(22);
  source.SetUseUserList(TRUE);
  source.SetInit(1);
  CModeData target;
  target = source;
  EXPECT_EQ(target.GetFontSize(), 22);
  EXPECT_EQ(target.GetUseUserList(), TRUE);
  EXPECT_EQ(target.GetModeNo(), 3);
  EXPECT_EQ(target.GetInit(), 1);
}

// The faces a file names are the settings' faces, an empty one included; a face the file leaves out is the
// system's.
TEST_F(ModeDataTest, FacesLoadFromTheFileOrElseFromTheSystem) {
  struct Row {
    const char* element;
    const char* text;
    const char* digit;
  };
  const Row kRows[] = {
      {R"(<Mode ShowTitle="1" TextFontFace="新細明體" DigitFontFace="Arial"/>)", "新細明體", "Arial"},
      {R"(<Mode ShowTitle="1" DigitFontFace="Arial"/>)", "SysText", "Arial"},
      {R"(<Mode ShowTitle="1" TextFontFace="Mine"/>)", "Mine", "SysDigit"},
      {R"(<Mode ShowTitle="1" TextFontFace="" DigitFontFace=""/>)", "", ""},
      {R"(<Mode ShowTitle="1"/>)", "SysText", "SysDigit"},
  };
  for (const Row& row : kRows) {
    XmlDoc doc(row.element);
    ASSERT_TRUE(doc.ok);
    CAdvModeData data;
    data.SetTextFontFace("Before");
    data.SetDigitFontFace("Before");
    AttrSetPtr set = doc.Reader();
    ASSERT_TRUE(data.Load(set.get(), 116)) << row.element;
    EXPECT_EQ(data.GetTextFontFace(), row.text) << row.element;
    EXPECT_EQ(data.GetDigitFontFace(), row.digit) << row.element;
  }
}

TEST_F(ModeDataTest, MarketBreadthLoadsValidatesAndSavesOnlyWhatDiffersFromDefaults) {
  struct Row {
    std::string element;
    bool loads;
    int advId;
    int type;
    int overlap;
    int lineWidth;
  };
  const Row kRows[] = {
      {R"(<Mode ShowTitle="1"/>)", true, 1, 2, 0, 2},
      {R"(<Mode ShowTitle="0" AdvID="13" Type="1"/>)", true, 1, 2, 0, 2},
      {R"(<Mode ShowTitle="0" AdvID="-1" Type="1"/>)", true, 1, 2, 0, 2},
      {R"(<Mode ShowTitle="0" AdvID="12" Type="1" Overlap="1" LineWidth="4"/>)", true, 12, 1, 1, 4},
      {R"(<Mode AdvID="3"/>)", false, 0, 0, 0, 0},
  };
  for (const Row& row : kRows) {
    XmlDoc doc(row.element);
    ASSERT_TRUE(doc.ok);
    CAdvModeData data;
    AttrSetPtr set = doc.Reader();
    EXPECT_EQ(data.Load(set.get(), 116) != FALSE, row.loads) << row.element;
    if (!row.loads) continue;
    data.Validate();
    EXPECT_EQ(data.GetAdvID(), row.advId) << row.element;
    EXPECT_EQ(data.GetType(), row.type) << row.element;
    EXPECT_EQ(data.GetOverlap(), row.overlap);
    EXPECT_EQ(data.GetLineWidth(), row.lineWidth);
  }
  CAdvModeData defaults;
  defaults.SetAdvID(0);
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Mode");
  ASSERT_TRUE(defaults.Save(writer.get(), 116));
  EXPECT_EQ(out.Text(), "<Mode ShowTitle=\"1\" />\n") << "Init not set: only ShowTitle";
}

TEST_F(ModeDataTest, BarModeNeedsBothListsAndCopiesThemWhole) {
  struct Row {
    std::string element;
    bool loads;
    std::vector<UINT> bars;
    std::vector<UINT> select;
  };
  const Row kRows[] = {
      {R"(<Mode ShowTitle="1" BarID="3,4" Select="4"/>)", true, {3, 4}, {4}},
      {R"(<Mode ShowTitle="1" BarID="3,4" Select=""/>)", true, {3, 4}, {}},
      {R"(<Mode ShowTitle="1" BarID="3,4"/>)", false, {}, {}},
      {R"(<Mode ShowTitle="1" BarID="x" Select="4"/>)", false, {}, {}},
  };
  for (const Row& row : kRows) {
    XmlDoc doc(row.element);
    CBarModeData data;
    AttrSetPtr set = doc.Reader();
    EXPECT_EQ(data.Load(set.get(), 116) != FALSE, row.loads) << row.element;
    if (!row.loads) continue;
    EXPECT_EQ(data.GetBarIDs(), row.bars);
    EXPECT_EQ(data.GetSelection(), row.select);
  }
  CBarModeData empty;
  empty.SetSelection({});
  CBarModeData three;
  three.SetSelection({1, 2, 3});
  three.SetInit(1);
  three.Copy(empty);
  EXPECT_TRUE(three.GetSelection().empty());
  EXPECT_EQ(three.GetInit(), 0) << "Copy runs the base assignment first";

  CBarModeData kept;
  kept.SetShowTitle(FALSE);
  kept.SetBarIDs({9});
  kept.SetFontSize(13);
  kept.SetDefault();
  EXPECT_EQ(kept.GetFontSize(), 20);
  EXPECT_EQ(kept.GetTextFontFace(), "SysText");
  EXPECT_FALSE(kept.GetShowTitle());
  EXPECT_EQ(kept.GetBarIDs(), std::vector<UINT>{9});
}

TEST_F(ModeDataTest, KeptModeWritesBackItsElementAsItWas) {
  const std::string kElement =
      "<Mode Index=\"4\" Init=\"1\" Columns=\"1,2\" FontSize=\"15\" TextFontFace=\"A\" DigitFontFace=\"B\" "
      "UseUserList=\"1\" Sort=\"x&amp;y\">\n"
      "\t<Column Field=\"12\" Width=\"80\" />\n"
      "\t<Note>kept</Note>\n"
      "</Mode>\n";
  XmlDoc doc(kElement);
  ASSERT_TRUE(doc.ok);
  CKeptModeData data(4);
  data.SetInit(1);
  AttrSetPtr reader = doc.Reader();
  ASSERT_TRUE(data.Load(reader.get(), 116));
  EXPECT_EQ(data.GetFontSize(), 15);
  EXPECT_TRUE(data.GetUseUserList());
  CKeptModeData copy(4);
  copy.Copy(data);

  XmlDoc out;
  AttrSetPtr writer = out.Writer("Mode");
  writer->SetAttrText("Index", "4");
  writer->SetAttrText("Init", "1");
  ASSERT_TRUE(copy.Save(writer.get(), 116));
  EXPECT_EQ(out.Text(), kElement);

  // A changed shared value is written in its place; a dropped one disappears.
  copy.SetFontSize(0);
  copy.SetUseUserList(FALSE);
  copy.SetUseUserFont(TRUE);
  XmlDoc changed;
  AttrSetPtr changedWriter = changed.Writer("Mode");
  ASSERT_TRUE(copy.Save(changedWriter.get(), 116));
  EXPECT_EQ(changed.doc.document_element().attribute("FontSize").empty(), true);
  EXPECT_STREQ(changed.doc.document_element().attribute("UseUserFont").value(), "1");
  EXPECT_STREQ(changed.doc.document_element().attribute("Sort").value(), "x&y");
}

TEST_F(ModeDataTest, KeptModeRefusesNestingNoSettingsNeed) {
  struct Row {
    int depth;
    bool loads;
  };
  const Row kRows[] = {{1, true}, {64, true}, {65, false}, {5000, false}};
  for (const Row& row : kRows) {
    std::string text = "<Mode>";
    for (int i = 0; i < row.depth; ++i) text += "<a>";
    for (int i = 0; i < row.depth; ++i) text += "</a>";
    text += "</Mode>";
    XmlDoc doc(text);
    ASSERT_TRUE(doc.ok);
    CKeptModeData data(7);
    AttrSetPtr set = doc.Reader();
    EXPECT_EQ(data.Load(set.get(), 116) != FALSE, row.loads) << row.depth;
  }
}

}  // namespace
