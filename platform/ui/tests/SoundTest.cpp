// PlaySound of the program's sound resources: which calls find a sound and are heard by the observer. Whether a
// device then plays it depends on the machine, so only a found sound's count is checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Sound.h"

namespace {

TEST(SoundTest, OnlyAProgramSoundTheFolderHoldsIsPlayed) {
  SetSoundFolder(std::string(VK_SOURCE_DIR) + "/res/sounds");
  std::vector<UINT> played;
  SetSoundObserver([&played](UINT id) { played.push_back(id); });
  const DWORD notice = SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOWAIT | SND_PURGE;
  const struct {
    const char* name;
    UINT id;
    DWORD flags;
    std::vector<UINT> heard;
  } cases[] = {
      {"the notice sound", 825, notice, {825}},
      {"again at once: played again", 825, notice, {825}},
      {"a sound the folder lacks", 826, notice, {}},
      {"not a resource", 825, SND_ASYNC, {}},
  };
  for (const auto& c : cases) {
    played.clear();
    const BOOL result = PlaySound(c.id, nullptr, c.flags);
    EXPECT_EQ(played, c.heard) << c.name;
    if (c.heard.empty()) { EXPECT_FALSE(result) << c.name; }
  }
  SetSoundObserver({});
  SetSoundFolder(std::string());
}

}  // namespace
