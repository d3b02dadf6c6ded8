/*
 * Covers the SQLite wrapper: its exceptions, queries, in-memory tables, compiled statements,
 * locking, opening of files and text formatting. Most tests use a small table t with two rows, the
 * second holding a NULL, which the fixture creates in a fresh file. Failures are run through
 * Catch, which turns an exception into a code and a text that can be compared. Two points of
 * ownership run through the tests: a query made by the database owns its statement, while one made
 * by a compiled statement only borrows it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "testsupport/TempFolder.h"
#include "util/CppSQLite3DB.h"
#include "util/CppSQLite3Exception.h"
#include "util/CppSQLite3Text.h"

namespace {

// The defaults stand for an action that threw nothing, so a missing exception shows up as a plain
// mismatch in the comparison.
struct Thrown {
  int code = -1;
  std::string message = "nothing thrown";
};

// Catches just the layer's own exception type; any other passes through and makes gtest fail the
// test.
Thrown Catch(const std::function<void()>& action) {
  try {
    action();
  } catch (const CppSQLite3Exception& e) {
    return {e.ErrorCode(), e.ErrorMessage()};
  }
  return {};
}

class SQLiteLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Open(dir_.Path(), "layer.db");
    db_.Exec("CREATE TABLE t(a INTEGER, b TEXT); INSERT INTO t VALUES(1, 'one'); INSERT INTO t VALUES(2, NULL);");
  }
  TempFolder dir_;
  // Declared after dir_, so it is destroyed first and the database is closed before its folder
  // goes.
  CppSQLite3DB db_;
};

TEST(SQLiteExceptionTest, MessageNamesTheCodeAndCarriesTheText) {
  struct Case {
    int code;
    const char* text;
    const char* message;
  };
  // The message is built as name, code in brackets, colon, text: 5 with "busy" gives
  // "SQLITE_BUSY[5]: busy". A null text counts as empty, and a code without a name in the layer,
  // such as 26 or -3, becomes UNKNOWN_ERROR but keeps its number.
  for (const Case& c : {Case{0, "", "SQLITE_OK[0]: "}, Case{5, "busy", "SQLITE_BUSY[5]: busy"},
                        Case{25, "r", "SQLITE_RANGE[25]: r"}, Case{26, "not a db", "UNKNOWN_ERROR[26]: not a db"},
                        Case{100, "row", "SQLITE_ROW[100]: row"}, Case{101, nullptr, "SQLITE_DONE[101]: "},
                        Case{1000, "own", "CPPSQLITE_ERROR[1000]: own"}, Case{-3, "x", "UNKNOWN_ERROR[-3]: x"}}) {
    const CppSQLite3Exception e(c.code, c.text);
    EXPECT_EQ(e.ErrorCode(), c.code);
    EXPECT_EQ(e.ErrorMessage(), c.message);
    // A copy has to carry the full message too, because exception objects may be copied while they
    // are thrown and caught.
    const CppSQLite3Exception copy = e;
    EXPECT_EQ(copy.ErrorMessage(), c.message);
  }
}

TEST_F(SQLiteLayerTest, FailuresOfSQLiteAndOfTheLayerAreThrownWithTheirTexts) {
  struct Case {
    const char* what;
    std::function<void(CppSQLite3DB&)> action;
    int code;
    const char* message;
  };
  // Code 1000 marks the layer's own checks; the other codes here, 1 and 25, come from SQLite. All
  // rows share db_ and run in order, so the row that closes the database has to stay last: after
  // it every action would fail with "Database not open".
  const Case cases[] = {
      {"scalar query without rows", [](CppSQLite3DB& db) { db.ExecScalar("SELECT a FROM t WHERE a > 5;"); }, 1000,
       "CPPSQLITE_ERROR[1000]: Invalid scalar query"},
      {"syntax error", [](CppSQLite3DB& db) { db.ExecQuery("SELEKT a FROM t;"); }, 1,
       "SQLITE_ERROR[1]: near \"SELEKT\": syntax error"},
      {"exec on a missing table", [](CppSQLite3DB& db) { db.Exec("INSERT INTO gone VALUES(1);"); }, 1,
       "SQLITE_ERROR[1]: no such table: gone"},
      {"table of a missing table", [](CppSQLite3DB& db) { db.GetTable("SELECT * FROM gone;"); }, 1,
       "SQLITE_ERROR[1]: no such table: gone"},
      {"a text without a statement", [](CppSQLite3DB& db) { db.ExecQuery("  -- nothing"); }, 1000,
       "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"},
      {"column -1", [](CppSQLite3DB& db) { db.ExecQuery("SELECT a, b FROM t;").FieldValue(-1); }, 1000,
       "CPPSQLITE_ERROR[1000]: Invalid field index requested"},
      {"column past the last", [](CppSQLite3DB& db) { db.ExecQuery("SELECT a, b FROM t;").GetIntField(2); }, 1000,
       "CPPSQLITE_ERROR[1000]: Invalid field index requested"},
      {"a name in another case", [](CppSQLite3DB& db) { db.ExecQuery("SELECT a, b FROM t;").FieldValue("A"); },
       1000, "CPPSQLITE_ERROR[1000]: Invalid field name requested"},
      {"a moved-from query",
       [](CppSQLite3DB& db) {
         // Moving hands the statement over: second still stands on the first row, while first is
         // left without one and throws on use.
         CppSQLite3Query first = db.ExecQuery("SELECT a FROM t;");
         CppSQLite3Query second = std::move(first);
         EXPECT_FALSE(second.Eof());
         first.Eof();
       },
       1000, "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"},
      {"an unknown parameter name",
       [](CppSQLite3DB& db) { db.CompileStatement("SELECT a FROM t WHERE a = :a;").Bind(":nope", 1); }, 1000,
       "CPPSQLITE_ERROR[1000]: Parameter ':nope' is not valid for this statement"},
      {"a parameter index past the last",
       [](CppSQLite3DB& db) { db.CompileStatement("SELECT a FROM t WHERE a = ?1;").Bind(9, 1); }, 25,
       "SQLITE_RANGE[25]: Error binding int param"},
      {"a text parameter past the last",
       [](CppSQLite3DB& db) { db.CompileStatement("SELECT a FROM t WHERE a = ?1;").Bind(2, "x"); }, 25,
       "SQLITE_RANGE[25]: Error binding string param"},
      {"a row of the table past the last", [](CppSQLite3DB& db) { db.GetTable("SELECT a FROM t;").SetRow(2); }, 1000,
       "CPPSQLITE_ERROR[1000]: Invalid row index requested"},
      {"an empty table object", [](CppSQLite3DB&) { CppSQLite3Table().NumRows(); }, 1000,
       "CPPSQLITE_ERROR[1000]: Null Results pointer"},
      {"exec on a closed database",
       [](CppSQLite3DB& db) {
         db.Close();
         db.Exec("DELETE FROM t;");
       },
       1000, "CPPSQLITE_ERROR[1000]: Database not open"},
  };
  for (const Case& c : cases) {
    const Thrown thrown = Catch([&] { c.action(db_); });
    EXPECT_EQ(thrown.code, c.code) << c.what;
    EXPECT_EQ(thrown.message, c.message) << c.what;
  }
}

TEST_F(SQLiteLayerTest, QueriesAndTablesReadValuesNullsAndNames) {
  // ExecQuery already stands on the first row, so values can be read before any NextRow. The third
  // column is an expression, which has no declared type.
  CppSQLite3Query query = db_.ExecQuery("SELECT a, b, a * 1.5 AS f FROM t ORDER BY a;");
  ASSERT_FALSE(query.Eof());
  EXPECT_EQ(query.NumFields(), 3);
  EXPECT_EQ(query.FieldIndex("b"), 1);
  EXPECT_EQ(query.FieldName(2), "f");
  EXPECT_EQ(query.FieldDeclType(0), "INTEGER");
  EXPECT_EQ(query.FieldDeclType(2), "");
  EXPECT_EQ(query.GetInt64Field("a"), 1);
  EXPECT_STREQ(query.FieldValue("b"), "one");
  EXPECT_DOUBLE_EQ(query.GetFloatField(2), 1.5);
  query.NextRow();
  ASSERT_FALSE(query.Eof());
  EXPECT_TRUE(query.FieldIsNull("b"));
  // A NULL reads as a null pointer, and its data type is 5, SQLite's SQLITE_NULL. The typed
  // getters return the fallback they are given instead.
  EXPECT_EQ(query.FieldValue(1), nullptr);
  EXPECT_EQ(query.FieldDataType(1), 5);
  EXPECT_EQ(query.GetStringField(1, "none"), "none");
  EXPECT_EQ(query.GetIntField(1, -7), -7);
  query.NextRow();
  EXPECT_TRUE(query.Eof());

  EXPECT_EQ(db_.ExecScalar("SELECT count(*) FROM t;"), 2);
  // A row holding NULL gives the fallback; a query without any row throws instead, whether or not
  // the first column could have been NULL.
  EXPECT_EQ(db_.ExecScalar("SELECT NULL;", 42), 42);

  CppSQLite3Table table = db_.GetTable("SELECT a, b FROM t ORDER BY a;");
  EXPECT_EQ(table.NumRows(), 2);
  EXPECT_EQ(table.NumFields(), 2);
  EXPECT_EQ(table.FieldName(1), "b");
  EXPECT_EQ(table.GetStringField("b"), "one");
  // Rows count from 0 and a new table starts on row 0, so this is the second and last row.
  table.SetRow(1);
  EXPECT_EQ(table.GetIntField("a"), 2);
  EXPECT_DOUBLE_EQ(table.GetFloatField(0), 2.0);
  EXPECT_TRUE(table.FieldIsNull("b"));
  EXPECT_EQ(table.GetStringField(1, "none"), "none");
  CppSQLite3Table moved = std::move(table);
  EXPECT_EQ(moved.GetIntField(0), 2) << "the current row moves along";
}

TEST_F(SQLiteLayerTest, CompiledStatementsRunAgainWithOtherValues) {
  CppSQLite3Statement insert = db_.CompileStatement("INSERT INTO t VALUES(:a, :b);");
  // Parameters can be bound by name, including the colon, or by position. Positions count from 1,
  // so :a is 1 and :b is 2, unlike fields, which count from 0.
  insert.Bind(":a", 3);
  insert.Bind(":b", "three");
  // Exec returns the number of changed rows and leaves the statement ready for new values: the
  // next Bind follows without a Reset. After ExecQuery a Reset is needed first, as the select
  // below shows.
  EXPECT_EQ(insert.Exec(), 1);
  // Column a is not a primary key; SQLite numbers the row itself, and 3 follows the two rows of
  // the fixture.
  EXPECT_EQ(db_.LastRowId(), 3);
  insert.Bind(1, 4.25);
  // A zero byte, an apostrophe and 255: bytes that would be cut short or break the quoting if the
  // blob were handled as SQL text.
  const unsigned char bytes[] = {0, 39, 255};
  insert.Bind(2, bytes, 3);
  EXPECT_EQ(insert.Exec(), 1);
  insert.Bind(1, 5);
  insert.BindNull(":b");
  EXPECT_EQ(insert.Exec(), 1);

  CppSQLite3Statement select = db_.CompileStatement("SELECT b FROM t WHERE a = ?1;");
  select.Bind(1, 4.25);
  {
    // The inner scope ends the query before the statement it borrows is reset. The blob pointer
    // belongs to that statement's current row, so it is read within the scope as well.
    CppSQLite3Query query = select.ExecQuery();
    int length = 0;
    const unsigned char* blob = query.GetBlobField(0, length);
    ASSERT_EQ(length, 3);
    // The length is given explicitly because the expected text begins with a zero byte, where a
    // plain literal would end.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(blob), 3), std::string("\0'\xFF", 3));
  }
  select.Reset();
  select.Bind(1, 3);
  EXPECT_EQ(select.ExecQuery().GetStringField(0), "three");
  select.Reset();
  select.Bind(1, 5);
  EXPECT_TRUE(select.ExecQuery().FieldIsNull(0));

  CppSQLite3Statement update = db_.CompileStatement("UPDATE t SET b = 'x' WHERE a < ?1;");
  update.Bind(1, 3);
  // The table now holds 1, 2, 3, 4.25 and 5 in column a, and only 1 and 2 are below 3.
  EXPECT_EQ(update.Exec(), 2);
}

TEST_F(SQLiteLayerTest, AFailingRowLeavesTheStatementToItsOwner) {
  // Row 2 overflows, so stepping onto it fails (no ORDER BY: a sort would compute every row at the first step).
  const char* sql = "SELECT CASE WHEN a = 2 THEN abs(-9223372036854775808) ELSE a END FROM t;";
  CppSQLite3Statement statement = db_.CompileStatement(sql);
  // The second run proves that the failed step did not finalise the statement: it can be reset and
  // stepped again with the same outcome.
  for (int run = 0; run < 2; ++run) {
    CppSQLite3Query query = statement.ExecQuery();
    EXPECT_EQ(query.GetIntField(0), 1);
    const Thrown thrown = Catch([&] { query.NextRow(); });
    EXPECT_EQ(thrown.message, "SQLITE_ERROR[1]: integer overflow") << run;
    // The statement is still there for the next run; it is finalised once, by its owner.
    statement.Reset();
  }

  // This query owns its statement, so the failing step releases it. The next call therefore
  // reports a null statement rather than the overflow again.
  CppSQLite3Query owned = db_.ExecQuery(sql);
  EXPECT_EQ(Catch([&] { owned.NextRow(); }).message, "SQLITE_ERROR[1]: integer overflow");
  EXPECT_EQ(Catch([&] { owned.Eof(); }).message, "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
}

TEST_F(SQLiteLayerTest, TableNamesWithApostrophesAreLookedUpAsTheyStand) {
  db_.Exec("CREATE TABLE \"it's\"(a);");
  struct Case {
    const char* name;
    bool exists;
  };
  // The lookup is exact: "T" does not find t, although SQLite itself ignores case in table names.
  // Names with quotes and SQL in them are compared as plain text.
  for (const Case& c : {Case{"it's", true}, Case{"it", false}, Case{"t", true}, Case{"T", false},
                        Case{"x' OR '1'='1", false}, Case{"t'; DROP TABLE t; --", false}}) {
    EXPECT_EQ(db_.TableExists(c.name), c.exists) << c.name;
  }
  // Still t and it's: the DROP inside the last name was never run.
  EXPECT_EQ(db_.ExecScalar("SELECT count(*) FROM sqlite_master WHERE type = 'table';"), 2);
}

TEST_F(SQLiteLayerTest, AConnectionThatCannotLockThrowsBusy) {
  CppSQLite3DB other;
  other.Open(dir_.Path() + "\\layer.db");
  // With a timeout of 0 the second connection gives up at once instead of retrying while the lock
  // is held.
  EXPECT_EQ(other.SetBusyTimeout(0), 0);
  // The exclusive transaction keeps other connections from writing and turns auto-commit off until
  // the COMMIT. The same INSERT then succeeds, which shows that the lock alone had stopped it.
  db_.Exec("BEGIN EXCLUSIVE;");
  EXPECT_FALSE(db_.IsAutoCommitOn());
  const Thrown thrown = Catch([&] { other.Exec("INSERT INTO t VALUES(9, 'nine');"); });
  EXPECT_EQ(thrown.code, 5);
  EXPECT_EQ(thrown.message, "SQLITE_BUSY[5]: database is locked");
  db_.Exec("COMMIT;");
  EXPECT_TRUE(db_.IsAutoCommitOn());
  EXPECT_EQ(other.Exec("INSERT INTO t VALUES(9, 'nine');"), 1);
}

TEST(SQLiteOpenTest, OpensInsideTheFolderAndNeverMovesTheCurrentDirectory) {
  TempFolder dir;
  // A current directory longer than 1024 characters: one that a remembered copy of that size cannot restore.
  std::string deep = dir.Path();
  // Six nested folders of 200 characters plus a slash each add 1206 characters to the path, while
  // a single name stays within the usual limit of 255.
  for (char c = 'a'; c < 'g'; ++c) deep += "/" + std::string(200, c);
  std::filesystem::create_directories(deep);
  std::filesystem::create_directories(dir / "store");
  // The current directory belongs to the whole process, so it is remembered here and restored at
  // the end, before the temporary folder is removed.
  const std::filesystem::path before = std::filesystem::current_path();

  struct Case {
    std::string cwd;
    std::function<void(CppSQLite3DB&)> open;
    std::string created;
  };
  const Case cases[] = {
      {deep, [&](CppSQLite3DB& db) { db.Open(dir / "store", "a.db"); }, dir / "store/a.db"},
      {deep, [&](CppSQLite3DB& db) { db.Open(dir / "store\\b.db"); }, dir / "store/b.db"},
      {deep, [&](CppSQLite3DB& db) { db.Open(dir / "store/", "c.db"); }, dir / "store/c.db"},
      // Without a backslash the name stands relative to the current directory, and is never read as a URI.
      {dir.Path(), [&](CppSQLite3DB& db) { db.Open("d.db"); }, dir / "d.db"},
      {dir.Path(), [&](CppSQLite3DB& db) { db.Open("file:e.db?mode=memory"); }, dir / "file:e.db?mode=memory"},
  };
  // Each case opens a file from its own current directory, then checks both where the file was
  // created and that the directory did not change. The CREATE TABLE matters: SQLite may not write
  // the file until something is stored.
  for (const Case& c : cases) {
    std::filesystem::current_path(c.cwd);
    CppSQLite3DB db;
    c.open(db);
    db.Exec("CREATE TABLE x(a);");
    EXPECT_TRUE(std::filesystem::exists(c.created)) << c.created;
    EXPECT_EQ(std::filesystem::current_path().string(), c.cwd);
  }
  std::filesystem::current_path(deep);
  CppSQLite3DB missing;
  // A missing folder is not created; the open fails, and the current directory must be unchanged
  // after a failure too.
  const Thrown thrown = Catch([&] { missing.Open(dir / "no/such/folder", "a.db"); });
  EXPECT_EQ(thrown.message, "SQLITE_CANTOPEN[14]: unable to open database file");
  EXPECT_EQ(std::filesystem::current_path().string(), deep);
  std::filesystem::current_path(before);
}

TEST(SQLiteTextTest, FormatsWithSQLitesQuotingConversions) {
  CppSQLite3Text text;
  // %Q adds the surrounding quotes itself and turns a null pointer into NULL without quotes; %q
  // only doubles the apostrophes, so a'b becomes a''b.
  EXPECT_STREQ(text.Format("SELECT %Q, %Q, %q, %d;", "it's", static_cast<const char*>(nullptr), "a'b", 5),
               "SELECT 'it''s', NULL, a''b, 5;");
  text.Clear();
  EXPECT_EQ(text.Text(), nullptr);
}

}  // namespace
