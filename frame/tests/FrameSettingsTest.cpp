// A frame's settings in its registry key, kept in a real registry file of a temporary folder: the key of the
// frame index and trade-bar state, the per-account section, the defaults of every value, the fixed section's
// values, the last pages, the start monitor and the move of an old-generation key.
#include "frame/FrameSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "ext/base/RegConfig.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"

namespace {

// The path that the SetProgramKey call in SetUp leads to, so the two must change together. Frame 1
// has its values below it in the key "1", in turn split into sections such as "Setting".
constexpr const char* kUserKey = "Software\\Veska\\Terminal\\TEST";

// Each test runs on a fixture object of its own, and so starts with a new folder, an empty login
// user and fresh system parameters. user_ and sysParam_ together choose the section; tests set
// them directly, before or after Open.
class FrameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir_.Path());
    CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
    sysParamScope_.emplace(g_pSysParam, &sysParam_);
  }
  // Undoes what would outlast the fixture object: the global pointer to sysParam_, the monitor
  // source that a test may have installed, and the registry folder. The scope of the pointer ends
  // first, while sysParam_ still exists.
  void TearDown() override {
    sysParamScope_.reset();
    CMonitor::SetSource({});
    SetRegistryFolder("");
  }
  // Settings whose section follows the test's login user and the system parameter SaveSettingByAcc.
  CFrameSettings Open(int index, int state = 0) {
    // Both functions capture the fixture, so the returned settings must not outlive the test. They
    // read user_ and sysParam_ when they are called, which lets a test switch the user on settings
    // that are already open.
    CFrameSettings settings(CFrameSettings::SectionSource{[this] { return user_; },
                                                          [this] { return sysParam_.GetSaveSettingByAcc(); }});
    // An EXPECT, since the ASSERT macros return without a value and do not compile in a function
    // that returns one.
    EXPECT_TRUE(settings.Open(index, state));
    return settings;
  }
  // Reads from the store directly instead of through CFrameSettings, so a test sees under which
  // key and name a value really lies, not only that the class finds its own values again.
  static std::optional<RegValue> Stored(const std::string& key, const std::string& name) {
    CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
    store->Refresh();
    return store->GetValue(key, name);
  }
  // Gives nullopt for a missing value and also for one that is no DWORD, so a failed check does
  // not tell the two apart. The cast brings negative numbers back: 0xFFFFFFFF reads as -1.
  static std::optional<int> StoredInt(const std::string& key, const std::string& name) {
    std::optional<RegValue> value = Stored(key, name);
    if (!value || !value->AsDword()) return std::nullopt;
    return static_cast<int>(*value->AsDword());
  }

  TempFolder dir_;
  CSysParam sysParam_;
  std::optional<ScopedGlobal<CSysParam*>> sysParamScope_;
  std::string user_;
};

// The account's section needs both a login user and the parameter: "alice" with FALSE and an empty
// user with TRUE each stay in "Setting", and only the last row gives "alice-Setting". The state
// changes the key alone: 1 adds "-Simple" to the index.
TEST_F(FrameSettingsTest, KeyOfTheFrameIndexAndSectionOfTheUser) {
  struct Row {
    int index;
    int state;
    const char* user;
    BOOL byAccount;
    const char* key;
    const char* section;
  } rows[] = {
      {1, 0, "", FALSE, "Software\\Veska\\Terminal\\TEST\\1", "Setting"},
      {2, 1, "", FALSE, "Software\\Veska\\Terminal\\TEST\\2-Simple", "Setting"},
      {1, 0, "alice", FALSE, "Software\\Veska\\Terminal\\TEST\\1", "Setting"},
      {1, 0, "", TRUE, "Software\\Veska\\Terminal\\TEST\\1", "Setting"},
      {3, 1, "alice", TRUE, "Software\\Veska\\Terminal\\TEST\\3-Simple", "alice-Setting"},
  };
  for (const Row& row : rows) {
    user_ = row.user;
    sysParam_.SetSaveSettingByAcc(row.byAccount);
    CFrameSettings settings = Open(row.index, row.state);
    EXPECT_EQ(settings.GetKeyPath(), row.key) << row.index << "/" << row.state;
    EXPECT_EQ(settings.GetFrameSection(), row.section) << row.user << "/" << row.byAccount;
  }
  // State 2 is refused, and the failed Open leaves the object closed.
  CFrameSettings bad;
  EXPECT_FALSE(bad.Open(1, 2));
  EXPECT_FALSE(bad.IsOpen());
}

