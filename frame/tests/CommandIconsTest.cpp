// Tool-bar buttons draw their command's picture from the icon theme, and fall back to their caption when the
// command has no picture or the theme is missing; no button is ever blank.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/CommandIcons.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrameIds.h"
#include "pages/document/DocumentConstants.h"
#include "platform/ui/IconTheme.h"

namespace {

// Commands of a bar and what each shows: a picture, or its caption.
struct IconCase {
  UINT id;
  bool picture;
  std::string caption;
};

ToolBarLoadContext IconBarContext() {
  ToolBarLoadContext context;
  // Texts for the save and reload commands; the command 6994 has none at all.
  context.loadString = [](UINT id) -> std::string {
    if (id == ID_PAGE_SAVE) return "Save the page\nSave";
    if (id == kCmdReload) return "Reload";
    return std::string();
  };
  context.symbolSources.submit = [](std::function<void()>) { return TRUE; };
  return context;
}

class CommandIconsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner_.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 100), nullptr, 0));
  }
  void TearDown() override {
    SetIconThemeName("breeze");
    owner_.DestroyWindow();
  }
  void CheckBar(const std::vector<IconCase>& cases) {
    CKVToolBar bar;
    ASSERT_TRUE(bar.CreateToolBar(&owner_, 6993));
    std::vector<UINT> ids;
    for (const IconCase& c : cases) ids.push_back(c.id);
    ASSERT_TRUE(bar.LoadButtons(ids, IconBarContext()));
    for (const IconCase& c : cases) {
      EXPECT_EQ(bar.HasButtonIcon(c.id) != FALSE, c.picture) << c.id;
      EXPECT_EQ(bar.GetButtonText(c.id), c.caption) << c.id;
      EXPECT_FALSE(bar.GetButtonTip(c.id).empty()) << c.id;
    }
  }
  CWnd owner_;
};

TEST_F(CommandIconsTest, WithTheThemeKnownCommandsShowPicturesAndTheOthersTheirCaptions) {
  ASSERT_TRUE(IsIconThemeAvailable()) << "scripts/deps.sh installs the breeze icon theme";
  ASSERT_FALSE(GetCommandIconName(ID_PAGE_SAVE).empty());
  ASSERT_TRUE(GetCommandIconName(6994).empty());
  CheckBar({{ID_PAGE_SAVE, true, "Save"}, {kCmdReload, true, "Reload"}, {6994, false, "6994"}});
}

TEST_F(CommandIconsTest, WithoutTheThemeEveryButtonShowsItsCaption) {
  SetIconThemeName("no-such-icon-theme");
  EXPECT_FALSE(IsIconThemeAvailable());
  EXPECT_FALSE(HasThemeIcon(GetCommandIconName(ID_PAGE_SAVE)));
  CheckBar({{ID_PAGE_SAVE, false, "Save"}, {kCmdReload, false, "Reload"}, {6994, false, "6994"}});
}

TEST(CommandIconTableTest, EveryNamedPictureIsInTheTheme) {
  ASSERT_TRUE(IsIconThemeAvailable());
  int named = 0;
  for (UINT id = 1; id < 65536; ++id) {
    const std::string name = GetCommandIconName(id);
    if (name.empty()) continue;
    ++named;
    EXPECT_TRUE(HasThemeIcon(name)) << id << " " << name;
  }
  EXPECT_GT(named, 10);
}

}  // namespace
