// The module-window base on real offscreen windows: its function-key table with either keyboard type, user
// input stopping the main frame's auto-play, typed characters opening the symbol entry, the links to view,
// document and workspace, and windows that delete themselves once destroyed.
#include "pages/modules/ChildViewWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ChildPaneSplitWnd.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/ScopedGlobal.h"

namespace {

constexpr UINT kMarker = 1;

// A main frame that keeps what its module windows ask of it and the commands posted to it.
class ModuleTestFrame : public CWnd, public IModuleMainFrame {
 public:
  int GetCurWorkspace() const override { return workspace; }
  void StopAutoPlay() override { ++autoPlayStops; }
  void OpenSymbolEntry(const std::string& text, BOOL, BOOL, int) override { entries.push_back(text); }
  int workspace = 0;
  int autoPlayStops = 0;
  std::vector<std::string> entries;
  std::vector<UINT> commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
};

// A view holding a module window, with a document and the workspace of its child frame.
class ModuleTestView : public CWnd, public IModuleView {
 public:
  CkvDoc* GetViewDocument() const override { return document; }
  int GetViewWorkspace() const override { return workspace; }
  CkvDoc* document = nullptr;
  int workspace = -1;
};

// A module window that keeps the commands, keys and characters that reach it and tells when it is deleted.
class ModuleTestWnd : public CChildViewWnd {
 public:
  ~ModuleTestWnd() override {
    if (deleted != nullptr) *deleted = true;
  }
  BOOL AcceptsSymbolEntry() override { return acceptsEntry; }
  BOOL acceptsEntry = TRUE;
  bool* deleted = nullptr;
  std::vector<UINT> commands;
  std::vector<UINT> keys;
  std::vector<UINT> chars;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
  void OnKeyDown(UINT ch, UINT, UINT) override { keys.push_back(ch); }
  void OnChar(UINT ch, UINT, UINT) override { chars.push_back(ch); }
};

class ChildViewWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keyBoardType_.emplace(g_pSysParam, &CSysParam::GetKeyBoardType, &CSysParam::SetKeyBoardType);
    ASSERT_TRUE(frame.Create(std::string(), "main", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(view.Create(std::string(), "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &frame, 1));
    module = new ModuleTestWnd;
    module->deleted = &moduleDeleted;
    ASSERT_TRUE(module->Create(std::string(), "module", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &view, 1));
  }
  void TearDown() override {
    if (!moduleDeleted) module->DestroyWindow();
    view.DestroyWindow();
    frame.DestroyWindow();
    keyBoardType_.reset();
  }
  // Everything posted before now has arrived once a marker posted to both windows after it did.
  void Drain() {
    frame.PostMessage(WM_COMMAND, kMarker, 0);
    module->PostMessage(WM_COMMAND, kMarker, 0);
    const auto marked = [](const std::vector<UINT>& v) { return std::find(v.begin(), v.end(), kMarker) != v.end(); };
    ASSERT_TRUE(SpinUntil([&] { return marked(frame.commands) && marked(module->commands); }));
    std::erase(frame.commands, kMarker);
    std::erase(module->commands, kMarker);
  }
  // Input as the message loop hands it out: queued, so the windows it lies in are offered it first.
  static void Input(ModuleTestWnd* target, UINT message, WPARAM wParam, LPARAM lParam) {
    target->PostMessage(message, wParam, lParam);
    target->PostMessage(WM_COMMAND, kMarker, 0);
    ASSERT_TRUE(SpinUntil([&] { return !target->commands.empty() && target->commands.back() == kMarker; }));
    target->commands.pop_back();
  }

  ModuleTestFrame frame;
  ModuleTestView view;
  ModuleTestWnd* module = nullptr;
  bool moduleDeleted = false;
  std::optional<ScopedSetting<BOOL>> keyBoardType_;  // the system parameters' keyboard type as the test found it
};

TEST_F(ChildViewWndTest, FunctionKeysGoToTheFrameOrTheModuleWindowWithTheFirstKeyboardType) {
  struct Case {
    BOOL keyboardType;
    UINT key;
    std::vector<UINT> frameCommands;
    std::vector<UINT> moduleCommands;
    bool reachesWindow;  // the key went on to the window's own handling
  };
  const Case cases[] = {
      {1, VK_F5, {kCmdReload}, {}, false},
      {1, VK_F2, {ID_NAV_BACK}, {}, false},
      {1, VK_F9, {kCmdExecuteSymbolBox}, {}, false},
      {1, VK_F12, {ID_RESET_WORKSPACE_PAGE}, {}, false},
      {1, VK_F10, {}, {ID_FRAME_ZOOM_TOGGLE}, false},
      {1, VK_INSERT, {}, {ID_PANE_ADD_TO_LIST}, false},
      {1, VK_ADD, {}, {ID_PANE_NEXT_SYMBOL}, false},
      {1, VK_SUBTRACT, {}, {ID_PANE_PREV_SYMBOL}, false},
      {1, VK_F7, {}, {ID_PANE_OPEN_LINK_NEW}, false},
      {1, VK_F8, {}, {ID_PANE_OPEN_LINK}, false},
      {1, VK_F3, {}, {}, true},
      {1, 'A', {}, {}, true},
      {0, VK_F5, {}, {}, true},
      {0, VK_F10, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.keyboardType << " key " << c.key);
    g_pSysParam->SetKeyBoardType(c.keyboardType);
    module->keys.clear();
    module->PostMessage(WM_KEYDOWN, c.key, 1);
    // The commands the key posts queue up behind the first markers; the second round waits for them.
    Drain();
    Drain();
    EXPECT_EQ(frame.commands, c.frameCommands);
    EXPECT_EQ(module->commands, c.moduleCommands);
    EXPECT_EQ(!module->keys.empty(), c.reachesWindow);
    frame.commands.clear();
    module->commands.clear();
  }
}

TEST_F(ChildViewWndTest, UserInputStopsAutoPlayExceptF6) {
  g_pSysParam->SetKeyBoardType(0);
  Input(module, WM_KEYDOWN, VK_F6, 1);
  EXPECT_EQ(frame.autoPlayStops, 0);
  EXPECT_EQ(module->keys, std::vector<UINT>{VK_F6});
  Input(module, WM_KEYDOWN, VK_F5, 1);
  EXPECT_EQ(frame.autoPlayStops, 1);
  Input(module, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(frame.autoPlayStops, 2);
  // A character alone is not the input that stops it.
  Input(module, WM_CHAR, 'A', 1);
  EXPECT_EQ(frame.autoPlayStops, 2);
  // A message sent straight to the window is no input of the loop: nobody looks at it first.
  module->SendMessage(WM_KEYDOWN, VK_F5, 1);
  EXPECT_EQ(frame.autoPlayStops, 2);
}

TEST_F(ChildViewWndTest, TypedCharactersOpenTheSymbolEntry) {
  struct Case {
    UINT ch;
    BOOL accepts;
    int workspace;
    std::string entry;  // empty: the character reaches the window instead
  };
  const Case cases[] = {
      {'2', TRUE, 0, "2"},
      {'a', TRUE, 3, "a"},
      {' ', TRUE, 0, " "},
      {0x4E2D, TRUE, 0, "\xE4\xB8\xAD"},  // a Chinese character opens the entry whole
      {0x53F0, TRUE, 5, "\xE5\x8F\xB0"},
      {VK_BACK, TRUE, 0, ""},
      {VK_RETURN, TRUE, 0, ""},
      {0x1F600, TRUE, 0, ""},  // no character of the double-byte code page
      {'a', FALSE, 0, ""},
      {0x4E2D, FALSE, 0, ""},
      {'a', FALSE, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "char " << c.ch << " workspace " << c.workspace);
    module->acceptsEntry = c.accepts;
    frame.workspace = c.workspace;
    frame.entries.clear();
    module->chars.clear();
    Input(module, WM_CHAR, c.ch, 1);
    if (c.entry.empty()) {
      EXPECT_TRUE(frame.entries.empty());
      EXPECT_EQ(module->chars, std::vector<UINT>{c.ch});
    } else {
      EXPECT_EQ(frame.entries, std::vector<std::string>{c.entry});
      EXPECT_TRUE(module->chars.empty());
    }
  }
}

TEST_F(ChildViewWndTest, InputOfAWindowInsideTheModuleWindowPassesItsRules) {
  CRecordingWnd inner(WM_CHAR);
  ASSERT_TRUE(inner.Create(std::string(), "inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), module, 2));
  inner.PostMessage(WM_CHAR, '7', 1);
  inner.PostMessage(WM_CHAR, VK_BACK, 1);
  ASSERT_TRUE(SpinUntil([&] { return !inner.received.empty(); }));
  EXPECT_EQ(frame.entries, std::vector<std::string>{"7"});
  EXPECT_EQ(inner.received, std::vector<WPARAM>{VK_BACK});
  inner.DestroyWindow();
}

TEST_F(ChildViewWndTest, WithoutAMainFrameKeysAndCharactersGoToTheWindow) {
  ModuleTestView lone;
  ASSERT_TRUE(lone.Create(std::string(), "lone", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  auto* orphan = new ModuleTestWnd;
  bool orphanDeleted = false;
  orphan->deleted = &orphanDeleted;
  ASSERT_TRUE(orphan->Create(std::string(), "orphan", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &lone, 1));
  EXPECT_EQ(orphan->GetMainFrame(), nullptr);
  g_pSysParam->SetKeyBoardType(1);
  Input(orphan, WM_CHAR, 'A', 1);
  EXPECT_EQ(orphan->chars, std::vector<UINT>{'A'});
  // F5 belongs to the main frame, which is missing: the key is not taken.
  Input(orphan, WM_KEYDOWN, VK_F5, 1);
  EXPECT_EQ(orphan->keys, std::vector<UINT>{VK_F5});
  EXPECT_TRUE(frame.entries.empty());
  lone.DestroyWindow();
  EXPECT_TRUE(orphanDeleted);
}

TEST_F(ChildViewWndTest, ViewDocumentAndWorkspaceLinks) {
  EXPECT_EQ(module->GetView(), static_cast<IModuleView*>(&view));
  EXPECT_EQ(module->GetMainFrame(), static_cast<IModuleMainFrame*>(&frame));
  EXPECT_EQ(module->GetMainFrameWnd(), &frame);
  EXPECT_EQ(module->GetDocument(), nullptr);
  EXPECT_FALSE(module->IsInCurrentWorkspace());

  CkvDoc doc;
  view.document = &doc;
  EXPECT_EQ(module->GetDocument(), &doc);
  struct Case {
    int viewWorkspace;
    int frameWorkspace;
    BOOL inCurrent;
  };
  const Case cases[] = {{1, 1, TRUE}, {0, 1, FALSE}, {-1, -1, FALSE}, {3, 3, TRUE}};
  for (const Case& c : cases) {
    view.workspace = c.viewWorkspace;
    frame.workspace = c.frameWorkspace;
    EXPECT_EQ(module->IsInCurrentWorkspace(), c.inCurrent) << c.viewWorkspace << " " << c.frameWorkspace;
  }
  view.document = nullptr;
  EXPECT_FALSE(module->IsInCurrentWorkspace());
}

TEST_F(ChildViewWndTest, BaseOperationsAnswerNeutrally) {
  CChildViewWnd* base = module;
  std::string text = "kept";
  EXPECT_FALSE(base->GetSymbol(text));
  EXPECT_TRUE(text.empty());
  text = "kept";
  EXPECT_FALSE(base->GetListIDString(text));
  EXPECT_TRUE(text.empty());
  text = "2330";
  EXPECT_FALSE(base->OnKeyText(text));
  EXPECT_TRUE(base->PrepareClose());
  EXPECT_FALSE(base->CancelTool(27));
  EXPECT_FALSE(base->NotifyPanes(1));
  EXPECT_FALSE(base->ExecPaneCommand(6113));
  EXPECT_TRUE(base->PostCommand(6300));
  Drain();
  EXPECT_EQ(module->commands, std::vector<UINT>{6300});
}

TEST_F(ChildViewWndTest, WindowsDeleteThemselvesOnceDestroyed) {
  module->DestroyWindow();
  EXPECT_TRUE(moduleDeleted);

  struct Split : CChildPaneSplitWnd {
    ~Split() override { *deleted = true; }
    bool* deleted = nullptr;
  };
  bool splitDeleted = false;
  auto* split = new Split;
  split->deleted = &splitDeleted;
  ASSERT_TRUE(split->Create(std::string(), "split", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &view, 2));
  view.DestroyWindow();
  EXPECT_TRUE(splitDeleted);
}

}  // namespace
