/*
 * Drives CSysParam through real files: a test writes or saves SysParam.xml or SysColor.xml in its
 * own folder, loads it and compares the getters or the exact file text. Colour texts make sense
 * only beside two id lists, the title manager's fields and the symbol categories, because position
 * in the list decides which item a number belongs to. Those lists and the screen size are static
 * sources shared by the whole process, so the fixture sets them before each test and clears them
 * afterwards. Colour tests install the lists before they load or write.
 */
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "testsupport/TempFolder.h"

namespace {

// Differs from the 12 that WriteParams puts into the file, so a test can tell a font taken from
// the file from one that fell back to the screen default.
constexpr int kScreenSize = 13;

// Each test gets its own folder, a screen default that does not depend on the machine and no symbol lists.
class SysParamTest : public ::testing::Test {
 protected:
  // The members, param included, are already constructed when this runs, so nothing param's
  // constructor does can depend on the sources set here.
  void SetUp() override {
    CSysParam::SetScreenDefaultSizeSource([] { return kScreenSize; });
    CSysParam::SetTitleMgrSource(nullptr);
    CStockKey::SetInfoArray(kInfoSymbolCategories, {});
    // The announcement test counts recorded calls and expects exactly one, so each test has to
    // start from an empty record.
    KVSTestReset();
    param.SetFolder(folder.Path());
  }
  // The title source set by UseTitles holds a pointer to this fixture, so it has to be dropped
  // before the fixture is destroyed.
  void TearDown() override {
    CSysParam::SetScreenDefaultSizeSource(nullptr);
    CSysParam::SetTitleMgrSource(nullptr);
    CStockKey::SetInfoArray(kInfoSymbolCategories, {});
  }
  // A parameter file with the six values every file has, and `extra` attributes.
  void WriteParams(const std::string& extra) {
    // DefaultFont is added only when the caller does not give one, because a repeated attribute
    // would make the XML ill-formed. A file without any DefaultFont therefore has to be written by
    // hand.
    const std::string font = extra.find("DefaultFont=") == std::string::npos ? "DefaultFont='12' " : "";
    WriteWholeFile(folder / "SysParam.xml",
              "<?xml version='1.0' encoding='utf-8'?>\n<SysParam InvalidIDType='2' Custom0='0' Custom1='1' "
              "CustomPage0='a' CustomPage1='b' " + font + extra + " />\n");
  }
  // The order of the ids matters: with {17, 3} the first six field colours belong to 17 and the
  // next six to 3. The source hands out a pointer to the fixture's own titles, so later changes to
  // them are seen as well.
  void UseTitles(const std::vector<int>& ids) {
    titles.SetFieldTable(ids);
    CSysParam::SetTitleMgrSource([this] { return &titles; });
  }
  // As with the titles, the position in the list and not the size of the id decides the slot in
  // the symbol colour text.
  static void UseCategories(const std::vector<int>& ids) {
    CInfoArray list;
    for (int id : ids) list.push_back({std::to_string(id), "name"});
    CStockKey::SetInfoArray(kInfoSymbolCategories, list);
  }

