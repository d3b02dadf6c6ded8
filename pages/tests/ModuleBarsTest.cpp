// The two bars of the term-rate module windows on real windows, offscreen, inside a module-like owner under a
// main frame with its colour set: their layouts over wide and narrow widths, the buttons' clicks and the Tab key,
// the date lines, creation without a colour set, and printing into a memory DC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "pages/model/ModeData.h"
#include "pages/modules/BtnWnd.h"
#include "pages/modules/CtrlWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/WindowPlacement.h"

namespace modulebarstest {

constexpr UINT kOwnerId = 9300;
constexpr UINT kBarId = 10009;

// The module window as the bars see it: its settings, the buttons it was told of and the commands it got.
class BarOwner : public CWnd, public IBtnWndOwner {
 public:
  // Clearing withSettings makes this return null, which lets a test take the settings away after a
  // bar has been made.
  CModeData* GetBarModeData() override { return withSettings ? &settings : nullptr; }
  void OnBarButton(int index) override { buttons.push_back(index); }
  CModeData settings;
  BOOL withSettings = TRUE;
  std::vector<int> buttons;
  // Filled by the control bar, which passes its clicks on as commands; the button bar calls
  // OnBarButton instead and fills the list above.
  std::vector<std::pair<UINT, LPARAM>> commands;

 protected:
  // Keeps the id and lParam of each command and reports it as handled.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.emplace_back(LOWORD(wParam), lParam);
    return TRUE;
  }
};

// Gives a child's place in its parent's client area, the same coordinates the layouts count in, so
// the tests can compare them directly.
CRect PlaceIn(const CWnd& parent, const CWnd* child) {
  CRect place;
  child->GetWindowRect(&place);
  ScreenToClient(parent.GetSafeHwnd(), &place);
  return place;
}

// The owner is a child of the main window because the button bar finds its colour set through the
// main frame above it.
class ModuleBarsTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CFontMgr2::Init());
    ASSERT_TRUE(owner.Create(std::string(), "owner", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main,
                             kOwnerId));
  }
  void TearDown() override {
    // The observer is shared by all windows and may capture locals of a finished test, so it is
    // removed before closing windows can set it off.
    CWnd::SetInvalidateObserver(nullptr);
    // A test may have destroyed its bar already or never made it. Bars go before their owner, and
    // the owner before the main window.
    if (ctrl.GetSafeHwnd() != nullptr) ctrl.DestroyWindow();
    if (btn.GetSafeHwnd() != nullptr) btn.DestroyWindow();
    owner.DestroyWindow();
    PageWindowTestBase::TearDown();
  }
  void MakeCtrl(int width) {
    ASSERT_TRUE(ctrl.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, width, 200), &owner, 0));
  }
  void MakeBtn(int width, int selected) {
    // The choice is set before Create, so the bar comes up with that button checked.
    btn.SetSelectedButton(selected);
    ASSERT_TRUE(btn.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, width, 200),
                           &owner, kBarId));
  }
  // Returns every checked index, so comparing with one number also proves that no second button is
  // checked. The function argument picks the bar.
  std::vector<int> Checked(CButton* (*get)(ModuleBarsTest&, int)) {
    std::vector<int> checked;
    for (int i = 0; i < kModuleBarButtonCount; ++i)
      if (get(*this, i)->GetCheck() == BST_CHECKED) checked.push_back(i);
    return checked;
  }
  static CButton* CtrlButton(ModuleBarsTest& t, int i) { return t.ctrl.GetButton(i); }
  static CButton* BtnButton(ModuleBarsTest& t, int i) { return t.btn.GetButton(i); }
  // Declared before the bars, so it is destroyed after them.
  BarOwner owner;
  CCtrlWnd ctrl;
  CbtnWnd btn;
};

