// The colour button and its pop-up on real offscreen windows over the shipped colour resource: the pop-up offers
// the colour set's 64 selectable colours with the current one marked, a click or the keys choose a colour that
// the button takes and tells its parent at once, Esc chooses nothing, and a disabled button opens nothing.
#include "controls/ColorPicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "controls/ControlsConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr UINT kPickerId = 1101;
// The first colour of the first selectable palette of the shipped colour resource.
constexpr COLORREF kFirstPaletteColor = RGB(178, 0, 0);
constexpr COLORREF kDefault = RGB(10, 20, 30);

// The dialog the button sits on: it records the notifications it hears.
class PickerHost : public CWnd {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back(wParam);
    return CWnd::OnCommand(wParam, lParam);
  }
  std::vector<WPARAM> commands;
};

class ColorPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
    ASSERT_TRUE(host.Create("PickerHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(picker.Create(CRect(10, 10, 80, 34), &host, kPickerId));
    picker.SetColorSet(&colors);
    picker.SetDefaultColor(kDefault);
    picker.ModifyCPStyle(0, kColorPickerStyleDefaultRow);
  }
  void TearDown() override { host.DestroyWindow(); }
  // The user's click on the button, and on a cell of its pop-up.
  void ClickPicker() { picker.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); }
  static void ClickCell(CColorPopup* popup, int cell) {
    const CPoint centre = popup->GetCellRect(cell).CenterPoint();
    popup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  }
  static void Key(CColorPopup* popup, UINT key) { popup->SendMessage(WM_KEYDOWN, key, 0); }

  CColorSet colors;
  PickerHost host;
  CKvColorPicker picker;
};

TEST_F(ColorPickerTest, ThePopupOffersTheColourSetsColoursWithTheCurrentOneMarked) {
  std::vector<COLORREF> palette(CKvColorPicker::kPaletteColors);
  colors.GetSelectSymbolColors(palette.data(), CKvColorPicker::kPaletteColors, CKvColorPicker::kPalette);
  ASSERT_EQ(palette.front(), kFirstPaletteColor);
  picker.SetColor(palette[11]);
  ClickPicker();
  CColorPopup* popup = picker.GetPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->GetCellCount(), CColorPopup::kMaxColors);
  for (int i = 0; i < popup->GetCellCount(); ++i) EXPECT_EQ(popup->GetCellColor(i), palette[static_cast<size_t>(i)]);
  EXPECT_EQ(popup->GetMarked(), 11);
  EXPECT_EQ(popup->GetCellColor(CColorPopup::kDefaultCell), kDefault);
  // Below the button, eight colours to a row.
  CRect button, window;
  picker.GetWindowRect(&button);
  popup->GetWindowRect(&window);
  EXPECT_EQ(window.top, button.bottom - 1);
  EXPECT_EQ(window.left, button.left + 1);
  EXPECT_EQ(popup->CellFromPoint(popup->GetCellRect(9).CenterPoint()), 9);
  EXPECT_EQ(popup->GetCellRect(9).top, popup->GetCellRect(1).bottom + CColorPopup::kGap);
  EXPECT_EQ(popup->CellFromPoint(CPoint(1, 1)), CColorPopup::kNoCell) << "the edge";
  // A picture of the pop-up: each cell shows its colour.
  const CSize size = CColorPopup::SizeFor(popup->GetCellCount());
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, size.cx, size.cy));
  dc.SelectObject(&bitmap);
  popup->DrawPopup(dc);
  for (int cell : {0, 11, 63}) {
    const CPoint centre = popup->GetCellRect(cell).CenterPoint();
    EXPECT_EQ(dc.GetPixel(centre.x, centre.y), palette[static_cast<size_t>(cell)]) << cell;
  }
}

// What each way of choosing gives the button, and whether the parent heard of it.
TEST_F(ColorPickerTest, AChoiceBecomesTheButtonsColourAndTheParentHearsItAtOnce) {
  std::vector<COLORREF> palette(CKvColorPicker::kPaletteColors);
  colors.GetSelectSymbolColors(palette.data(), CKvColorPicker::kPaletteColors, CKvColorPicker::kPalette);
  struct Row {
    const char* name;
    void (*choose)(CColorPopup*);
    COLORREF want;
    bool heard;
  };
  const COLORREF start = palette[5];
  const Row rows[] = {
      {"a click on a cell", [](CColorPopup* p) { ClickCell(p, 20); }, palette[20], true},
      {"a click on the default row", [](CColorPopup* p) { ClickCell(p, CColorPopup::kDefaultCell); }, kDefault, true},
      // From the marked cell 5: right to 6 and down to 14; up from the first row to the default row; down from
      // there into the grid at 0.
      {"the keys", [](CColorPopup* p) { for (UINT k : {VK_RIGHT, VK_DOWN, VK_RETURN}) Key(p, k); }, palette[14], true},
      {"up out of the grid", [](CColorPopup* p) { for (UINT k : {VK_UP, VK_RETURN}) Key(p, k); }, kDefault, true},
      {"down into the grid", [](CColorPopup* p) { for (UINT k : {VK_UP, VK_DOWN, VK_SPACE}) Key(p, k); }, palette[0], true},
      {"Esc", [](CColorPopup* p) { Key(p, VK_ESCAPE); }, start, false},
      {"a click on the edge", [](CColorPopup* p) { p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1)); }, start, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    picker.SetColor(start);
    host.commands.clear();
    ClickPicker();
    CColorPopup* popup = picker.GetPopup();
    ASSERT_NE(popup, nullptr);
    row.choose(popup);
    EXPECT_EQ(picker.GetColor(), row.want);
    const std::vector<WPARAM> want =
        row.heard ? std::vector<WPARAM>{MAKEWPARAM(kPickerId, kColorPickerSelChange)} : std::vector<WPARAM>{};
    EXPECT_EQ(host.commands, want);
    if (row.heard) { EXPECT_EQ(picker.GetPopup(), nullptr) << "a choice closes the pop-up"; }
    if (picker.GetPopup() != nullptr) Key(picker.GetPopup(), VK_ESCAPE);
  }
}

TEST_F(ColorPickerTest, TheButtonShowsItsColourAndADisabledOneOpensNothing) {
  picker.SetColor(RGB(0, 128, 255));
  CRect client;
  picker.GetClientRect(&client);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, client.Width(), client.Height()));
  dc.SelectObject(&bitmap);
  const CPoint centre = client.CenterPoint();
  picker.DrawPicker(dc, client);
  EXPECT_EQ(dc.GetPixel(centre.x, centre.y), RGB(0, 128, 255));
  EXPECT_EQ(dc.GetPixel(1, centre.y), GetSysColor(COLOR_BTNFACE)) << "outside the swatch";

  picker.EnableWindow(FALSE);
  picker.DrawPicker(dc, client);
  EXPECT_EQ(dc.GetPixel(centre.x, centre.y), GetSysColor(COLOR_BTNFACE)) << "no colour while disabled";
  ClickPicker();
  picker.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(picker.GetPopup(), nullptr);
  picker.EnableWindow(TRUE);
  picker.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_NE(picker.GetPopup(), nullptr) << "Space opens it";
}

}  // namespace
