/*
 * Runs the temporary-file store against a real SQLite file in a test folder and checks what
 * saving, loading, updating and deleting return and leave behind. The store is one shared
 * instance, so the fixture gives it a folder and a language before a test and removes its database
 * afterwards. Outcomes are read back through the store itself, through the log file, and in one
 * test through the blob store opened on the same database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/Config.h"
#include "data/SaveTempFileToSQLite.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"
#include "testsupport/TempFolder.h"
#include "util/SqlCloth.h"

namespace {

using namespace std::string_literals;

class TempFileStoreTest : public ::testing::Test {
 protected:
  // The language is part of the database name, for example KvTempFileSQLiteTW.db for "TW", so it
  // is set before a test touches the store. The log reader must get the same Log folder as
  // KVLogInit, or Logged would search a different file.
  void SetUp() override {
    SetDataFolder(dir_.Path());
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.Path()));
    ASSERT_TRUE(KVLogInit(dir_ / "Log", KVLOG_OPT_ALL, KVLOG_FAILURE | KVLOG_NOTICE | KVLOG_INFO, FALSE, TRUE, 0));
    ASSERT_TRUE(log_.storage(dir_ / "Log", KVLOG_MAIN, "KV", FALSE, FALSE));
    store().SetLanguage("TW");
  }
  // The database is removed while the language still names this test's file. Clearing the language
  // first would change the path that RemoveDatabase works on.
  void TearDown() override {
    store().RemoveDatabase();
    store().SetLanguage("");
    KVLogFini();
    SetDataFolder("");
  }
  static SaveTempFileToSQLite& store() { return SaveTempFileToSQLite::GetInstance(); }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::string error;
    KVLogReadFile(log_.GetFilePath(), "", lines, error);
    return lines;
  }
  bool Logged(const std::string& text) const {
    const std::vector<std::string> lines = LogLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  }
  // Folds two results into one string: a failed load gives "FALSE:" plus what the file object
  // holds. "FALSE:untouched" therefore shows both the failure and that the caller's content was
  // left alone.
  std::string Loaded(const std::string& id) {
    CMemFile file("untouched"s);
    return store().LoadFile(id, file) ? std::string(file.GetContent()) : "FALSE:" + std::string(file.GetContent());
  }

  TempFolder dir_;
  CKVLog log_;
};

TEST_F(TempFileStoreTest, AnIdNeverSavedGivesFalseAndTheEofLine) {
  // A row under another id is stored first, so the miss comes from the id and not from an empty
  // table.
  ASSERT_TRUE(store().SaveFile("other", CMemFile("x"s)));
  EXPECT_EQ(Loaded("never saved"), "FALSE:untouched");
  EXPECT_TRUE(Logged("SaveTempFileToSQLite::TableLoadFile() occurred eof!"));
}

TEST_F(TempFileStoreTest, IdsMatchExactlyExceptThatLoadTrimsTheStoredId) {
  ASSERT_TRUE(store().SaveFile("page 1.xml  ", CMemFile("<a/>"s)));
  ASSERT_TRUE(store().SaveFile("it's.xml", CMemFile("<b/>"s)));
  ASSERT_TRUE(store().SaveFile("twice", CMemFile("first"s)));
  ASSERT_TRUE(store().SaveFile("twice", CMemFile("second"s)));
  // The cases run in order on the same rows, so the three expected contents carry over from one
  // step to the next and the order can't be changed freely.
  struct Case {
    const char* step;
    std::function<void()> action;
    std::string padded, apostrophe, twice;  // what LoadFile gives afterwards
  };
  // The id saved with two trailing spaces loads as "page 1.xml", but an update or delete by that
  // trimmed id returns true and changes nothing: the content stays "<a/>" until the last step
  // deletes it by the id with its spaces. Two saves of "twice" keep both rows, and the load gives
  // the first until the update makes it "third".
  const Case cases[] = {
      {"saved", [] {}, "<a/>", "<b/>", "first"},
      {"update by the trimmed id", [&] { EXPECT_TRUE(store().UpdateFile("page 1.xml", CMemFile("<c/>"s))); },
       "<a/>", "<b/>", "first"},
      {"delete by the trimmed id", [&] { EXPECT_TRUE(store().DeleteFile("page 1.xml")); }, "<a/>", "<b/>", "first"},
      {"update both rows of one id", [&] { EXPECT_TRUE(store().UpdateFile("twice", CMemFile("third"s))); }, "<a/>",
       "<b/>", "third"},
      {"update with an apostrophe", [&] { EXPECT_TRUE(store().UpdateFile("it's.xml", CMemFile("<d/>"s))); },
       "<a/>", "<d/>", "third"},
      {"delete with an apostrophe", [&] { EXPECT_TRUE(store().DeleteFile("it's.xml")); }, "<a/>", "FALSE:untouched",
       "third"},
      {"delete by the stored id", [&] { EXPECT_TRUE(store().DeleteFile("page 1.xml  ")); }, "FALSE:untouched",
       "FALSE:untouched", "third"},
  };
  for (const Case& c : cases) {
    c.action();
    EXPECT_EQ(Loaded("page 1.xml"), c.padded) << c.step;
    EXPECT_EQ(Loaded("it's.xml"), c.apostrophe) << c.step;
    EXPECT_EQ(Loaded("twice"), c.twice) << c.step;
  }
}

TEST_F(TempFileStoreTest, TheStartUpRemovesTheFileAndTheNextSaveMakesItAgain) {
  const std::string path = CConfig::GetConfigPath() + "/KvTempFileSQLiteTW.db";
  EXPECT_EQ(store().GetDatabasePath(), path);
  EXPECT_FALSE(store().DatabaseExists());
  EXPECT_FALSE(store().RemoveDatabase()) << "there is no file to delete";
  ASSERT_TRUE(store().SaveFile("a", CMemFile("kept from the last run"s)));
  EXPECT_TRUE(PathExists(path));

  ResetTempFileStore("TW");
  EXPECT_FALSE(PathExists(path));
  // Even this failed load opens the database, which is why the file exists again on the next line.
  EXPECT_EQ(Loaded("a"), "FALSE:untouched");
  EXPECT_TRUE(PathExists(path)) << "any operation makes the file and its table again";
  ASSERT_TRUE(store().SaveFile("b", CMemFile("new"s)));
  EXPECT_EQ(Loaded("b"), "new");

  // The reset also switches the store's language, so the path now ends in CN.db.
  ResetTempFileStore("CN");
  EXPECT_EQ(store().GetDatabasePath(), CConfig::GetConfigPath() + "/KvTempFileSQLiteCN.db");
  EXPECT_TRUE(PathExists(path)) << "another language's file is not this run's";
}

TEST_F(TempFileStoreTest, TheStoreAndTheBlobStoreReadEachOthersRows) {
  // The string literal suffix keeps the leading zero byte; taken as a plain C string the content
  // would be empty. The apostrophe checks that a quote inside the content does no harm to the
  // statement.
  const std::string content = "\0\x01'<page/>"s;
  ASSERT_TRUE(store().SaveFile("from the store", CMemFile(content)));
  CSqlCloth cloth;
  ASSERT_TRUE(cloth.Open(CConfig::GetConfigPath(), "KvTempFileSQLiteTW.db"));
  // On a database that already has the table this keeps its rows, as the load below still finds
  // the one saved by the store.
  ASSERT_TRUE(cloth.EnsureTable());
  CMemFile file;
  ASSERT_TRUE(cloth.Load("from the store", file));
  EXPECT_EQ(file.GetContent(), content);

  ASSERT_TRUE(cloth.Insert("from the blob store", CMemFile("\xFF\xFE"s)));
  EXPECT_EQ(Loaded("from the blob store"), "\xFF\xFE");
}

TEST_F(TempFileStoreTest, AFileThatIsNoDatabaseFailsEveryOperation) {
  // SQLite would take an empty file for a new database, so the file is filled with 700 bytes that
  // can't be a database header.
  ASSERT_TRUE(WriteFileAtomic(store().GetDatabasePath(), std::string(700, 'z')));
  EXPECT_FALSE(store().SaveFile("a", CMemFile("x"s)));
  EXPECT_FALSE(store().UpdateFile("a", CMemFile("x"s)));
  EXPECT_FALSE(store().DeleteFile("a"));
  EXPECT_EQ(Loaded("a"), "FALSE:untouched");
  EXPECT_TRUE(Logged("SaveTempFileToSQLite::TableLoadFile() occurred exception!"));
  // Removal works on the file and doesn't need a readable database, so it is the way back to a
  // working store.
  EXPECT_TRUE(store().RemoveDatabase());
  EXPECT_TRUE(store().SaveFile("a", CMemFile("x"s)));
}

}  // namespace
