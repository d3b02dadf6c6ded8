// Accelerator tables on real offscreen windows: keys pressed in a frame or any child of it reach the frame as
// WM_COMMAND, an edit keeps the characters typed into it, and reset, uninstall and a gone frame stop it all.
#include "platform/ui/Accelerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/Spin.h"

namespace {

constexpr UINT kCmdReload = 6203;
constexpr UINT kCmdEscape = 6490;
constexpr UINT kCmdWorkspace0 = 9450;
constexpr UINT kCmdLetter = 7777;
constexpr UINT kCmdShiftLetter = 7778;
constexpr UINT kCmdNumpadAdd = 7779;

WPARAM AccelCommand(UINT cmd) { return static_cast<WPARAM>(MAKELONG(static_cast<WORD>(cmd), kAccelNotifyCode)); }

// The commands among a window's WM_COMMAND wParams that came from accelerators (an edit also tells its parent
// of its changes with WM_COMMAND).
std::vector<WPARAM> Accelerated(const std::vector<WPARAM>& received) {
  std::vector<WPARAM> out;
  for (WPARAM wp : received) {
    if (HIWORD(wp) == kAccelNotifyCode) out.push_back(wp);
  }
  return out;
}

const std::vector<AccelEntry> kTable = {
    {FVIRTKEY, VK_F5, kCmdReload},
    {FVIRTKEY, VK_ESCAPE, kCmdEscape},
    {FVIRTKEY | FCONTROL, '1', kCmdWorkspace0},
    {FVIRTKEY, 'A', kCmdLetter},
    {FVIRTKEY | FSHIFT, 'A', kCmdShiftLetter},
    {FVIRTKEY, VK_ADD, kCmdNumpadAdd},
};

// A frame that records its commands, with a plain child window (which records the keys it gets) and an edit.
class AcceleratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame_.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(pane_.Create("Pane", "", WS_CHILD | WS_VISIBLE, CRect(0, 30, 400, 300), &frame_, 100));
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Edit;
    item.id = 101;
    item.rect = CRect(0, 0, 200, 24);
    ASSERT_TRUE(edit_.CreateFromTemplate(item, &frame_));
    table_.SetEntries(kTable);
  }
  void TearDown() override {
    table_.Uninstall();
    edit_.DestroyWindow();
    pane_.DestroyWindow();
    frame_.DestroyWindow();
  }

  CRecordingWnd frame_{WM_COMMAND};
  CRecordingWnd pane_{WM_KEYDOWN};
  CEdit edit_;
  CAcceleratorTable table_;
};

}  // namespace

