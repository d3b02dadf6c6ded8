// The drop-down button on real offscreen windows: its menu's life, its handler table, tracking through the menu
// responder, and what it paints (the caption beside a black arrow in every state).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/ControlsConstants.h"
#include "controls/DropDownButton.h"
#include "controls/tests/WindowPicture.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"

namespace {

// Checks a button that opens a pop-up menu and passes the chosen command to its owner, without
// anyone having to pick from a real menu. A test fills the menu, installs a scripted answer, then
// tracks the menu directly or clicks the button, whose command reaches the owner and opens the
// menu from there. The chosen id comes back as the result, and a handler set for it runs on the
// owner. The answer sits in a static slot of CMenu, so it must be in place before tracking starts.
// The painting tests compare single pixels with a face colour sampled from the same picture.
constexpr UINT kDropButtonId = 741;
constexpr UINT kSelectBuy = 58230;
constexpr UINT kSelectSell = 58231;
constexpr UINT kCheckAll = 58232;
constexpr UINT kUncheckAll = 58233;

// An owner window as the report panes are: it fills the button's menu, drops it when the button is clicked and
// keeps what ran and what came back.
class DropDownOwner : public CWnd {
 public:
  using Button = CDropDownButton<void, DropDownOwner>;
  Button button;
  // Names are added in the order the handlers ran, so a handler that runs twice or wrongly shows
  // up here; returned likewise gets one entry per click, with 0 for a dismissed menu.
  std::vector<std::string> ran;
  std::vector<int> returned;

  void SelectBuy() { ran.push_back("buy"); }
  void SelectSell() { ran.push_back("sell"); }
  void CheckAll() { ran.push_back("check"); }
  void CheckAllAgain() { ran.push_back("check again"); }

  // Leaves four items but three handlers: kUncheckAll stays without one, which the tests use for
  // an id that is returned though nothing runs. Clearing first keeps a second filling from
  // doubling the items.
  void FillMenu() {
    button.ClearMenu();
    for (UINT id : {kSelectBuy, kSelectSell, kCheckAll, kUncheckAll})
      button.GetMenu().AppendMenu(MF_STRING, id, "item " + std::to_string(id));
    button.SetHandler(kSelectBuy, &DropDownOwner::SelectBuy);
    button.SetHandler(kSelectSell, &DropDownOwner::SelectSell);
    button.SetHandler(kCheckAll, &DropDownOwner::CheckAll);
  }

 protected:
  // The low word is the control's id and the high word the notification code, so other commands go
  // on to CWnd. The menu is tracked inside this call, so the result is already recorded when the
  // click returns to the test.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kDropButtonId && HIWORD(wParam) == BN_CLICKED) {
      returned.push_back(button.DropDownBelow(this, this));
      return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
  }
};

// Answers every pop-up menu with one command and keeps what each menu held.
class MenuAnswer {
 public:
  // The lambda keeps this object's address, so the responder must not outlive it. The answer is
  // given whether or not the menu holds that id, which lets a test offer an unknown command.
  explicit MenuAnswer(UINT answer) {
    CMenu::SetTrackResponder([this, answer](const CMenu& menu) {
      shownItems.push_back(menu.GetMenuItemCount());
      return answer;
    });
  }
  // Leaves no responder rather than an earlier one, so these objects must follow one another and
  // not be nested.
  ~MenuAnswer() { CMenu::SetTrackResponder(nullptr); }
  std::vector<int> shownItems;
};

// The returned id and the handler call are checked apart: 58233 comes back with nothing run, while
// 999 is turned into 0 because no item has that id.
TEST(DropDownButtonTest, TrackingReturnsTheChosenIdAndRunsOnlyItsHandler) {
  struct Case {
    const char* name;
    UINT answer;
    int expected;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"dismissed", 0, 0, {}},
      {"with a handler", kSelectSell, static_cast<int>(kSelectSell), {"sell"}},
      {"without a handler: the owner acts on the id", kUncheckAll, static_cast<int>(kUncheckAll), {}},
      {"a command the menu does not hold", 999, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DropDownOwner owner;
    owner.FillMenu();
    MenuAnswer answer(c.answer);
    EXPECT_EQ(owner.button.TrackDropDown(&owner, kDropDownTrackFlags, 40, 60, nullptr), c.expected);
    EXPECT_EQ(owner.ran, c.ran);
    // One element of value 4: a single menu was shown, and it held the four items.
    ASSERT_EQ(answer.shownItems, std::vector<int>{4});
    EXPECT_EQ(CMenu::GetLastTrackPoint(), CPoint(40, 60));
  }
}

