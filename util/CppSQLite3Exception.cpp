#include "util/CppSQLite3Exception.h"

#include <iterator>

#include <sqlite3.h>

#include "platform/core/StrFormat.h"
#include "util/SQLiteConstants.h"

CppSQLite3Exception::CppSQLite3Exception(int errorCode, const char* text, bool freeText)
    : m_code(errorCode),
      m_message(StrFormat("%s[%d]: %s", ErrorCodeAsString(errorCode), errorCode, text != nullptr ? text : "")) {
  if (freeText && text != nullptr) sqlite3_free(const_cast<char*>(text));
}

CppSQLite3Exception::CppSQLite3Exception(int errorCode, const std::string& text)
    : CppSQLite3Exception(errorCode, text.c_str()) {}

const char* CppSQLite3Exception::ErrorCodeAsString(int errorCode) {
  // Codes 0 to 25 in order; 26 and above have no name of their own here.
  static constexpr const char* kNames[] = {
      "SQLITE_OK",       "SQLITE_ERROR",  "SQLITE_INTERNAL", "SQLITE_PERM",     "SQLITE_ABORT",
      "SQLITE_BUSY",     "SQLITE_LOCKED", "SQLITE_NOMEM",    "SQLITE_READONLY", "SQLITE_INTERRUPT",
      "SQLITE_IOERR",    "SQLITE_CORRUPT", "SQLITE_NOTFOUND", "SQLITE_FULL",    "SQLITE_CANTOPEN",
      "SQLITE_PROTOCOL", "SQLITE_EMPTY",  "SQLITE_SCHEMA",   "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
      "SQLITE_MISMATCH", "SQLITE_MISUSE", "SQLITE_NOLFS",    "SQLITE_AUTH",     "SQLITE_FORMAT",
      "SQLITE_RANGE"};
  if (errorCode >= 0 && errorCode < static_cast<int>(std::size(kNames))) return kNames[errorCode];
  switch (errorCode) {
    case SQLITE_ROW: return "SQLITE_ROW";
    case SQLITE_DONE: return "SQLITE_DONE";
    case CPPSQLITE_ERROR: return "CPPSQLITE_ERROR";
    default: return "UNKNOWN_ERROR";
  }
}