  // Declared first and so destroyed last, which keeps the files in place for as long as param
  // lives.
  TempFolder folder;
  CSysParam param;
  CKVTitleMgr titles;
};

// Saves a full set of values, checks parts of the written text, then loads them into another
// object. A new parameter needs a line in both halves to be covered.
TEST_F(SysParamTest, SavedValuesLoadBackExceptTheBigTab) {
  param.SetDefaults();
  param.SetInvalidIDType(2);
  param.SetCustom0(0);
  param.SetCustom1(0);
  param.SetCustomPage0("C:\\pages\\a&b.kvp");
  param.SetCustomPage1("it's.kvp");
  param.SetDefaultFont(20);
  param.SetDefaultFontFaces("Face <A>", "Digits \"B\"");
  param.SetAutoSavePage(0);
  param.SetKeyBoardType(0);
  param.SetRemRecentSymbol(0);
  param.SetDefExchMode(1);
  param.SetUserDefExch({3, 1, 7});
  param.SetUserDefExchOrder({7, 3});
  param.SetHomePageType(0, 2);
  param.SetHomePageType(1, 1);
  param.SetHomePageUrl(0, "News@http://x/?a=1&b='2'");
  param.SetHomePageUrl(1, "second");
  param.SetLastPage(1);
  param.SetSingleTab(0);
  param.SetSingleBigTab(1);
  param.SetSingleFrameDockingInspect(0);
  param.SetLastTVMode(0);
  param.SetUseLastPage(0);
  param.SetSaveSettingByAcc(0);
  param.SetAutoRegulateTime(0);
  param.SetGridLineType(2);
  param.SetShowDataUpdateBkClr(3);
  param.SetNewsFont(16);
  param.SetFieldAutoSort(1);
  param.SetFieldAutoSortSecs(30);
  param.SetShowTSEKData(1);
  param.SetFixCursorCommodity(1);
  param.SetAlertHistDlgShow(1);
  param.SetShowSimQuote(0);
  ASSERT_TRUE(param.Save(param.GetSysParamPath()));
  const std::string text = ReadWholeFile(param.GetSysParamPath());
  // Attributes stand in single quotes, so an apostrophe inside a value has to become &apos; just
  // as & has to become &amp;. The check also fixes the order of the leading attributes.
  EXPECT_NE(text.find("<SysParam InvalidIDType='2' Custom0='0' Custom1='0' CustomPage0='C:\\pages\\a&amp;b.kvp' "
                      "CustomPage1='it&apos;s.kvp' DefaultFont='20' "),
            std::string::npos)
      << text;
  // The user lists keep the order they were given in, not a sorted one, and both home-page slots
  // share one attribute: slot 0 is 2 and slot 1 is 1, hence '2,1'.
  EXPECT_NE(text.find("UserDefExch='3,1,7' UserDefExchOrder='7,3' HomePageType='2,1' "), std::string::npos);
  EXPECT_NE(text.find("AlertHistDlgShow='1' ShowSimQuote='0' />\n"), std::string::npos);
  EXPECT_EQ(text.find("SymbolColor"), std::string::npos);

  // A second object shares no members with the first, so what it returns after the load has come
  // through the file or from defaults.
  CSysParam loaded;
  loaded.SetFolder(folder.Path());
  ASSERT_TRUE(loaded.Reload());
  EXPECT_EQ(loaded.GetInvalidIDType(), 2);
  EXPECT_EQ(loaded.GetCustom0(), 0);
  EXPECT_EQ(loaded.GetCustom1(), 0);
  EXPECT_EQ(loaded.GetCustomPage0(), "C:\\pages\\a&b.kvp");
  EXPECT_EQ(loaded.GetCustomPage1(), "it's.kvp");
  EXPECT_EQ(loaded.GetDefaultFont(), 20);
  std::string textFace, digitFace;
  loaded.GetDefaultFontFacesOf(textFace, digitFace);
  EXPECT_EQ(textFace, "Face <A>");
  EXPECT_EQ(digitFace, "Digits \"B\"");
  EXPECT_EQ(loaded.GetAutoSavePage(), 0);
  EXPECT_EQ(loaded.GetKeyBoardType(), 0);
  EXPECT_EQ(loaded.GetRemRecentSymbol(), 0);
  EXPECT_EQ(loaded.GetDefExchMode(), 1);
  std::vector<UINT> list;
  loaded.GetUserDefExch(list);
  EXPECT_EQ(list, (std::vector<UINT>{3, 1, 7}));
  loaded.GetUserDefExchOrder(list);
  EXPECT_EQ(list, (std::vector<UINT>{7, 3}));
  EXPECT_EQ(loaded.GetHomePageType(0), 2u);
  EXPECT_EQ(loaded.GetHomePageType(1), 1u);
  EXPECT_EQ(loaded.GetHomePageUrl(0), "News@http://x/?a=1&b='2'");
  EXPECT_EQ(loaded.GetHomePageUrl(1), "second");
  EXPECT_EQ(loaded.GetLastPage(), 1);
  EXPECT_EQ(loaded.GetSingleTab(), 0);
  // It was set to 1 before the save; the load puts it back to 0, so this value lasts no longer
  // than the running object.
  EXPECT_EQ(loaded.GetSingleBigTab(), 0);
  EXPECT_EQ(loaded.GetSingleFrameDockingInspect(), 0);
  EXPECT_EQ(loaded.GetLastTVMode(), 0);
  EXPECT_EQ(loaded.GetUseLastPage(), 0);
  EXPECT_EQ(loaded.GetSaveSettingByAcc(), 0);
  EXPECT_EQ(loaded.GetAutoRegulateTime(), 0);
  EXPECT_EQ(loaded.GetGridLineType(), 2);
  EXPECT_EQ(loaded.GetShowDataUpdateBkClr(), 3);
  EXPECT_EQ(loaded.GetNewsFont(), 16);
  EXPECT_EQ(loaded.GetFieldAutoSort(), 1);
  EXPECT_EQ(loaded.GetFieldAutoSortSecs(), 30);
  EXPECT_EQ(loaded.GetShowTSEKData(), 1);
  EXPECT_EQ(loaded.GetFixCursorCommodity(), 1);
  EXPECT_EQ(loaded.GetAlertHistDlgShow(), 1);
  EXPECT_EQ(loaded.GetShowSimQuote(), 0);
}

// One attribute text per row and what one getter gives after the load.
struct LoadCase {
  const char* name;
  // Goes through WriteParams, so an empty text still yields a complete file with the six standard
  // values.
  std::string attributes;
  // Reduces the result to one int so that getters of different types, or two getters at once, fit
  // the same table.
  std::function<int(const CSysParam&)> read;
  int expected;
};

TEST_F(SysParamTest, LoadRulesOfSingleAttributes) {
  // The first row packs two slots into one number: types 2 and 1 give 2 * 10 + 1 = 21, and the
  // surplus third type changes neither. Fonts 99 and 3 lie outside the font table and fall back to
  // 13. Flags count as set when above zero, so 5 gives 1 and -1 gives 0. The grid type is cut to
  // 16 bits: 65537 is 65536 + 1 and gives 1. LastPage='1' alone also switches UseLastPage on, but
  // an explicit UseLastPage wins.
  const std::vector<LoadCase> cases = {
      {"third home-page type ignored", "HomePageType='2,1,0'", [](const CSysParam& p) { return p.GetHomePageType(0) * 10 + p.GetHomePageType(1); }, 21},
      {"slot outside the two", "HomePageType='2,1'", [](const CSysParam& p) { return static_cast<int>(p.GetHomePageType(2)); }, 0},
      {"use-last-page follows last page", "LastPage='1'", [](const CSysParam& p) { return p.GetUseLastPage(); }, 1},
      {"use-last-page given", "LastPage='1' UseLastPage='0'", [](const CSysParam& p) { return p.GetUseLastPage(); }, 0},
      {"big tab always off", "SingleBigTab='1'", [](const CSysParam& p) { return p.GetSingleBigTab(); }, 0},
      {"font above the table", "DefaultFont='99'", [](const CSysParam& p) { return p.GetDefaultFont(); }, kScreenSize},
      {"font below the table", "DefaultFont='3'", [](const CSysParam& p) { return p.GetDefaultFont(); }, kScreenSize},
      {"font in the table", "", [](const CSysParam& p) { return p.GetDefaultFont(); }, 12},
      {"news font outside", "NewsFont='99'", [](const CSysParam& p) { return p.GetNewsFont(); }, kScreenSize},
      {"news font missing", "", [](const CSysParam& p) { return p.GetNewsFont(); }, kScreenSize},
      {"Boolean above zero", "AutoSavePage='5'", [](const CSysParam& p) { return p.GetAutoSavePage(); }, 1},
      {"Boolean negative", "KeyBoardType='-1'", [](const CSysParam& p) { return p.GetKeyBoardType(); }, 0},
      {"16-bit number wraps", "GridLineType='65537'", [](const CSysParam& p) { return p.GetGridLineType(); }, 1},
      {"sort seconds default", "", [](const CSysParam& p) { return p.GetFieldAutoSortSecs(); }, 10},
      {"sim quote flag", "ShowSimQuote='0'", [](const CSysParam& p) { return p.GetShowSimQuote(); }, 0},
      {"custom flag 0 from file", "", [](const CSysParam& p) { return p.GetCustom0(); }, 0},
      {"invalid-id type from file", "", [](const CSysParam& p) { return p.GetInvalidIDType(); }, 2},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteParams(c.attributes);
    // A new object per row keeps a value loaded by an earlier row from passing as the result of
    // this one.
    CSysParam loaded;
    loaded.SetFolder(folder.Path());
    ASSERT_TRUE(loaded.Reload());
    EXPECT_EQ(c.read(loaded), c.expected);
  }
}

TEST_F(SysParamTest, EmptyFacesBecomeTheResourceFacesAndSlotsOutsideAreIgnored) {
  // The attributes are present but empty, which is a different case from leaving them out.
  WriteParams("TextFont='' DigitFont=''");
  ASSERT_TRUE(param.Reload());
  std::string textFace, digitFace;
  param.GetDefaultFontFacesOf(textFace, digitFace);
  EXPECT_EQ(textFace, LoadString(IDS_DEFAULT_TEXT_FACE));
  EXPECT_EQ(digitFace, LoadString(IDS_DEFAULT_DIGIT_FACE));
  // Slots are 0 and 1, so 2 is the first index outside. The setters drop the value and the getters
  // answer with an empty text or 0 instead of reading past the slots.
  param.SetHomePageUrl(2, "x");
  param.SetHomePageType(2, 9);
  EXPECT_EQ(param.GetHomePageUrl(2), "");
  EXPECT_EQ(param.GetHomePageType(2), 0u);
  EXPECT_EQ(param.GetHomePageUrl(0), "");
}

// A failed Reload does not leave the previous values standing: it goes back to the defaults, and
// the per-account switch is the exception that survives.
TEST_F(SysParamTest, UnreadableFilesKeepDefaultsAndThePerAccountSwitch) {
  // An empty text means that no file is written. The last row is well-formed and has the right
  // root but lacks one of the six required values, and that alone refuses the file: its
  // GridLineType of 2 must not come through.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"missing", ""},
      {"broken", "<SysParam InvalidIDType='0'"},
      {"other root", "<Other InvalidIDType='0' Custom0='0' Custom1='0' CustomPage0='' CustomPage1='' DefaultFont='12'/>"},
      {"no DefaultFont", "<SysParam InvalidIDType='0' Custom0='0' Custom1='0' CustomPage0='' CustomPage1='' GridLineType='2'/>"},
  };
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    std::filesystem::remove(folder / "SysParam.xml");
    if (!text.empty()) WriteWholeFile(folder / "SysParam.xml", text);
    // These values differ from the defaults before each load, so the checks below can tell a reset
    // from a value that was simply left alone.
    param.SetSaveSettingByAcc(0);
    param.SetGridLineType(1);
    param.SetCustomPage0("kept?");
    EXPECT_FALSE(param.Reload());
    EXPECT_EQ(param.GetSaveSettingByAcc(), 0);
    EXPECT_EQ(param.GetGridLineType(), 0);
    EXPECT_EQ(param.GetCustomPage0(), "");
    // The files that carry this value say 0, so 1 proves that the default was used and not the
    // refused file.
    EXPECT_EQ(param.GetInvalidIDType(), 1);
    EXPECT_EQ(param.GetDefaultFont(), kScreenSize);
  }
}

