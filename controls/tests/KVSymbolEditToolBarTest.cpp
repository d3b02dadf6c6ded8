/*
 * Drives a symbol tool bar and the combo box inside it through real windows. An owner window
 * records what reaches it, the rebind request that follows the show delay and the box's execute
 * notification, so the tests can compare exact counts. The delay runs on a hand-fired timer, while
 * focus changes are waited for with a time limit. Colours are checked by reading pixels from a
 * picture of the bar, taken anew after a change of state. The tests destroy the bar before the
 * window that owns it.
 */
#include "controls/KVSymbolEditToolBar.h"

#include "controls/KVSymbolEditComboBox.h"

#include <gtest/gtest.h>


#include "controls/SymbolBoxIds.h"
#include "controls/ToolBarPaintManager.h"
#include "controls/tests/WindowPicture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/testing/Spin.h"

namespace {
// Counts rebind requests and keeps the ids of execute notifications in order of arrival. It does
// not filter by sender, so a second combo box under the same owner would be counted too.
class OwnerWnd : public CWnd {
 public:
  int rebinds = 0;
  std::vector<UINT_PTR> executed;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h->code == kComboEditExecute) executed.push_back(h->idFrom);
    *result = 1;
    return TRUE;
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANE_REBIND) {
      ++rebinds;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};
}  // namespace

namespace {

// The show delay as the test drives it: the bar starts and stops it, the test fires it when it likes; a timer
// that is not running never fires.
struct DelayTimer {
  int starts = 0;
  UINT ms = 0;
  bool running = false;
  // Both hooks capture this, so the timer must outlive the bar that holds them; the tests declare
  // it first, and locals are destroyed in reverse order.
  CKVSymbolEditToolBar::ShowDelayTimer Hooks() {
    return {[this](UINT delay) {
              ++starts;
              ms = delay;
              running = true;
            },
            [this] { running = false; }};
  }
  // Sends the timer message straight to the bar, so its effect can be checked on return. running
  // is not cleared here: only the bar's stop hook does that, which lets a test see whether the bar
  // stopped its timer.
  void Fire(CKVSymbolEditToolBar& bar) const {
    if (running) ::SendMessage(bar.GetSafeHwnd(), WM_TIMER, kSymbolBarShowTimerId, 0);
  }
};

}  // namespace

TEST(KVSymbolEditToolBarTest, ManyHoversArmTheTimerOnceAndOneRebindFollows) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.Create("Chart", "chart", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  DelayTimer timer;
  CKVSymbolEditToolBar bar;
  bar.SetShowDelayTimer(timer.Hooks());
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kFrameSymbolBarId, {}));
  EXPECT_FALSE(bar.IsWindowVisible()) << "created hidden";
  // The first delayed show arms the bar and the nine that follow find it armed, so the delay is
  // not restarted and starts stays 1.
  for (int i = 0; i < 10; ++i) bar.ShowBar(TRUE, FALSE);
  EXPECT_TRUE(bar.IsArmed());
  EXPECT_EQ(timer.starts, 1);
  EXPECT_EQ(timer.ms, kSymbolBarShowDelayMs);
  EXPECT_FALSE(bar.IsWindowVisible()) << "arming shows nothing";
  timer.Fire(bar);
  EXPECT_EQ(owner.rebinds, 1);
  EXPECT_FALSE(timer.running) << "the timer fires once";
  bar.ShowBar(TRUE, FALSE);
  timer.Fire(bar);
  EXPECT_EQ(timer.starts, 1);
  EXPECT_EQ(owner.rebinds, 1) << "after firing, a hover does not re-arm until the owner disarms";

  // Disarming is what allows the next hover to start the timer again, here for the second time.
  bar.HideBar(TRUE);
  EXPECT_FALSE(bar.IsArmed());
  bar.ShowBar(TRUE, FALSE);
  EXPECT_TRUE(bar.IsArmed());
  EXPECT_EQ(timer.starts, 2);
  bar.HideBar(TRUE);
  EXPECT_FALSE(timer.running);
  timer.Fire(bar);
  EXPECT_EQ(owner.rebinds, 1) << "a disarmed timer never fires";

  bar.ShowBar(FALSE, FALSE);
  EXPECT_TRUE(bar.IsWindowVisible());
  bar.SetEditText("2330.TW");
  EXPECT_EQ(bar.GetEditText(), "2330.TW");
  bar.SetExecuteOnKillFocus(0);
  EXPECT_EQ(bar.GetExecuteOnKillFocus(), 0);
  EXPECT_TRUE(bar.IsOwnControl(bar.GetSafeHwnd()));
  ASSERT_NE(bar.GetSymbolBox(), nullptr);
  EXPECT_TRUE(bar.IsOwnControl(bar.GetSymbolBox()->GetSafeHwnd()));
  // The drop-down list counts as the bar's own although it has its own window handle; the owner
  // does not.
  EXPECT_TRUE(bar.IsOwnControl(bar.GetSymbolBox()->List().GetSafeHwnd()));
  EXPECT_FALSE(bar.IsOwnControl(owner.GetSafeHwnd()));
  EXPECT_EQ(bar.GetSymbolBox()->GetFamily(), CSymbolBoxSearch::Family::Edit);
  bar.GetSymbolBox()->PressKey(VK_RETURN);
  EXPECT_EQ(owner.executed, (std::vector<UINT_PTR>{kSymbolEditBoxId})) << "the box's execute goes to the owner";
  bar.DestroyWindow();
  owner.DestroyWindow();
}

