// What the frame manager hands its real main frames, seen through the frames themselves on the offscreen
// platform: a typed symbol resolved by the stock manager's table reaches the active workspace's view, typing a
// prefix searches the simulated market on the program's pool, and the screenshot of the first frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/StockMgr.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/Spin.h"
#include "trade/KvtView.h"
#include "util/RecentSymbolMgr.h"
#include "util/ThreadPool.h"
#include "pages/document/kvView.h"
#include "web/BaseAttrViewWnd.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "frame/tests/PageTestSupport.h"
#include "app/tests/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

class FrameMgrMainFrameLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("framelinks");
    dir_ = programFolder_->Path();
    KVSTestReset();
    HQTestReset(3);
    _kvClearErr();
    previous_ = SetModalResponder([](const ModalRequest&) { return IDOK; });
    ASSERT_TRUE(CThreadPool::Init(1, 2, 16));
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1600, 1000)}; });
    ASSERT_TRUE(CMonitor::Init());
    OpenFrameManager(frameMgr_, 1);
    if (HasFatalFailure()) return;
    frame_ = frameMgr_->GetMainFrame(0);
  }
  void TearDown() override {
    CloseFrameManager(frameMgr_);
    CThreadPool::Term();
    SetModalResponder(previous_);
    CMonitor::SetSource({});
    HQTestResetAsNew();
    KVSTestReset();
    programFolder_.reset();
  }

  static bool IsPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, sizeof head);
    return in.gcount() == 8 && std::string(head, 8) == std::string("\x89PNG\r\n\x1a\n", 8);
  }

  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  CFrameMgr* frameMgr_ = nullptr;
  CMainFrame* frame_ = nullptr;
  ModalResponder previous_;
};

struct TypedCase {
  const char* typed;
  const char* reaches;
};

TEST_F(FrameMgrMainFrameLinksTest, ATypedSymbolIsResolvedByTheStockManagerAndReachesTheView) {
  // A symbol the simulated market does not have: only the stock manager's table can resolve it.
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_NE(g_pStockMgr->GetSymbolTableMgr(), nullptr);
  g_pStockMgr->GetSymbolTableMgr()->AddSymbol("8888.ZZ", "Test symbol");
  g_pStockMgr->GetSymbolTableMgr()->AddSymbol("7777.ZZ", "Other symbol");
  CNUXSymbolComboBox* box = frame_->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  // A module window that takes every symbol shows in the current workspace: the basic-attribute view, whose
  // document's link names the symbol it took. The frame manager runs here without the program's start-up, which
  // registers the view's class.
  REGISTER_RUNTIME_CLASS(CBaseAttrViewWnd);
  ASSERT_TRUE(frame_->OpenPageURL("module://7?;PG,2330.TW", 0));
  auto shownSymbol = [this] {
    CkvView* view = frame_->GetActiveView();
    auto* module = view != nullptr ? dynamic_cast<CBaseAttrViewWnd*>(view->GetContentWnd()) : nullptr;
    return module != nullptr ? module->GetDocSymbol() : std::string();
  };
  const TypedCase cases[] = {
      {"8888.ZZ", "8888.ZZ"},
      {" 7777 ", "7777.ZZ"},  // the bare code finds its one id in the table
  };
  for (const TypedCase& c : cases) {
    box->SetEditText(c.typed);
    box->PressKey(VK_RETURN);
    EXPECT_EQ(shownSymbol(), c.reaches) << c.typed;
  }
}

TEST_F(FrameMgrMainFrameLinksTest, TypingAPrefixSearchesTheMarketOnTheProgramsPool) {
  CNUXSymbolComboBox* box = frame_->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetPopupWhileTyping(TRUE);
  // The program's recent symbols lead the list; tests run before this one in the same process may have left
  // some, and the count below is of the search's rows alone.
  RecentSymbolMgr().Clear();
  box->TypeText("2");
  ASSERT_TRUE(SpinUntil([box] { return box->List().GetCount() > 0; }, 5000))
      << "no search result came back from the pool";
  const std::vector<std::string> items = box->List().GetItems();
  ASSERT_LE(items.size(), 51u);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i == 50) {
      EXPECT_EQ(items[i], ">");
      continue;
    }
    EXPECT_NE(items[i].find('2'), std::string::npos) << items[i];
  }
}

TEST_F(FrameMgrMainFrameLinksTest, TheScreenshotIsWrittenOnlyWhereItCanBe) {
  EXPECT_FALSE(frameMgr_->WriteScreenshotNow()) << "no path was given";
  ASSERT_TRUE(SpinUntil([this] { return frame_->IsWindowVisible() != FALSE; }, 3000));

  struct ShotCase {
    fs::path path;
    bool written;
  };
  // A folder in the file's place cannot be replaced by a picture.
  fs::create_directories(dir_ / "taken.png");
  const ShotCase cases[] = {
      {dir_ / "frame.png", true},
      {dir_ / "frame.png", true},  // an earlier picture is replaced
      {dir_ / "missing" / "frame.png", false},
      {dir_ / "taken.png", false},
  };
  for (const ShotCase& c : cases) {
    frameMgr_->SetScreenshotPath(c.path.string());
    EXPECT_EQ(frameMgr_->WriteScreenshotNow() != FALSE, c.written) << c.path;
    EXPECT_EQ(fs::is_regular_file(c.path), c.written) << c.path;
    if (c.written) {
      EXPECT_TRUE(IsPng(c.path)) << c.path;
    }
    EXPECT_FALSE(fs::exists(c.path.string() + ".part")) << "nothing half-written is left beside " << c.path;
  }
}

TEST_F(FrameMgrMainFrameLinksTest, AFrameClosedByTheExitCountsDownTheFramesToClose) {
  ASSERT_TRUE(frameMgr_->CreateMainFrames(1, nullptr));
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  HWND manager = frameMgr_->GetSafeHwnd();
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_EXIT, 0);
  ASSERT_TRUE(frameMgr_->IsExitRequested());
  // The second frame closed while the command ran; its report arrives from the queue, before the first frame's
  // close (also queued) ends the program.
  EXPECT_TRUE(PumpMessagesUntil([this] { return frameMgr_->GetFramesToClose() < 2; }, 3000))
      << "the closed frame's report never reached the frame manager";
  EXPECT_TRUE(PumpMessagesUntil([manager] { return !::IsWindow(manager); }, 5000));
}

TEST_F(FrameMgrMainFrameLinksTest, TradeViewContainersReachTheLiveFrameManager) {
  CKvtView container;
  EXPECT_EQ(container.GetFrameMgr(), frameMgr_);
  EXPECT_EQ(container.GetMainUID(), "") << "no trade service is active";
}

}  // namespace