TEST_F(SysParamTest, SaveFileAnnouncesOnlyAWrittenFile) {
  ASSERT_TRUE(param.SaveFile());
  std::vector<KVSCallRecord> calls = KVSTestGetCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].edition, "");
  EXPECT_EQ(calls[0].id, -1);
  EXPECT_EQ(calls[0].code, kKvsCallSysParamSaved);
  EXPECT_EQ(calls[0].text, "");

  CSysParam nowhere;
  // The folder does not exist, so the write fails. SaveFile must then answer FALSE and add no
  // record, which leaves the count at the one from the first save.
  nowhere.SetFolder(folder / "no/such/folder");
  EXPECT_FALSE(nowhere.SaveFile());
  EXPECT_EQ(KVSTestGetCalls().size(), 1u);
}

TEST_F(SysParamTest, AFailedWriteKeepsTheOldFile) {
  WriteParams("");
  const std::string before = ReadWholeFile(param.GetSysParamPath());
  // A file-size limit below the new text makes the write fail half-way, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  // SIGXFSZ has to be ignored first because its default action ends the process; once ignored, an
  // oversized write returns an error that Save can report.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again without special rights.
  rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and the limit restored before anything is checked, since the limit covers
  // the whole process and would also cut off test output sent to a file.
  const BOOL saved = param.Save(param.GetSysParamPath());
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(saved);
  // The old text can survive only if Save does not truncate the target before the new text is
  // completely written.
  EXPECT_EQ(ReadWholeFile(param.GetSysParamPath()), before);
}