TEST(KVSymbolEditToolBarTest, LosingTheFocusExecutesOnceButNotRightAfterTheList) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.Create("Chart", "chart", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CComboEdit other;  // somewhere else the focus can go
  // Its notifications go to the same owner, so an execute from this box would also change the
  // counts below.
  ASSERT_TRUE(other.CreateComboEdit(&owner, 77, CRect(0, 200, 100, 224)));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kToolDialogSymbolBarId, {}));
  bar.ShowBar(FALSE, FALSE);
  // The keyboard focus goes only to a control of the active window.
  owner.SetForegroundWindow();
  SpinFor(20);
  CKVSymbolEditComboBox* box = bar.GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("2330.TW");
  bar.FocusEdit();
  // The box must have the focus before it can lose it; moving on early would leave no focus loss
  // to observe.
  ASSERT_TRUE(SpinUntil([box] { return box->HasEditFocus() != FALSE; }, 2000));
  other.FocusEdit();
  ASSERT_TRUE(SpinUntil([&owner] { return owner.executed.size() == 1; }, 2000)) << "the focus loss executes";

  box->Search().ShowSearchResults("", {"2330.TW"});
  bar.FocusEdit();
  ASSERT_TRUE(SpinUntil([box] { return box->HasEditFocus() != FALSE; }, 2000));
  box->ShowList();
  ASSERT_TRUE(box->List().ClickRow(0));
  EXPECT_EQ(owner.executed.size(), 2u);
  other.FocusEdit();
  // The box has handled its focus loss once it no longer has the focus.
  ASSERT_TRUE(SpinUntil([box] { return box->HasEditFocus() == FALSE; }, 2000));
  EXPECT_EQ(owner.executed.size(), 2u) << "the focus loss after the list's execute does not execute again";

  // With this set to 0 a third focus loss leaves the count at 2.
  box->SetExecuteOnKillFocus(0);
  owner.SetForegroundWindow();
  SpinFor(20);
  bar.FocusEdit();
  ASSERT_TRUE(SpinUntil([box] { return box->HasEditFocus() != FALSE; }, 2000));
  other.FocusEdit();
  ASSERT_TRUE(SpinUntil([box] { return box->HasEditFocus() == FALSE; }, 2000));
  EXPECT_EQ(owner.executed.size(), 2u);
  bar.DestroyWindow();
  other.DestroyWindow();
  owner.DestroyWindow();
}

