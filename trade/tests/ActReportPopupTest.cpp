// The first notice style's window as a unit of its class: it shows a notice's four texts at the bottom right
// of the work area, the taller form when asked (the sizes are its client area: the platform puts the frame
// around what MoveWindow asks), a little see-through, and hides itself after the time it was given (none: it stays).

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "testsupport/PictureFolder.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportPopup.h"

namespace {

TEST(ActReportPopupTest, ShowsTheFourTextsAndClosesAfterItsTime) {
  CActReportPopup popup(nullptr);
  const std::string texts[4] = {"成交 2330 台積電", " 買進 1 張 @ 590", " 帳號 9801234　委託書號 B0001", "10:15:00"};
  const struct {
    bool tall;
    UINT closeMs;
    int height;
    bool closes;
  } cases[] = {{false, 150, kActReportPopupHeight, true}, {true, 0, kActReportPopupTallHeight, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tall);
    popup.ShowNotice(texts, c.tall, c.closeMs);
    ASSERT_NE(popup.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(popup.IsWindowVisible());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup.GetText(i), texts[i]);
    CRect rect;
    popup.GetClientRect(&rect);
    EXPECT_EQ(rect.Width(), kActReportPopupWidth);
    EXPECT_EQ(rect.Height(), c.height);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(popup.GetSafeHwnd(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, kActReportPopupAlpha) << "drawn a little see-through";
    EXPECT_EQ(flags, LWA_ALPHA);
    if (!c.tall) EXPECT_TRUE(RenderToPng(&popup, (PictureFolder() / "act-report-popup.png").string()));
    PumpMessagesUntil([&] { return !popup.IsWindowVisible(); }, 1000);
    EXPECT_EQ(popup.IsWindowVisible() == FALSE, c.closes);
  }
  popup.DestroyWindow();
}

}  // namespace