// The table is keyed by command id, so setting kCheckAll again keeps the count at 3 and the
// earlier handler no longer runs.
TEST(DropDownButtonTest, ASecondHandlerForAnIdReplacesTheFirst) {
  DropDownOwner owner;
  owner.FillMenu();
  EXPECT_EQ(owner.button.GetHandlerCount(), 3u);
  owner.button.SetHandler(kCheckAll, &DropDownOwner::CheckAllAgain);
  EXPECT_EQ(owner.button.GetHandlerCount(), 3u);
  EXPECT_EQ(owner.button.GetHandler(kCheckAll), &DropDownOwner::CheckAllAgain);
  MenuAnswer answer(kCheckAll);
  EXPECT_EQ(owner.button.TrackDropDown(&owner, kDropDownTrackFlags, 0, 0, nullptr), static_cast<int>(kCheckAll));
  EXPECT_EQ(owner.ran, std::vector<std::string>{"check again"});
}

TEST(DropDownButtonTest, ClearMenuEmptiesTheMenuAndTheHandlersEvenWhenTheMenuIsEmpty) {
  DropDownOwner owner;
  owner.FillMenu();
  // A separator has no command to look up, so clearing must take it out along with the four
  // commands.
  owner.button.GetMenu().AppendMenu(MF_SEPARATOR);
  ASSERT_EQ(owner.button.GetMenu().GetMenuItemCount(), 5);
  owner.button.ClearMenu();
  EXPECT_EQ(owner.button.GetMenu().GetMenuItemCount(), 0);
  EXPECT_EQ(owner.button.GetHandlerCount(), 0u);
  EXPECT_EQ(owner.button.GetHandler(kSelectBuy), nullptr);
  EXPECT_TRUE(owner.button.GetMenu().IsCreated()) << "the menu itself stays for the next filling";
  {
    // What the handler ran for before is gone with its item: nothing runs.
    MenuAnswer answer(kSelectBuy);
    EXPECT_EQ(owner.button.TrackDropDown(&owner, kDropDownTrackFlags, 0, 0, nullptr), 0);
    EXPECT_TRUE(owner.ran.empty());
  }

  // A handler with no menu item at all goes too.
  owner.button.SetHandler(kSelectBuy, &DropDownOwner::SelectBuy);
  // The menu is already empty here, so a clearing that found handlers by walking the menu's items
  // would leave this one behind.
  owner.button.ClearMenu();
  EXPECT_EQ(owner.button.GetMenu().GetMenuItemCount(), 0);
  EXPECT_EQ(owner.button.GetHandlerCount(), 0u);
}

TEST(DropDownButtonTest, TheMenuLivesAsLongAsTheButtonWithOrWithoutAWindow) {
  // The count is shared by all buttons in the process, so the test compares differences from this
  // start and not absolute numbers.
  const int before = CDropDownButtonBase::GetLiveMenuCount();
  {
    DropDownOwner windowless;
    EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before + 1);
    EXPECT_TRUE(windowless.button.GetMenu().IsCreated());
    EXPECT_EQ(windowless.button.GetMenu().GetMenuItemCount(), 0);
    {
      DropDownOwner windowed;
      ASSERT_TRUE(windowed.Create(std::string(), "owner", WS_VISIBLE, CRect(300, 300, 500, 400), nullptr, 0));
      ASSERT_TRUE(windowed.button.Create("Kind", WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 34), &windowed,
                                         kDropButtonId));
      EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before + 2);
      // Ends the window but not the C++ object; the button, a member of the owner, and its menu go
      // at the closing brace, where the count falls back by one.
      windowed.DestroyWindow();
      EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before + 2) << "the menu outlives the window";
    }
    EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before + 1);
  }
  EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before);
}

TEST(DropDownButtonTest, AClickDropsTheMenuUnderTheButtonsLeftEdge) {
  DropDownOwner owner;
  ASSERT_TRUE(owner.Create(std::string(), "owner", WS_VISIBLE, CRect(300, 300, 500, 400), nullptr, 0));
  ASSERT_TRUE(owner.button.Create("Kind", WS_CHILD | WS_VISIBLE, CRect(10, 20, 100, 44), &owner, kDropButtonId));
  owner.FillMenu();
  CRect window;
  // Menus are tracked in screen coordinates, so the expected point comes from the window's screen
  // rectangle, not from the rectangle given to Create, which is relative to the owner.
  owner.button.GetWindowRect(&window);
  {
    MenuAnswer answer(kSelectBuy);
    ASSERT_TRUE(owner.button.ClickAsUser());
    EXPECT_EQ(CMenu::GetLastTrackPoint(), CPoint(window.left, window.bottom));
  }
  {
    MenuAnswer answer(0);
    ASSERT_TRUE(owner.button.ClickAsUser());
  }
  // The first click gives 58230 and runs the handler; the dismissed second one adds 0 and runs
  // nothing.
  EXPECT_EQ(owner.returned, (std::vector<int>{static_cast<int>(kSelectBuy), 0}));
  EXPECT_EQ(owner.ran, std::vector<std::string>{"buy"});
  owner.DestroyWindow();
}