TEST_F(FrameSettingsTest, WithoutASourceTheFixedSectionHoldsTheValues) {
  // Settings told of no login user keep their values in "Setting", even where the parameters keep them per account.
  sysParam_.SetSaveSettingByAcc(TRUE);
  // Built without a SectionSource, unlike the settings from the fixture's Open. The parameter is
  // on, yet it has no effect because these settings have no functions to ask for it.
  CFrameSettings settings;
  ASSERT_TRUE(settings.Open(1, 0));
  EXPECT_EQ(settings.GetFrameSection(), "Setting");
}

// Nothing has been stored in the new folder, so each load must fall back. Most defaults are 0; the
// tick pane and the easy bar start at 1, the last monitor at -1, and LoadTradeViewInit gives back
// the number its caller passes, here -5.
TEST_F(FrameSettingsTest, EveryValueHasItsDefault) {
  CFrameSettings settings = Open(1);
  FrameSettingValues values;
  // 7 is the default of none of these fields, so a field that LoadSettings left untouched would
  // show up as 7 in the table below.
  values.showSync = values.colorSet = values.showTickPane = values.matchPage = values.fxoiPage = 7;
  values.matchColorSet = values.showBottomNewsBar = values.showMatchReportBar = values.floating = 7;
  values.showEasyBar = 7;
  values.restoreHelpPanel = TRUE;
  settings.LoadSettings(values);
  struct Row {
    const char* name;
    int loaded;
    int expected;
  } rows[] = {
      {kValShowSync, values.showSync, 0},
      {kValColorSet, values.colorSet, 0},
      {kValShowTickPane, values.showTickPane, 1},
      {kValMatchPage, values.matchPage, 0},
      {kValFXOIPage, values.fxoiPage, 0},
      {kValMatchColorSet, values.matchColorSet, 0},
      {kValShowBottomNewsBar, values.showBottomNewsBar, 0},
      {kValShowMatchReportBar, values.showMatchReportBar, 0},
      {kValFloating, values.floating, 0},
      {kValShowEasyBar, values.showEasyBar, 1},
      {"restore help panel", values.restoreHelpPanel, 0},
      {kValBarSaved, settings.GetBarSaved(), 0},
      {kValLastMonitor, settings.LoadLastMonitor(), -1},
      {kValDispMode, settings.LoadDispMode(), 0},
      {kValZRHelpDocType, settings.LoadZRHelpDocType(), 0},
      {kValBookmarkVisible, settings.LoadBookmarkVisible(), 0},
      {kValTradeViewInit, settings.LoadTradeViewInit(-5), -5},
  };
  for (const Row& row : rows) EXPECT_EQ(row.loaded, row.expected) << row.name;
  // Filled beforehand for the same reason: with nothing stored the load still succeeds, and it
  // must empty both texts rather than leave them alone.
  std::string caption = "x";
  std::string link = "x";
  ASSERT_TRUE(settings.LoadLastUrl(1, caption, link));
  EXPECT_EQ(caption, "");
  EXPECT_EQ(link, "");
}

