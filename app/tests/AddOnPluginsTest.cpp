// The add-on plug-in registry with a real plug-in module of the Plugin folder: the permission, opening once,
// finishing through the window event sink and opening again, the trade login's UI actions, the offered messages
// and unloading at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AddOnPlugins.h"
#include "app/FrameMgr.h"
#include "app/tests/addon/TestAddOn.h"
#include "pages/panes/PaneFrame.h"
#include "platform/core/Module.h"
#include "platform/ui/Wnd.h"
#include "quote/QuotePaneWnd.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kLink = "?RURURIDOVURE";

// The test module held loaded for the whole test, so its record stays readable whatever the registry does.
class AddOnPluginsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryFromFolder(VK_TEST_PLUGIN_FOLDER, CAddOnPlugins::kAddOnTradeModule);
    ASSERT_NE(module_, nullptr) << GetModuleErrorText();
    record_ = reinterpret_cast<TestAddOnStateFn>(GetProcAddress(module_, "TestAddOnState"))();
    *record_ = TestAddOnRecord{};
    closeWindow_ = reinterpret_cast<TestAddOnWindowEventFn>(GetProcAddress(module_, "TestAddOnWindowEvent"));
    ASSERT_TRUE(frame_.CreateHidden("Frame"));
    hooks_.permitted = [this] { return permitted_; };
    hooks_.showMessage = [this](const char* name, int number, int width, int height) {
      shown_.push_back(std::string(name) + " " + std::to_string(number) + " " + std::to_string(width) + "x" +
                       std::to_string(height));
    };
  }
  void TearDown() override {
    frame_.DestroyWindow();
    if (module_ != nullptr) FreeLibrary(module_);
  }

  HMODULE module_ = nullptr;
  TestAddOnRecord* record_ = nullptr;
  TestAddOnWindowEventFn closeWindow_ = nullptr;
  CWnd frame_;
  AddOnPluginHooks hooks_;
  bool permitted_ = true;
  std::vector<std::string> shown_;
};

TEST_F(AddOnPluginsTest, WithoutThePermissionTheWarningShowsAndNothingLoads) {
  permitted_ = false;
  CAddOnPlugins plugins(VK_TEST_PLUGIN_FOLDER, nullptr, &frame_, hooks_);
  EXPECT_EQ(plugins.Open(kLink, &frame_, TRUE), 1);
  EXPECT_EQ(shown_, std::vector<std::string>{"TellaroAuthWarning 10023 0x0"});
  EXPECT_FALSE(plugins.IsLoaded(CAddOnPlugins::kAddOnTradeModule));
  EXPECT_EQ(record_->inits, 0);
}

TEST_F(AddOnPluginsTest, AnEmptyQueryIsNoPluginsAndAnUnknownKeyOpensAndShowsNothing) {
  for (bool permitted : {true, false}) {
    permitted_ = permitted;
    CAddOnPlugins plugins(VK_TEST_PLUGIN_FOLDER, nullptr, &frame_, hooks_);
    EXPECT_EQ(plugins.Open("", &frame_, TRUE), 0);
    EXPECT_EQ(plugins.Open("?NOSUCHKEY", &frame_, TRUE), 1);
    EXPECT_EQ(plugins.Open("?", &frame_, TRUE), 1);
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(record_->inits, 0);
  }
}