TEST(DropDownButtonTest, TheCaptionIsCentredLeftOfABlackArrowInEveryState) {
  constexpr int kButtonWidth = 120;
  constexpr int kButtonHeight = 24;
  DropDownOwner owner;
  // Away from the screen's corner, where the mouse rests, so the button is not hot.
  ASSERT_TRUE(owner.Create(std::string(), "owner", WS_VISIBLE, CRect(300, 300, 500, 400), nullptr, 0));
  ASSERT_TRUE(owner.button.Create("Kind", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + kButtonWidth, 10 + kButtonHeight),
                                  &owner, kDropButtonId));
  const CRect client(0, 0, kButtonWidth, kButtonHeight);
  // The zones are laid out from the right: the gap, the arrow zone, one spare pixel, then the
  // content, which starts one gap in from the left.
  const CDropDownButtonBase::Zones zones = CDropDownButtonBase::CalcZones(client);
  EXPECT_EQ(zones.arrow, CRect(kButtonWidth - kDropDownBorderGap - kDropDownArrowZoneWidth, 0,
                               kButtonWidth - kDropDownBorderGap, kButtonHeight));
  EXPECT_EQ(zones.content, CRect(kDropDownBorderGap, 0, zones.arrow.left - 1, kButtonHeight));

  const int left = zones.arrow.left;
  // 12 for this height, so the arrow pixels below lie in rows 10 to 16.
  const int middle = kButtonHeight / 2;
  // A fixed colour, not a system one, so an arrow greyed in the disabled state would fail.
  const COLORREF black = RGB(0, 0, 0);
  // Each segment's start is painted; the top line's end (one past the arrow's right flank) is not.
  const CPoint arrowPixels[] = {{left + 5, middle + 3}, {left + 5, middle + 4}, {left + 1, middle - 2},
                                {left + 4, middle + 4}, {left + 6, middle - 2}};
  const CPoint clearPixels[] = {{left + 9, middle - 2}, {left + 4, middle - 5}, {left, middle + 5}};

  struct State {
    const char* name;
    BOOL enabled;
    int check;
    bool pressed;
    const char* caption;
  };
  const State states[] = {
      {"normal", TRUE, 0, false, "Kind"},
      {"checked", TRUE, 1, false, "Kind"},
      {"pressed", TRUE, 0, true, "Kind"},
      {"disabled", FALSE, 0, false, "Kind"},
      {"another caption", TRUE, 0, false, "&Wide caption"},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.name);
    // Enabling, check and caption are set in every round, so nothing carries over from the state
    // before.
    owner.button.EnableWindow(s.enabled);
    owner.button.SetCheck(s.check);
    owner.button.SetWindowText(s.caption);
    // The button is held down while the picture is taken. The release uses 0xFFF0, which is -16 as
    // a signed coordinate and so lies outside the button.
    if (s.pressed) owner.button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    WindowPicture picture(&owner.button);
    // Let go away from the button: no click.
    if (s.pressed) owner.button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(0xFFF0, 0xFFF0));
    // Checked only after the release, so a failed picture does not leave the button pressed.
    ASSERT_TRUE(picture.ok);
    // The right edge is exclusive, so this point is in the gap beyond the arrow. It is sampled
    // anew per state because the face may change colour with it.
    const COLORREF face = picture.At(zones.arrow.right, 1);
    // On a black face the arrow checks below would pass without any arrow.
    EXPECT_NE(face, black);
    EXPECT_EQ(picture.At(zones.content.left + 2, 2), face) << "one face under the content zone, the gaps and the arrow";
    for (const CPoint& p : arrowPixels) EXPECT_EQ(picture.At(p.x, p.y), black) << p.x << "," << p.y;
    for (const CPoint& p : clearPixels) EXPECT_EQ(picture.At(p.x, p.y), face) << p.x << "," << p.y;

    // The caption's ink is centred in the content zone (inside the face's one-pixel edge), not on the button.
    int inkLeft = kButtonWidth, inkRight = -1;
    for (int y = 1; y < kButtonHeight - 1; ++y)
      for (int x = zones.content.left + 1; x < zones.content.right - 1; ++x)
        if (picture.At(x, y) != face) {
          inkLeft = std::min(inkLeft, x);
          inkRight = std::max(inkRight, x);
        }
    // With no ink found the start values 120 and -1 remain, and this fails.
    ASSERT_LE(inkLeft, inkRight) << "the caption shows";
    // Twice the ink's middle, which avoids half pixels: ink from 30 to 59 gives 90. The tolerance
    // of 4 is therefore 2 pixels. The zone's own sum is 119 less the arrow zone's width, while a
    // caption centred on the whole button would give about 120.
    const int inkMiddle2 = inkLeft + inkRight + 1;
    EXPECT_NEAR(inkMiddle2, zones.content.left + zones.content.right, 4) << inkLeft << ".." << inkRight;
  }
  owner.button.EnableWindow(TRUE);
  owner.button.SetCheck(0);
  // Puts the plain caption back so the saved picture does not show the last state's.
  owner.button.SetWindowText("Kind");
  EXPECT_TRUE(owner.returned.empty()) << "no state above clicked the button";
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vk-controls-pictures";
  std::filesystem::create_directories(folder);
  // The picture is for looking at; the test checks only that it could be written.
  EXPECT_TRUE(RenderToPng(&owner, (folder / "drop-down-button.png").string()));
  owner.DestroyWindow();
}

}  // namespace

