// The HTML data store in a real SQLite file of a temporary folder: texts round-trip under their keys, outlive
// the connection, replace older ones, and nothing is kept or read without a store.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "web/HtmlDataStore.h"

namespace {

class HtmlDataStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vk-htmldata-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = (folder_ / CHtmlDataStore::FileName("VESKA")).string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  std::string path_;
};

TEST_F(HtmlDataStoreTest, TextsRoundTripUnderTheirKeysAcrossConnections) {
  EXPECT_EQ(CHtmlDataStore::FileName("VESKA"), "HtmlDataVESKA.db");
  const struct {
    std::string key;
    std::string value;
  } items[] = {{"watch", "2330.TW,1101.TW"}, {"it's \"quoted\"", "值'; DROP TABLE tn_string_data; --"},
               {"", "empty key"}, {"big", std::string(100000, 'x')}};
  {
    CHtmlDataStore store;
    ASSERT_TRUE(store.Open(path_));
    for (const auto& item : items) EXPECT_TRUE(store.Save(item.key, item.value)) << item.key;
    EXPECT_FALSE(store.Save("watch", "")) << "an empty text is not kept";
    EXPECT_TRUE(store.Save("watch", "2454.TW"));
  }
  CHtmlDataStore store;
  ASSERT_TRUE(store.Open(path_));
  for (const auto& item : items) {
    std::string out;
    EXPECT_TRUE(store.Load(item.key, out)) << item.key;
    EXPECT_EQ(out, item.key == "watch" ? "2454.TW" : item.value) << item.key;
  }
  std::string out = "kept";
  EXPECT_FALSE(store.Load("absent", out));
  EXPECT_EQ(out, "kept");
  store.Close();
  EXPECT_FALSE(store.Load("watch", out));
  EXPECT_FALSE(store.Save("watch", "x"));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(store.Open((folder_ / "no-such-folder" / "x.db").string()));
  EXPECT_FALSE(store.IsOpen());
}

}  // namespace