// One settings object stays open throughout while the user goes from alice to bob and back, and
// then the parameter is switched off. The values saved for alice differ from their defaults, so a
// read from the wrong section cannot pass for a right one.
TEST_F(FrameSettingsTest, ValuesGoToTheSectionOfTheLoggedInUser) {
  sysParam_.SetSaveSettingByAcc(TRUE);
  user_ = "alice";
  CFrameSettings settings = Open(1);
  FrameSettingValues saved;
  saved.showSync = 1;
  saved.colorSet = 3;
  saved.showTickPane = 0;
  saved.matchPage = 1;
  saved.fxoiPage = 1;
  saved.matchColorSet = 1;
  saved.showBottomNewsBar = 1;
  saved.showMatchReportBar = 1;
  saved.floating = 1;
  saved.showEasyBar = 0;
  // The second argument is the state of the help panel. It is stored as kValZRHelpDock, checked
  // below as 1, and also set in the passed struct, which the save therefore changes.
  ASSERT_TRUE(settings.SaveSettings(saved, TRUE));
  EXPECT_TRUE(saved.restoreHelpPanel);
  ASSERT_TRUE(settings.SaveDispMode(2));
  ASSERT_TRUE(settings.SaveLastUrl(0, "Mine", "page://mine.kvp"));

  const std::string aliceKey = std::string(kUserKey) + "\\1\\alice-Setting";
  EXPECT_EQ(StoredInt(aliceKey, kValColorSet), 3);
  EXPECT_EQ(StoredInt(aliceKey, kValZRHelpDock), 1);
  EXPECT_EQ(StoredInt(aliceKey, kValDispMode), 2);
  // The shared section must stay without the value while a user's section is in use; the last step
  // of this test relies on that to get the default back.
  EXPECT_FALSE(Stored(std::string(kUserKey) + "\\1\\Setting", kValColorSet).has_value());

  // The section is computed at every load: another user reads another section and gets the defaults.
  user_ = "bob";
  FrameSettingValues bob;
  settings.LoadSettings(bob);
  EXPECT_EQ(bob.colorSet, kDefColorSet);
  EXPECT_EQ(bob.showTickPane, kDefShowTickPane);
  EXPECT_EQ(bob.showEasyBar, kDefShowEasyBar);
  EXPECT_EQ(settings.LoadDispMode(), kDefDispMode);

  // Back to the first user: bob's loads have not disturbed what was saved for alice.
  user_ = "alice";
  FrameSettingValues again;
  settings.LoadSettings(again);
  EXPECT_EQ(again.showSync, 1);
  EXPECT_EQ(again.colorSet, 3);
  EXPECT_EQ(again.showTickPane, 0);
  EXPECT_EQ(again.matchColorSet, 1);
  EXPECT_EQ(again.showMatchReportBar, 1);
  EXPECT_EQ(again.floating, 1);
  EXPECT_EQ(again.showEasyBar, 0);
  EXPECT_FALSE(again.restoreHelpPanel);  // the flag is cleared on load, written only
  std::string caption;
  std::string link;
  settings.LoadLastUrl(0, caption, link);
  EXPECT_EQ(caption, "Mine");
  EXPECT_EQ(link, "page://mine.kvp");

  // Per-account settings switched off: the shared section, which holds nothing yet.
  sysParam_.SetSaveSettingByAcc(FALSE);
  FrameSettingValues shared;
  settings.LoadSettings(shared);
  EXPECT_EQ(shared.colorSet, kDefColorSet);
}

// These two values ignore the login user even with per-account settings on, so alice writes them
// to "Setting" and bob reads the same ones. Of the modes tried, 4 and 12 are written, while 13 and
// 20 are refused and leave the stored 12 in place.
TEST_F(FrameSettingsTest, TradeViewAndHelpValuesStayInTheFixedSection) {
  sysParam_.SetSaveSettingByAcc(TRUE);
  user_ = "alice";
  CFrameSettings settings = Open(2);
  const std::string fixedKey = std::string(kUserKey) + "\\2\\Setting";
  struct Row {
    int mode;
    BOOL written;
    int stored;
  } rows[] = {{4, TRUE, 4}, {12, TRUE, 12}, {13, FALSE, 12}, {20, FALSE, 12}};
  // The rows build on each other: the 12 expected after the refused modes is the one written by
  // the second row, so their order matters.
  for (const Row& row : rows) {
    EXPECT_EQ(settings.SaveTradeViewInit(row.mode), row.written) << row.mode;
    EXPECT_EQ(StoredInt(fixedKey, kValTradeViewInit), row.stored) << row.mode;
  }
  // The 0 passed here would come back if nothing were stored, so 12 proves that the stored mode
  // was read.
  EXPECT_EQ(settings.LoadTradeViewInit(0), 12);
  ASSERT_TRUE(settings.SaveZRHelpDocType(2));
  EXPECT_EQ(StoredInt(fixedKey, kValZRHelpDocType), 2);
  user_ = "bob";  // another user: the fixed section is the same
  EXPECT_EQ(settings.LoadZRHelpDocType(), 2);
  EXPECT_EQ(settings.LoadTradeViewInit(0), 12);
}

