// The owner-drawn drop-down list on real offscreen windows: the owner is asked for the heights once, the
// selection field's height sizes the closed control, and the face and the items of the open list are drawn by
// the owner's DrawItem with the states Windows gives.
#include "platform/ui/OwnerDrawComboBox.h"

#include <gtest/gtest.h>

#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "platform/ui/DC.h"
#include "platform/ui/WndInternal.h"

namespace {

constexpr UINT kOwnerComboId = 1275;
// Count compares colours exactly, so the control itself must not paint this one, or the pixel
// totals below would come out too high.
constexpr COLORREF kOwnerMark = RGB(250, 0, 250);
constexpr int kOwnerFieldHeight = 15;
// Field and items get different heights, so a control that mixed the two up would fail the checks.
constexpr int kOwnerItemHeight = 21;

// Notes what it is asked and fills each item it draws with one colour.
class NotingCombo : public COwnerDrawComboBox {
 public:
  struct Drawn {
    UINT item;
    UINT state;
    CRect rect;
  };
  std::vector<Drawn> drawn;
  std::vector<UINT> measured;

 protected:
  // Runs during a paint and adds an entry for each item drawn, so a test clears the log right
  // before the grab it wants to look at.
  void DrawItem(LPDRAWITEMSTRUCT draw) override {
    drawn.push_back({draw->itemID, draw->itemState, draw->rcItem});
    draw->pDC->FillSolidRect(draw->rcItem, kOwnerMark);
  }
  void MeasureItem(LPMEASUREITEMSTRUCT measure) override {
    measured.push_back(measure->itemID);
    EXPECT_GT(measure->itemHeight, 0u) << "a proposed height";
    EXPECT_EQ(measure->CtlID, kOwnerComboId);
    // itemID is unsigned, so the field's -1 arrives as the largest UINT; any other value is taken
    // as an item. The proposed height is overwritten either way.
    measure->itemHeight = measure->itemID == static_cast<UINT>(-1) ? kOwnerFieldHeight : kOwnerItemHeight;
  }
};

class OwnerDrawComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.Create("OwnerHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(combo_.Create(CRect(10, 10, 160, 40), &parent_, kOwnerComboId));
    // The strings go in after Create, and the first test still expects just two measurements, so
    // adding items must not ask the owner again.
    for (const char* text : {"1", "2", "3"}) combo_.AddString(text);
  }
  // Destroying the host takes its child combo window with it.
  void TearDown() override { parent_.DestroyWindow(); }
  static int Count(const QImage& image, COLORREF colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        n += RGB(c.red(), c.green(), c.blue()) == colour;
      }
    return n;
  }
  CWnd parent_;
  NotingCombo combo_;
};

TEST_F(OwnerDrawComboBoxTest, TheOwnersHeightsSizeTheFieldAndTheItems) {
  EXPECT_EQ(combo_.measured, (std::vector<UINT>{static_cast<UINT>(-1), 0u})) << "the field, then the items";
  EXPECT_EQ(combo_.GetItemHeight(-1), kOwnerFieldHeight);
  EXPECT_EQ(combo_.GetItemHeight(0), kOwnerItemHeight);
  CRect before;
  combo_.GetWindowRect(&before);
  EXPECT_EQ(before.Height(), 30) << "made at its rectangle's height";

  // Setting the field's height resizes the closed control at once: 30 high before, 12 plus the
  // edge after, with left, top and width kept.
  EXPECT_EQ(combo_.SetItemHeight(-1, 12), 0);
  CRect after;
  combo_.GetWindowRect(&after);
  EXPECT_EQ(after.Height(), 12 + COwnerDrawComboBox::kFieldEdge) << "the field's height and the edge";
  EXPECT_EQ(after.Width(), before.Width());
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(combo_.SetItemHeight(2, 18), 0);
  EXPECT_EQ(combo_.GetItemHeight(1), 18) << "every item of a fixed list alike";
  EXPECT_EQ(combo_.SetItemHeight(-2, 18), CB_ERR);
  EXPECT_EQ(combo_.SetItemHeight(0, 0), CB_ERR);
  // Both refused calls, the one with index -2 and the one with height 0, must leave the 18 set
  // before.
  EXPECT_EQ(combo_.GetItemHeight(0), 18);
}

TEST_F(OwnerDrawComboBoxTest, TheFaceAndTheOpenListAreTheOwnersDrawing) {
  combo_.SetCurSel(1);
  QWidget* frame = wndlayer::WidgetOf(&combo_);
  ASSERT_NE(frame, nullptr);
  QCoreApplication::processEvents();
  // Pending paints have run by now and are dropped from the log, so what is checked next comes
  // from the grab.
  combo_.drawn.clear();
  const QImage face = frame->grab().toImage();
  ASSERT_FALSE(face.isNull());
  ASSERT_FALSE(combo_.drawn.empty());
  EXPECT_EQ(combo_.drawn.back().item, 1u) << "the selected item in the field";
  EXPECT_NE(combo_.drawn.back().state & ODS_COMBOBOXEDIT, 0u);
  const CRect field = combo_.drawn.back().rect;
  EXPECT_LE(field.right, face.width() - COwnerDrawComboBox::kDropButtonWidth) << "the drop button stays the control's";
  // Every pixel of the field counts once, which holds when the grabbed image has one pixel per
  // logical unit.
  EXPECT_EQ(Count(face, kOwnerMark), field.Width() * field.Height()) << "the owner's picture on screen";

  combo_.SetCurSel(-1);
  combo_.drawn.clear();
  frame->grab();
  ASSERT_FALSE(combo_.drawn.empty());
  EXPECT_EQ(combo_.drawn.back().item, static_cast<UINT>(-1)) << "an empty field is still the owner's to draw";

  // The open list: each item through the owner, at the owner's height, the current one selected.
  combo_.SetCurSel(2);
  auto* qcombo = frame->findChild<QComboBox*>();
  ASSERT_NE(qcombo, nullptr);
  qcombo->showPopup();
  QCoreApplication::processEvents();
  // The paints of opening the list are dropped, since the items checked below must be exactly 0,
  // 1, 2 and a second paint would repeat them.
  combo_.drawn.clear();
  const QImage list = qcombo->view()->viewport()->grab().toImage();
  qcombo->hidePopup();
  std::vector<UINT> items;
  for (const auto& d : combo_.drawn) {
    EXPECT_EQ(d.state & ODS_COMBOBOXEDIT, 0u);
    EXPECT_EQ(d.rect.Height(), kOwnerItemHeight);
    EXPECT_EQ((d.state & ODS_SELECTED) != 0, d.item == 2u) << d.item;
    items.push_back(d.item);
  }
  EXPECT_EQ(items, (std::vector<UINT>{0u, 1u, 2u}));
  // The width of the open list is not fixed here, so this is a lower bound: 3 rows of 21 pixels,
  // at least 10 wide, make 630.
  EXPECT_GE(Count(list, kOwnerMark), 3 * kOwnerItemHeight * 10);
}

}  // namespace
