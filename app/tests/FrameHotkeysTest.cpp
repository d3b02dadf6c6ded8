// The frame manager's two hot keys over a real minimode.xml: F1 and F2 at first, a key the file gives replacing
// the current one and a missing or unreadable one keeping it, and a change saved for the next start (an index
// other than 0 and 1 refused, the pair written all the same).
#include "app/FrameHotkeys.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/TempFolder.h"

namespace {

TEST(FrameHotkeysTest, KeysTheFileGivesReplaceTheCurrentOnes) {
  TempFolder folder("hotkeys");
  const struct {
    const char* name;
    const char* file;  // null: no file
    UINT key0, key1;
  } cases[] = {
      {"no file", nullptr, 112, 113},
      {"both keys", "<MiniMode><HotKey Index='0' VK='120'/><HotKey Index='1' VK='121'/></MiniMode>", 120, 121},
      {"only key 1", "<MiniMode><HotKey Index='1' VK='115'/></MiniMode>", 112, 115},
      {"no key, a bad index, a code that is no key", "<MiniMode><HotKey Index='2' VK='120'/><HotKey Index='0' VK='0'/>"
                                                  "<HotKey Index='1' VK='70000'/></MiniMode>", 112, 113},
      {"not XML", "F1,F2", 112, 113},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / (std::string(c.name) + ".xml");
    if (c.file != nullptr) folder.Write(std::string(c.name) + ".xml", c.file);
    CFrameHotkeys keys;
    keys.Load(path);
    EXPECT_EQ(keys.GetHotkey(0), c.key0);
    EXPECT_EQ(keys.GetHotkey(1), c.key1);
    EXPECT_EQ(keys.GetHotkey(2), 0u);
    EXPECT_EQ(keys.GetHotkey(-1), 0u);
  }
}

TEST(FrameHotkeysTest, AChangedKeyIsSavedAndAnOtherIndexIsRefusedButWritesThePair) {
  TempFolder folder("hotkeys");
  const std::string path = folder / "minimode.xml";
  CFrameHotkeys keys;
  keys.Load(path);
  EXPECT_FALSE(keys.SetHotkey(2, 118));
  EXPECT_FALSE(ReadWholeFile(path).empty()) << "the pair is written all the same";
  EXPECT_EQ(keys.GetHotkey(0), 112u);
  EXPECT_TRUE(keys.SetHotkey(1, 123));
  CFrameHotkeys again;
  again.Load(path);
  EXPECT_EQ(again.GetHotkey(0), 112u);
  EXPECT_EQ(again.GetHotkey(1), 123u);
}

}  // namespace
