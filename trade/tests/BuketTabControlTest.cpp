// The bucket tab strip on the offscreen platform, worked as a user works it: presses on the menu button and on
// the tabs, the room kept before the tabs, the menu button's picture, and the tab-list box's completion and choice
// carried out through the owner's interface.

#include "trade/buckets/BuketTabControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/LayoutUIUtil.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"
#include "trade/buckets/BuketTabComboInterface.h"

namespace buket_tab_strip_test {

constexpr UINT kStripId = 6945;
constexpr UINT kNewTabCommand = 25156;

// The strip's owner: hears the strip's notifications and the tab menu's commands.
class StripOwner : public CWnd {
 public:
  std::vector<UINT> commands;
  int selChanges = 0;

 protected:
  // The command id sits in the low word of wParam; the high word holds a notification code and is
  // dropped. A command sent twice would show up as two entries.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    if (reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) ++selChanges;
    *result = 0;
    return TRUE;
  }
};

// The strip as a paint test reaches its picture.
class PaintableStrip : public CBuketTabControl {
 public:
  void PaintInto(CDC& dc) { OnPaint(dc); }
};

class BuketTabControlTest : public ::testing::Test {
 protected:
  // The order counts: the owner must exist as the strip's parent, and the tabs, the interface's
  // m_tabControl and SetComboInterface must be in place before RefreshCombo fills the box. A
  // failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(owner.Create("Frame", "buckets", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 300), nullptr, 0));
    ASSERT_TRUE(strip.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 700, 300), &owner,
                             kStripId));
    // Each tab carries a value of its own, as a bucket's tab carries its bucket.
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
      ASSERT_EQ(strip.InsertView(i, captions[i], nullptr), i);
      // The values run from 100 to 103, none of them 0, since an entry whose value is 0 selects no
      // tab.
      strip.SetItemData(i, static_cast<DWORD_PTR>(100 + i));
    }
    strip.SetCurSel(0);
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, kNewTabCommand, "New");
    strip.SetTabMenu(&menu);
    strip.SetMenuOwner(&owner);
    combos.m_tabControl = &strip;
    strip.SetComboInterface(&combos);
    strip.RefreshCombo();
  }
  void TearDown() override {
    // The responder is static and may hold a reference to a local of the test that set it, so it
    // must not outlive that test.
    CMenu::SetTrackResponder(nullptr);
    strip.DestroyWindow();
    owner.DestroyWindow();
  }
  CPoint TabCentre(int tab) {
    CRect rect;
    EXPECT_TRUE(strip.GetItemRect(tab, &rect));
    return rect.CenterPoint();
  }
  // Lets the box's posted message and its 1 ms timer run.
  void LetTimersRun() {
    // The condition turns true after 100 ms and not before, so messages are pumped for that whole
    // time; the limit of 200 leaves it room to end by itself.
    const DWORD until = GetTickCount() + 100;
    PumpMessagesUntil([&] { return GetTickCount() >= until; }, 200);
  }

  // Alpha1 and Alpine3 share their first three letters, which makes the order of the entries
  // matter for completion; the last caption has characters of more than one byte.
  std::vector<std::string> captions{"Alpha1", "Beta2", "Alpine3", "委託4"};
  StripOwner owner;
  PaintableStrip strip;
  CMenu menu;
  CBuketTabComboInterface combos;
};