TEST_F(ModuleBarsTest, TheControlBarStartsOnTheFirstTermInItsOwnFonts) {
  MakeCtrl(kWidth);
  EXPECT_EQ(ctrl.GetControl(kCtrlBarTitleId)->GetText(), LoadString(kStrCtrlBarTitle));
  EXPECT_EQ(ctrl.GetControl(kCtrlBarDateId)->GetText(), LoadString(kStrCtrlBarDate));
  EXPECT_EQ(ctrl.GetControl(kCtrlBarLabelId)->GetText(), LoadString(kStrModuleBarLabel));
  // The button texts have consecutive string ids, in button order.
  for (int i = 0; i < kModuleBarButtonCount; ++i)
    EXPECT_EQ(ctrl.GetButton(i)->GetText(), LoadString(kStrModuleBarFirstButton + i));
  EXPECT_EQ(Checked(&CtrlButton), std::vector<int>{0});
  EXPECT_EQ(ctrl.GetSelected(), 0);
  for (const CFont* font : {&ctrl.GetBodyFont(), &ctrl.GetTitleFont()}) {
    LOGFONT lf{};
    // GetLogFont returns 0 on failure, and lf would then hold nothing worth comparing.
    ASSERT_NE(font->GetLogFont(&lf), 0);
    EXPECT_EQ(lf.lfFaceName, LoadString(kStrModuleBarFontFace));
    EXPECT_EQ(font->PointSize10(), kModuleBarFontPoints);
  }
  EXPECT_EQ(ctrl.GetBkColor(), RGB(255, 255, 255));
  EXPECT_EQ(ctrl.GetTextColor(), RGB(0, 0, 0));
}

TEST_F(ModuleBarsTest, TheControlBarLaysItsControlsInRowsThatWrapAtTwentyPixels) {
  struct Case {
    int width;
    bool oneRow;
  };
  // At 900 pixels the label and all five buttons share a row; at 260 they must wrap.
  for (const Case& c : {Case{900, true}, Case{260, false}}) {
    SCOPED_TRACE(c.width);
    MakeCtrl(c.width);
    const CSize title = CModuleBarWnd::MeasureIn(ctrl.GetTitleFont(), LoadString(kStrCtrlBarTitle));
    const CRect titlePlace = PlaceIn(ctrl, ctrl.GetControl(kCtrlBarTitleId));
    EXPECT_EQ(titlePlace.left, (c.width - title.cx) / 2);
    EXPECT_EQ(titlePlace.top, kCtrlBarTitleTop);
    // The date's room is measured with a sample date, so it does not depend on the date being
    // shown. The line ends one margin short of the right edge.
    const CSize date = CModuleBarWnd::MeasureIn(ctrl.GetBodyFont(), LoadString(kStrCtrlBarDate) + kModuleBarDateSample);
    const CRect datePlace = PlaceIn(ctrl, ctrl.GetControl(kCtrlBarDateId));
    EXPECT_EQ(datePlace.left, c.width - date.cx - kCtrlBarMargin);
    EXPECT_EQ(datePlace.top, title.cy + kCtrlBarDateGap);
    // The label opens the first row at 20 pixels; every control is its text plus 25 by its text plus 2.
    const CRect label = PlaceIn(ctrl, ctrl.GetControl(kCtrlBarLabelId));
    EXPECT_EQ(label.left, kCtrlBarMargin);
    // The first row starts below the title and the date line, whose heights are both part of the
    // sum.
    EXPECT_EQ(label.top, title.cy + kCtrlBarRowGap + date.cy);
    int rows = 1, bottom = label.bottom;
    CRect before = label;
    for (int i = 0; i < kModuleBarButtonCount; ++i) {
      const CRect place = PlaceIn(ctrl, ctrl.GetButton(i));
      const CSize text = CModuleBarWnd::MeasureIn(ctrl.GetBodyFont(), ctrl.GetButton(i)->GetText());
      EXPECT_EQ(place.Width(), text.cx + kCtrlBarControlExtraWidth);
      EXPECT_EQ(place.Height(), text.cy + kCtrlBarControlExtraHeight);
      // A control wider than the bar cannot be helped by wrapping. It may then reach past the
      // edge, but starts at the margin.
      EXPECT_LE(place.right, std::max(c.width, kCtrlBarMargin + place.Width()));
      // A changed top means a new row, which begins at the margin directly under the last one.
      // Otherwise the control touches its left neighbour with no gap.
      if (place.top != before.top) {
        ++rows;
        EXPECT_EQ(place.left, kCtrlBarMargin);
        EXPECT_EQ(place.top, before.bottom);
      } else {
        EXPECT_EQ(place.left, before.right);
      }
      before = place;
      bottom = place.bottom;
    }
    EXPECT_EQ(rows == 1, c.oneRow);
    // The height the bar asks for follows the last button, so it grows with each wrapped row.
    EXPECT_EQ(ctrl.GetNeededRect().bottom, bottom + kCtrlBarBottomRoom);
    EXPECT_EQ(ctrl.GetNeededRect().Width(), c.width);
    // The next case creates the same member again, which needs the old window gone.
    ctrl.DestroyWindow();
  }
}