TEST(KVSymbolEditToolBarTest, ColoursFontAndWidthsReachTheBox) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kToolDialogSymbolBarId, {}));
  CKVSymbolEditComboBox* box = bar.GetSymbolBox();
  ASSERT_NE(box, nullptr);
  // Replaces the reading and saving of the list's height, so the test neither depends on a stored
  // height nor changes one.
  box->SetListHeightStore([] { return -1; }, [](int) {});

  bar.SetTextColor(RGB(68, 162, 255));
  EXPECT_EQ(bar.GetTextColor(), RGB(68, 162, 255));
  EXPECT_EQ(box->GetEditTextColor(), RGB(68, 162, 255)) << "the bar's text colour is the edit's";
  bar.SetBackColor(RGB(0, 0, 64));
  EXPECT_EQ(bar.GetBackColor(), RGB(0, 0, 64));
  EXPECT_EQ(bar.GetEditBackColor(), RGB(0, 0, 64));
  EXPECT_EQ(box->GetEditBackColor(), RGB(0, 0, 64));
  EXPECT_EQ(box->GetEditTextColor(), RGB(68, 162, 255));

  // The list is as wide as "XXXXXXXXXXX.XX" and ten wide characters in the bar's font; a larger font widens it.
  const auto listWidth = [box] {
    box->ShowList();
    CRect rect;
    box->List().GetWindowRect(&rect);
    box->HideList();
    return rect.Width();
  };
  CDC dc;
  const int plain = listWidth();
  // dc has had no font selected, so it measures with its default font, which gives the same width
  // as the bar's font before SetBarFont.
  EXPECT_EQ(plain, dc.GetTextExtent("XXXXXXXXXXX.XX 國國國國國國國國國國").cx);
  const int narrow = bar.CalcWidth("2330");
  // The width is the text, the drop-down button and 6 pixels: for example, a 28-pixel text with a
  // 17-pixel button gives 51.
  EXPECT_EQ(narrow, dc.GetTextExtent("2330").cx + box->GetThumbWidth() + 6);
  EXPECT_GT(bar.CalcWidth("2330.TW TSMC"), narrow);

  CFont big;
  LOGFONT lf;
  // A negative height asks for a character height of 30 pixels without the leading, which is the
  // value read back below.
  lf.lfHeight = -30;
  ASSERT_TRUE(big.CreateFontIndirect(&lf));
  const int plainThumb = box->GetThumbWidth();
  EXPECT_EQ(bar.SetBarFont(&big), &big);
  EXPECT_EQ(box->GetEditFontPixelHeight(), 30);
  CDC measure;
  EXPECT_EQ(box->GetThumbWidth(), bar.GetPaintManager().CalcThumbWidth(measure)) << "the thumb follows the font";
  EXPECT_GT(box->GetThumbWidth(), plainThumb);
  CRect boxRect;
  box->GetWindowRect(&boxRect);
  // Measured with the same font as the box; the previous font is put back afterwards so that big
  // is no longer selected in this DC.
  CFont* plainFont = measure.SelectObject(&big);
  EXPECT_EQ(boxRect.Height(), measure.GetTextExtent(" ").cy + 2) << "the box is as tall as a blank + 2";
  measure.SelectObject(plainFont);
  EXPECT_GT(listWidth(), plain);
  EXPECT_GT(bar.CalcWidth("2330"), narrow);
  // big is declared after bar and is destroyed before it, so the bar has to let go of the font
  // while it still exists.
  EXPECT_EQ(bar.SetBarFont(nullptr), nullptr);

  bar.SetComboWidth(150);
  CRect rect;
  box->GetWindowRect(&rect);
  EXPECT_EQ(rect.Width(), 150);
  bar.DestroyWindow();
  owner.DestroyWindow();
}

TEST(KVSymbolEditToolBarTest, EnterOnTheSeparatorKeepsTheTextAndExecutesNothing) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kToolDialogSymbolBarId, {}));
  // Leaves Enter as the only thing here that can execute, so a focus change cannot disturb the
  // counts.
  bar.SetExecuteOnKillFocus(0);
  CKVSymbolEditComboBox* box = bar.GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetListHeightStore([] { return -1; }, [](int) {});
  // Row 1 is the separator: Enter there leaves the typed 23 alone. Row 0 is a symbol: its text
  // replaces 23 and is executed once.
  struct Case {
    int row;
    const char* text;
    size_t executed;
  } cases[] = {{1, "23", 0}, {0, "2330.TW", 1}};
  for (const Case& c : cases) {
    owner.executed.clear();
    bar.SetEditText("23");
    box->ShowList();
    box->List().SetItems({"2330.TW", "-", "2303.TW"}, kSymbolListSeparator, "more", kSymbolListMore);
    box->List().SetCurSel(c.row);
    box->PressKey(VK_RETURN);
    EXPECT_EQ(bar.GetEditText(), c.text) << c.row;
    EXPECT_EQ(owner.executed.size(), c.executed) << c.row;
  }
  bar.DestroyWindow();
  owner.DestroyWindow();
}

namespace {
// The checks below write B for this background, T for the text colour and E for the edit's
// background, which SetBackColor makes equal to B.
constexpr COLORREF kBack = RGB(0, 0, 64);
constexpr COLORREF kText = RGB(68, 162, 255);

// Where the box lies in the bar, in the bar's client coordinates.
CRect BoxInBar(CKVSymbolEditToolBar& bar) {
  CRect box;
  bar.GetSymbolBox()->GetWindowRect(&box);
  CRect whole;
  bar.GetWindowRect(&whole);
  // Both rectangles are in screen coordinates, so taking away the bar's corner leaves the offset
  // within the bar: a box at 301 in a bar at 300 starts at 1.
  box.OffsetRect(-whole.left, -whole.top);
  return box;
}
}  // namespace