TEST_F(BuketTabControlTest, TheMenuButtonsPressPopsUpTheMenuAndOnlyTabsAreSelected) {
  int popups = 0;
  CMenu::SetTrackResponder([&](const CMenu&) {
    ++popups;
    return kNewTabCommand;
  });
  struct Case {
    const char* what;
    bool menuShown;
    bool right;
    int x;  // -1: the centre of tab `tab`
    int tab;
    int popups;
    int current;
    int selChanges;
  };
  // In the third row x is -1, so the press lands on the centre of tab 2: no popup, tab 2 current,
  // one selection change. The fifth row presses the same x of 7 as the first, but with the button
  // hidden, and nothing happens.
  const Case cases[] = {
      {"left on the menu button", true, false, 7, 0, 1, 0, 0},
      {"right on the menu button", true, true, 7, 0, 0, 0, 0},
      {"left on a tab", true, false, -1, 2, 0, 2, 1},
      {"right on a tab selects it too", true, true, -1, 1, 0, 1, 1},
      {"left where the hidden button was", false, false, 7, 0, 0, 0, 0},
      {"left on a tab, button hidden", false, false, -1, 3, 0, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This comes before TabCentre is asked for a point, because showing or hiding the button moves
    // the tabs; a centre taken earlier would be off by the button's width.
    strip.ShowMenuButton(c.menuShown ? TRUE : FALSE);
    strip.SetCurSel(0);
    popups = 0;
    owner.selChanges = 0;
    owner.commands.clear();
    const CPoint at = c.x >= 0 ? CPoint(c.x, strip.GetTabRowHeight() / 2) : TabCentre(c.tab);
    // No messages are pumped after this, so popup, selection and command must all be done by the
    // time SendMessage returns.
    strip.SendMessage(c.right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
    EXPECT_EQ(popups, c.popups);
    EXPECT_EQ(strip.GetCurSel(), c.current);
    EXPECT_EQ(owner.selChanges, c.selChanges);
    EXPECT_EQ(owner.commands, c.popups > 0 ? std::vector<UINT>{kNewTabCommand} : std::vector<UINT>{})
        << "the menu's command goes to the menu owner";
  }
}

TEST_F(BuketTabControlTest, TheTabsStartAfterTheRoomOfTheButtonAndTheBox) {
  EXPECT_EQ(strip.GetHeaderMargin(), CBuketTabControl::kHeaderRoom + CBuketTabControl::kMenuButtonWidth);
  CRect box;
  strip.GetCombo()->GetWindowRect(&box);
  CPoint topLeft(box.left, box.top);
  ::ScreenToClient(strip.GetSafeHwnd(), &topLeft);
  EXPECT_EQ(topLeft.x, CBuketTabControl::kComboLeft);
  EXPECT_EQ(topLeft.y, CBuketTabControl::kComboTop);
  EXPECT_EQ(box.Width(), CBuketTabControl::kComboRight - CBuketTabControl::kComboLeft);

  CRect first;
  ASSERT_TRUE(strip.GetItemRect(0, &first));
  EXPECT_GE(first.left, CBuketTabControl::kComboRight) << "no tab lies under the box";
  // Hiding and showing the button moves the tabs by its width once, however often it is asked.
  strip.ShowMenuButton(FALSE);
  strip.ShowMenuButton(FALSE);
  EXPECT_EQ(strip.GetHeaderMargin(), CBuketTabControl::kHeaderRoom);
  strip.ShowMenuButton(TRUE);
  strip.ShowMenuButton(TRUE);
  EXPECT_EQ(strip.GetHeaderMargin(), CBuketTabControl::kHeaderRoom + CBuketTabControl::kMenuButtonWidth);
}

TEST_F(BuketTabControlTest, TheMenuButtonShowsItsFrameAndArrow) {
  const int height = strip.GetTabRowHeight();
  CDC dc;
  CBitmap bitmap;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 200, height));
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, 200, height, RGB(1, 2, 3));
  strip.PaintInto(dc);
  // The middle row of the arrow, rounded down: a height of 20 gives 12, so the top left is at (2,
  // 10) and the point at (6, 14), four pixels across and four down.
  const int m = (height + 4) / 2;
  EXPECT_EQ(dc.GetPixel(6, m + 2), GetSysColor(COLOR_BTNTEXT)) << "the arrow's point";
  EXPECT_EQ(dc.GetPixel(2, m - 2), GetSysColor(COLOR_BTNTEXT)) << "the arrow's top left";
  EXPECT_NE(dc.GetPixel(6, m + 3), GetSysColor(COLOR_BTNTEXT)) << "nothing below the point";
  EXPECT_EQ(dc.GetPixel(0, 10), GetSysColor(COLOR_BTNSHADOW)) << "the frame";
  EXPECT_NE(dc.GetPixel(60, 10), RGB(1, 2, 3)) << "the room before the tabs is painted";

  strip.ShowMenuButton(FALSE);
  // Wipes the first picture; otherwise its arrow could still be in the bitmap and the check below
  // would read the old pixel.
  dc.FillSolidRect(0, 0, 200, height, RGB(1, 2, 3));
  strip.PaintInto(dc);
  EXPECT_NE(dc.GetPixel(6, m + 2), GetSysColor(COLOR_BTNTEXT)) << "a hidden button draws no arrow";
}

