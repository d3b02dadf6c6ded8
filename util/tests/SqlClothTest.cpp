/*
 * Exercises a key-to-content store kept in one SQLite table. The fixture opens the same file
 * twice: cloth_ goes through the store, while raw_ reads and writes the table directly, so tests
 * can see the stored text and plant rows the store would not write itself. EnsureTable has to run
 * before the store is used. Failures come in two kinds: a missing database, table, row or readable
 * content gives FALSE, while a file that is no database throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testsupport/TempFolder.h"
#include "util/CppSQLite3Blob.h"
#include "util/CppSQLite3DB.h"
#include "util/CppSQLite3Exception.h"
#include "util/CppSQLite3Text.h"
#include "util/SqlCloth.h"

namespace {

using namespace std::string_literals;

class SqlClothTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store comes first because it creates the table that raw_ queries; ASSERT ends the setup
    // here if either step fails.
    ASSERT_TRUE(cloth_.Open(dir_.Path(), "HtmlDataTW.db"));
    ASSERT_TRUE(cloth_.EnsureTable());
    raw_.Open(dir_.Path(), "HtmlDataTW.db");
  }
  // The stored rows of a key as they lie in the file: content and its SQL type, in row order.
  std::vector<std::string> Rows(const std::string& key) {
    // The key is bound, not pasted into the statement, so one with an apostrophe such as it's
    // needs no quoting. A NULL content shows as NULL/null.
    CppSQLite3Statement select =
        raw_.CompileStatement("SELECT FileContent, typeof(FileContent) FROM tn_string_data WHERE id = ?1;");
    select.Bind(1, key);
    std::vector<std::string> rows;
    for (CppSQLite3Query q = select.ExecQuery(); !q.Eof(); q.NextRow())
      rows.push_back(q.GetStringField(0, "NULL") + "/" + q.GetStringField(1));
    return rows;
  }
  std::string Loaded(const std::string& key) {
    // The preset text shows whether a failed Load left the file alone: that gives FALSE:untouched,
    // and any other ending means the file was altered.
    CMemFile file("untouched"s);
    return cloth_.Load(key, file) ? std::string(file.GetContent()) : "FALSE:" + std::string(file.GetContent());
  }

  // Members are destroyed in reverse order, so the folder object outlives both database objects
  // that use its file.
  TempFolder dir_;
  CSqlCloth cloth_;
  CppSQLite3DB raw_;
};

TEST_F(SqlClothTest, ContentsAreStoredInTheirTextFormAndLoadBack) {
  struct Case {
    std::string key;
    std::string content;
    std::string stored;
  };
  // The s suffix keeps literals with an embedded 00 whole. In the third row every byte is lowered
  // by 1: < becomes ;, p becomes o, and each apostrophe becomes &, so no escape is needed.
  const Case cases[] = {
      {"empty", "", "x/text"},
      {"three", "\0\x01\x27"s, "\x02\xFE\xFF\x25/text"s},
      {"it's", "<page a='1'/>", "\x01;o`fd\x1F`<&0&.=/text"},
      {"頁面", "x", "\x01w/text"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(cloth_.Insert(c.key, CMemFile(c.content)));
    EXPECT_EQ(Rows(c.key), std::vector<std::string>{c.stored}) << c.key;
    CMemFile file("old"s);
    // Starting with old content and the position at its end proves that Load replaces the content
    // and rewinds to 0.
    file.SeekToEnd();
    ASSERT_TRUE(cloth_.Load(c.key, file)) << c.key;
    EXPECT_EQ(file.GetContent(), c.content) << c.key;
    EXPECT_EQ(file.GetPosition(), 0u) << c.key;
  }
}

TEST_F(SqlClothTest, BoundValuesStoreWhatQuotedLiteralsStore) {
  const std::string key = "a'b ''c";
  const std::string content = "it's \0 all"s;
  ASSERT_TRUE(cloth_.Insert(key, CMemFile(content)));
  CMemFile stored;
  ASSERT_TRUE(cloth_.Load(key, stored));
  CppSQLite3Blob blob;
  blob.SetBinary(content.data(), static_cast<int>(content.size()));
  CppSQLite3Text literal;
  // %Q adds the surrounding quotes and doubles inner apostrophes. Passing the content through
  // c_str() loses nothing, since its text form holds no 00 even though the content does.
  raw_.Exec(literal.Format("INSERT INTO tn_string_data(id, FileContent) VALUES(%Q, %Q);", key.c_str(),
                           std::string(blob.GetEncoded()).c_str()));
  EXPECT_EQ(raw_.ExecScalar("SELECT count(*) FROM tn_string_data;"), 2);
  // Two rows that collapse to one under DISTINCT are equal in both values and both SQL types.
  EXPECT_EQ(raw_.ExecScalar("SELECT count(*) FROM (SELECT DISTINCT id, FileContent, typeof(id), "
                            "typeof(FileContent) FROM tn_string_data);"),
            1);
}

TEST_F(SqlClothTest, KeysMatchExactlyExceptThatLoadTrimsTheStoredKey) {
  ASSERT_TRUE(cloth_.Insert("  padded  ", CMemFile("first"s)));
  ASSERT_TRUE(cloth_.Insert("it's", CMemFile("apostrophe"s)));
  struct Case {
    const char* step;
    std::function<void()> action;
    std::string padded;  // what Load("padded") gives afterwards
    std::string apostrophe;
  };
  // The steps build on one another, so their order matters: each action runs only in the loop
  // below, on the rows the earlier ones left. Update and Delete return TRUE even when no row has
  // the exact key, so the result alone doesn't tell whether anything changed.
  const Case cases[] = {
      {"stored", [] {}, "first", "apostrophe"},
      {"update by the trimmed key", [&] { EXPECT_TRUE(cloth_.Update("padded", CMemFile("second"s))); }, "first",
       "apostrophe"},
      {"delete by the trimmed key", [&] { EXPECT_TRUE(cloth_.Delete("padded")); }, "first", "apostrophe"},
      {"update by the stored key", [&] { EXPECT_TRUE(cloth_.Update("  padded  ", CMemFile("third"s))); }, "third",
       "apostrophe"},
      {"update with an apostrophe", [&] { EXPECT_TRUE(cloth_.Update("it's", CMemFile("changed"s))); }, "third",
       "changed"},
      {"delete with an apostrophe", [&] { EXPECT_TRUE(cloth_.Delete("it's")); }, "third", "FALSE:untouched"},
      {"delete by the stored key", [&] { EXPECT_TRUE(cloth_.Delete("  padded  ")); }, "FALSE:untouched",
       "FALSE:untouched"},
  };
  for (const Case& c : cases) {
    c.action();
    EXPECT_EQ(Loaded("padded"), c.padded) << c.step;
    EXPECT_EQ(Loaded("it's"), c.apostrophe) << c.step;
  }
  ASSERT_TRUE(cloth_.Insert(" x ", CMemFile("y"s)));
  // The stored key is trimmed to x before the comparison, so a padded argument can't match it.
  EXPECT_EQ(Loaded(" x "), "FALSE:untouched") << "the key given to Load is not trimmed";
}

TEST_F(SqlClothTest, OneKeyInsertedTwiceHasTwoRowsThatUpdateRewritesTogether) {
  ASSERT_TRUE(cloth_.Insert("k", CMemFile("one"s)));
  ASSERT_TRUE(cloth_.Insert("k", CMemFile("two"s)));
  EXPECT_EQ(Rows("k").size(), 2u);
  // With two rows for the key, Load gives the content inserted first.
  EXPECT_EQ(Loaded("k"), "one");
  ASSERT_TRUE(cloth_.Update("k", CMemFile("both"s)));
  // The literal is split because a is a hex digit and would otherwise be read as part of the
  // escape. Lowered by 1, both becomes ansg.
  EXPECT_EQ(Rows("k"), (std::vector<std::string>{"\x01" "ansg/text", "\x01" "ansg/text"}));
  // Updating an absent key succeeds but inserts nothing.
  EXPECT_TRUE(cloth_.Update("absent", CMemFile("z"s)));
  EXPECT_TRUE(Rows("absent").empty());
}

TEST_F(SqlClothTest, ContentThatCannotBeReadLoadsNothing) {
  // char(5, 1, 9) is offset 5 and then an escape with the unknown code 9. The empty text is
  // unreadable as well, because empty content is stored as x.
  raw_.Exec("INSERT INTO tn_string_data VALUES('null', NULL);"
            "INSERT INTO tn_string_data VALUES('bad', char(5, 1, 9));"
            "INSERT INTO tn_string_data VALUES('empty', '');");
  for (const char* key : {"null", "bad", "empty", "never stored"}) EXPECT_EQ(Loaded(key), "FALSE:untouched") << key;
}

TEST(SqlClothOpenTest, AStoreWithoutItsDatabaseOrTableRefuses) {
  TempFolder dir;
  CSqlCloth failed;
  // The parent folder doesn't exist, so opening fails; each later call on this object must return
  // FALSE without throwing.
  EXPECT_FALSE(failed.Open(dir / "missing", "a.db"));
  CMemFile file("kept"s);
  EXPECT_FALSE(failed.EnsureTable());
  EXPECT_FALSE(failed.Insert("k", file));
  EXPECT_FALSE(failed.Update("k", file));
  EXPECT_FALSE(failed.Delete("k"));
  EXPECT_FALSE(failed.Load("k", file));

  CSqlCloth noTable;
  ASSERT_TRUE(noTable.Open(dir.Path(), "a.db"));
  // Here the database opens but EnsureTable was not called; the missing table is reported as
  // FALSE, and the file keeps its content.
  EXPECT_FALSE(noTable.Load("k", file));
  EXPECT_EQ(file.GetContent(), "kept");

  // SQLite reads a file lazily: one that is no database opens, and the first statement fails.
  dir.Write("text.db", std::string(600, 'n'));
  CSqlCloth notADatabase;
  ASSERT_TRUE(notADatabase.Open(dir.Path(), "text.db"));
  try {
    notADatabase.EnsureTable();
    ADD_FAILURE() << "a file that is no database took a table";
  } catch (const CppSQLite3Exception& e) {
    EXPECT_EQ(e.ErrorMessage(), "UNKNOWN_ERROR[26]: file is not a database");
  }
  // The failure isn't limited to the first statement: a later Load throws too, where a missing
  // table only gave FALSE.
  EXPECT_THROW(notADatabase.Load("k", file), CppSQLite3Exception);
}

}  // namespace