TEST(KVSymbolEditToolBarTest, TheBarAndItsBoxArePaintedInTheOwnersColours) {
  OwnerWnd owner;
  // Away from the screen's corner, where the mouse rests, so the box is not hot.
  ASSERT_TRUE(
      owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(300, 300, 700, 500), nullptr, 0));
  CComboEdit other;  // where the focus stays while the bar is looked at unselected
  ASSERT_TRUE(other.CreateComboEdit(&owner, 77, CRect(0, 150, 100, 174)));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kToolDialogSymbolBarId, {}));
  bar.SetExecuteOnKillFocus(0);
  bar.SetBackColor(kBack);
  bar.SetTextColor(kText);
  EXPECT_EQ(bar.GetPaintManager().GetBackColor(), kBack);
  EXPECT_EQ(bar.GetPaintManager().GetControlEditBackColor(), kBack) << "SetBackColor sets B and E";
  EXPECT_EQ(bar.GetPaintManager().GetTextColor(), kText);
  bar.MoveWindow(0, 0, 200, 30);
  bar.ShowBar(FALSE, FALSE);
  owner.SetForegroundWindow();
  other.FocusEdit();
  // The box is drawn differently with the focus, so the picture waits until the focus is known to
  // be elsewhere.
  ASSERT_TRUE(SpinUntil([&other] { return other.HasEditFocus() != FALSE; }, 2000));
  const CRect box = BoxInBar(bar);
  ASSERT_EQ(box.left, kSymbolBarBorder) << "the bar keeps one pixel around its box";
  const int thumb = bar.GetSymbolBox()->GetThumbWidth();
  CDC measure;
  EXPECT_EQ(thumb, bar.GetPaintManager().CalcThumbWidth(measure));
  const int midY = box.top + box.Height() / 2;
  // Middle of the drop-down button: with box.right at 100 and a thumb of 17 it is 100 - 17 + 8 =
  // 91.
  const int arrowX = box.right - thumb + thumb / 2;
  // For a box 20 high with its top at 1 this is row 1 + 1 + 9 = 11; the arrow is looked for one
  // row above and one below it.
  const int arrowY = box.top + 1 + (box.Height() - 1) / 2;
  {
    WindowPicture picture(&bar);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.At(195, 15), kBack) << "the docked bar is filled with B";
    EXPECT_EQ(picture.At(box.left, box.top), kBack);
    EXPECT_EQ(picture.At(box.left + 1, midY), kBack) << "the edit area is filled with B";
    EXPECT_EQ(picture.At(box.left + box.Width() / 2, midY), kBack) << "the edit line's own background is E";
    EXPECT_EQ(picture.At(arrowX, arrowY - 1), kText) << "the drop-down arrow is drawn in T";
    EXPECT_EQ(picture.At(arrowX, arrowY + 1), kText);
  }

  // With the focus in its edit the control is selected: T inside a frame of B, the button a T face framed B.
  owner.SetForegroundWindow();
  bar.FocusEdit();
  ASSERT_TRUE(SpinUntil([&bar] { return bar.GetSymbolBox()->HasEditFocus() != FALSE; }, 2000));
  {
    WindowPicture picture(&bar);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.At(box.left, midY), kBack) << "frame";
    // This same pixel was B without the focus, so the change of state is what turns it to T.
    EXPECT_EQ(picture.At(box.left + 1, midY), kText) << "fill";
    EXPECT_EQ(picture.At(box.right - 1, midY), kBack) << "frame";
    EXPECT_EQ(picture.At(box.right - thumb, midY), kBack) << "the button's frame";
    EXPECT_EQ(picture.At(box.right - thumb + 2, box.top + 3), kText) << "the button's face";
  }
  bar.DestroyWindow();
  other.DestroyWindow();
  owner.DestroyWindow();
}

