#pragma once
// The working copies of page documents, kept for one run of the program as contents of one SQLite file in the
// Config folder (one file per user-interface language) instead of loose temporary files. The start-up removes
// the previous run's file; the first operation of the run creates it again. Main thread only.

#include <memory>
#include <string>

#include "platform/core/MemFile.h"
#include "platform/core/WinTypes.h"

class CSqlCloth;

class SaveTempFileToSQLite {
 public:
  static SaveTempFileToSQLite& GetInstance();

  SaveTempFileToSQLite(const SaveTempFileToSQLite&) = delete;
  SaveTempFileToSQLite& operator=(const SaveTempFileToSQLite&) = delete;

  // The application's language code, which names the file ("KvTempFileSQLite<code>.db").
  void SetLanguage(const std::string& langCode);
  // <Config folder>/KvTempFileSQLite<code>.db.
  std::string GetDatabasePath() const;
  BOOL DatabaseExists() const;
  // Closes the database and deletes its file; FALSE when there is no file to delete.
  BOOL RemoveDatabase();

  // Each operation opens the file afresh (creating it and its table when missing); any failure is FALSE.
  // Adds a row (a second one for an id already stored) holding the memory file's whole content.
  BOOL SaveFile(const std::string& id, const CMemFile& file);
  // Sets the content of every row whose id is exactly id.
  BOOL UpdateFile(const std::string& id, const CMemFile& file);
  // Fills the memory file with the first content whose id, blanks trimmed, is id, and seeks it to its start;
  // FALSE (with a line in the main log) when there is none or it cannot be read, the memory file untouched.
  BOOL LoadFile(const std::string& id, CMemFile& file);
  // Deletes every row whose id is exactly id.
  BOOL DeleteFile(const std::string& id);

 private:
  SaveTempFileToSQLite();
  ~SaveTempFileToSQLite();
  // Opens the file anew and makes sure the table exists.
  BOOL OpenStore();

  std::unique_ptr<CSqlCloth> m_cloth;
  std::string m_langCode;
};

// The start-up's part: names the store after the language and removes the file a previous run left.
void ResetTempFileStore(const std::string& langCode);