TEST_F(ModuleBarsTest, AControlBarClickChecksOneTermAndReachesTheModuleAsItsCommand) {
  MakeCtrl(kWidth);
  // The click checks the button, clears the other terms and then passes the command on to the
  // owner.
  ctrl.GetButton(2)->Click();
  EXPECT_EQ(Checked(&CtrlButton), std::vector<int>{2});
  ASSERT_EQ(owner.commands.size(), 1u);
  // The owner gets the button's command id, with an lParam of 0.
  EXPECT_EQ(owner.commands[0], std::make_pair(kCtrlBarFirstButton + 2, LPARAM{0}));
  // The module picks a term by sending the command to the bar: the same path, the same answer.
  ctrl.SendMessage(WM_COMMAND, kCtrlBarLastButton, 0);
  EXPECT_EQ(Checked(&CtrlButton), std::vector<int>{4});
  EXPECT_EQ(owner.commands.back().first, kCtrlBarLastButton);
  // Tab on the fifth term clicks the first; the key goes on.
  MSG tab{ctrl.GetButton(4)->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0};
  // FALSE lets the key go on to the normal handling even though the bar has acted on it. The
  // button bar answers TRUE in the same place.
  EXPECT_FALSE(ctrl.PreTranslateMessage(&tab));
  EXPECT_EQ(ctrl.GetSelected(), 0);
  EXPECT_EQ(Checked(&CtrlButton), std::vector<int>{0});
  EXPECT_EQ(owner.commands.back().first, kCtrlBarFirstButton);
  // Other commands are not the bar's.
  const size_t before = owner.commands.size();
  // One id past the last button: the bar neither changes its selection nor passes it on, so the
  // owner's count stays.
  ctrl.SendMessage(WM_COMMAND, kCtrlBarLastButton + 1, 0);
  EXPECT_EQ(owner.commands.size(), before);
}

TEST_F(ModuleBarsTest, TheControlBarsDateLineEndsWithAnEllipsisWhenItDoesNotFit) {
  MakeCtrl(kWidth);
  ctrl.SetDate("2026/12/21");
  EXPECT_EQ(ctrl.GetControl(kCtrlBarDateId)->GetText(), LoadString(kStrCtrlBarDate) + "2026/12/21");
  ctrl.SetDate("2026/12/21 and a long remark that cannot fit the line");
  const std::string shown = ctrl.GetControl(kCtrlBarDateId)->GetText();
  // With fewer than three characters, size() - 3 would wrap round to a huge offset.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  // The text is cut at its end, so the leading caption stays whole.
  EXPECT_EQ(shown.compare(0, LoadString(kStrCtrlBarDate).size(), LoadString(kStrCtrlBarDate)), 0);
  // The ellipsis counts too: the shortened text with its dots must fit the control.
  EXPECT_LE(CModuleBarWnd::MeasureIn(ctrl.GetBodyFont(), shown).cx,
            PlaceIn(ctrl, ctrl.GetControl(kCtrlBarDateId)).Width());
  // The bar keeps the full text beside the shortened one it shows.
  EXPECT_EQ(ctrl.GetDateText(), LoadString(kStrCtrlBarDate) + "2026/12/21 and a long remark that cannot fit the line");
}

