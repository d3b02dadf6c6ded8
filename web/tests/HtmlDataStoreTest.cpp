// The HTML data store in a real SQLite file of a temporary folder: texts round-trip under their keys, outlive
// the connection, replace older ones, and nothing is kept or read without a store.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "util/CppSQLite3DB.h"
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

TEST_F(HtmlDataStoreTest, TheFolderAndIdNameTheFileWhichEachReadAndWriteOpensForTheCallOnly) {
  CHtmlDataStore store;
  EXPECT_EQ(store.GetFilePath(), "") << "no folder yet";
  store.SetFolder(folder_.string());
  store.SetID("TW");
  EXPECT_EQ(store.GetFolder(), folder_.string());
  EXPECT_EQ(store.GetID(), "TW");
  const std::filesystem::path file = folder_ / "HtmlDataTW.db";
  EXPECT_EQ(store.GetFilePath(), file.string());
  store.SetFolder(folder_.string() + "/");
  EXPECT_EQ(store.GetFilePath(), file.string()) << "one separator";

  // Before any write there is no file: a read fails and writes nothing; an empty text makes no file either.
  std::string out = "kept";
  EXPECT_FALSE(store.Read("list", out));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(store.Write("list", ""));
  EXPECT_FALSE(std::filesystem::exists(file));

  // The same key twice is one row with the second text; another key reads as empty once the file exists.
  struct Step {
    const char* key;
    const char* text;
  };
  for (const Step& step : {Step{"list", "2330.TW"}, Step{"list", "2454.TW"}, Step{"other", "x"}})
    EXPECT_TRUE(store.Write(step.key, step.text)) << step.key;
  EXPECT_FALSE(store.IsOpen()) << "opened for the call only";
  EXPECT_TRUE(store.Read("list", out));
  EXPECT_EQ(out, "2454.TW");
  EXPECT_TRUE(store.Read("absent", out));
  EXPECT_EQ(out, "");
  CppSQLite3DB db;
  db.Open(file.string());
  EXPECT_EQ(db.ExecScalar("SELECT COUNT(*) FROM tn_string_data WHERE key = 'list'"), 1);
  EXPECT_EQ(db.ExecScalar("SELECT COUNT(*) FROM tn_string_data"), 2);
  CHtmlDataStore other;
  other.SetFolder(folder_.string());
  other.SetID("CN");
  EXPECT_FALSE(other.Read("list", out)) << "another id is another file";
}

}  // namespace