// There are last pages for the indexes 0 and 1 only; -1 and 2 are refused without writing. The
// folder placeholder in the link is stored as the text it is, not replaced by a path.
TEST_F(FrameSettingsTest, LastPagesWorkspaceAndMonitor) {
  CFrameSettings settings = Open(1);
  const std::string section = std::string(kUserKey) + "\\1\\Setting";
  EXPECT_TRUE(settings.SaveLastUrl(1, "Quotes", "page://[VESKA.INSTALLFOLDER]\\q.kvp"));
  EXPECT_FALSE(settings.SaveLastUrl(2, "x", "y"));
  EXPECT_FALSE(settings.SaveLastUrl(-1, "x", "y"));
  EXPECT_EQ(Stored(section, "LastUrl1")->data, "page://[VESKA.INSTALLFOLDER]\\q.kvp");
  EXPECT_EQ(Stored(section, "LastUrlTitle1")->data, "Quotes");
  EXPECT_FALSE(Stored(section, "LastUrl2").has_value());
  EXPECT_TRUE(settings.SaveLastWS(1));
  EXPECT_EQ(StoredInt(section, kValLastWS), 1);

  // The rows run in order on one key. With a single monitor, or with monitor -1, nothing is
  // written: the load gives the default -1 at first, and in the last row still the 2 saved by the
  // row before.
  struct Row {
    int monitors;
    int monitor;
    BOOL written;
    int stored;
  } rows[] = {{1, 0, FALSE, -1}, {2, -1, FALSE, -1}, {2, 1, TRUE, 1}, {3, 2, TRUE, 2}, {1, 0, FALSE, 2}};
  for (const Row& row : rows) {
    EXPECT_EQ(settings.SaveLastMonitor(row.monitors, row.monitor), row.written) << row.monitors << "/" << row.monitor;
    EXPECT_EQ(settings.LoadLastMonitor(), row.stored) << row.monitors << "/" << row.monitor;
  }
}

