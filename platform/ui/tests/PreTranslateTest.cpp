// Input offered before dispatch: keyboard and mouse-button messages, from the user or from the message queue, go
// to the target window and then each parent up to its top-level window; the first that takes one consumes it.
// Also the keys the layer makes of the user's keys, WM_SETCURSOR on mouse moves and the program's own cursors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/Accelerator.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/Spin.h"

namespace {

constexpr UINT kWalkMarker = WM_APP + 7;

// One line of what happened: "leaf?" a window was offered a message, "leaf!" the window got it.
struct WalkEvent {
  std::string what;
  UINT message;
  WPARAM wParam;
  bool operator==(const WalkEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WalkEvent& e) {
  return out << e.what << "(" << std::hex << e.message << "," << e.wParam << std::dec << ")";
}

class WalkWnd : public CWnd {
 public:
  WalkWnd(std::string name, std::vector<WalkEvent>* log) : m_name(std::move(name)), m_log(log) {}
  std::set<UINT> takes;          // messages this window consumes when offered
  CWnd* destroyOnOffer = nullptr;  // a window this one destroys when offered a message
  bool shiftSeen = false;

  BOOL PreTranslateMessage(MSG* msg) override {
    m_log->push_back({m_name + "?", msg->message, msg->wParam});
    shiftSeen = GetKeyState(VK_SHIFT) < 0;
    if (destroyOnOffer != nullptr) std::exchange(destroyOnOffer, nullptr)->DestroyWindow();
    return takes.count(msg->message) != 0 ? TRUE : FALSE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (IsPreTranslated(message) || message == WM_SETCURSOR || message == kWalkMarker)
      m_log->push_back({m_name + "!", message, message == WM_SETCURSOR ? HIWORD(lParam) : wParam});
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  std::string m_name;
  std::vector<WalkEvent>* m_log;
};

class PreTranslateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.Create(std::string(), "top", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(mid.Create(std::string(), "mid", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &top, 1));
    ASSERT_TRUE(leaf->Create(std::string(), "leaf", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 100), &mid, 2));
  }
  void TearDown() override {
    if (leaf->GetSafeHwnd() != nullptr) leaf->DestroyWindow();
    delete leaf;
    mid.DestroyWindow();
    top.DestroyWindow();
  }
  // Posts the message and a marker behind it; returns once the marker arrived.
  void Post(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    target->PostMessage(message, wParam, lParam);
    ASSERT_TRUE(top.PostMessage(kWalkMarker, 0, 0));
    ASSERT_TRUE(SpinUntil([&] { return !log.empty() && log.back().message == kWalkMarker; }));
    log.pop_back();
  }
  // The messages the leaf got, in order.
  std::vector<WalkEvent> Dispatched(const std::string& who = "leaf!") const {
    std::vector<WalkEvent> out;
    for (const WalkEvent& e : log)
      if (e.what == who) out.push_back(e);
    return out;
  }
  WalkWnd* Window(const std::string& name) {
    if (name == "top") return &top;
    if (name == "mid") return &mid;
    if (name == "leaf") return leaf;
    return nullptr;
  }

