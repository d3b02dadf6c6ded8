/*
 * Tests the pane data model by running small XML texts and direct calls through CPaneData and
 * checking what it holds and writes back. A load goes from PaneXml text through XmlDoc and its
 * Reader into Load or LoadAll; a save goes through a Writer and is compared as text. The tests
 * also cover ownership when panes are copied, the table of settings classes per mode, and the tool
 * command, whose sections are edited through the key in force. The fixture replaces the message
 * box answer and default fonts, which are process-wide, so its teardown matters to whatever runs
 * next.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/ToolData.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/ModeAvailability.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/tests/PageXml.h"
#include "platform/ui/MessageBox.h"

namespace {

// Message boxes are answered with IDOK at once and their texts kept in boxes, so a load that
// reports a problem does not wait for a user and a test can count the reports.
class PaneDataTest : public ::testing::Test {
 protected:
  // The font size set here is the one CurrentModeLoadsWithInitAndValidation expects back, since
  // its XML gives no size.
  void SetUp() override {
    CFontMgr2::SetUserDefaultSize(16);
    g_pSysParam->SetDefaultFontFaces("T", "D");
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request.text);
      return IDOK;
    });
  }
  // The responder captures this fixture, so it has to go before the fixture does; a later box
  // would otherwise write into a destroyed vector. The login source is cleared here as well, which
  // also covers a test that stopped at a failed ASSERT after installing one.
  void TearDown() override {
    SetModalResponder(nullptr);
    SetTradeLoginStateSource(nullptr);
    CFontMgr2::SetUserDefaultSize(0);
  }
  std::vector<std::string> boxes;
};

// Builds the page form of a pane: one Param element with the given attributes, followed by any
// Mode elements. Both arguments are pasted in as raw XML, so callers quote the attribute values
// themselves.
std::string PaneXml(const std::string& param, const std::string& modes = "") {
  return "<Modes Index=\"0\"><Param " + param + "/>" + modes + "</Modes>";
}

// A refused mode does not fail the load: Load still returns true and the mode number becomes 0.
TEST_F(PaneDataTest, ModesThatAreNotOfferedLoadAsNone) {
  struct Row {
    int mode;
    int loginState;
    int expected;
  };
  // Mode 14 depends on the login state: it is kept for 1 and 2 and becomes 0 for 0 and 3. Modes
  // 25, 18 and -1 lie outside the class table's 1 to 17, while 17 is inside it and still refused
  // in state 1. Mode 3 shows an ordinary mode passing.
  const Row kRows[] = {{25, 0, 0}, {-1, 0, 0}, {18, 0, 0}, {17, 1, 0}, {14, 0, 0},
                       {14, 3, 0}, {14, 1, 14}, {14, 2, 14}, {3, 0, 3},  {0, 0, 0}};
  for (const Row& row : kRows) {
    int state = row.loginState;
    // Installed before Load, because the mode is judged against the login state while loading.
    SetTradeLoginStateSource([state] { return state; });
    XmlDoc doc(PaneXml("Rect=\"0,0,10,10\" Mode=\"" + std::to_string(row.mode) + "\" SyncID=\"-1\""));
    CPaneData pane;
    AttrSetPtr set = doc.Reader();
    ASSERT_TRUE(pane.Load(set.get(), 116)) << row.mode;
    EXPECT_EQ(pane.GetModeNo(), row.expected) << row.mode << " state " << row.loginState;
  }
}

TEST_F(PaneDataTest, RequiredParamValuesFailTheLoad) {
  // In order: no Param at all, no Rect, no Mode, no SyncID, a Rect of three numbers, and a Mode
  // that is not a number.
  const std::string kFailing[] = {
      "<Modes Index=\"0\"/>",
      PaneXml("Mode=\"3\" SyncID=\"-1\""),
      PaneXml("Rect=\"0,0,1,1\" SyncID=\"-1\""),
      PaneXml("Rect=\"0,0,1,1\" Mode=\"3\""),
      PaneXml("Rect=\"0,0,1\" Mode=\"3\" SyncID=\"-1\""),
      PaneXml("Rect=\"0,0,1,1\" Mode=\"three\" SyncID=\"-1\""),
  };
  for (const std::string& text : kFailing) {
    XmlDoc doc(text);
    // Makes sure the text is well-formed XML, so the failure below comes from the pane's own
    // checks and not from the parser.
    ASSERT_TRUE(doc.ok) << text;
    CPaneData pane;
    AttrSetPtr set = doc.Reader();
    EXPECT_FALSE(pane.Load(set.get(), 116)) << text;
  }
  // These failures are silent, unlike settings that do not load, which bring up a box.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PaneDataTest, CurrentModeLoadsWithInitAndValidation) {
  // The file says Init 0 and AdvID 20, and both come back as 1: Init because mode 3 is the current
  // mode, AdvID because validation replaces the value. The element for mode 2 is there to show
  // that it is passed over.
  XmlDoc doc(PaneXml("Rect=\"1,2,3,4\" Mode=\"3\" SyncID=\"2\" PaneName=\"n\" ToolDataCommand=\"[A]x\"",
                     "<Mode Index=\"3\" Init=\"0\" ShowTitle=\"0\" AdvID=\"20\"/><Mode Index=\"2\" ShowTitle=\"1\"/>"));
  CPaneData pane;
  AttrSetPtr set = doc.Reader();
  ASSERT_TRUE(pane.Load(set.get(), 116));
  EXPECT_EQ(pane.GetRect(), CRect(1, 2, 3, 4));
  EXPECT_EQ(pane.GetSyncID(), 2);
  EXPECT_EQ(pane.GetPaneName(), "n");
  EXPECT_EQ(pane.GetToolDataCommand(), "[A]x");
  EXPECT_EQ(pane.GetLoadedToolDataCommand(), "[A]x");
  auto* adv = dynamic_cast<CAdvModeData*>(pane.GetCurModeData());
  ASSERT_NE(adv, nullptr);
  EXPECT_EQ(adv->GetInit(), 1) << "the current mode is initialised whatever the file says";
  EXPECT_EQ(adv->GetAdvID(), 1) << "validated";
  EXPECT_EQ(adv->GetFontSize(), 16);
  EXPECT_EQ(pane.GetModeData(2), nullptr) << "only the current mode loads in the page form";
}

// A Param naming mode 3 with settings only for mode 2 still loads. The pane keeps mode 3 but
// GetCurModeData returns null, so callers must check it. LoadAll is stricter and fails in the same
// situation.
TEST_F(PaneDataTest, MissingModeElementGivesThePaneNoSettings) {
  XmlDoc doc(PaneXml("Rect=\"0,0,1,1\" Mode=\"3\" SyncID=\"-1\"", "<Mode Index=\"2\" ShowTitle=\"1\"/>"));
  CPaneData pane;
  AttrSetPtr set = doc.Reader();
  ASSERT_TRUE(pane.Load(set.get(), 116));
  EXPECT_EQ(pane.GetModeNo(), 3);
  EXPECT_EQ(pane.GetCurModeData(), nullptr);
}

// Param is complete here, so it is the Mode element that makes the load fail.
TEST_F(PaneDataTest, SettingsThatDoNotLoadShowMessage35090AndFail) {
  XmlDoc doc(PaneXml("Rect=\"0,0,1,1\" Mode=\"2\" SyncID=\"-1\"", "<Mode Index=\"2\" ShowTitle=\"1\" BarID=\"3\"/>"));
  CPaneData pane;
  AttrSetPtr set = doc.Reader();
  EXPECT_FALSE(pane.Load(set.get(), 116));
  EXPECT_EQ(boxes.size(), 1u);
}

// A Mode element is written only for settings whose Init is set. The same pane is saved twice,
// into fresh documents, with only Init changed in between.
TEST_F(PaneDataTest, UninitialisedModeSavesOnlyParam) {
  CPaneData pane;
  pane.SetRect(CRect(0, 0, 5, 5));
  pane.SetModeNo(3);
  pane.AddModeData(std::make_unique<CAdvModeData>(), 3);
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Modes");
  ASSERT_TRUE(pane.Save(writer.get(), 116));
  EXPECT_EQ(out.Text(), "<Modes>\n\t<Param Rect=\"0,0,5,5\" Mode=\"3\" SyncID=\"-1\" />\n</Modes>\n");
  pane.GetCurModeData()->SetInit(1);
  XmlDoc again;
  AttrSetPtr writer2 = again.Writer("Modes");
  ASSERT_TRUE(pane.Save(writer2.get(), 116));
  EXPECT_NE(again.Text().find("<Mode Index=\"3\" Init=\"1\" ShowTitle=\"1\" AdvID=\"1\" />"), std::string::npos)
      << again.Text();
}

// Copy construction and assignment differ: a new copy takes the source's tool command, while an
// assigned pane keeps the one it had. The active tool command is not copied, so 7 in the source
// reads 0 in the copy.
TEST_F(PaneDataTest, CopiesOwnTheirSettingsAndAssignmentKeepsTheToolCommand) {
  CPaneData source;
  source.SetModeNo(2);
  source.SetSyncID(4);
  source.SetToolDataCommand("[K]r");
  source.SetActiveToolCommand(7);
  auto bar = std::make_unique<CBarModeData>();
  bar->SetSelection({8});
  bar->SetInit(1);
  source.AddModeData(std::move(bar), 2);
  // Settings for a mode other than the current one, never initialised, to show that copying takes
  // every mode's settings; hence the count of 2 after the assignment.
  source.AddModeData(GetModeDataClass(GetModeDataClassTable(), 9)->CreateObject(), 9);

  CPaneData copy(source);
  auto* copied = dynamic_cast<CBarModeData*>(copy.GetCurModeData());
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, source.GetCurModeData());
  EXPECT_EQ(copied->GetSelection(), std::vector<UINT>{8});
  EXPECT_EQ(copied->GetInit(), 1);
  EXPECT_EQ(copy.GetToolDataCommand(), "[K]r");
  EXPECT_EQ(copy.GetActiveToolCommand(), 0);
  ASSERT_NE(copy.GetModeData(9), nullptr);
  EXPECT_EQ(copy.GetModeData(9)->GetModeNo(), 9);

  CPaneData assigned;
  assigned.SetToolDataCommand("[Own]z");
  assigned = source;
  EXPECT_EQ(assigned.GetSyncID(), 4);
  EXPECT_EQ(assigned.GetToolDataCommand(), "[Own]z");
  EXPECT_EQ(assigned.GetModeDataCount(), 2);
}

TEST_F(PaneDataTest, ClassTableCoversModesOneToSeventeen) {
  const ModeDataClassTable& table = GetModeDataClassTable();
  EXPECT_EQ(GetModeDataClass(table, 0), nullptr);
  EXPECT_EQ(GetModeDataClass(table, 18), nullptr);
  EXPECT_EQ(GetModeDataClass(table, -1), nullptr);
  // Each class must create an object that reports the mode it is filed under, and the class name
  // must agree between object and table.
  for (int mode = 1; mode <= 17; ++mode) {
    const CModeDataClass* cls = GetModeDataClass(table, mode);
    ASSERT_NE(cls, nullptr) << mode;
    auto object = cls->CreateObject();
    EXPECT_EQ(object->GetModeNo(), mode);
    EXPECT_STREQ(object->GetClassName(), cls->className);
  }
  EXPECT_STREQ(GetModeDataClass(table, 2)->className, "CBarModeData");
  EXPECT_STREQ(GetModeDataClass(table, 3)->className, "CAdvModeData");
  // Registration returns FALSE for a mode past the end of the table and for a class whose objects
  // belong to another mode; here the class of mode 2 is offered for mode 4.
  EXPECT_FALSE(RegisterModeDataClass(18, GetModeDataClass(table, 2)));
  EXPECT_FALSE(RegisterModeDataClass(4, GetModeDataClass(table, 2))) << "a class of another mode";
}

TEST_F(PaneDataTest, DefaultSetFormLoadsEveryModeAndSavesTheInitialisedOnes) {
  const std::string kDef =
      "<Page><Param Rect=\"0,0,0,0\" Mode=\"3\" SyncID=\"-1\"/>"
      "<Mode Index=\"2\" Init=\"0\" ShowTitle=\"junk-not-read\"/>"
      "<Mode Index=\"3\" Init=\"0\" ShowTitle=\"0\" AdvID=\"5\"/>"
      "<Mode Index=\"8\" Columns=\"9\"/></Page>";
  XmlDoc doc(kDef);
  // The set is reached by reference and outlives the test, so it is reset before use and again at
  // the end.
  CPaneData& set = CDefaultModeSet::Get();
  set.ResetAll();
  EXPECT_EQ(set.GetModeDataCount(), 17);
  AttrSetPtr reader = doc.Reader();
  ASSERT_TRUE(set.LoadAll(reader.get(), 100));
  EXPECT_EQ(set.GetModeData(2)->GetInit(), 0);
  EXPECT_EQ(set.GetModeData(3)->GetInit(), 1) << "the current mode";
  EXPECT_EQ(dynamic_cast<CAdvModeData*>(set.GetModeData(3))->GetAdvID(), 5);
  EXPECT_EQ(set.GetModeData(PM_SIGNAL)->GetInit(), 1) << "a missing Init counts as 1";
  EXPECT_EQ(set.GetModeDataCount(), 17);

  XmlDoc out;
  AttrSetPtr writer = out.Writer("Page");
  ASSERT_TRUE(set.SaveAll(writer.get(), 100));
  pugi::xml_node root = out.doc.document_element();
  int modes = 0;
  for (pugi::xml_node mode : root.children("Mode")) {
    ++modes;
    EXPECT_STREQ(mode.attribute("Init").value(), "1");
  }
  // Modes 3 and 8 are written: 3 was initialised as the current mode and 8 had no Init attribute.
  // Mode 2 was loaded with Init 0 and is left out, as are the modes the text did not mention.
  EXPECT_EQ(modes, 2);
  EXPECT_STREQ(root.find_child_by_attribute("Mode", "Index", "8").attribute("Columns").value(), "9");

  // Mode 5 is current but has no Mode element, which fails the load in this form.
  XmlDoc missingCurrent("<Page><Param Rect=\"0,0,0,0\" Mode=\"5\" SyncID=\"-1\"/></Page>");
  AttrSetPtr reader2 = missingCurrent.Reader();
  EXPECT_FALSE(set.LoadAll(reader2.get(), 100));
  set.ResetAll();
}

// The command as loaded stays what the file held while the drawings change the current one, goes with a copy,
// and is the file's again after the next load.
TEST_F(PaneDataTest, LoadedToolCommandStaysAsLoadedWhileTheDrawingsChange) {
  XmlDoc doc(PaneXml("Rect=\"1,2,3,4\" Mode=\"3\" SyncID=\"2\" ToolDataCommand=\"[A]x|y[B]z\""));
  AttrSetPtr set = doc.Reader();
  CPaneData pane;
  ASSERT_TRUE(pane.Load(set.get(), 116));
  // The key selects the section that later calls edit. With key A, adding w turns [A]x|y[B]z into
  // [A]x|y|w[B]z: a bracketed key opens a section, a bar separates its records, and section B is
  // untouched.
  pane.SetToolKey("A");
  pane.AddToolData("w");
  EXPECT_EQ(pane.GetToolDataCommand(), "[A]x|y|w[B]z");
  EXPECT_EQ(pane.GetLoadedToolDataCommand(), "[A]x|y[B]z");
  pane.SetToolDataCommand("[C]v");
  EXPECT_EQ(pane.GetLoadedToolDataCommand(), "[A]x|y[B]z");
  const CPaneData copy(pane);
  EXPECT_EQ(copy.GetToolDataCommand(), "[C]v");
  EXPECT_EQ(copy.GetLoadedToolDataCommand(), "[A]x|y[B]z");
  // The same document is read again, so the edits made since must not have reached what a load
  // produces.
  ASSERT_TRUE(pane.Load(set.get(), 116));
  EXPECT_EQ(pane.GetLoadedToolDataCommand(), "[A]x|y[B]z");
  pane.SetToolDataCommand("[D]u");
  EXPECT_EQ(pane.GetLoadedToolDataCommand(), "[A]x|y[B]z");

  CPaneData fresh;
  fresh.SetToolDataCommand("[E]t");
  EXPECT_EQ(fresh.GetLoadedToolDataCommand(), "") << "nothing was loaded";
}

// A pane no chart asked for a key holds no figures: reading, replacing and removing them find none and leave
// the command as loaded.
TEST_F(PaneDataTest, APaneNoChartAskedForHoldsNoFiguresAndKeepsItsCommand) {
  XmlDoc doc(PaneXml("Rect=\"1,2,3,4\" Mode=\"3\" SyncID=\"2\" ToolDataCommand=\"[A]x|y\""));
  AttrSetPtr set = doc.Reader();
  CPaneData pane;
  ASSERT_TRUE(pane.Load(set.get(), 116));
  EXPECT_EQ(pane.GetToolDataCount(), 0);
  EXPECT_TRUE(pane.GetToolDataList().empty());
  EXPECT_EQ(pane.GetToolKey(), "");
  ToolData record;
  EXPECT_FALSE(pane.GetToolRecord(0, record));
  pane.SetToolData(0, "z");
  EXPECT_EQ(pane.RemoveToolData({0}), 0);
  // Saving with no key must not write the empty figure list over the command's text.
  pane.SaveToolData();
  EXPECT_EQ(pane.GetToolDataCommand(), "[A]x|y");
  EXPECT_EQ(pane.GetLoadedToolDataCommand(), "[A]x|y");
  // Copied before the key is set, so the copy has no key and must still count 0 after the original
  // splits section A into x and y.
  const CPaneData copy(pane);
  EXPECT_EQ(copy.GetToolDataCount(), 0);
  pane.SetToolKey("A");
  EXPECT_EQ(pane.GetToolDataList(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(copy.GetToolDataCount(), 0) << "the copy's figures are its own";
}

// Of several settings added for one mode the last added are the mode's, wherever each was kept; every one is
// counted, cleared of its Init and copied.
TEST_F(PaneDataTest, SettingsAddedLastForAModeAreItsSettings) {
  CPaneData pane;
  auto first = std::make_unique<CAdvModeData>();
  auto second = std::make_unique<CAdvModeData>();
  auto third = std::make_unique<CAdvModeData>();
  // Ownership moves to the pane below, so plain pointers are kept to recognise the objects
  // afterwards.
  CModeData* firstAdded = first.get();
  CModeData* lastAdded = third.get();
  pane.AddModeData(std::move(first), 3);
  EXPECT_EQ(pane.GetModeData(3), firstAdded);
  pane.AddModeData(std::make_unique<CBarModeData>(), 2);
  pane.AddModeData(std::move(second), 3);
  pane.AddModeData(std::move(third), 3);
  pane.AddModeData(nullptr, 5);
  EXPECT_EQ(pane.GetModeData(3), lastAdded);
  EXPECT_NE(pane.GetModeData(2), nullptr);
  EXPECT_EQ(pane.GetModeData(5), nullptr);
  EXPECT_EQ(pane.GetModeData(0), nullptr);
  // Three settings for mode 3 and one for mode 2; the null added for mode 5 is not counted.
  EXPECT_EQ(pane.GetModeDataCount(), 4);
  pane.GetModeData(2)->SetInit(1);
  lastAdded->SetInit(1);
  pane.ClearInit();
  EXPECT_EQ(pane.GetModeData(2)->GetInit(), 0);
  EXPECT_EQ(lastAdded->GetInit(), 0);
  const CPaneData copy(pane);
  EXPECT_EQ(copy.GetModeDataCount(), 4);
  EXPECT_NE(copy.GetModeData(3), lastAdded);
}

TEST_F(PaneDataTest, ToolSectionsAreRebuiltPerKey) {
  CPaneData pane;
  pane.SetToolDataCommand("[A]x|y[B]z");
  pane.SetToolKey("A");
  EXPECT_EQ(pane.GetToolDataList(), (std::vector<std::string>{"x", "y"}));
  pane.AddToolData("x");
  EXPECT_EQ(pane.GetToolDataCount(), 2) << "an equal record is kept once";
  // An empty list of positions means all records of the current key. With none left, the [A]
  // heading disappears from the command too.
  EXPECT_EQ(pane.RemoveToolData({}), 2);
  EXPECT_EQ(pane.GetToolDataCommand(), "[B]z");
  pane.SetToolKey("C");
  pane.AddToolData("w");
  EXPECT_EQ(pane.GetToolDataCommand(), "[B]z[C]w");
  pane.AddToolData("v");
  pane.AddToolData("u");
  // Positions refer to the list as it stood before the call: from w, v, u, removing 0 and 2 leaves
  // v. Were they applied one after the other to a shrinking list, 2 would no longer exist.
  EXPECT_EQ(pane.RemoveToolData({0, 2}), 2);
  EXPECT_EQ(pane.GetToolDataCommand(), "[B]z[C]v");
  pane.SetToolKey("B");
  EXPECT_EQ(pane.GetToolDataList(), std::vector<std::string>{"z"});
}

// A figure is read from its text once and kept; the text changing in place, or the figures before it going,
// gives the figure at a position its current text.
TEST_F(PaneDataTest, AFigureReadsItsCurrentTextAfterItChangedOrTheOnesBeforeItWent) {
  CPaneData pane;
  pane.SetToolKey("2330.TW");
  ToolData line;
  line.nType = 1;
  line.strAreaKey = "2001,5,10,2";
  line.nFreq = 5;
  line.points[0] = ToolPoint{20240102, 0, 100, 0};
  line.points[1] = ToolPoint{20240110, 0, 120, 0};
  // Each record gets its own price, which tells them apart when read back and keeps their texts
  // different, since an equal record would be stored only once.
  for (double price : {100.0, 200.0, 300.0}) {
    line.points[0].dPrice = price;
    pane.AddToolRecord(line);
  }
  ToolData read;
  // Reading position 2 before changing it matters: a figure already read is the one that could
  // come back stale after SetToolRecord.
  ASSERT_TRUE(pane.GetToolRecord(2, read));
  EXPECT_EQ(read.points[0].dPrice, 300);
  line.points[0].dPrice = 333;
  pane.SetToolRecord(2, line);
  ASSERT_TRUE(pane.GetToolRecord(2, read));
  EXPECT_EQ(read.points[0].dPrice, 333) << "changed in place";
  ASSERT_TRUE(pane.GetToolRecord(1, read));
  EXPECT_EQ(read.points[0].dPrice, 200);
  // Prices 100, 200, 333 become 200, 333, so positions 0 and 1 must follow the shift and position
  // 2 must be refused.
  EXPECT_EQ(pane.RemoveToolData({0}), 1);
  ASSERT_TRUE(pane.GetToolRecord(0, read));
  EXPECT_EQ(read.points[0].dPrice, 200) << "moved up by one";
  ASSERT_TRUE(pane.GetToolRecord(1, read));
  EXPECT_EQ(read.points[0].dPrice, 333);
  EXPECT_FALSE(pane.GetToolRecord(2, read)) << "no figure there any more";
}

}  // namespace
