// The notice bar: which notices it shows and which it refuses by the user's box, what it keeps in the user's
// settings when its frame is closed, and the notice page itself drawn from the simulated market's page server.
#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "sim/market/SimPageServer.h"
#include "sim/market/SimPages.h"
#include "testsupport/ScopedRegistry.h"
#include "web/HtmlViewServices.h"
#include "web/KvNoticeBar.h"

namespace {

const bool kNoticeBarEngineSettings = PrepareUiWebTests();

class KvNoticeBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationInstance();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(server.Start());
    saved = GetHtmlViewServices();
    HtmlViewServices services;
    const std::string host = server.HostAndPort();
    services.expandUrlMacros = [host](const std::string& text, const std::string&) {
      std::string out = text;
      const std::string macro = "[VESKA.HTMLSERVER]";
      if (const size_t at = out.find(macro); at != std::string::npos) out.replace(at, macro.size(), host);
      return out;
    };
    SetHtmlViewServices(services);
    ASSERT_TRUE(frame.CreateEx(0, "NoticeFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 800), nullptr, 0));
  }
  void TearDown() override {
    frame.DestroyWindow();
    SetHtmlViewServices(saved);
    kvRCFileFini();
  }
  static std::string Notice(const std::string& version) {
    return std::string("http://[VESKA.HTMLSERVER]") + kSimNoticePagePath + "?v=" + version;
  }
  static void Close(CKvNoticeBar& bar) { bar.GetDockingFrame()->SendMessage(WM_CLOSE, 0, 0); }
  struct Kept {
    DWORD notNotice = 99;
    std::string url, cookie;
  };
  static Kept Read() {
    Kept kept;
    CRegConfig config;
    EXPECT_TRUE(config.Open(REGCONFIG_ROOT_USER));
    EXPECT_TRUE(config.GetDword(CKvNoticeBar::kSection, CKvNoticeBar::kValNotNotice, &kept.notNotice));
    EXPECT_TRUE(config.GetString(CKvNoticeBar::kSection, CKvNoticeBar::kValNoticeUrl, kept.url));
    EXPECT_TRUE(config.GetString(CKvNoticeBar::kSection, CKvNoticeBar::kValNoticeCookie, kept.cookie));
    return kept;
  }

  ScopedRegistry registry{"notice-bar"};
  CSimPageServer server;
  HtmlViewServices saved;
  CWnd frame;
};

TEST_F(KvNoticeBarTest, TheBoxRefusesOnlyTheNoticeItWasTickedForAndTheCloseKeepsTheChoice) {
  const std::string first = Notice("1");
  {
    CKvNoticeBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    EXPECT_EQ(bar.GetCheckBox().GetCheck(), static_cast<UINT>(BST_UNCHECKED)) << "no choice kept yet";
    struct Step {
      const char* what;
      std::string url, cookie;
      bool tickFirst;
      BOOL shown;
      UINT boxAfter;
    };
    const Step steps[] = {
        {"an empty address is refused", "", "1", false, FALSE, BST_UNCHECKED},
        {"an empty version is refused", first, "", false, FALSE, BST_UNCHECKED},
        {"a first notice shows", first, "1", false, TRUE, BST_UNCHECKED},
        {"the same notice with the box ticked is refused", first, "1", true, FALSE, BST_CHECKED},
        {"the same address with a new version unticks the box and shows", first, "2", false, TRUE, BST_UNCHECKED},
    };
    for (const Step& step : steps) {
      if (step.tickFirst) bar.GetCheckBox().SetCheck(BST_CHECKED);
      EXPECT_EQ(bar.ShowNotice({step.url, step.cookie, 0, 0}), step.shown) << step.what;
      EXPECT_EQ(bar.GetCheckBox().GetCheck(), step.boxAfter) << step.what;
    }
    EXPECT_TRUE(bar.IsFloatingShown());
    CRect frameRect, floating;
    frame.GetWindowRect(&frameRect);
    bar.GetDockingFrame()->GetWindowRect(&floating);
    EXPECT_EQ(floating.left, frameRect.left + frameRect.Width() * 2 / 3) << "two thirds along the frame";
    Close(bar);
    EXPECT_FALSE(bar.IsFloatingShown());
    const Kept kept = Read();
    EXPECT_EQ(kept.notNotice, 0u);
    EXPECT_EQ(kept.url, first);
    EXPECT_EQ(kept.cookie, "2");
    // Ticked and closed again: the next bar (the next start) refuses that notice and shows the next version.
    ASSERT_TRUE(bar.ShowNotice({first, "3", 0, 0}));
    bar.GetCheckBox().SetCheck(BST_CHECKED);
    Close(bar);
    EXPECT_EQ(Read().notNotice, 1u);
  }
  CKvNoticeBar again;
  ASSERT_TRUE(again.Create(&frame));
  EXPECT_EQ(again.GetCheckBox().GetCheck(), static_cast<UINT>(BST_CHECKED));
  EXPECT_FALSE(again.ShowNotice({first, "3", 0, 0}));
  EXPECT_FALSE(again.IsFloatingShown());
  EXPECT_TRUE(again.ShowNotice({first, "4", 0, 0}));
  EXPECT_EQ(again.GetCheckBox().GetCheck(), static_cast<UINT>(BST_UNCHECKED));
}

// The notice's page comes from the page server at the address the login's macros name; an address that is no
// web address opens nothing, though the bar shows.
TEST_F(KvNoticeBarTest, TheNoticePageIsDrawnFromThePageServerAndOnlyAWebAddressOpens) {
  CKvNoticeBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  ASSERT_TRUE(bar.ShowNotice({"file:///etc/passwd", "1", 0, 0}));
  EXPECT_TRUE(bar.GetOpenedAddress().empty());
  ASSERT_TRUE(bar.ShowNotice({Notice("20270102"), "20270102", 0, 0}));
  EXPECT_EQ(bar.GetOpenedAddress(), "http://" + server.HostAndPort() + kSimNoticePagePath + "?v=20270102");
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return bar.GetHtmlCtrl()->GetHtmlBody(body) && body.find("客戶公告") != std::string::npos; },
      kUiWebWaitMs));
  EXPECT_NE(body.find("20270102"), std::string::npos);
  CRect page, box;
  bar.GetHtmlCtrl()->GetWindowRect(&page);
  bar.GetCheckBox().GetWindowRect(&box);
  EXPECT_GT(box.top, page.top) << "the box stands below the page";
  EXPECT_GT(page.Height(), 0);
}

}  // namespace
