/*
 * Renders tool bars into bitmaps and checks, by single pixels and by the state handed to the
 * handlers, who paints what: a handler, the edit line or the platform. Rendering drives the tests:
 * it runs the handlers, which copy their state into test variables, and the pixels are read
 * afterwards. A hook is installed on a bar before a combo or buttons are attached to it. Several
 * handlers refer to test variables, so the hook is removed before the windows and those variables
 * go.
 */
#include "platform/ui/ToolBarPaint.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/ui/Bitmap.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// The fills differ from one another, so one pixel tells which painter had the last word at that
// spot.
constexpr COLORREF kBarFill = RGB(10, 120, 30);
constexpr COLORREF kComboFill = RGB(200, 40, 40);
constexpr COLORREF kThumbFill = RGB(40, 40, 200);
constexpr COLORREF kEditBase = RGB(250, 250, 0);
constexpr int kThumb = 17;

// A picture of a window with a memory DC to read its pixels.
struct Picture {
  // Declared before dc, so it is destroyed after it: the DC still has this bitmap selected when it
  // goes.
  CBitmap bitmap;
  CDC dc;
  explicit Picture(CWnd* wnd) {
    // Building a Picture renders the window at once, so it also refreshes what the handlers
    // recorded; some tests build one for that effect alone.
    ok = RenderWindowToBitmap(wnd, &bitmap) != FALSE;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
  }
  COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
  bool ok = false;
};

// A tool bar holding one combo control, both painted by handlers that record what they were told.
class PaintedBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 80), nullptr, 0));
    ASSERT_TRUE(bar.CreateToolBar(&owner, 8162));
    bar.MoveWindow(0, 0, 260, 30);
    ASSERT_TRUE(combo.CreateComboEdit(&bar, 5030, CRect(0, 0, 150, 24), &owner));
    ASSERT_TRUE(bar.AddControl(&combo, 5030));
    combo.SetEditColors(RGB(0, 0, 0), kEditBase);
    ASSERT_TRUE(hook.Install(&bar, [this](CDC& dc, const ToolBarPaintBar& state) {
      ++barPaints;
      // Copied, not referenced, so a test can still look at the state after painting has ended.
      lastBar = state;
      dc.FillSolidRect(state.client, kBarFill);
    }));
    ASSERT_TRUE(hook.AttachCombo(&combo, 5030, kThumb, [this](CDC& dc, const ToolBarPaintCombo& state) {
      ++comboPaints;
      lastCombo = state;
      // The whole face comes first and the thumb strip goes over its right end; the other way
      // round the strip would be lost. In a combo 150 wide the strip covers x from 133 to 149.
      dc.FillSolidRect(state.rect, kComboFill);
      dc.FillSolidRect(state.rect.right - state.thumbWidth, state.rect.top, state.thumbWidth, state.rect.Height(),
                       kThumbFill);
    }));
    SpinFor(30);
  }
  void TearDown() override {
    // The hook goes while the bar and the combo it paints still exist; then the children are
    // destroyed before their owner.
    hook.Remove();
    combo.DestroyWindow();
    bar.DestroyWindow();
    owner.DestroyWindow();
  }

  CWnd owner;
  CToolBar bar;
  CComboEdit combo;
  CToolBarPaintHook hook;
  int barPaints = 0;
  int comboPaints = 0;
  ToolBarPaintBar lastBar;
  ToolBarPaintCombo lastCombo;
};

}  // namespace

