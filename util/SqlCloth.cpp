#include "util/SqlCloth.h"

#include <climits>

#include "util/CppSQLite3Blob.h"
#include "util/CppSQLite3DB.h"
#include "util/CppSQLite3Exception.h"
#include "util/SQLiteConstants.h"

namespace {

// Parameter 1 is the key, 2 the content's text form: the values the statements once spliced in as quoted
// literals, stored alike.
constexpr const char* kDeleteSql = "DELETE FROM tn_string_data WHERE id = ?1;";
constexpr const char* kInsertSql = "INSERT INTO tn_string_data(id, FileContent) VALUES(?1, ?2);";
constexpr const char* kUpdateSql = "UPDATE tn_string_data SET FileContent = ?2 WHERE id = ?1;";
constexpr const char* kLoadSql = "SELECT FileContent FROM tn_string_data WHERE TRIM(id) = ?1;";

}  // namespace

CSqlCloth::CSqlCloth() = default;
CSqlCloth::~CSqlCloth() = default;

BOOL CSqlCloth::Open(const std::string& folder, const std::string& fileName) {
  m_db.reset();
  auto db = std::make_unique<CppSQLite3DB>();
  try {
    db->Open(folder, fileName);
  } catch (const CppSQLite3Exception&) {
    return FALSE;
  }
  m_db = std::move(db);
  return TRUE;
}

BOOL CSqlCloth::EnsureTable() {
  if (!m_db) return FALSE;
  if (!m_db->TableExists(kStringDataTable)) m_db->Exec(kStringDataCreateSql);
  return TRUE;
}

BOOL CSqlCloth::Delete(const std::string& key) {
  if (!m_db) return FALSE;
  CppSQLite3Statement statement = m_db->CompileStatement(kDeleteSql);
  statement.Bind(1, key);
  statement.Exec();
  return TRUE;
}

BOOL CSqlCloth::Store(const char* sql, const std::string& key, const CMemFile& file) {
  if (!m_db) return FALSE;
  const std::string_view content = file.GetContent();
  if (content.size() > static_cast<size_t>(INT_MAX))
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
  CppSQLite3Blob blob;
  blob.SetBinary(content.data(), static_cast<int>(content.size()));
  CppSQLite3Statement statement = m_db->CompileStatement(sql);
  statement.Bind(1, key);
  statement.Bind(2, blob.GetEncoded());
  statement.Exec();
  return TRUE;
}

BOOL CSqlCloth::Insert(const std::string& key, const CMemFile& file) { return Store(kInsertSql, key, file); }

BOOL CSqlCloth::Update(const std::string& key, const CMemFile& file) { return Store(kUpdateSql, key, file); }

BOOL CSqlCloth::TableExists() { return m_db && m_db->TableExists(kStringDataTable) ? TRUE : FALSE; }

BOOL CSqlCloth::LoadContent(const std::string& key, CMemFile& file) {
  if (!m_db) return FALSE;
  CppSQLite3Statement statement = m_db->CompileStatement(kLoadSql);
  statement.Bind(1, key);
  CppSQLite3Query query = statement.ExecQuery();
  if (query.Eof()) return FALSE;
  // A NULL content reads as the empty text, which does not decode.
  CppSQLite3Blob blob;
  blob.SetEncoded(query.GetStringField(0));
  const int length = blob.GetBinaryLength();
  const unsigned char* bytes = blob.GetBinary();
  file.SetLength(0);
  file.Write(bytes, static_cast<size_t>(length));
  file.SeekToBegin();
  return TRUE;
}

BOOL CSqlCloth::Load(const std::string& key, CMemFile& file) {
  if (!TableExists()) return FALSE;
  try {
    return LoadContent(key, file);
  } catch (const CppSQLite3Exception&) {
    return FALSE;
  }
}