TEST_F(ModuleBarsTest, TheControlBarTakesTheFontsAndColoursItIsGiven) {
  MakeCtrl(kWidth);
  CFont bigger;
  // The size is in tenths of a point, so 200 is a 20 point font.
  ASSERT_TRUE(bigger.CreatePointFont(200, LoadString(kStrModuleBarFontFace)));
  const int before = CModuleBarWnd::MeasureIn(ctrl.GetTitleFont(), "X").cy;
  ctrl.SetTitleFont(&bigger);
  EXPECT_GT(CModuleBarWnd::MeasureIn(ctrl.GetTitleFont(), "X").cy, before);
  // A font never made changes nothing.
  CFont none;
  ctrl.SetBodyFont(&none);
  ctrl.SetBodyFont(nullptr);
  // "before" was measured on the title font, which works here because both fonts start with the
  // same face and size. Neither the empty font nor null replaced the body font.
  EXPECT_EQ(CModuleBarWnd::MeasureIn(ctrl.GetBodyFont(), "X").cy, before);
  ctrl.SetBkColor(RGB(10, 20, 30));
  ctrl.SetTextColor(RGB(200, 100, 0));
  EXPECT_EQ(ctrl.GetBkColor(), RGB(10, 20, 30));
  EXPECT_EQ(ctrl.GetTextColor(), RGB(200, 100, 0));
}

TEST_F(ModuleBarsTest, TheButtonBarChecksTheChosenButtonOrNone) {
  // The buttons run from 0 to 4, so -1 and 5 are the first values outside on either side; both
  // leave every button unchecked.
  for (int selected : {-1, 0, 3, 5}) {
    SCOPED_TRACE(selected);
    MakeBtn(kWidth, selected);
    const std::vector<int> expected = selected >= 0 && selected < kModuleBarButtonCount ? std::vector<int>{selected}
                                                                                       : std::vector<int>{};
    EXPECT_EQ(Checked(&BtnButton), expected);
    // Until a date is set, the line shows its caption with a placeholder.
    EXPECT_EQ(btn.GetControl(kBtnBarDateId)->GetText(), LoadString(kStrBtnBarDate) + kBtnBarEmptyDate);
    EXPECT_EQ(btn.GetControl(kBtnBarTitleId)->GetText(), LoadString(kStrBtnBarTitle));
    btn.DestroyWindow();
  }
}