TEST_F(SysParamTest, ReplaceInFileRewritesTheFolderInEveryTrimmedLine) {
  // Spaces and tabs at both ends of each line are there to be trimmed. CustomPage1 holds the old
  // folder twice, so replacing just the first match in a line would fail: '/old/u/b/old/u' has to
  // become the new folder, "/b" and the new folder again.
  WriteWholeFile(folder / "Data/SysParam.xml", "  <?xml version='1.0'?>\n\t<SysParam CustomPage0='/old/u/a.kvp' "
                                          "CustomPage1='/old/u/b/old/u' />  \n");
  param.ReplaceInFile("/old/u", folder.Path());
  const std::string p = folder.Path();
  EXPECT_EQ(ReadWholeFile(folder / "Data/SysParam.xml"),
            "<?xml version='1.0'?>\n<SysParam CustomPage0='" + p + "/a.kvp' CustomPage1='" + p + "/b" + p + "' />\n");
  // Empty arguments must simply return. An empty search text matches at every position, so a plain
  // replace loop might not come to an end with it.
  param.ReplaceInFile("", folder.Path());
  param.ReplaceInFile("/x", "");
}

// ---- Colours ------------------------------------------------------------------------------------------------

// ccs: the CCS attribute's text, none when null.
std::string ColorFile(const char* ccs, const std::string& symbols, const std::string& fields) {
  std::string ccsText = ccs == nullptr ? std::string() : " CCS='" + std::string(ccs) + "'";
  // The item lines go in unescaped, so a caller can hand over entities exactly as they should
  // stand in the file.
  return "<?xml version='1.0'?>\n<SysColor version='1.0'" + ccsText + ">\n<SymbolColor>\n" + symbols +
         "</SymbolColor>\n<FieldColor>\n" + fields + "</FieldColor>\n</SysColor>";
}