TEST_F(PaintedBarTest, HandlersPaintTheBarAndTheComboFaceAroundTheEditLine) {
  Picture picture(&bar);
  ASSERT_TRUE(picture.ok);
  // Painting on screen may already have run the handlers, so the counts have a lower bound and no
  // exact value.
  EXPECT_GT(barPaints, 0);
  EXPECT_GT(comboPaints, 0);
  EXPECT_FALSE(lastBar.floating);
  EXPECT_EQ(lastBar.client, CRect(0, 0, 260, 30));
  EXPECT_EQ(picture.At(258, 28), kBarFill) << "the bar's free area is the bar handler's";

  CRect comboRect;
  combo.GetWindowRect(&comboRect);
  CRect barRect;
  bar.GetWindowRect(&barRect);
  // Both rectangles are in screen coordinates; the difference is the combo's place in the picture,
  // whose origin is the bar's own corner.
  const int x0 = comboRect.left - barRect.left;
  const int y0 = comboRect.top - barRect.top;
  const int h = comboRect.Height();
  const int w = comboRect.Width();
  EXPECT_EQ(lastCombo.id, 5030u);
  // The handler works in the combo's own coordinates, so the rectangle starts at (0, 0) wherever
  // the combo stands on the bar.
  EXPECT_EQ(lastCombo.rect, CRect(0, 0, w, h));
  EXPECT_EQ(lastCombo.thumbWidth, kThumb);
  EXPECT_EQ(combo.GetThumbWidth(), kThumb) << "the drop-down button takes the thumb width";
  // The edit line: 2 pixels in at the left, 1 at top and bottom, 2 pixels before the thumb.
  EXPECT_EQ(lastCombo.editRect, CRect(2, 1, w - kThumb - 2, h - 1));
  EXPECT_TRUE(lastCombo.enabled);

  EXPECT_EQ(picture.At(x0 + 1, y0 + h / 2), kComboFill) << "the inset shows the handler's face";
  EXPECT_EQ(picture.At(x0 + w / 2, y0), kComboFill);
  // 17 / 2 is 8, so this is column w - 8, in the middle of the strip from w - 17 to w - 1.
  EXPECT_EQ(picture.At(x0 + w - kThumb / 2, y0 + h / 2), kThumbFill) << "the button leaves its face to the handler";
  // The edit line stops before x = w - 19, so w - 20 is its last column. In a combo 150 wide that
  // is 130, with 131 and 132 left to the handler.
  EXPECT_EQ(picture.At(x0 + w - kThumb - 3, y0 + h / 2), kEditBase) << "the edit line paints itself";
}

TEST_F(PaintedBarTest, HandlerDrawnTextReplacesTheUnfocusedEditLine) {
  CRect comboRect;
  combo.GetWindowRect(&comboRect);
  CRect barRect;
  bar.GetWindowRect(&barRect);
  // The last column of the edit line, in the bar's coordinates.
  const CPoint inEdit(comboRect.left - barRect.left + comboRect.Width() - kThumb - 3,
                      comboRect.top - barRect.top + comboRect.Height() / 2);
  struct Row {
    BOOL handlerDraws;
    COLORREF expected;
  } rows[] = {{TRUE, kComboFill}, {FALSE, kEditBase}};
  // One hook goes through both settings, so the second row also shows that the edit line paints
  // itself again once the flag is cleared.
  for (const Row& row : rows) {
    hook.SetHandlerDrawsEditText(row.handlerDraws);
    EXPECT_EQ(hook.GetHandlerDrawsEditText(), row.handlerDraws);
    Picture picture(&bar);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.At(inEdit.x, inEdit.y), row.expected) << row.handlerDraws;
  }
}

TEST_F(PaintedBarTest, StateFollowsFocusAndEnablingAndRemoveStopsPainting) {
  owner.SetForegroundWindow();
  combo.FocusEdit();
  // Focus may arrive late, so nothing is rendered until the edit line reports it.
  ASSERT_TRUE(SpinUntil([this] { return combo.HasEditFocus() != FALSE; }, 2000));
  Picture focused(&bar);
  EXPECT_TRUE(lastCombo.focused);
  combo.EnableWindow(FALSE);
  Picture disabled(&bar);
  EXPECT_FALSE(lastCombo.enabled);
  combo.EnableWindow(TRUE);

  hook.Remove();
  // Counted after Remove, so paints up to that moment do not matter; from here on a single handler
  // call would change the numbers.
  const int bars = barPaints;
  const int combos = comboPaints;
  Picture after(&bar);
  ASSERT_TRUE(after.ok);
  EXPECT_EQ(barPaints, bars);
  EXPECT_EQ(comboPaints, combos);
  EXPECT_NE(after.At(258, 28), kBarFill);
}