TEST_F(ModuleBarsTest, TheButtonBarIsNotMadeWithoutAColourSet) {
  // A window outside every main frame has no colour set.
  CWnd lone;
  ASSERT_TRUE(lone.Create(std::string(), "lone", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  CbtnWnd bar;
  // Creation fails and does not fall back on colours of its own.
  EXPECT_FALSE(bar.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &lone, kBarId));
  lone.DestroyWindow();
}

TEST_F(ModuleBarsTest, TheButtonBarSpansTitleAndDateWhenNarrowAndWrapsItsButtons) {
  struct Case {
    int width;
    bool wide;
  };
  // 1000 pixels hold everything side by side; 120 are too few for a button beside the label.
  for (const Case& c : {Case{1000, true}, Case{120, false}}) {
    SCOPED_TRACE(c.width);
    MakeBtn(c.width, 0);
    CRect result;
    btn.LayoutBar(result, 0, 0, c.width, TRUE);
    // The title uses the larger font and everything else the body font, both taken from the
    // module's settings. The references are held while the measurements use their fonts.
    CFontRef body = owner.settings.GetFontRef(0);
    CFontRef larger = owner.settings.GetLargerFontRef(0);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(larger, nullptr);
    const CSize t = CModuleBarWnd::MeasureIn(larger->GetFont(), LoadString(kStrBtnBarTitle));
    const CSize s = CModuleBarWnd::MeasureIn(larger->GetFont(), kModuleBarGapSample);
    const CSize n = CModuleBarWnd::MeasureIn(body->GetFont(), kModuleBarGapSample);
    const CSize d = CModuleBarWnd::MeasureIn(body->GetFont(), LoadString(kStrBtnBarDate) + kModuleBarDateSample);
    const CSize a = CModuleBarWnd::MeasureIn(body->GetFont(), LoadString(kStrModuleBarLabel));
    // One width serves all the buttons, taken from the last button's text.
    const CSize b = CModuleBarWnd::MeasureIn(body->GetFont(), LoadString(kStrModuleBarLastButton));
    const CRect title = PlaceIn(btn, btn.GetControl(kBtnBarTitleId));
    const CRect date = PlaceIn(btn, btn.GetControl(kBtnBarDateId));
    EXPECT_EQ(title.top, s.cy / 2);
    EXPECT_EQ(title.Height(), t.cy * 3 / 2);
    EXPECT_EQ(date.top, title.bottom);
    if (c.wide) {
      // The title is centred after one gap, measured in the larger font, has been taken off the
      // width.
      EXPECT_EQ(title.left, (c.width - s.cx - t.cx) / 2);
      EXPECT_EQ(title.Width(), t.cx);
      // The line starts one gap further left than the sample date needs and stops half a gap from
      // the edge, which leaves the text half a gap to spare.
      EXPECT_EQ(date.left, c.width - d.cx - n.cx);
      EXPECT_EQ(date.right, c.width - n.cx / 2);
    } else {
      EXPECT_EQ(title, CRect(0, title.top, c.width, title.bottom));
      EXPECT_EQ(date.left, 0);
      EXPECT_EQ(date.right, c.width);
    }
    const CRect label = PlaceIn(btn, btn.GetControl(kBtnBarLabelId));
    const int h = b.cy * 3 / 2;
    EXPECT_EQ(label, CRect(n.cx, date.bottom, n.cx + n.cx / 2 + a.cx, date.bottom + h));
    const CRect first = PlaceIn(btn, btn.GetButton(0));
    const CRect last = PlaceIn(btn, btn.GetButton(4));
    EXPECT_EQ(first.Width(), b.cx + kBtnBarButtonExtraWidth);
    if (c.wide) {
      // The label ends at a.cx + n.cx + n.cx / 2, so the first button follows about half a gap
      // later.
      EXPECT_EQ(first.left, a.cx + 2 * n.cx);
      EXPECT_EQ(last.top, label.top);
    } else {
      // Too narrow for even one button beside the label: each takes a row of its own, one gap in.
      EXPECT_EQ(first.left, n.cx);
      EXPECT_EQ(first.top, label.top + h);
      EXPECT_EQ(last.left, n.cx);
      // Button 0 is one row below the label and button 4 is five rows below it.
      EXPECT_EQ(last.top, label.top + 5 * h);
    }
    // The result covers the full width from the given origin down to the last button, so its
    // height is the height the bar needs.
    EXPECT_EQ(result, CRect(0, 0, c.width, last.bottom));
    // Without moving, the rectangle alone is computed.
    CRect again;
    btn.LayoutBar(again, 0, 0, c.width, FALSE);
    EXPECT_EQ(again, result);
    btn.DestroyWindow();
  }
}

TEST_F(ModuleBarsTest, WithoutTheModulesSettingsTheButtonBarStaysWhereItIs) {
  MakeBtn(kWidth, 0);
  const CRect before = PlaceIn(btn, btn.GetButton(3));
  // Taken away after creation, so the layout is what meets the null settings here.
  owner.withSettings = FALSE;
  // Starts out non-empty, so an empty rectangle afterwards shows that LayoutBar cleared it.
  CRect result(1, 2, 3, 4);
  btn.LayoutBar(result, 0, 0, 200, TRUE);
  EXPECT_TRUE(result.IsRectEmpty());
  EXPECT_EQ(PlaceIn(btn, btn.GetButton(3)), before);
}

TEST_F(ModuleBarsTest, TheButtonBarTellsTheModuleAndTabsToTheNextButton) {
  MakeBtn(kWidth, 1);
  // The owner hears of the click through OnBarButton, as an index and not as a command id.
  btn.GetButton(3)->Click();
  EXPECT_EQ(owner.buttons, std::vector<int>{3});
  EXPECT_EQ(Checked(&BtnButton), std::vector<int>{3});
  EXPECT_EQ(btn.GetSelectedButton(), 3);
  // The command sent straight to the bar takes the same path as a click and reports index 4.
  btn.SendMessage(WM_COMMAND, kBtnBarLastButton, 0);
  EXPECT_EQ(owner.buttons.back(), 4);
  // Tab after the last button checks the first and is consumed; the module is not told.
  MSG tab{btn.GetButton(4)->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0};
  EXPECT_TRUE(btn.PreTranslateMessage(&tab));
  EXPECT_EQ(btn.GetSelectedButton(), 0);
  EXPECT_EQ(Checked(&BtnButton), std::vector<int>{0});
  // Still the two entries from the click and the command; Tab moved the check without adding a
  // third.
  EXPECT_EQ(owner.buttons.size(), 2u);
}

TEST_F(ModuleBarsTest, TheSameDateTwiceDoesNotRepaintTheDateLine) {
  MakeBtn(kWidth, 0);
  // The observer sees the repaints of every window, so the date line's handle is kept to count its
  // own alone.
  const HWND line = btn.GetControl(kBtnBarDateId)->GetSafeHwnd();
  int repaints = 0;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect&) { repaints += hwnd == line ? 1 : 0; });
  btn.SetDate("2026/12/21");
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(btn.GetControl(kBtnBarDateId)->GetText(), LoadString(kStrBtnBarDate) + "2026/12/21");
  btn.SetDate("2026/12/21");
  // Setting the text it already shows is skipped, which spares the line a needless repaint.
  EXPECT_EQ(repaints, 1);
  btn.SetDate("2026/12/22");
  EXPECT_EQ(repaints, 2);
}

