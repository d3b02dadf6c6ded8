/*
 * Stores the contents of memory files in one SQLite database whose name carries a language code.
 * Saving, updating, loading and deleting all go through OpenStore, which replaces the held
 * CSqlCloth with a newly opened one, so none of them relies on what an earlier operation left
 * open. These four turn a database exception into FALSE. SetLanguage decides the path, so it has
 * to come before the operations meant for that file.
 */
#include "data/SaveTempFileToSQLite.h"

#include "config/Config.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "util/CppSQLite3Exception.h"
#include "util/SqlCloth.h"

namespace {

constexpr const char* kFileNamePrefix = "KvTempFileSQLite";

std::string FileName(const std::string& langCode) { return StrFormat("%s%s.db", kFileNamePrefix, langCode.c_str()); }

}  // namespace

SaveTempFileToSQLite& SaveTempFileToSQLite::GetInstance() {
  static SaveTempFileToSQLite store;
  return store;
}

SaveTempFileToSQLite::SaveTempFileToSQLite() = default;
SaveTempFileToSQLite::~SaveTempFileToSQLite() = default;

void SaveTempFileToSQLite::SetLanguage(const std::string& langCode) {
  // The held connection belongs to the file of the previous code; dropping it keeps connection and
  // path from pointing at different files.
  m_cloth.reset();
  m_langCode = langCode;
}

std::string SaveTempFileToSQLite::GetDatabasePath() const {
  return CConfig::GetConfigPath() + "/" + FileName(m_langCode);
}

BOOL SaveTempFileToSQLite::DatabaseExists() const { return PathExists(GetDatabasePath()) ? TRUE : FALSE; }

BOOL SaveTempFileToSQLite::RemoveDatabase() {
  // The connection is closed first, so that no open handle stands in the way of the deletion or
  // outlives the file.
  m_cloth.reset();
  return RemoveFile(GetDatabasePath()) ? TRUE : FALSE;
}

BOOL SaveTempFileToSQLite::OpenStore() {
  m_cloth = std::make_unique<CSqlCloth>();
  if (!m_cloth->Open(CConfig::GetConfigPath(), FileName(m_langCode))) {
    // After a refused open, m_cloth is null again instead of holding an unopened object.
    m_cloth.reset();
    return FALSE;
  }
  return m_cloth->EnsureTable();
}

BOOL SaveTempFileToSQLite::SaveFile(const std::string& id, const CMemFile& file) {
  try {
    return OpenStore() && m_cloth->Insert(id, file);
  } catch (const CppSQLite3Exception&) {
    return FALSE;
  }
}

BOOL SaveTempFileToSQLite::UpdateFile(const std::string& id, const CMemFile& file) {
  try {
    return OpenStore() && m_cloth->Update(id, file);
  } catch (const CppSQLite3Exception&) {
    return FALSE;
  }
}

BOOL SaveTempFileToSQLite::DeleteFile(const std::string& id) {
  try {
    return OpenStore() && m_cloth->Delete(id);
  } catch (const CppSQLite3Exception&) {
    return FALSE;
  }
}

BOOL SaveTempFileToSQLite::LoadFile(const std::string& id, CMemFile& file) {
  try {
    if (!OpenStore()) return FALSE;
    if (!m_cloth->TableExists()) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "SaveTempFileToSQLite::TableLoadFile() not tableExists!");
      return FALSE;
    }
    if (!m_cloth->LoadContent(id, file)) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "SaveTempFileToSQLite::TableLoadFile() occurred eof!");
      return FALSE;
    }
    return TRUE;
  } catch (const CppSQLite3Exception&) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "SaveTempFileToSQLite::TableLoadFile() occurred exception!");
    return FALSE;
  }
}

void ResetTempFileStore(const std::string& langCode) {
  SaveTempFileToSQLite& store = SaveTempFileToSQLite::GetInstance();
  // The language comes first, because the existence test and the removal both build their path
  // from it.
  store.SetLanguage(langCode);
  if (store.DatabaseExists()) store.RemoveDatabase();
}