TEST_F(FrameSettingsTest, WorkspacePagesKeepWhatIsNotTheDefaultPage) {
  const std::string def = "page://";
  WorkspacePageState none;
  WorkspacePageState blank{true, true, true, "", "", std::nullopt};
  WorkspacePageState blankRemembered{true, true, true, "", "", std::string("Quotes;page://q.kvp")};
  WorkspacePageState page{true, true, false, "page://a.kvp", "A", std::nullopt};
  // Its link equals the default page, so empty texts are written and its remembered text is not
  // used. It also stops the fallback for the workspaces after it, but not for those before it,
  // which is why both orders are in the table.
  WorkspacePageState defaultPage{true, true, false, def, "Default", std::string("Old;page://old.kvp")};
  WorkspacePageState noDocument{true, false, false, "page://x.kvp", "X", std::nullopt};
  struct Row {
    const char* name;
    // The position in the vector is the workspace number, and so the digit at the end of LastUrl0
    // and LastUrl1.
    std::vector<WorkspacePageState> pages;
    // Expected "caption|link" per workspace; null: nothing written.
    const char* ws0;
    const char* ws1;
  } rows[] = {
      {"pages are kept", {page, page}, "A|page://a.kvp", "A|page://a.kvp"},
      {"blank gives empty texts", {blank, page}, "|", "A|page://a.kvp"},
      {"blank falls back to the remembered text", {blankRemembered, blank}, "Quotes|page://q.kvp", "|"},
      {"remembered text without a link", {WorkspacePageState{true, true, true, "", "", std::string("Only")}, blank},
       "Only|", "|"},
      {"default page: emptied, and no fallback from there on", {defaultPage, blankRemembered}, "|", "|"},
      {"no fallback is blocked before the default", {blankRemembered, defaultPage}, "Quotes|page://q.kvp", "|"},
      {"workspaces without window or document are skipped", {none, noDocument}, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
    // Every row starts without the key. Otherwise the row that expects nothing written would find
    // the texts of the rows before it.
    store->DeleteTree(std::string(kUserKey) + "\\4");
    ASSERT_TRUE(store->Save());
    CFrameSettings settings = Open(4);
    // The numbers are the current workspace 1, one monitor, and the window on monitor 0.
    ASSERT_TRUE(settings.SaveWorkspacePages(row.pages, def, 1, 1, 0)) << row.name;
    const std::string section = std::string(kUserKey) + "\\4\\Setting";
    const char* expected[] = {row.ws0, row.ws1};
    for (int key = 0; key < 2; ++key) {
      std::optional<RegValue> link = Stored(section, "LastUrl" + std::to_string(key));
      std::optional<RegValue> caption = Stored(section, "LastUrlTitle" + std::to_string(key));
      if (expected[key] == nullptr) {
        EXPECT_FALSE(link.has_value()) << row.name << " " << key;
        EXPECT_FALSE(caption.has_value()) << row.name << " " << key;
        continue;
      }
      // Both values must exist before they are dereferenced in the next check.
      ASSERT_TRUE(link && caption) << row.name << " " << key;
      EXPECT_EQ(caption->data + "|" + link->data, expected[key]) << row.name << " " << key;
    }
    // The workspace number is written in every row, even where both pages are skipped.
    EXPECT_EQ(StoredInt(section, kValLastWS), 1) << row.name;
    EXPECT_FALSE(StoredInt(section, kValLastMonitor).has_value()) << "one monitor: " << row.name;
  }
  // No row has stored a monitor, so the 1 comes from the first call here, with two monitors. The
  // second call reports success as well and leaves that 1 alone.
  CFrameSettings settings = Open(4);
  ASSERT_TRUE(settings.SaveWorkspacePages({}, def, 0, 2, 1));
  EXPECT_EQ(settings.LoadLastMonitor(), 1);
  ASSERT_TRUE(settings.SaveWorkspacePages({}, def, 0, 2, -1));
  EXPECT_EQ(settings.LoadLastMonitor(), 1) << "a window on no monitor writes nothing";
}

// Kinds 1 and 3 take colorSet, here 4, and ignore matchColorSet. Kind 2 does the reverse and knows
// two schemes: 0 for matchColorSet 0 and 2 for any of the other values tried, so 7 gives 2 just as
// 1 does.
TEST(FrameColorSchemeTest, SchemeOfAWorkspaceByTabKind) {
  FrameSettingValues values;
  values.colorSet = 4;
  struct Row {
    int tabKind;
    int matchColorSet;
    int scheme;
    bool orderReturn;
  } rows[] = {{1, 1, 4, false}, {3, 0, 4, false}, {2, 0, 0, true}, {2, 1, 2, true}, {2, 7, 2, true}};
  for (const Row& row : rows) {
    values.matchColorSet = row.matchColorSet;
    const WorkspaceColorScheme scheme = ColorSchemeForWorkspace(row.tabKind, values);
    EXPECT_EQ(scheme.scheme, row.scheme) << row.tabKind << "/" << row.matchColorSet;
    EXPECT_EQ(scheme.orderReturn, row.orderReturn) << row.tabKind << "/" << row.matchColorSet;
  }
}

// A saved monitor is used if it is in the list and no frame is on it; otherwise the first free one
// is taken. With 7 saved and a frame on monitor 0, the choice is monitor 1.
TEST_F(FrameSettingsTest, StartMonitorIsTheSavedOneWhenFree) {
  const std::vector<CRect> monitors = {CRect(0, 0, 1920, 1080), CRect(1920, 0, 3840, 1080), CRect(0, 1080, 1280, 2104)};
  // The function keeps its own copy of the list, so it does not depend on this local variable.
  // TearDown takes the source away again.
  CMonitor::SetSource([monitors] { return monitors; });
  ASSERT_TRUE(CMonitor::Init());
  CFrameSettings settings = Open(1);
  struct Row {
    const char* name;
    std::optional<int> lastMonitor;
    // The second number of each entry is the monitor that the frame occupies.
    std::vector<MonitorFrame> frames;
    int expected;  // -1: none left
  } rows[] = {
      {"nothing saved, no frames", std::nullopt, {}, 0},
      {"saved monitor free", 2, {{2, 0}}, 2},
      {"saved monitor taken", 1, {{2, 1}}, 0},
      {"saved monitor outside the list", 7, {{2, 0}}, 1},
      {"negative saved monitor", -3, {}, 0},
      {"every monitor taken", 1, {{2, 0}, {3, 1}, {4, 2}}, -1},
  };
  for (const Row& row : rows) {
    if (row.lastMonitor) {
      // SaveInt writes the number unchecked by the rules of SaveLastMonitor, which would refuse
      // -3. No user is set, so it goes to "Setting", the same section from which the other branch
      // deletes the value.
      ASSERT_TRUE(settings.SaveInt(kValLastMonitor, *row.lastMonitor));
    } else {
      GetRegistryStore(HKEY_CURRENT_USER)->DeleteValue(settings.GetKeyPath() + "\\Setting", kValLastMonitor);
    }
    CRect rect(1, 2, 3, 4);
    const BOOL found = settings.GetStartMonitorRect(row.frames, &rect);
    EXPECT_EQ(found, row.expected >= 0 ? TRUE : FALSE) << row.name;
    if (row.expected >= 0) {
      EXPECT_EQ(rect, monitors[static_cast<size_t>(row.expected)]) << row.name;
    }
  }
  // Without a rectangle to fill the call fails, although monitor 0 would be free.
  EXPECT_FALSE(settings.GetStartMonitorRect({}, nullptr));
}

// Only keys without sub-keys are copied, at any depth and under the same relative path, and of
// their values only texts and DWORDs. Afterwards the frame's whole old key is deleted, including
// what was not copied.
TEST_F(FrameSettingsTest, OldGenerationKeyMovesOnceIntoTheFramesKey) {
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  const std::string old1 = "Software\\Veska\\Terminal\\" + std::string(kOldGenerationKeyWord) + "\\1";
  const std::string old2 = "Software\\Veska\\Terminal\\" + std::string(kOldGenerationKeyWord) + "\\2";
  store->SetValue(old1, "Root", RegValue::Dword(5));  // the frame key has sub-keys: not a leaf, not copied
  store->SetValue(old1 + "\\CustomBar0", "Data", RegValue::Text("6001,6002"));
  store->SetValue(old1 + "\\CustomBar0", "TextOpt", RegValue::Dword(2));
  // A binary value, which is not carried over although its neighbours in the same key are.
  store->SetValue(old1 + "\\CustomBar0", "Blob", RegValue::Binary("\x01\x02"));
  store->SetValue(old1 + "\\Setting", "ColorSet", RegValue::Dword(4));
  store->SetValue(old1 + "\\Deep\\Leaf", "Name", RegValue::Text("kept"));
  // "Setting" is skipped below the top level too, along with everything under it, even though
  // "Below" is itself a leaf with a text.
  store->SetValue(old1 + "\\Deep\\Setting\\Below", "Name", RegValue::Text("skipped"));
  store->SetValue(old2 + "\\CustomBar1", "Data", RegValue::Text("7"));
  ASSERT_TRUE(store->Save());

  CFrameSettings settings = Open(1);
  ASSERT_TRUE(settings.MigrateOldRegistry());
  const std::string now = std::string(kUserKey) + "\\1";
  EXPECT_EQ(Stored(now + "\\CustomBar0", "Data")->data, "6001,6002");
  EXPECT_EQ(StoredInt(now + "\\CustomBar0", "TextOpt"), 2);
  EXPECT_FALSE(Stored(now + "\\CustomBar0", "Blob").has_value());
  EXPECT_EQ(Stored(now + "\\Deep\\Leaf", "Name")->data, "kept");
  EXPECT_FALSE(store->KeyExists(now + "\\Setting"));
  EXPECT_FALSE(store->KeyExists(now + "\\Deep\\Setting"));
  // The frame's own old key has sub-keys, so its value is lost with the move.
  EXPECT_FALSE(Stored(now, "Root").has_value());
  EXPECT_FALSE(store->KeyExists(old1));
  // Another frame's old key is that frame's business.
  EXPECT_TRUE(store->KeyExists(old2));
  EXPECT_FALSE(store->KeyExists(std::string(kUserKey) + "\\2"));
  // The old key is gone: nothing happens the second time.
  EXPECT_FALSE(settings.MigrateOldRegistry());
  EXPECT_EQ(Stored(now + "\\CustomBar0", "Data")->data, "6001,6002");
}

}  // namespace