TEST(ToolBarPaintTest, FloatingIsABarWithAWindowOfItsOwn) {
  CWnd owner;
  ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 80), nullptr, 0));
  CToolBar docked;
  ASSERT_TRUE(docked.CreateToolBar(&owner, 6993));
  CToolBar floating;
  // Without a parent the bar is a window of its own, which is what counts as floating; docked has
  // owner as its parent.
  ASSERT_TRUE(floating.CreateToolBar(nullptr, 7000));
  floating.MoveWindow(0, 0, 120, 30);
  EXPECT_FALSE(IsToolBarFloating(&docked));
  EXPECT_TRUE(IsToolBarFloating(&floating));
  EXPECT_FALSE(IsToolBarFloating(nullptr));

  CToolBarPaintHook hook;
  ToolBarPaintBar told;
  ASSERT_TRUE(hook.Install(&floating, [&told](CDC& dc, const ToolBarPaintBar& state) {
    told = state;
    dc.FillSolidRect(state.client, kBarFill);
  }));
  CBitmap bitmap;
  ASSERT_TRUE(RenderWindowToBitmap(&floating, &bitmap));
  EXPECT_EQ(bitmap.GetSize(), CSize(120, 30));
  EXPECT_TRUE(told.floating);
  EXPECT_FALSE(hook.Install(nullptr, nullptr)) << "a window without a face cannot be painted";
  EXPECT_FALSE(RenderWindowToBitmap(nullptr, &bitmap));
  hook.Remove();
  floating.DestroyWindow();
  docked.DestroyWindow();
  owner.DestroyWindow();
}

TEST(ToolBarPaintTest, AverageCharWidthGrowsWithTheFont) {
  CDC dc;
  const int plain = GetAverageCharWidth(dc);
  EXPECT_GT(plain, 0);
  CFont big;
  LOGFONT lf;
  lf.lfHeight = -40;
  ASSERT_TRUE(big.CreateFontIndirect(&lf));
  CFont* old = dc.SelectObject(&big);
  EXPECT_GT(GetAverageCharWidth(dc), plain);
  // big is declared after dc and so destroyed before it; the old font has to be selected back
  // first. The width returning to its first value also shows that it follows the font selected at
  // the moment.
  dc.SelectObject(old);
  EXPECT_EQ(GetAverageCharWidth(dc), plain);
}

