// The tick pane's font size: commands 6105 to 6107 step the settings' size and tell the shown children, and the
// page's or main frame's font change (ApplySettings) reaches the children too; a size that cannot change tells
// nobody.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontSize.h"
#include "platform/ui/Messages.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

int g_tickFontSettingsCalls = 0;

// A chart-place window that counts the settings changes it is told about.
class CTickFontCountingChild : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickFontCountingChild, CTickChildWnd)
  void OnSettingsChanged() override {
    ++g_tickFontSettingsCalls;
    CTickChildWnd::OnSettingsChanged();
  }
};

class TickPaneFontTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    g_tickFontSettingsCalls = 0;
    OpenWith(RUNTIME_CLASS(CTickFontCountingChild), kHostListed);
  }
};

TEST_F(TickPaneFontTest, FontCommandsStepTheSizeAndTellTheShownChildren) {
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  CTickModeData* data = pane->GetTickModeData();
  ASSERT_NE(data, nullptr);
  data->SetFontSize(16);
  CTickModeData expected;
  expected.SetFontSize(16);
  const struct {
    UINT command;
    bool changes;
  } cases[] = {{ID_FONT_LARGER, true}, {ID_FONT_DEFAULT, true}, {ID_FONT_DEFAULT, false},
               {ID_FONT_SMALLER, true}};
  for (const auto& c : cases) {
    if (c.command == ID_FONT_LARGER) expected.EnlargeFont();
    if (c.command == ID_FONT_SMALLER) expected.ShrinkFont();
    if (c.command == ID_FONT_DEFAULT) expected.ResetFontSize();
    const int calls = g_tickFontSettingsCalls;
    pane->SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(data->GetFontSize(), expected.GetFontSize()) << c.command;
    EXPECT_EQ(g_tickFontSettingsCalls > calls, c.changes) << c.command;
  }
  EXPECT_NE(expected.GetFontSize(), 16) << "the table ends on a size of its own";
}

TEST_F(TickPaneFontTest, AFontChangeOfThePageReachesTheChildren) {
  CTickPaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  pane->GetTickModeData()->SetFontSize(24);
  pane->ApplySettings();
  EXPECT_EQ(g_tickFontSettingsCalls, 1);
}

}  // namespace
