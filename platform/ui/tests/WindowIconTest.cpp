// The program's icons by resource id and a window's big and small icon, as the window system is shown them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <filesystem>
#include <string>

#include "platform/ui/Icon.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"
#include "testsupport/TempFolder.h"

namespace window_icon_test {

// A failed lookup must not be remembered. The folder starts without a picture for id 2, so the
// first call answers null, and the same id has to succeed once the file is copied in. A success is
// remembered: the last lookup answers the very same handle.
TEST(WindowIconTest, APictureMissingAtFirstIsFoundOnceItIsThere) {
  TempFolder temp{"window-icon-late"};
  const std::filesystem::path folder = temp.Path();
  // The folder is set through a free function and stays in force until the next call, so the
  // test's last statement replaces it, or later tests would look in this temporary folder.
  SetResIconFolder(folder.string());
  EXPECT_EQ(LoadResIcon(2), nullptr) << "no picture yet";
  std::filesystem::copy_file(std::filesystem::path(VK_RES_DIR) / "icons" / "2.png", folder / "2.png");
  const HICON late = LoadResIcon(2);
  EXPECT_NE(late, nullptr) << "the picture is there now";
  EXPECT_EQ(LoadResIcon(2), late);
  SetResIconFolder(std::string());
}

TEST(WindowIconTest, ALoadedIconIsTheWindowsPictureBigBeforeSmall) {
  SetResIconFolder(std::string(VK_RES_DIR) + "/icons");
  const HICON program = LoadResIcon(2);
  ASSERT_NE(program, nullptr) << "the program's icon picture";
  EXPECT_EQ(LoadResIcon(2), program) << "loaded once";
  EXPECT_EQ(LoadResIcon(65000), nullptr) << "an id without a picture";

  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, "IconTestWnd", "icons", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
  QWidget* widget = wndlayer::WidgetOf(&window);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(GetWindowIcon(&window, TRUE), nullptr);
  EXPECT_EQ(SetWindowIcon(&window, program, FALSE), nullptr);
  EXPECT_EQ(GetWindowIcon(&window, FALSE), program);
  EXPECT_EQ(GetWindowIcon(&window, TRUE), nullptr);
  EXPECT_FALSE(widget->windowIcon().isNull()) << "the small icon shows while there is no big one";
  // Null because each size has its own slot: the big one was still empty although the small one
  // already holds the same icon.
  EXPECT_EQ(SetWindowIcon(&window, program, TRUE), nullptr);
  EXPECT_EQ(SetWindowIcon(&window, nullptr, TRUE), program) << "the old big icon is answered";
  EXPECT_FALSE(widget->windowIcon().isNull()) << "the small one shows again";
  EXPECT_EQ(SetWindowIcon(&window, nullptr, FALSE), program);
  // QWidget::windowIcon falls back to the application's icon when the widget has none, so both
  // outcomes count as no own icon. QIcon has no equality operator, hence the compared cache keys.
  EXPECT_TRUE(widget->windowIcon().isNull() || widget->windowIcon().cacheKey() == QApplication::windowIcon().cacheKey())
      << "no icon of its own";
  window.DestroyWindow();
  EXPECT_EQ(GetWindowIcon(&window, FALSE), nullptr) << "a gone window has none";
  SetResIconFolder(std::string());
}

}  // namespace window_icon_test