TEST(AcceleratorTableTest, LookupMatchesKeyAndModifiersExactly) {
  CAcceleratorTable table;
  table.SetEntries({{FVIRTKEY, VK_F5, 6203},
                    {FVIRTKEY, VK_F5, 1111},  // a key listed twice: the first entry wins
                    {FVIRTKEY | FCONTROL, '1', 9450},
                    {FVIRTKEY | FCONTROL | FSHIFT, '1', 9460},
                    {FVIRTKEY, 0, 5000},  // no key: dropped
                    {FVIRTKEY, 'Q', 0}});  // no command: dropped
  EXPECT_EQ(table.GetEntries().size(), 4u);
  struct Row {
    UINT vk;
    BYTE flags;
    UINT expected;
  };
  const Row rows[] = {
      {VK_F5, 0, 6203},           {VK_F5, FVIRTKEY, 6203},   {VK_F5, FSHIFT, 0},
      {'1', FCONTROL, 9450},      {'1', FCONTROL | FSHIFT, 9460}, {'1', 0, 0},
      {'1', FCONTROL | FALT, 0},  {'Q', 0, 0},               {0, 0, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(table.Lookup(r.vk, r.flags), r.expected) << "vk " << r.vk << " flags " << int(r.flags);
  table.Reset();
  EXPECT_TRUE(table.GetEntries().empty());
  EXPECT_EQ(table.Lookup(VK_F5, 0), 0u);
}

TEST(AcceleratorTableTest, InstallNeedsALiveVisibleWindow) {
  CAcceleratorTable table;
  EXPECT_FALSE(table.Install(nullptr));
  CWnd hidden;
  ASSERT_TRUE(hidden.CreateHidden("Hidden"));
  EXPECT_FALSE(table.Install(&hidden)) << "a message-only window has no keys";
  EXPECT_FALSE(table.IsInstalled());
  hidden.DestroyWindow();
}

TEST_F(AcceleratorTest, KeysInTheFrameAndItsChildrenBecomeCommands) {
  ASSERT_TRUE(table_.Install(&frame_));
  EXPECT_TRUE(table_.IsInstalled());
  struct Row {
    CWnd* where;
    UINT vk;
    BYTE flags;
    UINT cmd;  // 0: no command
  };
  const Row rows[] = {
      {&frame_, VK_F5, 0, kCmdReload},       {&pane_, VK_F5, 0, kCmdReload},
      {&pane_, VK_ESCAPE, 0, kCmdEscape},    {&pane_, '1', FCONTROL, kCmdWorkspace0},
      {&pane_, 'A', 0, kCmdLetter},          {&pane_, 'A', FSHIFT, kCmdShiftLetter},
      {&pane_, VK_ADD, 0, kCmdNumpadAdd},    {&pane_, '1', 0, 0},
      {&pane_, '1', FALT, 0},                {&pane_, VK_F6, 0, 0},
      {&edit_, VK_F5, 0, kCmdReload},        {&edit_, '1', FCONTROL, kCmdWorkspace0},
      {&edit_, VK_ESCAPE, 0, kCmdEscape},
  };
  for (const Row& r : rows) {
    frame_.received.clear();
    ASSERT_TRUE(SendKeyToWindow(r.where, r.vk, r.flags));
    const std::vector<WPARAM> expected = r.cmd ? std::vector<WPARAM>{AccelCommand(r.cmd)} : std::vector<WPARAM>{};
    EXPECT_EQ(Accelerated(frame_.received), expected) << "vk " << r.vk << " flags " << int(r.flags);
  }
}

TEST_F(AcceleratorTest, AnAcceleratedKeyIsConsumedOthersReachTheChild) {
  ASSERT_TRUE(table_.Install(&frame_));
  ASSERT_TRUE(SendKeyToWindow(&pane_, VK_F5));
  ASSERT_TRUE(SendKeyToWindow(&pane_, VK_F6));
  EXPECT_EQ(pane_.received, std::vector<WPARAM>{VK_F6}) << "F5 became a command and never reached the pane";
  EXPECT_EQ(frame_.received, std::vector<WPARAM>{AccelCommand(kCmdReload)});
}

TEST_F(AcceleratorTest, AnEditKeepsThePlainCharactersTypedIntoIt) {
  ASSERT_TRUE(table_.Install(&frame_));
  ASSERT_TRUE(SendKeyToWindow(&edit_, 'A'));
  ASSERT_TRUE(SendKeyToWindow(&edit_, 'A', FSHIFT));
  EXPECT_TRUE(Accelerated(frame_.received).empty()) << "typed letters are the edit's";
  EXPECT_EQ(edit_.GetText(), "aA");
  // The same letter outside the edit is the frame's command.
  ASSERT_TRUE(SendKeyToWindow(&pane_, 'A'));
  EXPECT_EQ(Accelerated(frame_.received), std::vector<WPARAM>{AccelCommand(kCmdLetter)});
}

TEST_F(AcceleratorTest, RealKeyEventsOnTheActiveWindowTakeTheSamePath) {
  ASSERT_TRUE(table_.Install(&frame_));
  frame_.SetForegroundWindow();
  edit_.SetFocus();
  ASSERT_TRUE(SpinUntil([] { return QApplication::focusWidget() != nullptr; }));
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus, Qt::Key_F5);
  QTest::keyClick(focus, Qt::Key_B);
  QTest::keyClick(focus, Qt::Key_A);
  EXPECT_EQ(Accelerated(frame_.received), std::vector<WPARAM>{AccelCommand(kCmdReload)});
  EXPECT_EQ(edit_.GetText(), "ba");
}

TEST_F(AcceleratorTest, ResetRemovesEveryAccelerator) {
  ASSERT_TRUE(table_.Install(&frame_));
  table_.Reset();
  EXPECT_TRUE(table_.IsInstalled()) << "reset empties the table, the frame stays served";
  for (const AccelEntry& entry : kTable) ASSERT_TRUE(SendKeyToWindow(&pane_, entry.key, entry.fVirt & kAccelModifierMask));
  EXPECT_TRUE(frame_.received.empty());
  // With no accelerator every key reaches the pane, the numeric pad's + as its own virtual key.
  EXPECT_EQ(pane_.received, (std::vector<WPARAM>{VK_F5, VK_ESCAPE, '1', 'A', 'A', VK_ADD}));
  table_.SetEntries({{FVIRTKEY, VK_F9, 6483}});
  ASSERT_TRUE(SendKeyToWindow(&pane_, VK_F9));
  ASSERT_TRUE(SendKeyToWindow(&pane_, VK_F5));
  EXPECT_EQ(frame_.received, std::vector<WPARAM>{AccelCommand(6483)}) << "the new table replaces the old one";
}

TEST_F(AcceleratorTest, UninstallAndAnotherWindowLeaveKeysAlone) {
  CRecordingWnd other(WM_COMMAND);
  ASSERT_TRUE(other.Create("Frame", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(table_.Install(&frame_));
  ASSERT_TRUE(SendKeyToWindow(&other, VK_F5));
  EXPECT_TRUE(frame_.received.empty()) << "a key of another top-level window is not the frame's";
  EXPECT_TRUE(other.received.empty());
  table_.Uninstall();
  EXPECT_FALSE(table_.IsInstalled());
  ASSERT_TRUE(SendKeyToWindow(&pane_, VK_F5));
  EXPECT_TRUE(frame_.received.empty());
  // Installing on the other frame moves the table there.
  ASSERT_TRUE(table_.Install(&frame_));
  ASSERT_TRUE(table_.Install(&other));
  ASSERT_TRUE(SendKeyToWindow(&pane_, VK_F5));
  ASSERT_TRUE(SendKeyToWindow(&other, VK_F5));
  EXPECT_TRUE(frame_.received.empty());
  EXPECT_EQ(other.received, std::vector<WPARAM>{AccelCommand(kCmdReload)});
  table_.Uninstall();
  other.DestroyWindow();
}

namespace {
// A frame whose command closes it and drops its accelerator table, as an exit command does.
class ClosingFrame : public CWnd {
 public:
  std::unique_ptr<CAcceleratorTable> table;
  int commands = 0;

 protected:
  BOOL OnCommand(WPARAM, LPARAM) override {
    ++commands;
    table.reset();
    DestroyWindow();
    return TRUE;
  }
};
}  // namespace

TEST(AcceleratorTableTest, ACommandThatDestroysTheFrameAndItsTableIsSafe) {
  ClosingFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "closing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  CRecordingWnd pane(WM_KEYDOWN);
  ASSERT_TRUE(pane.Create("Pane", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &frame, 1));
  frame.table = std::make_unique<CAcceleratorTable>();
  frame.table->SetEntries({{FVIRTKEY | FALT, VK_F4, 57665}});
  ASSERT_TRUE(frame.table->Install(&frame));
  ASSERT_TRUE(SendKeyToWindow(&pane, VK_F4, FALT));
  EXPECT_EQ(frame.commands, 1);
  EXPECT_FALSE(IsWindow(frame.m_hWnd));
  SpinFor(20);  // the table's filter goes with the next turn of the loop
}

TEST(AcceleratorTableTest, AGoneFrameTakesNoMoreKeys) {
  CAcceleratorTable table;
  table.SetEntries({{FVIRTKEY, VK_F5, 6203}});
  auto frame = std::make_unique<CRecordingWnd>(WM_COMMAND);
  ASSERT_TRUE(frame->Create("Frame", "gone", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(table.Install(frame.get()));
  frame->DestroyWindow();
  frame.reset();
  EXPECT_FALSE(table.IsInstalled());
  CRecordingWnd next(WM_COMMAND);
  ASSERT_TRUE(next.Create("Frame", "next", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(SendKeyToWindow(&next, VK_F5));
  EXPECT_TRUE(next.received.empty());
  next.DestroyWindow();
}

// Typed text reaches a window as Unicode code points: a Chinese character committed by an input method is one
// WM_CHAR carrying the whole character, not two bytes of a code page.
TEST_F(AcceleratorTest, TypedTextArrivesAsOneCharacterPerCodePoint) {
  CRecordingWnd typed{WM_CHAR};
  ASSERT_TRUE(typed.Create("Typed", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 30), &frame_, 102));
  struct Row {
    const char* text;
    std::vector<WPARAM> chars;
  };
  const Row rows[] = {
      {"\xE4\xB8\xAD", {0x4E2D}},                     // one CJK character
      {"\xE5\x8F\xB0\xE7\xA9\x8D", {0x53F0, 0x7A4D}},  // two of them
      {"a", {'a'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},  // beyond the basic plane: still one character
  };
  for (const Row& r : rows) {
    typed.received.clear();
    ASSERT_TRUE(TypeTextToWindow(&typed, r.text));
    EXPECT_EQ(typed.received, r.chars) << r.text;
  }
  typed.received.clear();
  EXPECT_FALSE(TypeTextToWindow(&typed, ""));
  EXPECT_FALSE(TypeTextToWindow(nullptr, "a"));
  ASSERT_TRUE(SendKeyToWindow(&typed, 'B'));
  EXPECT_EQ(typed.received, std::vector<WPARAM>{'b'}) << "a plain key still types its letter";
  typed.DestroyWindow();
}

// The edit keeps committed text as it stands.
TEST_F(AcceleratorTest, AnEditKeepsCommittedChineseText) {
  ASSERT_TRUE(SendKeyToWindow(&edit_, 'A'));
  ASSERT_TRUE(TypeTextToWindow(&edit_, "\xE4\xB8\xAD\xE6\x96\x87"));
  EXPECT_EQ(edit_.GetText(), "a\xE4\xB8\xAD\xE6\x96\x87");
}
