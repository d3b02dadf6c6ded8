// The selection guards of the drawing code: a guard selects its object for its scope, swaps it on request and
// gives the device context back the object it had before; a null device context or object does nothing.
#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/ContextObjHandler.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"

namespace dc_handler_test {

// What a device context has selected, found by swapping a probe in and the answer back.
template <class T>
T* Current(CDC& dc) {
  T probe;
  T* now = dc.SelectObject(&probe);
  dc.SelectObject(now);
  return now;
}

struct Canvas {
  CBitmap bitmap;
  CDC dc;
  Canvas() {
    bitmap.CreateCompatibleBitmap(nullptr, 8, 8);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
  }
};

TEST(DCHandlerTest, AGuardRestoresTheFirstObjectAfterAnyNumberOfSwaps) {
  Canvas canvas;
  CFont first, normal, bold;
  CPen firstPen(PS_SOLID, 1, 0), thick(PS_SOLID, 3, 0xFF);
  canvas.dc.SelectObject(&first);
  canvas.dc.SelectObject(&firstPen);
  {
    CContextObjHandler<CFont> font(&canvas.dc, &normal);
    CContextObjHandler<CPen> pen(&canvas.dc, &thick);
    EXPECT_EQ(Current<CFont>(canvas.dc), &normal);
    EXPECT_EQ(Current<CPen>(canvas.dc), &thick);
    font.Select(&bold);
    EXPECT_EQ(Current<CFont>(canvas.dc), &bold);
    font.Select(&normal);
    font.Select(&bold);
    pen.Select(nullptr);
    EXPECT_EQ(Current<CPen>(canvas.dc), &firstPen) << "a null swap puts the earlier pen back";
    EXPECT_FALSE(pen.IsSelected());
    canvas.dc.SelectObject(&thick);  // drawn past the guard: a guard with nothing of its own restores nothing
  }
  EXPECT_EQ(Current<CFont>(canvas.dc), &first);
  EXPECT_EQ(Current<CPen>(canvas.dc), &thick);

  // Built without an object, a later Select still restores what the device context had.
  {
    CContextObjHandler<CFont> font(&canvas.dc, nullptr);
    EXPECT_EQ(Current<CFont>(canvas.dc), &first);
    font.Select(&bold);
    EXPECT_EQ(Current<CFont>(canvas.dc), &bold);
  }
  EXPECT_EQ(Current<CFont>(canvas.dc), &first);

  // Brushes and bitmaps are guarded alike.
  CBrush fill(0x00FF00);
  CBitmap other;
  other.CreateCompatibleBitmap(nullptr, 4, 4);
  {
    CContextObjHandler<CBrush> brush(&canvas.dc, &fill);
    CContextObjHandler<CBitmap> bitmap(&canvas.dc, &other);
    EXPECT_EQ(Current<CBitmap>(canvas.dc), &other);
  }
  EXPECT_EQ(Current<CBitmap>(canvas.dc), &canvas.bitmap);
}

TEST(DCHandlerTest, ANullDeviceContextOrAReleasedOneIsLeftAlone) {
  CFont font;
  {
    CContextObjHandler<CFont> guard(nullptr, &font);
    EXPECT_FALSE(guard.IsValid());
    guard.Select(nullptr);
    guard.Select(&font);
  }
  Canvas canvas;
  CFont first, normal;
  canvas.dc.SelectObject(&first);
  {
    CContextObjHandler<CFont> guard(&canvas.dc, &normal);
    canvas.dc.DeleteDC();
  }
  EXPECT_FALSE(canvas.dc.HasSurface());
  EXPECT_EQ(Current<CFont>(canvas.dc), &normal) << "the released device context was not touched";
}

}  // namespace dc_handler_test
