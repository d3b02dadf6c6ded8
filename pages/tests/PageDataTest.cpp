/*
 * Page texts are built in memory, loaded into CPageData through an attribute reader, and checked
 * for whether they load, what their frames hold and what is written back. The first four tests go
 * through one helper that parses the text, opens a reader on it and loads the page. The other five
 * build pages and frames by hand and check link groups, the frame limit, layouts, and copying. One
 * of them switches a setting in the global g_pSysParam and has to switch it off again for whatever
 * runs next.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "controls/Layout.h"
#include "pages/model/PageData.h"
#include "pages/tests/PageXml.h"

namespace {

// The attributes are pasted in as given, so a caller can leave out ModeNo or Active to get an
// incomplete Pane.
std::string Frame(int index, const std::string& attrs, const std::string& modes) {
  return "<Pane Index=\"" + std::to_string(index) + "\" " + attrs + ">" + modes + "</Pane>";
}

// The default sync of -1 puts the pane in no link group: Modes(1, 0) gives the child with Index 1,
// Mode 0 and SyncID -1.
std::string Modes(int k, int mode, int sync = -1) {
  return "<Modes Index=\"" + std::to_string(k) + "\"><Param Rect=\"0,0,10,10\" Mode=\"" + std::to_string(mode) +
         "\" SyncID=\"" + std::to_string(sync) + "\"/></Modes>";
}

std::string Page(const std::string& param, const std::string& body) {
  return "<Pages Index=\"0\"><Param " + param + "/>" + body + "</Pages>";
}

struct Loaded {
  explicit Loaded(const std::string& text, int version = 116) : doc(text) {
    AttrSetPtr set = doc.Reader();
    // A text that does not parse ends the expression at doc.ok, so Load is not called and ok stays
    // false.
    ok = doc.ok && page.Load(set.get(), FALSE, version);
  }
  XmlDoc doc;
  CPageData page;
  bool ok = false;
};

TEST(PageDataTest, SizeAndPaneCountOutsideTheirRangesFailTheLoad) {
  struct Row {
    std::string param;
    bool loads;
  };
  // The first row is the valid base. The others change one thing each: a pane count above 32 or
  // below 1, a zero width or height, or a required Size or Active left out.
  const Row kRows[] = {
      {R"(Size="1000,1000" Active="0" PaneNo="1")", true},
      {R"(Size="1000,1000" Active="0" PaneNo="33")", false},
      {R"(Size="1000,1000" Active="0" PaneNo="0")", false},
      {R"(Size="0,1000" Active="0" PaneNo="1")", false},
      {R"(Size="1000,0" Active="0" PaneNo="1")", false},
      {R"(Active="0" PaneNo="1")", false},
      {R"(Size="1000,1000" PaneNo="1")", false},
  };
  for (const Row& row : kRows) {
    Loaded loaded(Page(row.param, Frame(0, R"(ModeNo="1" Active="0")", Modes(0, 0))));
    EXPECT_EQ(loaded.ok, row.loads) << row.param;
  }
  // PaneNo promises two panes but the body has Index 0 alone. A Pane element that is absent fails
  // the whole load, while one that is present but unusable just leaves an empty slot, as the next
  // test shows.
  Loaded noPane(Page(R"(Size="10,10" Active="0" PaneNo="2")", Frame(0, R"(ModeNo="1" Active="0")", Modes(0, 0))));
  EXPECT_FALSE(noPane.ok) << "Pane 1 is missing";
  XmlDoc noParam("<Pages Index=\"0\"/>");
  CPageData page;
  AttrSetPtr set = noParam.Reader();
  EXPECT_FALSE(page.Load(set.get(), FALSE, 116));
}

TEST(PageDataTest, FramesLoadInTheirOldAndNewForms) {
  // The cross line is switched off in the text, so finding it on after the load cannot come from
  // the attribute.
  const std::string kParam = R"(Size="1000,1000" Active="0" PaneNo="4" ShowCrossLine="0")";
  // Frame 0 has two tabs. Frame 1 is the old form, with its Param directly under the Pane. Frame 2
  // lacks Active and becomes a null slot. Frame 3 announces two tabs, but its Modes with Index 0
  // is empty, so one tab is left.
  std::string body = Frame(0, R"(ModeNo="2" Active="1" Rotate="2" MultiSync="1" RotateTime="7")",
                           Modes(0, 0) + Modes(1, 0)) +
                     Frame(1, R"(Mode="x")", "<Param Rect=\"0,0,5,5\" Mode=\"0\" SyncID=\"3\"/>") +
                     Frame(2, R"(ModeNo="1")", Modes(0, 0)) +
                     Frame(3, R"(ModeNo="2" Active="0")", Modes(1, 0) + "<Modes Index=\"0\"/>");
  Loaded loaded(Page(kParam, body));
  ASSERT_TRUE(loaded.ok);
  const CPageData& page = loaded.page;
  EXPECT_TRUE(page.GetShowCrossLine()) << "a loaded page always shows the cross line";
  CMultiPaneDataSet* two = page.GetFrame(0);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->GetPaneCount(), 2);
  EXPECT_TRUE(two->GetShowTab()) << "two panes show their tabs without ShowTab";
  EXPECT_FALSE(two->GetRotate()) << "only exactly 1 switches on";
  EXPECT_TRUE(two->GetMultiSync());
  EXPECT_EQ(two->GetRotateTime(), 7);
  CMultiPaneDataSet* old = page.GetFrame(1);
  ASSERT_NE(old, nullptr) << "a Pane without ModeNo is one pane";
  EXPECT_EQ(old->GetPaneCount(), 1);
  EXPECT_EQ(old->GetPane(0)->GetSyncID(), 3);
  EXPECT_EQ(page.GetFrame(2), nullptr) << "ModeNo without Active drops the frame";
  ASSERT_NE(page.GetFrame(3), nullptr);
  EXPECT_EQ(page.GetFrame(3)->GetPaneCount(), 1) << "a failing Modes child is skipped";
  // The count still includes the null slot at index 2, so code that walks the frames must expect
  // GetFrame to return null.
  EXPECT_EQ(page.GetPaneCount(), 4);
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Pages");
  CPageData copy(page);
  EXPECT_FALSE(copy.Save(writer.get(), FALSE)) << "a page with a hole does not save";
}

TEST(PageDataTest, ShowTabMarksAVersion104FileAs105) {
  struct Row {
    int version;
    std::string frameAttrs;
    int expected;
  };
  // What raises 104 to 105 is that ShowTab is present, not its value: the first row has it as 0
  // and still ends at 105. Versions 103 and 116 stay as they are even with the attribute.
  const Row kRows[] = {{104, R"(ModeNo="1" Active="0" ShowTab="0")", 105},
                       {104, R"(ModeNo="1" Active="0")", 104},
                       {103, R"(ModeNo="1" Active="0" ShowTab="1")", 103},
                       {116, R"(ModeNo="1" Active="0" ShowTab="1")", 116}};
  for (const Row& row : kRows) {
    Loaded loaded(Page(R"(Size="10,10" Active="0" PaneNo="1")", Frame(0, row.frameAttrs, Modes(0, 0))), row.version);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.page.GetVersion(), row.expected) << row.frameAttrs;
  }
}

TEST(PageDataTest, RulesReadTheirDefaultsAndLinkAddrIsNeverWritten) {
  Loaded withRule(Page(R"(Size="10,10" Active="0" PaneNo="1")",
                       R"(<PageRule Content="Warrant" LinkAddr="0_a"/>)" +
                           Frame(0, R"(ModeNo="1" Active="0")", Modes(0, 0))));
  ASSERT_TRUE(withRule.ok);
  EXPECT_EQ(withRule.page.GetLinkAddrs(), "0_a");
  // The rule has no web addresses, so the default list is filled in. Without any PageRule, as
  // further down, both lists stay empty.
  EXPECT_EQ(withRule.page.GetWebLinkAddrs(), CPageData::DefaultLinkAddrs());
  EXPECT_EQ(CPageData::DefaultLinkAddrs(),
            "0_[VESKA.HTMLSERVER]/veskaweb/kvv1.aspx?A=R&C=10,1_[VESKA.HTMLSERVER]/veskaweb/kvv1.aspx?A=R&C=21,"
            "2_[VESKA.HTMLSERVER]/veskaweb/kvv1.aspx?A=R&C=20,3_ViVidoviv");
  EXPECT_TRUE(withRule.page.IsWarrantPage());
  XmlDoc out;
  AttrSetPtr writer = out.Writer("Pages");
  ASSERT_TRUE(withRule.page.Save(writer.get(), FALSE));
  // The search text ends in an equals sign, so the WLinkAddrs attribute, with its extra s, does
  // not match it.
  EXPECT_EQ(out.Text().find("LinkAddr="), std::string::npos) << out.Text();
  EXPECT_NE(out.Text().find("WLinkAddrs="), std::string::npos);

  Loaded noRule(Page(R"(Size="10,10" Active="0" PaneNo="1")", Frame(0, R"(ModeNo="1" Active="0")", Modes(0, 0))));
  ASSERT_TRUE(noRule.ok);
  EXPECT_EQ(noRule.page.GetLinkAddrs(), "");
  EXPECT_EQ(noRule.page.GetWebLinkAddrs(), "");
  EXPECT_FALSE(noRule.page.IsWarrantPage());
}

TEST(PageDataTest, FreeLinkGroupIsTheSmallestUnused) {
  struct Row {
    std::vector<int> groups;
    int expected;
  };
  // Groups run from 0 to 8. With 0, 1 and 3 in use the answer is 2; -1 takes up no group; with all
  // nine in use the result is -1. The order of the frames does not matter.
  const Row kRows[] = {{{0, 1, 3}, 2}, {{}, 0}, {{-1, 5}, 0}, {{0, 1, 2, 3, 4, 5, 6, 7, 8}, -1}, {{1, 0, 2}, 3}};
  for (const Row& row : kRows) {
    CPageData page;
    page.SetSize(CSize(100, 100));
    for (int group : row.groups) {
      auto pane = std::make_unique<CPaneData>();
      pane->SetSyncID(group);
      ASSERT_TRUE(page.InsertFrame(std::move(pane)));
    }
    EXPECT_EQ(page.FindFreeSyncID(), row.expected);
  }
}

TEST(PageDataTest, FramesAreLimitedToThirtyTwoAndSingleLinksDissolve) {
  CPageData page;
  for (int i = 0; i < 32; ++i) {
    auto pane = std::make_unique<CPaneData>();
    // Frames 0 to 2 share group 0, frame 3 is alone in group 5, and the rest are in no group.
    pane->SetSyncID(i < 3 ? 0 : (i == 3 ? 5 : -1));
    ASSERT_TRUE(page.InsertFrame(std::move(pane)));
  }
  EXPECT_FALSE(page.InsertFrame(std::make_unique<CPaneData>()));
  EXPECT_EQ(page.GetPaneCount(), 32);
  page.DissolveSingleLinks();
  EXPECT_EQ(page.GetActivePaneData(0)->GetSyncID(), 0);
  EXPECT_EQ(page.GetActivePaneData(3)->GetSyncID(), -1) << "alone in group 5";
  // The link dialog gives a group to every tab of a frame: a dissolved group leaves none of them in it.
  page.SetActive(3);
  auto second = std::make_unique<CPaneData>();
  second->SetSyncID(5);
  // The pane goes into the active frame at tab position 1, which is why frame 3 is made active
  // first.
  page.InsertPaneData(1, std::move(second));
  page.GetFrame(3)->SetActive(1);
  page.GetActivePaneData(3)->SetSyncID(5);
  // The first dissolve set this tab to -1, so it is put back into group 5. Two tabs of one frame
  // still count as one frame, and the group dissolves again.
  page.GetFrame(3)->GetPane(0)->SetSyncID(5);
  page.DissolveSingleLinks();
  for (int tab = 0; tab < 2; ++tab) EXPECT_EQ(page.GetFrame(3)->GetPane(tab)->GetSyncID(), -1) << "tab " << tab;
  EXPECT_EQ(page.GetActivePaneData(1)->GetSyncID(), 0) << "group 0 keeps its three frames";
  page.SetActive(31);
  // Removing the active last frame would leave the active index past the end, so it goes back to
  // 0.
  page.RemoveFrame(31);
  EXPECT_EQ(page.GetPaneCount(), 31);
  EXPECT_EQ(page.GetActive(), 0);
}

TEST(PageDataTest, LayoutGivesOneFramePerArea) {
  CLayout layout;
  layout.SetSize(CSize(1000, 1000));
  layout.AddArea(CRect(0, 0, 500, 1000));
  layout.AddArea(CRect(500, 0, 1000, 1000));
  // The setting is read while SetFromLayout makes the frames, so it must be on before that call.
  // It is global and goes off again straight after.
  g_pSysParam->SetSingleTab(TRUE);
  CPageData page;
  page.SetFromLayout(layout);
  g_pSysParam->SetSingleTab(FALSE);
  EXPECT_EQ(page.GetSize(), CSize(1000, 1000));
  EXPECT_EQ(page.GetPaneCount(), 2);
  EXPECT_EQ(page.GetActivePaneData(1)->GetRect(), CRect(500, 0, 1000, 1000));
  EXPECT_TRUE(page.GetFrame(0)->GetShowTab()) << "a new frame takes SingleTab";
  EXPECT_TRUE(page.IsEmptyPage() == FALSE) << "two frames";
  CPageData single;
  single.InsertFrame(std::make_unique<CPaneData>());
  EXPECT_TRUE(single.IsEmptyPage());
}

TEST(PageDataTest, CopyIsDeepAndShowCrossLineFillsTheLowByte) {
  CPageData page;
  page.SetName("n");
  auto pane = std::make_unique<CPaneData>();
  // The page takes ownership on insertion. This pointer is kept for comparing addresses and stays
  // valid as long as the page holds the pane.
  CPaneData* original = pane.get();
  page.InsertFrame(std::move(pane));
  page.GetFrame(0)->SetRotateTime(9);
  CPageData copy(page);
  EXPECT_EQ(copy.GetName(), "n");
  EXPECT_NE(copy.GetActivePaneData(0), original);
  EXPECT_EQ(copy.GetFrame(0)->GetRotateTime(), 9);
  EXPECT_EQ(copy.FindFrameOf(original), -1);
  EXPECT_EQ(page.FindFrameOf(original), 0);
  page.SetShowCrossLine(FALSE);
  // The low byte is replaced and the rest kept: 0x1234 becomes 0x1200 when off, and 0x1200 becomes
  // 0x1201 when on.
  EXPECT_EQ(page.ApplyShowCrossLine(0x1234), 0x1200u);
  page.SetShowCrossLine(TRUE);
  EXPECT_EQ(page.ApplyShowCrossLine(0x1200), 0x1201u);
}

TEST(PageDataTest, FrameAssignmentCopiesPanesAndSettingsButNotTheName) {
  CMultiPaneDataSet source;
  for (int i = 0; i < 2; ++i) {
    auto pane = std::make_unique<CPaneData>();
    pane->SetSyncID(i);
    source.GetPanes().push_back(std::move(pane));
  }
  source.SetActive(1);
  source.SetRotate(TRUE);
  source.SetRotateTime(12);
  source.SetShowModeTB(TRUE);
  source.SetName("src");
  CMultiPaneDataSet target;
  target.SetName("mine");
  // The target starts with a pane of its own, so a count of two after the assignment shows that
  // the old panes are replaced, not added to.
  target.GetPanes().push_back(std::make_unique<CPaneData>());
  target = source;
  ASSERT_EQ(target.GetPaneCount(), 2);
  EXPECT_NE(target.GetPane(1), source.GetPane(1));
  EXPECT_EQ(target.GetPane(1)->GetSyncID(), 1);
  EXPECT_EQ(target.GetActive(), 1);
  EXPECT_TRUE(target.GetRotate());
  EXPECT_EQ(target.GetRotateTime(), 12);
  EXPECT_TRUE(target.GetShowModeTB());
  EXPECT_EQ(target.GetName(), "mine");
}

}  // namespace
