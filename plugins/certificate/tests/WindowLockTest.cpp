// The window lock and the user-interface hook over the callbacks the program registers.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "plugins/certificate/LockProcessWindow.h"

namespace {

// The program's side: a table of top-level windows and what was asked of them.
struct WindowTable {
  std::vector<std::pair<HWND, bool>> windows;  // in enumeration order, with their enabled state
  std::vector<std::pair<HWND, bool>> changes;  // every EnableWindow call

  static HWND Handle(int n) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(n)); }

  bool Enabled(HWND window) const {
    for (const auto& w : windows) {
      if (w.first == window) return w.second;
    }
    return false;
  }

  CAWindowLockHooks Hooks() {
    CAWindowLockHooks hooks{};
    hooks.context = this;
    hooks.enumWindows = [](void* context, void (*visit)(HWND, void*), void* visitContext) {
      for (const auto& w : static_cast<WindowTable*>(context)->windows) visit(w.first, visitContext);
    };
    hooks.isWindowEnabled = [](void* context, HWND window) -> BOOL {
      return static_cast<WindowTable*>(context)->Enabled(window) ? TRUE : FALSE;
    };
    hooks.enableWindow = [](void* context, HWND window, BOOL enable) -> BOOL {
      auto* table = static_cast<WindowTable*>(context);
      table->changes.emplace_back(window, enable != FALSE);
      for (auto& w : table->windows) {
        if (w.first == window) w.second = enable != FALSE;
      }
      return TRUE;
    };
    return hooks;
  }
};

class WindowLockTest : public ::testing::Test {
 protected:
  void TearDown() override { SetWindowLockHooks(nullptr); }
};

TEST_F(WindowLockTest, DisablesEnabledWindowsAndRestoresOnlyThose) {
  WindowTable table;
  table.windows = {{WindowTable::Handle(1), true}, {WindowTable::Handle(2), false}, {WindowTable::Handle(3), true}};
  const CAWindowLockHooks hooks = table.Hooks();
  SetWindowLockHooks(&hooks);
  {
    CLockProcessWindow lock;
    EXPECT_EQ(lock.Windows(), (std::vector<HWND>{WindowTable::Handle(1), WindowTable::Handle(3)}));
    for (const auto& w : table.windows) EXPECT_FALSE(w.second);
  }
  EXPECT_TRUE(table.Enabled(WindowTable::Handle(1)));
  EXPECT_FALSE(table.Enabled(WindowTable::Handle(2)));  // disabled before the lock: still disabled
  EXPECT_TRUE(table.Enabled(WindowTable::Handle(3)));
  const std::vector<std::pair<HWND, bool>> expected = {{WindowTable::Handle(1), false},
                                                       {WindowTable::Handle(3), false},
                                                       {WindowTable::Handle(1), true},
                                                       {WindowTable::Handle(3), true}};
  EXPECT_EQ(table.changes, expected);
}

class RecordingDialog : public ICADialog {
 public:
  explicit RecordingDialog(const WindowTable* table) : table_(table) {}
  int DoModal() override {
    if (table_ != nullptr) {
      for (const auto& w : table_->windows) enabledDuringDialog.push_back(w.second);
    }
    return 7;
  }
  std::vector<bool> enabledDuringDialog;

 private:
  const WindowTable* table_;
};

TEST_F(WindowLockTest, DialogRunsWithTheWindowsLocked) {
  WindowTable table;
  table.windows = {{WindowTable::Handle(5), true}, {WindowTable::Handle(6), true}};
  const CAWindowLockHooks hooks = table.Hooks();
  SetWindowLockHooks(&hooks);
  RecordingDialog dialog(&table);
  EXPECT_EQ(RunDialogWithWindowLock(dialog), 7);
  EXPECT_EQ(dialog.enabledDuringDialog, (std::vector<bool>{false, false}));
  EXPECT_TRUE(table.Enabled(WindowTable::Handle(5)));
  EXPECT_TRUE(table.Enabled(WindowTable::Handle(6)));
}

TEST_F(WindowLockTest, WithoutCallbacksTheLockDoesNothing) {
  WindowTable table;
  table.windows = {{WindowTable::Handle(8), true}};
  const CAWindowLockHooks hooks = table.Hooks();
  SetWindowLockHooks(&hooks);
  SetWindowLockHooks(nullptr);  // removed again
  RecordingDialog dialog(&table);
  EXPECT_EQ(RunDialogWithWindowLock(dialog), 7);
  EXPECT_EQ(dialog.enabledDuringDialog, (std::vector<bool>{true}));
  EXPECT_TRUE(table.changes.empty());
  CLockProcessWindow lock;
  EXPECT_TRUE(lock.Windows().empty());
}

}  // namespace