namespace {

// The variant drawn as the cool button: its handlers work the same, its caption is centred on the whole face and
// its arrow is the cool button's small one at the right edge, not the black arrow of the zone.
TEST(DropDownButtonTest, TheSecondVariantIsDrawnAsTheCoolButton) {
  constexpr int kButtonWidth = 120;
  constexpr int kButtonHeight = 24;
  struct Owner : CWnd {
    // This owner has no command handling, so the test calls DropDownBelow itself instead of
    // clicking.
    CDropDownButton2<void, Owner> button;
    int ran = 0;
    void Run() { ++ran; }
  } owner;
  ASSERT_TRUE(owner.Create(std::string(), "owner", WS_VISIBLE, CRect(300, 300, 500, 400), nullptr, 0));
  ASSERT_TRUE(owner.button.Create("Kind", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + kButtonWidth, 10 + kButtonHeight),
                                  &owner, kDropButtonId));
  owner.button.GetMenu().AppendMenu(MF_STRING, kSelectBuy, "buy");
  owner.button.SetHandler(kSelectBuy, &Owner::Run);
  {
    MenuAnswer answer(kSelectBuy);
    EXPECT_EQ(owner.button.DropDownBelow(&owner, &owner), static_cast<int>(kSelectBuy));
  }
  EXPECT_EQ(owner.ran, 1);

  WindowPicture picture(&owner.button);
  ASSERT_TRUE(picture.ok);
  const COLORREF face = picture.At(1, 1);
  // Here the arrow follows the system's text colour, unlike the fixed black of the first variant.
  const COLORREF arrow = GetSysColor(COLOR_WINDOWTEXT);
  const int tipX = kButtonWidth - CCoolBtn::kArrowTipInset, tipY = kButtonHeight / 2;
  EXPECT_EQ(picture.At(tipX, tipY), arrow) << "the cool button's arrow tip";
  EXPECT_EQ(picture.At(tipX - 3, tipY - 3), arrow);
  const CDropDownButtonBase::Zones zones = CDropDownButtonBase::CalcZones(CRect(0, 0, kButtonWidth, kButtonHeight));
  // The same spot, one pixel in and two above the middle, is black in the first variant.
  EXPECT_EQ(picture.At(zones.arrow.left + 1, tipY - 2), face) << "no zone arrow";
  int inkLeft = kButtonWidth, inkRight = -1;
  // The strip at the right is left out, or the arrow would count as caption ink and pull the
  // middle to the right.
  for (int y = 1; y < kButtonHeight - 1; ++y)
    for (int x = 1; x < kButtonWidth - CCoolBtn::kArrowStripWidth; ++x)
      if (picture.At(x, y) != face) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
  ASSERT_LE(inkLeft, inkRight) << "the caption shows";
  // The face runs from 0 to 120, so its edges add up to 120; ink from 45 to 74 would match
  // exactly.
  EXPECT_NEAR(inkLeft + inkRight + 1, kButtonWidth, 4) << "centred on the whole face";
  owner.DestroyWindow();
}

}  // namespace
