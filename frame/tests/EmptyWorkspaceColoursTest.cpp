// A workspace with no page shows the empty module's window, which paints nothing but the background colour of
// its own frame's colour set: two frames on different colour sets show two different backgrounds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/document/kvView.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/modules/NullViewWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEmptyKey1 = "Software\\Veska\\Terminal\\EMPTYVIEW\\1";
constexpr const char* kEmptyKey2 = "Software\\Veska\\Terminal\\EMPTYVIEW\\2";

class EmptyWorkspaceColoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir_.string());
    CRegConfig::SetProgramKey("Veska", "Terminal", "EMPTYVIEW");
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1280, 1000)}; });
    ASSERT_TRUE(CMonitor::Init());
    RegisterPageViewClasses();
    MainFrameServices services;
    services.menus.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    services.login.isServiceConnected = [] { return true; };
    services.login.appInitDone = [] { return false; };
    services.manager.frameCount = [] { return 2; };
    services.manager.closingAll = [] { return true; };
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    SetMainFrameServices(std::move(services));
  }
  void TearDown() override {
    SetMainFrameServices({});
    CMonitor::SetSource({});
    kvRCFileFini();
    CRegConfig::SetProgramKey("", "", "");
    SetRegistryFolder("");
  }
  // The colour the window shows at a point, read back from its picture.
  static COLORREF ShownColour(CWnd* wnd, const std::string& png, CPoint at) {
    if (!RenderToPng(wnd, png)) return static_cast<COLORREF>(-1);
    CBitmap bitmap;
    if (!bitmap.LoadFromFile(png)) return static_cast<COLORREF>(-1);
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) return static_cast<COLORREF>(-1);
    dc.SelectObject(&bitmap);
    return dc.GetPixel(at.x, at.y);
  }

  TempFolder temp_{"empty-view"};  // removed with what the test left in it
  const fs::path dir_ = temp_.Path();
};

TEST_F(EmptyWorkspaceColoursTest, EachFramesEmptyWorkspaceShowsItsOwnSetsBackground) {
  // Frame 1 keeps colour scheme 0, frame 2 takes scheme 1 from its settings.
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetValue(std::string(kEmptyKey2) + "\\Setting", kValColorSet, RegValue::Dword(1)));
  ASSERT_TRUE(store->Save());
  CMainFrame* frames[] = {ShowTestMainFrame(new CMainFrame(), 1, kEmptyKey1),
                          ShowTestMainFrame(new CMainFrame(), 2, kEmptyKey2)};
  COLORREF shown[2] = {};
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(frames[i], nullptr) << i;
    ASSERT_NE(frames[i]->GetActiveView(), nullptr) << i;
    CWnd* content = frames[i]->GetActiveView()->GetContentWnd();
    ASSERT_NE(dynamic_cast<CNullViewWnd*>(content), nullptr) << i;
    EXPECT_EQ(GetWndColorSet(content), &frames[i]->GetColorSet()) << i;
    CColorSet scheme;
    ASSERT_TRUE(scheme.LoadScheme(i));
    const COLORREF background = scheme.GetColor(kColorNullViewBack);
    CRect client;
    ASSERT_TRUE(SpinUntil([&] {
      content->GetClientRect(&client);
      return client.Width() > 20 && client.Height() > 20;
    }));
    // The corners and the middle: the window paints its whole client area and nothing else.
    const std::string png = (dir_ / StrFormat("empty-%d.png", i)).string();
    for (CPoint at : {CPoint(0, 0), CPoint(client.right - 1, client.bottom - 1), client.CenterPoint()}) {
      shown[i] = ShownColour(content, png, at);
      EXPECT_EQ(shown[i], background) << "frame " << i << " at " << at.x << "," << at.y;
    }
  }
  EXPECT_NE(shown[0], shown[1]) << "the two schemes' backgrounds must differ for the case to show anything";

  // A change of the frame's colour scheme shows on the next paint.
  CWnd* content = frames[0]->GetActiveView()->GetContentWnd();
  frames[0]->GetColorSet().LoadScheme(1);
  EXPECT_EQ(ShownColour(content, (dir_ / "again.png").string(), CPoint(1, 1)), shown[1]);
  for (CMainFrame* frame : frames) frame->DestroyWindow();
}

}  // namespace