TEST_F(BuketTabControlTest, TypingCompletesTheFirstCaptionThatBeginsWithTheText) {
  CComboAuto* box = strip.GetCombo();
  struct Case {
    const char* typed;
    int entry;  // CB_ERR: none
    const char* text;
    int selStart;
    int selEnd;
  };
  // "alp" fits both Alpha1 and Alpine3, ignoring case; entry 0 wins and the text takes the
  // caption's own case, with 3 to 6 selected as the part added. For 委 the positions count
  // characters, 1 to 3, not bytes.
  const Case cases[] = {
      {"B", 1, "Beta2", 1, 5},
      {"alp", 0, "Alpha1", 3, 6},
      {"Alpi", 2, "Alpine3", 4, 7},
      {"委", 3, "委託4", 1, 3},
      {"Z", CB_ERR, "Z", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    box->ShowDropDown(FALSE);
    box->SetCurSel(-1);
    // The key pressed before the text decides whether completion runs; after a deleting key it
    // does not, so a letter key goes first here.
    box->PressKey('A');
    box->TypeText(c.typed);
    if (c.entry != CB_ERR) { EXPECT_EQ(box->GetCurSel(), c.entry); }
    EXPECT_EQ(box->GetText(), c.text);
    int start = -1;
    int end = -1;
    ASSERT_TRUE(box->GetEditSel(&start, &end));
    EXPECT_EQ(start, c.selStart);
    EXPECT_EQ(end, c.selEnd);
    EXPECT_TRUE(box->GetDroppedState()) << "the list opens as the user types";
    // The text and its selection are checked before this wait, as they are set at once; the
    // highlight has to wait for the timer.
    LetTimersRun();
    if (c.entry != CB_ERR) { EXPECT_EQ(box->GetListHighlight(), c.entry) << "the list highlights the completion"; }
  }
  box->ShowDropDown(FALSE);
  EXPECT_EQ(strip.GetCurSel(), 0) << "typing alone never changes the tab";
}

TEST_F(BuketTabControlTest, DeletingCharactersNeverCompletes) {
  CComboAuto* box = strip.GetCombo();
  // With either key pressed last, "Al" stays as it is although two captions begin with it, and the
  // list stays closed.
  for (const UINT key : {VK_BACK, VK_DELETE}) {
    SCOPED_TRACE(key);
    box->ShowDropDown(FALSE);
    box->SetCurSel(-1);
    box->PressKey(key);
    box->TypeText("Al");
    EXPECT_EQ(box->GetText(), "Al");
    EXPECT_FALSE(box->GetDroppedState());
    box->PressKey('p');
    box->TypeText("Alp");
    EXPECT_EQ(box->GetText(), "Alpha1") << "the next character typed completes again";
  }
  box->ShowDropDown(FALSE);
}

TEST_F(BuketTabControlTest, ChoosingInTheBoxSelectsThatTabAndTheBoxFollowsTheTabs) {
  CComboAuto* box = strip.GetCombo();
  ASSERT_EQ(box->GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(box->GetLBText(i), captions[i]);
    EXPECT_EQ(box->GetItemData(i), static_cast<DWORD_PTR>(100 + i));
  }
  EXPECT_EQ(box->GetCurSel(), 0) << "the current tab's entry";

  box->SelectAsUser(2);
  EXPECT_EQ(strip.GetCurSel(), 2);
  EXPECT_EQ(owner.selChanges, 1) << "as a click on the tab";
  box->SelectAsUser(2);
  EXPECT_EQ(owner.selChanges, 1) << "choosing the current tab does nothing";

  // An entry without a tab's value selects nothing.
  box->SetItemData(1, 0);
  box->SelectAsUser(1);
  EXPECT_EQ(strip.GetCurSel(), 2);

  // The tabs moved (the last one taken out and put first): the box is refilled in the tabs' order.
  strip.DeleteItem(3);
  // The strip now reads 委託4, Alpha1, Beta2, Alpine3. The moved tab is a new item, so its old value
  // 103 has to be set again.
  strip.InsertView(0, captions[3], nullptr);
  strip.SetItemData(0, 103);
  strip.SetCurSel(0);
  // The box held four entries before and must hold four after, so a comparison of counts alone
  // would miss the new order.
  combos.SyncComboSelection(box);
  ASSERT_EQ(box->GetCount(), 4);
  EXPECT_EQ(box->GetLBText(0), captions[3]);
  EXPECT_EQ(box->GetCurSel(), 0);
  // Only the current tab changed: the entries stay and the selection follows.
  strip.SetCurSel(3);
  combos.SyncComboSelection(box);
  EXPECT_EQ(box->GetCurSel(), 3);
  EXPECT_EQ(box->GetLBText(3), captions[2]);

  // Without a tab control the box is left as it is.
  CBuketTabComboInterface alone;
  // The four entries are still there afterwards, so FillCombo must look for its tab control before
  // it empties the box.
  alone.FillCombo(box);
  EXPECT_EQ(box->GetCount(), 4);
}

TEST_F(BuketTabControlTest, TheBoxWritesSmallAndItsListFitsTheWidestCaption) {
  CComboBox* box = strip.GetCombo();
  LOGFONT font{};
  ASSERT_TRUE(box->GetFont(&font));
  // A negative lfHeight asks for a character height; a positive one would mean the cell height,
  // which includes the internal leading.
  EXPECT_EQ(font.lfHeight, -CBuketTabControl::kCaptionFontHeight);
  CRect rect;
  box->GetClientRect(&rect);
  EXPECT_EQ(box->GetDroppedWidth(), rect.Width()) << "short captions: the list is as wide as the box";

  // A caption far wider than the box: the list widens for it, and narrows again when it is gone.
  const std::string longCaption = "一個名字很長很長的委託清單頁籤";
  strip.InsertView(4, longCaption, nullptr);
  strip.SetItemData(4, 104);
  strip.RefreshCombo();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont small;
  ASSERT_TRUE(small.CreateFontIndirect(&font));
  dc.SelectObject(&small);
  const int text = dc.GetTextExtent(longCaption).cx;
  // Makes sure the long caption really is too wide for the box, so that the width checked below
  // can come from the text and not from the box.
  ASSERT_GT(text, rect.Width());
  EXPECT_EQ(box->GetDroppedWidth(),
            text + LayoutUIUtil::kListScrollBarRoom + LayoutUIUtil::kListRowMargins);
  strip.DeleteItem(4);
  strip.RefreshCombo();
  EXPECT_EQ(box->GetDroppedWidth(), rect.Width());
}

}  // namespace buket_tab_strip_test
