// The maker's button faces: which face a state gets, and the face drawn into a rectangle.

#include "ext/ui/KvtButtonTheme.h"

#include <gtest/gtest.h>

#include "platform/ui/CommandBarColors.h"
#include "platform/ui/testing/MemoryCanvas.h"

namespace {

using Face = CKvtButtonTheme::Face;

KvtButtonState State(BOOL selected, BOOL pressed, BOOL enabled, BOOL checked, BOOL poppedUp, int position) {
  KvtButtonState s;
  s.selected = selected;
  s.pressed = pressed;
  s.enabled = enabled;
  s.checked = checked;
  s.poppedUp = poppedUp;
  s.barPosition = position;
  return s;
}

constexpr int kTop = 0;
constexpr int kPopup = 5;

TEST(KvtButtonThemeTest, EachStateHasItsFace) {
  const struct {
    KvtButtonState state;
    Face face;
  } rows[] = {
      {State(FALSE, FALSE, TRUE, FALSE, FALSE, kTop), Face::kNone},      // a resting tool-bar button
      {State(FALSE, FALSE, TRUE, FALSE, FALSE, kPopup), Face::kResting},  // a resting gallery button
      {State(TRUE, FALSE, TRUE, FALSE, FALSE, kTop), Face::kHot},
      {State(TRUE, TRUE, TRUE, FALSE, FALSE, kTop), Face::kPressed},
      {State(FALSE, FALSE, TRUE, FALSE, TRUE, kTop), Face::kPressed},  // its pop-up open
      {State(TRUE, FALSE, TRUE, TRUE, FALSE, kTop), Face::kPressed},   // hot and checked
      {State(FALSE, FALSE, TRUE, TRUE, FALSE, kTop), Face::kChecked},
      {State(TRUE, TRUE, FALSE, FALSE, FALSE, kTop), Face::kNone},     // disabled: no reaction to the mouse
      {State(TRUE, TRUE, FALSE, FALSE, FALSE, kPopup), Face::kResting},
      {State(FALSE, FALSE, FALSE, TRUE, FALSE, kTop), Face::kChecked},  // a disabled checked button stays checked
  };
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(CKvtButtonTheme::FaceOf(rows[i].state), rows[i].face) << "row " << i;
}

TEST(KvtButtonThemeTest, TheFaceFillsItsRectangleInsideARoundedFrame) {
  MemoryCanvas canvas(40, 30);
  const CRect rect(5, 5, 35, 25);
  CKvtButtonTheme::DrawKvtButton(canvas.dc, rect, State(FALSE, FALSE, TRUE, TRUE, FALSE, kTop));
  EXPECT_EQ(canvas.dc.GetPixel(20, 23), GetCommandBarColor(kBarColorHighlightChecked)) << "the gradient's last row";
  EXPECT_EQ(canvas.dc.GetPixel(20, 5), GetCommandBarColor(kBarColorHighlightCheckedBorder)) << "the frame";
  EXPECT_NE(canvas.dc.GetPixel(20, 6), canvas.dc.GetPixel(20, 23)) << "lighter at the top";
  EXPECT_EQ(canvas.dc.GetPixel(4, 15), MemoryCanvas::kWhite) << "nothing outside";
  EXPECT_EQ(canvas.dc.GetPixel(35, 15), MemoryCanvas::kWhite) << "right edge exclusive";
  // No face: the rectangle stays as it was.
  MemoryCanvas resting(40, 30);
  CKvtButtonTheme::DrawKvtButton(resting.dc, rect, State(FALSE, FALSE, TRUE, FALSE, FALSE, kTop));
  EXPECT_EQ(resting.dc.GetPixel(20, 15), MemoryCanvas::kWhite);
  CKvtButtonTheme::DrawKvtButton(resting.dc, CRect(10, 10, 10, 20), State(TRUE, TRUE, TRUE, TRUE, FALSE, kTop));
  EXPECT_EQ(resting.dc.GetPixel(10, 15), MemoryCanvas::kWhite) << "an empty rectangle draws nothing";
}

}  // namespace