  std::vector<WalkEvent> log;
  WalkWnd top{"top", &log};
  WalkWnd mid{"mid", &log};
  WalkWnd* leaf = new WalkWnd("leaf", &log);
};

TEST_F(PreTranslateTest, QueuedInputIsOfferedUpToTheTopLevelWindowUntilOneTakesIt) {
  struct Row {
    const char* taker;  // "" for none
    UINT message;
    std::vector<std::string> offered;
    size_t dispatched;  // messages the leaf gets: the right button's release also asks it for its context menu
  };
  const Row rows[] = {
      {"", WM_KEYDOWN, {"leaf?", "mid?", "top?"}, 1},
      {"", WM_CHAR, {"leaf?", "mid?", "top?"}, 1},
      {"", WM_RBUTTONUP, {"leaf?", "mid?", "top?"}, 2},
      {"", WM_CONTEXTMENU, {"leaf?", "mid?", "top?"}, 1},
      {"leaf", WM_KEYDOWN, {"leaf?"}, 0},
      {"mid", WM_LBUTTONDOWN, {"leaf?", "mid?"}, 0},
      {"top", WM_SYSKEYDOWN, {"leaf?", "mid?", "top?"}, 0},
      {"top", WM_LBUTTONDBLCLK, {"leaf?", "mid?", "top?"}, 0},
      {"mid", WM_KEYUP, {"leaf?", "mid?"}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "message " << std::hex << r.message << " taken by " << r.taker);
    log.clear();
    if (WalkWnd* taker = Window(r.taker)) taker->takes = {r.message};
    Post(leaf, r.message, 'K');
    std::vector<std::string> offered;
    for (const WalkEvent& e : log)
      if (e.what.back() == '?') offered.push_back(e.what);
    EXPECT_EQ(offered, r.offered);
    EXPECT_EQ(Dispatched().size(), r.dispatched);
    if (WalkWnd* taker = Window(r.taker)) taker->takes.clear();
  }
  // Other messages, posted or sent, and input sent straight to a window are dispatched without an offer.
  log.clear();
  Post(leaf, WM_MOUSEMOVE, 0);
  Post(leaf, WM_COMMAND, 5);
  leaf->SendMessage(WM_KEYDOWN, 'K', 0);
  EXPECT_EQ(log, (std::vector<WalkEvent>{{"leaf!", WM_KEYDOWN, 'K'}}));
}

TEST_F(PreTranslateTest, TheWalkEndsAtTheTargetsOwnTopLevelWindowAndAtAWindowGoneOnTheWay) {
  WalkWnd popup("popup", &log);
  ASSERT_TRUE(popup.Create(std::string(), "popup", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 0));
  Post(&popup, WM_KEYDOWN, 'P');
  EXPECT_EQ(log, (std::vector<WalkEvent>{{"popup?", WM_KEYDOWN, 'P'}, {"popup!", WM_KEYDOWN, 'P'}}));
  popup.DestroyWindow();

  // The middle window destroys the target while looking at its click: the click goes nowhere.
  log.clear();
  mid.destroyOnOffer = leaf;
  Post(leaf, WM_LBUTTONDOWN, MK_LBUTTON);
  EXPECT_EQ(leaf->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(Dispatched().empty());
  EXPECT_EQ(log.front(), (WalkEvent{"leaf?", WM_LBUTTONDOWN, MK_LBUTTON}));
}

TEST_F(PreTranslateTest, TheUsersKeysAreOfferedAndAConsumedKeyTypesNothing) {
  struct Row {
    UINT vk;
    BYTE flags;
    const char* taker;
    UINT takenMessage;
    std::vector<WalkEvent> dispatched;
  };
  const Row rows[] = {
      {'A', 0, "", 0, {{"leaf!", WM_KEYDOWN, 'A'}, {"leaf!", WM_CHAR, 'a'}, {"leaf!", WM_KEYUP, 'A'}}},
      {'A', 0, "mid", WM_KEYDOWN, {{"leaf!", WM_KEYUP, 'A'}}},
      {'A', 0, "top", WM_CHAR, {{"leaf!", WM_KEYDOWN, 'A'}, {"leaf!", WM_KEYUP, 'A'}}},
      // F10 and keys with Alt are system keys and type nothing.
      {VK_F10, 0, "", 0, {{"leaf!", WM_SYSKEYDOWN, VK_F10}, {"leaf!", WM_SYSKEYUP, VK_F10}}},
      {'X', FALT, "", 0, {{"leaf!", WM_SYSKEYDOWN, 'X'}, {"leaf!", WM_SYSKEYUP, 'X'}}},
      {VK_F10, 0, "top", WM_SYSKEYDOWN, {{"leaf!", WM_SYSKEYUP, VK_F10}}},
      // The numeric pad's plus and the "/ ?" key have virtual keys of their own.
      {VK_ADD, 0, "", 0, {{"leaf!", WM_KEYDOWN, VK_ADD}, {"leaf!", WM_CHAR, '+'}, {"leaf!", WM_KEYUP, VK_ADD}}},
      {VK_OEM_2, 0, "", 0, {{"leaf!", WM_KEYDOWN, VK_OEM_2}, {"leaf!", WM_CHAR, '/'}, {"leaf!", WM_KEYUP, VK_OEM_2}}},
      {VK_OEM_2, 0, "top", WM_KEYDOWN, {{"leaf!", WM_KEYUP, VK_OEM_2}}},
      // Tab is offered before Qt could move the focus with it.
      {VK_TAB, 0, "top", WM_KEYDOWN, {{"leaf!", WM_KEYUP, VK_TAB}}},
      {VK_TAB, FSHIFT, "mid", WM_KEYDOWN, {{"leaf!", WM_KEYUP, VK_TAB}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "key " << r.vk << " flags " << int(r.flags) << " taker " << r.taker);
    log.clear();
    if (WalkWnd* taker = Window(r.taker)) taker->takes = {r.takenMessage};
    ASSERT_TRUE(SendKeyToWindow(leaf, r.vk, r.flags));
    EXPECT_EQ(Dispatched(), r.dispatched);
    if (WalkWnd* taker = Window(r.taker)) {
      EXPECT_EQ(taker->shiftSeen, (r.flags & FSHIFT) != 0) << "Shift as the filter sees it";
      taker->takes.clear();
    }
  }
}

TEST_F(PreTranslateTest, MouseButtonsAreOfferedAndMovesAskForTheCursorUpTheParents) {
  QWidget* widget = wndlayer::WidgetOf(leaf);
  ASSERT_NE(widget, nullptr);
  const QPointF at(5, 5);
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  // A child without a cursor of its own lets its parents decide, up to the top-level window.
  EXPECT_EQ(log, (std::vector<WalkEvent>{{"leaf!", WM_SETCURSOR, WM_MOUSEMOVE},
                                         {"mid!", WM_SETCURSOR, WM_MOUSEMOVE},
                                         {"top!", WM_SETCURSOR, WM_MOUSEMOVE}}));
  log.clear();
  mid.takes = {WM_RBUTTONDOWN};
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  std::vector<std::string> lines;
  for (const WalkEvent& e : log)
    if (e.message != WM_SETCURSOR) lines.push_back(e.what + std::to_string(e.message));
  // The release asks the leaf for its context menu at the point, as Windows' default handling does; a window
  // without a menu of its own hands the request to its parent, up to the top-level window.
  EXPECT_EQ(lines, (std::vector<std::string>{"leaf?516", "mid?516", "leaf?517", "mid?517", "top?517", "leaf!517",
                                             "leaf!123", "mid!123", "top!123"}));
}

TEST(ResourceCursorTest, ProgramCursorsLoadFromTheirFolderAndShowOnTheMouseWindow) {
  SetCursorFolder(std::string(VK_SOURCE_DIR) + "/res/cursors");
  const HCURSOR link = LoadCursorResource(996);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(LoadCursorResource(996), link);
  EXPECT_NE(LoadCursorResource(997), link);
  EXPECT_NE(LoadCursorResource(998), nullptr);
  EXPECT_EQ(LoadCursorResource(991), nullptr) << "no such picture";
  EXPECT_EQ(LoadCursorResource(IDC_ARROW), nullptr) << "a system cursor is no program cursor";

  std::vector<WalkEvent> log;
  WalkWnd wnd("wnd", &log);
  ASSERT_TRUE(wnd.Create(std::string(), "wnd", WS_VISIBLE, CRect(0, 0, 80, 80), nullptr, 0));
  QWidget* widget = wndlayer::WidgetOf(&wnd);
  const QPointF at(3, 3);
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  SetCursor(link);
  EXPECT_EQ(GetWindowCursor(wnd.GetSafeHwnd()), link);
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  EXPECT_EQ(GetWindowCursor(wnd.GetSafeHwnd()), LoadCursor(nullptr, IDC_ARROW));
  wnd.DestroyWindow();
  SetCursorFolder(std::string());
}

}  // namespace
