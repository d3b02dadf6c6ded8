#pragma once
// Named byte contents (pages, files, texts) kept in one table of an SQLite file, a row per key, the content
// in the blob text form. The HTML data store and the temporary-file store keep their contents this way, so
// either reads the other's rows. Keys and contents reach SQLite as bound values, never as SQL text.

#include <memory>
#include <string>

#include "platform/core/MemFile.h"
#include "platform/core/WinTypes.h"

class CppSQLite3DB;

class CSqlCloth {
 public:
  CSqlCloth();
  CSqlCloth(const CSqlCloth&) = delete;
  CSqlCloth& operator=(const CSqlCloth&) = delete;
  // Closes the database.
  virtual ~CSqlCloth();

  // Closes the database held and opens (creating when missing) the file inside the folder; FALSE, with no
  // database held, when SQLite refuses it.
  BOOL Open(const std::string& folder, const std::string& fileName);
  BOOL IsOpen() const { return m_db != nullptr; }
  // Creates the table when it is missing. FALSE without a database; an SQLite failure (a file that is not a
  // database, a lock held past the busy time-out) is thrown, as it is by Delete, Insert and Update.
  BOOL EnsureTable();
  // Deletes every row whose key is exactly key.
  BOOL Delete(const std::string& key);
  // Adds a row (a second one when the key is already stored) holding the memory file's whole content.
  BOOL Insert(const std::string& key, const CMemFile& file);
  // Sets the content of every row whose key is exactly key; TRUE also when there is none.
  BOOL Update(const std::string& key, const CMemFile& file);
  // Fills the memory file with the first stored content whose key, blanks trimmed at both ends, is key, and
  // seeks it to its start. FALSE without a database or table, without such a row, or when the content does
  // not decode; the memory file is then untouched. A failing table check is thrown.
  BOOL Load(const std::string& key, CMemFile& file);

  // Load in its two steps, for a caller that tells their failures apart: whether the table exists (FALSE
  // without a database; a failure is thrown), and the row's content (FALSE without a row; a failing query or a
  // content that does not decode is thrown).
  BOOL TableExists();
  BOOL LoadContent(const std::string& key, CMemFile& file);

 private:
  BOOL Store(const char* sql, const std::string& key, const CMemFile& file);

  std::unique_ptr<CppSQLite3DB> m_db;
};