TEST(KVSymbolEditToolBarTest, AFloatingBarGetsTheThemeFrameAndCorners) {
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(nullptr, kToolDialogSymbolBarId, {}));
  bar.SetBackColor(kBack);
  bar.ShowBar(FALSE, FALSE);
  bar.MoveWindow(0, 0, 200, 30);
  SpinFor(30);
  WindowPicture picture(&bar);
  ASSERT_TRUE(picture.ok);
  // The right end of the bar is free of the box: the frame, the inner frame and the rounded corners show.
  EXPECT_EQ(picture.At(199, 0), kBarThemeColor61);
  // The bar is 200 by 30, so its last column is 199 and its last row 29; the point 197, 27 mirrors
  // 197, 2 at the lower corner.
  EXPECT_EQ(picture.At(199, 29), kBarThemeColor61);
  EXPECT_EQ(picture.At(198, 1), kBarThemeColor61);
  EXPECT_EQ(picture.At(197, 2), kBarThemeColor61);
  EXPECT_EQ(picture.At(197, 27), kBarThemeColor61);
  EXPECT_EQ(picture.At(196, 2), kBarThemeColor30);
  EXPECT_EQ(picture.At(180, 15), kBarThemeColor30) << "a floating bar is the theme's, not the owner's colour";
  bar.DestroyWindow();
}

TEST(KVSymbolEditToolBarTest, PaintStyleHandsTheEditTextToThePaintManager) {
  OwnerWnd owner;
  // Away from the screen's corner, where the mouse rests, so the box is not hot.
  ASSERT_TRUE(
      owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(300, 300, 700, 500), nullptr, 0));
  CComboEdit other;  // the focus stays here, so the box is drawn unselected
  ASSERT_TRUE(other.CreateComboEdit(&owner, 77, CRect(0, 150, 100, 174)));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kToolDialogSymbolBarId, {}));
  bar.SetExecuteOnKillFocus(0);
  bar.SetBackColor(kBack);
  bar.SetTextColor(kText);
  bar.SetEditText("2330.TW");
  bar.ShowBar(FALSE, FALSE);
  bar.MoveWindow(0, 0, 200, 30);
  owner.SetForegroundWindow();
  other.FocusEdit();
  ASSERT_TRUE(SpinUntil([&other] { return other.HasEditFocus() != FALSE; }, 2000));
  const CRect box = BoxInBar(bar);
  const int thumb = bar.GetSymbolBox()->GetThumbWidth();
  // Leaves out the frame and the drop-down button, so that what differs from B in here is text.
  const CRect editArea(box.left + 2, box.top + 1, box.right - thumb - 2, box.bottom - 1);
  // Text pixels in the edit area: the paint manager draws exactly T; the edit line's text is its own.
  const auto inked = [&] {
    WindowPicture picture(&bar);
    int n = 0;
    for (int y = editArea.top; y < editArea.bottom; ++y)
      for (int x = editArea.left; x < editArea.right; ++x)
        if (picture.At(x, y) != kBack) ++n;
    return n;
  };
  for (BOOL style : {TRUE, FALSE}) {
    bar.SetPaintStyle(style);
    EXPECT_EQ(bar.GetPaintManager().GetDrawEditText(), style);
    // The second round starts with the box emptied by the first, so the text is set again.
    bar.SetEditText("2330.TW");
    const int withText = inked();
    bar.SetEditText("");
    EXPECT_GT(withText, 0) << style;
    EXPECT_EQ(inked(), 0) << style << ": an empty box shows only B";
  }
  bar.DestroyWindow();
  other.DestroyWindow();
  owner.DestroyWindow();
}

// A window that shows the bar over its own symbol becomes its owner: the show delay's rebind and the box's
// execute notification go to it, no longer to the window that made the bar.
TEST(KVSymbolEditToolBarTest, ALentBarTalksToItsNewOwner) {
  OwnerWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  OwnerWnd pane;
  // A child of frame, so it is destroyed along with frame below.
  ASSERT_TRUE(pane.Create("Pane", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &frame, 1));
  DelayTimer timer;
  CKVSymbolEditToolBar bar;
  bar.SetShowDelayTimer(timer.Hooks());
  ASSERT_TRUE(bar.CreateSymbolBar(&frame, kFrameSymbolBarId, {}));
  ASSERT_NE(bar.GetSymbolBox(), nullptr);
  EXPECT_EQ(bar.GetOwnerHwnd(), frame.GetSafeHwnd());
  // The owner changes after the bar and its box exist, so the change has to reach the box as well
  // as the show delay.
  bar.SetOwner(&pane);
  EXPECT_EQ(bar.GetOwnerHwnd(), pane.GetSafeHwnd());
  bar.ShowBar(TRUE, FALSE);
  timer.Fire(bar);
  bar.GetSymbolBox()->Execute();
  EXPECT_EQ(pane.rebinds, 1);
  EXPECT_EQ(pane.executed, (std::vector<UINT_PTR>{kSymbolEditBoxId}));
  EXPECT_EQ(frame.rebinds, 0);
  EXPECT_TRUE(frame.executed.empty());
  bar.DestroyWindow();
  frame.DestroyWindow();
}
