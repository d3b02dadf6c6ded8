// The animated picture: the shipped busy animation loads with its frames and size, shows one frame when held,
// and plays and stops.

#include "platform/ui/AnimateCtrl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QImage>
#include <QLabel>

#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kIdAnimation = 1000;
const std::string kBusyPicture = std::string(VK_RES_DIR) + "/anigif/1000.gif";

// A dialog whose animation control starts with no picture, so each test opens its own source.
class BusyDlg : public CDialog {
 public:
  BusyDlg() : CDialog(384) {}
  CAnimateCtrl animation;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Busy").Size(200, 100);
    tpl.Button(IDOK, "OK", CRect(110, 65, 190, 90));
  }
  BOOL OnInitDialog() override {
    // Created here rather than in the template, so it exists under its id when the driven callback
    // looks it up. The 24 by 24 rectangle matches the picture's size.
    animation.Create(0, CRect(10, 10, 34, 34), this, kIdAnimation);
    return TRUE;
  }
};

// Grabs the first label found below the window as it is drawn now; a null image means there is no
// label.
QImage Shown(QWidget* top) {
  QLabel* label = top->findChild<QLabel*>();
  return label != nullptr ? label->grab().toImage() : QImage();
}

TEST(AnimateCtrlTest, TheBusyPictureLoadsPlaysAndHoldsAFrame) {
  BusyDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    // An ASSERT inside this lambda returns from the lambda only, not from the test body.
    auto* animation = d.GetDlgItemAs<CAnimateCtrl>(kIdAnimation);
    ASSERT_NE(animation, nullptr);
    // A failed open must leave an empty size and nothing to play.
    EXPECT_FALSE(animation->Open(kBusyPicture + ".missing"));
    EXPECT_EQ(animation->GetPictureSize(), CSize(0, 0));
    EXPECT_FALSE(animation->Play(0, 0xFFFF, 0xFFFFFFFF));

    ASSERT_TRUE(animation->Open(kBusyPicture));
    EXPECT_EQ(animation->GetPictureSize(), CSize(24, 24));
    EXPECT_GE(animation->GetFrameCount(), 2);
    QWidget* top = VisibleTopLevel("Busy");
    ASSERT_TRUE(animation->Seek(0));
    const QImage first = Shown(top);
    // Frames count from 0, so this is the fourth, and the file needs at least four for the next
    // check to hold.
    ASSERT_TRUE(animation->Seek(3));
    EXPECT_EQ(animation->GetCurrentFrame(), 3);
    const QImage fourth = Shown(top);
    EXPECT_FALSE(first.isNull());
    EXPECT_NE(first, fourth) << "another frame shows another picture";
    // A position past the end is clamped to the last frame.
    ASSERT_TRUE(animation->Seek(0xFFFF));
    EXPECT_EQ(animation->GetCurrentFrame(), animation->GetFrameCount() - 1);

    EXPECT_TRUE(animation->Play(0, 0xFFFF, 0xFFFFFFFF));
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(animation->Stop());
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(animation->Close());
    EXPECT_FALSE(animation->IsOpen());
  });
}

// A picture from bytes, on the colour the owner gives round it.
TEST(AnimateCtrlTest, APictureFromBytesShowsOnTheBackColour) {
  BusyDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto* animation = d.GetDlgItemAs<CAnimateCtrl>(kIdAnimation);
    ASSERT_NE(animation, nullptr);
    std::ifstream in(kBusyPicture, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    // The control is made larger than the picture to leave a border: a centred 24 by 24 picture in
    // 60 by 60 starts at (60 - 24) / 2 = 18, so pixel (1, 1) shows the back colour.
    animation->MoveWindow(10, 10, 60, 60);
    animation->SetBackColor(RGB(255, 0, 0));
    ASSERT_TRUE(animation->OpenFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(animation->GetPictureSize(), CSize(24, 24));
    ASSERT_TRUE(animation->Seek(0));
    const QImage shown = Shown(VisibleTopLevel("Busy"));
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(255, 0, 0)) << "the corner, outside the centred picture";
    // Ten bytes cannot hold the whole picture. The failed load also drops the one that was open,
    // as the next check shows.
    EXPECT_FALSE(animation->OpenFromMemory(bytes.data(), 10)) << "a cut picture does not load";
    EXPECT_FALSE(animation->IsOpen());
  });
}

}  // namespace