// In memory a colour text is a count followed by six numbers per list entry, in list order. Two
// entries give 2 * 6 = 12, whatever number of schemes the file carried.
TEST_F(SysParamTest, ColourItemsArePaddedPerSchemeAndMissingItemsTakeDefaults) {
  UseTitles({17, 3});
  UseCategories({1, 45});
  struct Row {
    const char* name;
    const char* ccs;
    std::string symbols, fields;
    int result;
    std::string symbolText, fieldText;
  };
  // In the first row category 1 brings three numbers, 255,1,2, and is padded with 6288639,0,0, the
  // second half of the symbol defaults. Category 45 is missing and takes the whole default set,
  // 16777215,0,0,6288639,0,0. Field defaults are -1 throughout. In the second row field 99 is not
  // in the title list and is dropped. Two empty sections are accepted with result 1 but leave the
  // texts empty, not filled with defaults. A refused file gives 0.
  const std::vector<Row> rows = {
      {"three schemes", "3", "<SymbolItem ID='1' Value ='255,1,2' />\n", "<FieldItem ID='3' Value ='9,8,7' />\n", 1,
       "12,255,1,2,6288639,0,0,16777215,0,0,6288639,0,0", "12,-1,-1,-1,-1,-1,-1,9,8,7,-1,-1,-1"},
      {"six schemes", "6", "<SymbolItem ID='45' Value ='1,2,3,4,5,6' />\n",
       "<FieldItem ID='17' Value ='1,2,3,4,5,6' />\n<FieldItem ID='99' Value ='0,0,0,0,0,0' />\n", 1,
       "12,16777215,0,0,6288639,0,0,1,2,3,4,5,6", "12,1,2,3,4,5,6,-1,-1,-1,-1,-1,-1"},
      {"no CCS", nullptr, "<SymbolItem ID='1' Value ='255,1,2' />\n", "<FieldItem ID='3' Value ='9,8,7' />\n", 0, "",
       ""},
      {"empty sections", "6", "", "", 1, "", ""},
      // A scheme count outside 0 to 6 is refused before any padding is reckoned from it.
      {"negative CCS", "-3", "<SymbolItem ID='1' Value ='1,2,3,4,5,6,7,8,9' />\n",
       "<FieldItem ID='3' Value ='1,2,3,4,5,6,7,8,9' />\n", 0, "", ""},
      {"huge negative CCS", "-2000000000", "<SymbolItem ID='1' Value ='1' />\n", "<FieldItem ID='3' Value ='1' />\n",
       0, "", ""},
      {"CCS past six", "7", "<SymbolItem ID='1' Value ='1,2,3,4,5,6' />\n",
       "<FieldItem ID='3' Value ='1,2,3,4,5,6' />\n", 0, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WriteWholeFile(folder / "SysColor.xml", ColorFile(row.ccs, row.symbols, row.fields));
    // Emptied for each row; otherwise a refused file could appear to deliver the colours of the
    // row before.
    param.SetSymbolColorText("");
    param.SetFieldColorText("");
    EXPECT_EQ(param.LoadColors(), row.result);
    EXPECT_EQ(param.GetSymbolColorText(), row.symbolText);
    EXPECT_EQ(param.GetFieldColorText(), row.fieldText);
  }
}

// Two failures with different effects: without a file the texts stay as they are, while a file
// that cannot be matched to the id lists empties them. The fixture starts without lists, which is
// what makes the second case a mismatch.
TEST_F(SysParamTest, ColourReadsWithoutListsOrFile) {
  param.SetFieldColorText("kept");
  param.SetSymbolColorText("kept");
  EXPECT_EQ(param.LoadColors(), kSysColorNoFile);
  EXPECT_EQ(param.GetFieldColorText(), "kept");
  WriteWholeFile(folder / "SysColor.xml", ColorFile("6", "", ""));
  EXPECT_EQ(param.ReadFieldColors(), kSysColorMismatch);
  EXPECT_EQ(param.ReadSymbolColors(), kSysColorMismatch);
  EXPECT_EQ(param.GetFieldColorText(), "");
  EXPECT_EQ(param.GetSymbolColorText(), "");
}

TEST_F(SysParamTest, CurrentFormWritesAndReadsBackTheSameTexts) {
  UseTitles({17, 3, 5});
  UseCategories({1, 45});
  // Two categories with six schemes each make the leading 12, and three titles make the 18 below.
  // The numbers 1 to 12 are all different, so swapped or shifted slots would show.
  const std::string symbols = "12,1,2,3,4,5,6,7,8,9,10,11,12";
  const std::string fields = "18,-1,-1,-1,-1,-1,-1,255,0,0,0,0,0,1,1,1,1,1,1";
  param.SetSymbolColorText(symbols);
  param.SetFieldColorText(fields);
  ASSERT_TRUE(param.WriteSysColor(FALSE));
  const std::string file = ReadWholeFile(param.GetSysColorPath());
  EXPECT_NE(file.find("<SysColor version='1.0' CCS='6'>\n<SymbolColor>\n<SymbolItem ID='1' Value ='1,2,3,4,5,6' />\n"
                      "<SymbolItem ID='45' Value ='7,8,9,10,11,12' />\n</SymbolColor>\n<FieldColor>\n"
                      "<FieldItem ID='17' Value ='-1,-1,-1,-1,-1,-1' />\n"),
            std::string::npos)
      << file;
  // The closing tag has 11 characters and the newline before it makes 12, so nothing, not even a
  // newline, follows the tag.
  EXPECT_EQ(file.substr(file.size() - 12), "\n</SysColor>");
  // Without emptying the texts first, a load that did nothing would pass the comparisons below.
  param.SetSymbolColorText("");
  param.SetFieldColorText("");
  EXPECT_EQ(param.LoadColors(), kSysColorLoaded);
  EXPECT_EQ(param.GetSymbolColorText(), symbols);
  EXPECT_EQ(param.GetFieldColorText(), fields);
}

// Values are written as the file held them, whatever characters they carry, so the file always reads back.
TEST_F(SysParamTest, ColourValuesWithMarkupCharactersReadBack) {
  UseTitles({17});
  UseCategories({1});
  // A decoded apostrophe written back would end the single-quoted attribute early, and a bare < or
  // & would make the XML ill-formed. Double quotes are legal inside single quotes and may stand as
  // they are.
  for (const char* value : {"1,2&apos;,3,4,5,6", "1,2,3,4,5,6&lt;", "&amp;1,\"2\",3,4,5,&gt;6"}) {
    SCOPED_TRACE(value);
    WriteWholeFile(folder / "SysColor.xml", ColorFile("6", "<SymbolItem ID='1' Value ='" + std::string(value) + "' />\n",
                                                 "<FieldItem ID='17' Value ='" + std::string(value) + "' />\n"));
    ASSERT_EQ(param.LoadColors(), kSysColorLoaded);
    // The expectation is taken from the first load instead of being spelled out, so the test asks
    // for a stable round trip and not for a particular form in memory.
    const std::string symbols = param.GetSymbolColorText();
    const std::string fields = param.GetFieldColorText();
    ASSERT_TRUE(param.WriteSysColor(FALSE));
    param.SetSymbolColorText("");
    param.SetFieldColorText("");
    EXPECT_EQ(param.LoadColors(), kSysColorLoaded);
    EXPECT_EQ(param.GetSymbolColorText(), symbols);
    EXPECT_EQ(param.GetFieldColorText(), fields);
  }
}

TEST_F(SysParamTest, OldFormConversionSkipsCategory45AndReloadsSixSchemes) {
  UseTitles({17, 3});
  UseCategories({1, 45, 7});
  // The old parameter file carried three schemes per item and nothing for category 45.
  WriteParams("SymbolColor='6,255,1,2,65280,3,4' FieldColor='6,9,8,7,6,5,4'");
  // The count 6 stands for two categories of three schemes each. The list has three categories, so
  // 45 is passed over: 1 gets 255,1,2 and 7 gets 65280,3,4. Giving 45 a share would shift the
  // numbers of each category after it. Reload converts these attributes into a colour file with
  // three schemes and then reads that file back.
  ASSERT_TRUE(param.Reload());
  const std::string file = ReadWholeFile(param.GetSysColorPath());
  EXPECT_NE(file.find("CCS='3'"), std::string::npos);
  EXPECT_EQ(file.find("ID='45'"), std::string::npos);
  EXPECT_NE(file.find("<SymbolItem ID='7' Value ='65280,3,4' />"), std::string::npos);
  // The count is now 3 * 6 = 18. Categories 1 and 7 are padded from three to six numbers, and 45,
  // absent from the converted file, is filled with defaults between them.
  EXPECT_EQ(param.GetSymbolColorText(),
            "18,255,1,2,6288639,0,0,16777215,0,0,6288639,0,0,65280,3,4,6288639,0,0");
  EXPECT_EQ(param.GetFieldColorText(), "12,9,8,7,-1,-1,-1,6,5,4,-1,-1,-1");
  // The next save writes the current form.
  ASSERT_TRUE(param.Save(param.GetSysParamPath()));
  // Saving the parameters rewrites the colour file too, now with six schemes, and the old colour
  // attributes are gone from the parameter file.
  EXPECT_NE(ReadWholeFile(param.GetSysColorPath()).find("CCS='6'"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(param.GetSysParamPath()).find("SymbolColor="), std::string::npos);
}

// Both lists are needed for a write, and the refusal has to come before the file is opened for
// writing, since opening it would already lose the old text.
TEST_F(SysParamTest, WritesWithoutTheListsFailAndLeaveTheFile) {
  WriteWholeFile(folder / "SysColor.xml", "untouched");
  param.SetSymbolColorText("6,1,2,3,4,5,6");
  UseCategories({1});
  EXPECT_FALSE(param.WriteSysColor(FALSE));  // no title manager
  // The categories are taken away as the titles arrive, so each of the two calls lacks exactly one
  // list.
  CStockKey::SetInfoArray(kInfoSymbolCategories, {});
  UseTitles({17});
  EXPECT_FALSE(param.WriteSysColor(FALSE));  // no category list
  EXPECT_EQ(ReadWholeFile(folder / "SysColor.xml"), "untouched");
}

TEST_F(SysParamTest, LoadColorsOnlyConvertsAfterTheLogin) {
  // At start-up there are no lists: the conversion cannot write.
  WriteParams("SymbolColor='3,1,2,3' FieldColor='3,4,5,6'");
  // Reload still succeeds: a conversion that cannot be done yet is no load error, and the
  // parameter file keeps the old colours for a later try.
  ASSERT_TRUE(param.Reload());
  EXPECT_FALSE(std::filesystem::exists(param.GetSysColorPath()));
  UseTitles({8});
  UseCategories({2});
  // With the lists now set, the old attributes are converted without another Reload. One category
  // with three schemes had the count 3 and comes back padded as 6.
  ASSERT_TRUE(param.LoadColorsOnly());
  EXPECT_EQ(param.GetSymbolColorText(), "6,1,2,3,6288639,0,0");
  EXPECT_EQ(param.GetFieldColorText(), "6,4,5,6,-1,-1,-1");
  EXPECT_TRUE(param.LoadColorsOnly());  // now from the file itself
}

// The static Load fills the program-wide object behind g_pSysParam, and the static font getter
// reads from that object, not from the fixture's param.
TEST_F(SysParamTest, TheProgramStoreLoadsThroughTheStaticCalls) {
  WriteParams("TextFont='T' DigitFont='D'");
  ASSERT_TRUE(CSysParam::Load(folder.Path()));
  std::string textFace, digitFace;
  CSysParam::GetDefaultFontFaces(textFace, digitFace);
  EXPECT_EQ(textFace, "T");
  EXPECT_EQ(digitFace, "D");
  EXPECT_EQ(g_pSysParam->GetFolder(), folder.Path());
}

}  // namespace
