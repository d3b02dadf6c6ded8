#include "web/HtmlDataStore.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "util/CppSQLite3DB.h"
#include "util/CppSQLite3Exception.h"

namespace {

constexpr const char* kHtmlDataTable =
    "CREATE TABLE IF NOT EXISTS tn_string_data (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

}  // namespace

CHtmlDataStore::CHtmlDataStore() = default;

CHtmlDataStore::~CHtmlDataStore() = default;

std::string CHtmlDataStore::FileName(const std::string& appId) { return "HtmlData" + appId + ".db"; }

std::string CHtmlDataStore::GetFilePath() const {
  if (m_folder.empty()) return std::string();
  const bool slash = m_folder.back() == '/';
  return m_folder + (slash ? "" : "/") + FileName(m_id);
}

BOOL CHtmlDataStore::Read(const std::string& key, std::string& out) {
  const std::string path = GetFilePath();
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return FALSE;
  if (!Open(path)) return FALSE;
  std::string text;
  Load(key, text);
  Close();
  out = std::move(text);
  return TRUE;
}

BOOL CHtmlDataStore::Write(const std::string& key, const std::string& text) {
  const std::string path = GetFilePath();
  if (text.empty() || path.empty()) return FALSE;
  std::error_code error;
  std::filesystem::create_directories(m_folder, error);
  if (!Open(path)) return FALSE;
  const BOOL saved = Save(key, text);
  Close();
  return saved;
}

BOOL CHtmlDataStore::Open(const std::string& path) {
  Close();
  auto db = std::make_unique<CppSQLite3DB>();
  try {
    db->Open(std::string(), path);
    db->Exec(kHtmlDataTable);
  } catch (const CppSQLite3Exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HtmlDataStore: %s cannot be opened: %s", path.c_str(),
              e.ErrorMessage().c_str());
    return FALSE;
  }
  m_db = std::move(db);
  return TRUE;
}

void CHtmlDataStore::Close() { m_db.reset(); }

BOOL CHtmlDataStore::Load(const std::string& key, std::string& out) {
  if (!m_db) return FALSE;
  try {
    CppSQLite3Statement statement = m_db->CompileStatement("SELECT value FROM tn_string_data WHERE key = ?");
    statement.Bind(1, key);
    CppSQLite3Query row = statement.ExecQuery();
    if (row.Eof()) return FALSE;
    out = row.GetStringField(0);
    return TRUE;
  } catch (const CppSQLite3Exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HtmlDataStore: %s cannot be read: %s", key.c_str(),
              e.ErrorMessage().c_str());
    return FALSE;
  }
}

BOOL CHtmlDataStore::Save(const std::string& key, const std::string& value) {
  if (!m_db || value.empty()) return FALSE;
  try {
    CppSQLite3Statement statement =
        m_db->CompileStatement("INSERT OR REPLACE INTO tn_string_data (key, value) VALUES (?, ?)");
    statement.Bind(1, key);
    statement.Bind(2, value);
    statement.Exec();
    return TRUE;
  } catch (const CppSQLite3Exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HtmlDataStore: %s cannot be written: %s", key.c_str(),
              e.ErrorMessage().c_str());
    return FALSE;
  }
}