// Both bars print their background and their controls' texts into a DC.
TEST_F(ModuleBarsTest, BothBarsPrintTheirBackgroundAndControls) {
  MakeCtrl(kWidth);
  MakeBtn(kWidth, 0);
  ctrl.SetBkColor(RGB(0, 0, 128));
  ctrl.SetTextColor(RGB(255, 255, 0));
  // The button bar paints with the main window's colour set, while the control bar uses the
  // colours set on it just above.
  const COLORREF btnBack = main.colors.GetColor(kBtnBarColorBack);
  struct Case {
    CModuleBarWnd* bar;
    COLORREF back;
    UINT title;
  };
  for (const Case& c : {Case{&ctrl, RGB(0, 0, 128), kCtrlBarTitleId}, Case{&btn, btnBack, kBtnBarTitleId}}) {
    SCOPED_TRACE(c.bar->GetRuntimeClass()->m_lpszClassName);
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CDC dc;
    CBitmap picture;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&screen, kWidth, 200));
    CBitmap* old = dc.SelectObject(&picture);
    // A colour neither bar is expected to use, so a corner the bar failed to paint would show.
    dc.FillSolidRect(CRect(0, 0, kWidth, 200), RGB(1, 2, 3));
    c.bar->PrintTo(&dc);
    EXPECT_EQ(dc.GetPixel(kWidth - 2, 2), c.back);
    // The cast tells which of the two bars this case is, so the control is asked from the right
    // one.
    const CRect title = PlaceIn(*c.bar, dynamic_cast<CCtrlWnd*>(c.bar) != nullptr ? ctrl.GetControl(c.title)
                                                                                  : btn.GetControl(c.title));
    int inked = 0;
    for (int x = title.left; x < title.right; ++x)
      for (int y = title.top; y < title.bottom; ++y) inked += dc.GetPixel(x, y) != c.back ? 1 : 0;
    // Counts the pixels in the title's place that differ from the background; more than a handful
    // means that text was drawn.
    EXPECT_GT(inked, 10);
    // The bitmap must be out of the DC before both are destroyed at the end of the loop body.
    dc.SelectObject(old);
    // A null DC must be accepted and do nothing.
    c.bar->PrintTo(nullptr);
  }
}

}  // namespace modulebarstest