TEST_F(AddOnPluginsTest, TwoOpensInitOnceAndAClosedWindowIsMadeAgainOnTheLoadedModule) {
  CAddOnPlugins plugins(VK_TEST_PLUGIN_FOLDER, nullptr, &frame_, hooks_);
  EXPECT_EQ(plugins.Open(kLink, &frame_, TRUE), 1);
  EXPECT_EQ(plugins.Open("??RURURIDOVURE", &frame_, TRUE), 1);
  EXPECT_EQ(record_->inits, 1);
  EXPECT_EQ(record_->shows, 2) << "the second open shows the same window";
  EXPECT_EQ(record_->advised, 1);
  EXPECT_EQ(plugins.FrameOf(CAddOnPlugins::kAddOnTradeModule), &frame_);
  IExtUIWindow* first = plugins.WindowOf(CAddOnPlugins::kAddOnTradeModule);
  ASSERT_NE(first, nullptr);

  // Another kind, and kind 2 without a window, change nothing.
  closeWindow_(1);
  plugins.GetSink()->OnWindowEvent(nullptr, kExtUIWindowClosed);
  EXPECT_EQ(plugins.WindowOf(CAddOnPlugins::kAddOnTradeModule), first);
  EXPECT_EQ(record_->finis, 0);

  // The window closes: the registry finishes it and keeps the module.
  closeWindow_(kExtUIWindowClosed);
  EXPECT_EQ(record_->unadvised, 1);
  EXPECT_EQ(record_->finis, 1);
  EXPECT_EQ(plugins.WindowOf(CAddOnPlugins::kAddOnTradeModule), nullptr);
  EXPECT_TRUE(plugins.IsLoaded(CAddOnPlugins::kAddOnTradeModule));
  // Kind 2 for a window no plug-in has any more: nothing.
  plugins.GetSink()->OnWindowEvent(first, kExtUIWindowClosed);
  EXPECT_EQ(record_->finis, 1);

  EXPECT_EQ(plugins.Open(kLink, &frame_, TRUE), 1);
  EXPECT_EQ(record_->inits, 2);
  EXPECT_EQ(record_->advised, 2);
  EXPECT_NE(plugins.WindowOf(CAddOnPlugins::kAddOnTradeModule), nullptr);
}

TEST_F(AddOnPluginsTest, TheTradeLoginsActionsReachEveryLoadedPluginAndTheEndUnloadsIt) {
  CAddOnPlugins plugins(VK_TEST_PLUGIN_FOLDER, nullptr, &frame_, hooks_);
  EXPECT_EQ(plugins.UIAction(kZRPluginActionTradeLogin, 0), 0) << "none loaded";
  plugins.Open(kLink, &frame_, FALSE);
  EXPECT_EQ(record_->shows, 0) << "opened without showing";
  EXPECT_EQ(plugins.UIAction(kZRPluginActionTradeLogin, 0), 1);
  EXPECT_EQ(plugins.UIAction(kZRPluginActionTradeLogout, 0), 1);
  EXPECT_EQ(record_->actions, (std::vector<int>{5, 3}));
  MSG msg{};
  EXPECT_EQ(plugins.PreTranslate(&msg), 0);
  EXPECT_EQ(record_->preTranslated, 1);
  plugins.FinishAll();
  EXPECT_EQ(record_->finis, 1);
  EXPECT_FALSE(plugins.IsLoaded(CAddOnPlugins::kAddOnTradeModule));
}

TEST_F(AddOnPluginsTest, APluginThatRefusesKeepsNothingAndAMissingModuleShowsTheInstallHint) {
  record_->refuseInit = true;
  {
    CAddOnPlugins plugins(VK_TEST_PLUGIN_FOLDER, nullptr, &frame_, hooks_);
    EXPECT_EQ(plugins.Open(kLink, &frame_, TRUE), 1);
    EXPECT_EQ(record_->inits, 1);
    EXPECT_FALSE(plugins.IsLoaded(CAddOnPlugins::kAddOnTradeModule));
    EXPECT_TRUE(shown_.empty());
  }
  // A Plugin folder without the module: the installation hint, and no module of another folder is taken.
  TempFolder empty("noplugins");
  CAddOnPlugins plugins(empty.Path(), nullptr, &frame_, hooks_);
  EXPECT_EQ(plugins.Open(kLink, &frame_, TRUE), 1);
  EXPECT_EQ(shown_, std::vector<std::string>{"TelTradeIntall 10022 400x100"});
  EXPECT_FALSE(plugins.IsLoaded(CAddOnPlugins::kAddOnTradeModule));
  EXPECT_EQ(record_->inits, 1);
}

}  // namespace