// A bar's own buttons handed to a handler: painted and sized by it, told where they stand between separators,
// measured again when a caption changes, and back to the platform's faces once the hook is removed.
TEST(ToolBarPaintTest, ButtonHandlersPaintAndSizeTheBarsOwnButtons) {
  constexpr int kExtraWidth = 10;
  constexpr int kHeight = 20;
  // Indexed by id - 101, so button 102 is painted with fills[1].
  const COLORREF fills[] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
  CWnd owner;
  ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 80), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&owner, 1013));
  bar.MoveWindow(0, 0, 380, 30);
  ASSERT_TRUE(bar.AddButton(101, "甲", 2));
  ASSERT_TRUE(bar.AddSeparator());
  ASSERT_TRUE(bar.AddButton(102, "乙乙", 2));
  ASSERT_TRUE(bar.AddButton(103, "丙", 2));
  CToolBarPaintHook hook;
  ASSERT_FALSE(hook.AttachButtons(nullptr, nullptr)) << "no bar installed yet";
  ASSERT_TRUE(hook.Install(&bar, [](CDC& dc, const ToolBarPaintBar& state) { dc.FillSolidRect(state.client, kBarFill); }));
  std::map<UINT, ToolBarPaintButton> painted;
  std::map<UINT, int> textWidth;
  hook.SetBarPosition(kToolBarInPopup);
  ASSERT_TRUE(hook.AttachButtons(
      [&](CDC& dc, const ToolBarPaintButton& button) {
        painted[button.id] = button;
        dc.FillSolidRect(button.rect, fills[button.id - 101]);
      },
      [&](CDC& dc, const ToolBarPaintButton& button) {
        // A button is measured with an empty rectangle because its place depends on the size
        // returned here.
        EXPECT_TRUE(button.rect.IsRectEmpty()) << "measured, not drawn";
        // Kept so that the test can compare the laid-out width with the width reported here: the
        // text plus 10.
        textWidth[button.id] = dc.GetTextExtent(button.caption).cx;
        return CSize(textWidth[button.id] + kExtraWidth, kHeight);
      }));
  bar.CheckButton(102, TRUE);
  bar.EnableButton(103, FALSE);
  SetCursorPos(2000, 2000);  // no button under the mouse
  SpinFor(30);
  {
    Picture picture(&bar);
    ASSERT_TRUE(picture.ok);
    for (UINT id : {101u, 102u, 103u}) {
      SCOPED_TRACE(id);
      CRect rect;
      ASSERT_TRUE(bar.GetItemRect(bar.CommandToIndex(id), &rect));
      EXPECT_EQ(rect.Size(), CSize(textWidth[id] + kExtraWidth, kHeight));
      EXPECT_EQ(picture.At(rect.CenterPoint().x, rect.CenterPoint().y), fills[id - 101]);
      // Checked before painted[id] is read, since operator[] on a map would add an empty entry for
      // a button that was never painted.
      ASSERT_EQ(painted.count(id), 1u);
      EXPECT_EQ(painted[id].rect, CRect(0, 0, rect.Width(), rect.Height()));
      EXPECT_TRUE(painted[id].showsCaption);
      EXPECT_FALSE(painted[id].hasIcon);
      EXPECT_FALSE(painted[id].drawIcon);
      EXPECT_EQ(painted[id].barPosition, kToolBarInPopup);
    }
    EXPECT_EQ(painted[101].caption, "甲");
    // The order is 101, separator, 102, 103. Button 101 comes first yet begins no group, as no
    // separator stands before it, while a group is closed both by a separator (101) and by the end
    // of the bar (103).
    const struct {
      UINT id;
      BOOL begins, ends, checked, enabled;
    } places[] = {{101, FALSE, TRUE, FALSE, TRUE}, {102, TRUE, FALSE, TRUE, TRUE}, {103, FALSE, TRUE, FALSE, FALSE}};
    for (const auto& p : places) {
      EXPECT_EQ(painted[p.id].beginsGroup, p.begins) << p.id;
      EXPECT_EQ(painted[p.id].endsGroup, p.ends) << p.id;
      EXPECT_EQ(painted[p.id].checked, p.checked) << p.id;
      EXPECT_EQ(painted[p.id].enabled, p.enabled) << p.id;
      EXPECT_FALSE(painted[p.id].selected) << p.id;
      EXPECT_EQ(painted[p.id].pressed, 0) << p.id;
    }
  }

  // A hidden last button leaves the one before it closing its group; a longer caption widens its button.
  ASSERT_TRUE(bar.SetButtonVisible(103, FALSE));
  // The new caption makes the sizing handler run again, which overwrites textWidth[101]; the width
  // checks below compare with the new value.
  ASSERT_TRUE(bar.SetButtonText(101, "甲甲甲甲"));
  SpinFor(30);
  {
    Picture picture(&bar);
    ASSERT_TRUE(picture.ok);
    EXPECT_TRUE(painted[102].endsGroup);
    CRect rect;
    ASSERT_TRUE(bar.GetItemRect(bar.CommandToIndex(101), &rect));
    EXPECT_EQ(rect.Width(), textWidth[101] + kExtraWidth);
    EXPECT_GT(textWidth[101], textWidth[102]) << "four characters measured, not one";
  }

  // The handlers refer to painted and textWidth, which are destroyed before hook, so the hook has
  // to let go of them here.
  hook.Remove();
  // Emptied after Remove, so an entry found later could only come from a handler that still runs.
  painted.clear();
  SpinFor(30);
  Picture after(&bar);
  ASSERT_TRUE(after.ok);
  EXPECT_TRUE(painted.empty()) << "the platform paints its buttons again";
  CRect rect;
  ASSERT_TRUE(bar.GetItemRect(bar.CommandToIndex(102), &rect));
  EXPECT_NE(after.At(rect.CenterPoint().x, rect.CenterPoint().y), fills[1]);
  bar.DestroyWindow();
  owner.DestroyWindow();
}