namespace {

TEST_F(AddOnPluginsTest, TheAddOnTradeOfferStoresTheVersionAndAsksOnlyWhenTheAddOnIsEnabled) {
  const struct {
    double enabled;
    bool flag;
    BOOL notice;
    bool yes;
    std::vector<std::string> done;
  } rows[] = {
      {0, true, FALSE, true, {"version 2.5"}},                              // not enabled: nothing is asked
      {1, false, FALSE, true, {"version 2.5"}},                             // the account may not use it
      {1, true, TRUE, true, {"version 2.5", "notice"}},                     // a forced update was announced
      {1, true, FALSE, false, {"version 2.5", "notice", "ask"}},
      {1, true, FALSE, true, {"version 2.5", "notice", "ask", "open"}},
  };
  for (const auto& r : rows) {
    record_->enabled = r.enabled;
    std::vector<std::string> done;
    AddOnPluginHooks hooks = hooks_;
    hooks.mainLoginId = [] { return std::string("A123456789"); };
    hooks.addOnFlag = [&] { return r.flag; };
    hooks.storeVersion = [&](double version) { done.push_back("version " + std::to_string(version).substr(0, 3)); };
    hooks.versionNotice = [&] {
      done.push_back("notice");
      return r.notice;
    };
    hooks.askOpen = [&] {
      done.push_back("ask");
      return r.yes;
    };
    hooks.openAddOnTrade = [&] { done.push_back("open"); };
    CAddOnPlugins plugins(VK_TEST_PLUGIN_FOLDER, nullptr, &frame_, hooks);
    EXPECT_TRUE(plugins.OfferAddOnTrade());
    EXPECT_EQ(done, r.done) << r.enabled << " " << r.flag << " " << r.notice;
    EXPECT_EQ(record_->lastCmdText, "(null)") << "the version is asked last, without a text";
    EXPECT_FALSE(plugins.IsLoaded(CAddOnPlugins::kAddOnTradeModule)) << "loaded for the question only";
  }
  TempFolder empty("noaddon");
  CAddOnPlugins without(empty.Path(), nullptr, &frame_, hooks_);
  EXPECT_FALSE(without.OfferAddOnTrade());
}

}  // namespace

namespace {

// The demo program with the test module installed as its add-on trade plug-in: a key the user presses in a pane
// is offered to the loaded plug-in before the pane handles it, and a key the plug-in takes goes no further.
TEST(AddOnPluginsEndToEndTest, TheUsersKeysReachTheLoadedPluginFirstAndAKeyItTakesGoesNoFurther) {
  DemoProgram program{"addon-keys"};
  const std::filesystem::path plugins = program.Install() / "Plugin";
  std::filesystem::create_directories(plugins);
  std::filesystem::copy_file(std::filesystem::path(VK_TEST_PLUGIN_FOLDER) / "libkvRururidOvure.so",
                             plugins / "libkvRururidOvure.so");
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CPageViewWnd* page = OpenDemoPage(frame, "501");
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CQuotePaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([pane] { return pane->GetRows().size() > 2; }, kDemoWaitMs));
  ASSERT_EQ(program.FrameMgr()->GetAddOnPlugins()->Open("?RURURIDOVURE", frame, FALSE), 1);
  // The module the program loaded (the same file is the same module): its record of the calls.
  HMODULE module = LoadLibraryFromFolder(plugins.string(), CAddOnPlugins::kAddOnTradeModule);
  ASSERT_NE(module, nullptr) << GetModuleErrorText();
  TestAddOnRecord* record = reinterpret_cast<TestAddOnStateFn>(GetProcAddress(module, "TestAddOnState"))();

  const int row = pane->GetCurRow();
  ::PostMessage(pane->GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetCurRow() == row + 1; }, kDemoWaitMs)) << "the pane moved down";
  EXPECT_EQ(record->lastKey, static_cast<unsigned>(VK_DOWN));
  EXPECT_EQ(record->lastKeyWindow, pane->GetSafeHwnd());

  record->takeKey = VK_DOWN;
  record->lastKey = 0;
  ::PostMessage(pane->GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return record->lastKey == VK_DOWN; }, kDemoWaitMs));
  EXPECT_EQ(pane->GetCurRow(), row + 1) << "the key the plug-in took never reached the pane";
  record->takeKey = 0;
  FreeLibrary(module);
}

}  // namespace
