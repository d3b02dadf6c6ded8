#pragma once
// The one error of the SQLite layer: an SQLite result code (or the layer's own code 1000) and a message
// "<code name>[<code>]: <text>". Thrown and caught by value.

#include <string>
#include <utility>

class CppSQLite3Exception {
 public:
  // text may be null (the message then ends in an empty text). With freeText set, text was allocated by
  // SQLite and is freed here once copied.
  CppSQLite3Exception(int errorCode, const char* text, bool freeText = false);
  CppSQLite3Exception(int errorCode, const std::string& text);
  virtual ~CppSQLite3Exception() = default;
  CppSQLite3Exception(const CppSQLite3Exception&) = default;
  CppSQLite3Exception& operator=(const CppSQLite3Exception&) = default;

  int ErrorCode() const { return m_code; }
  const std::string& ErrorMessage() const { return m_message; }

  // "SQLITE_OK" ... "SQLITE_DONE", "CPPSQLITE_ERROR" for 1000, "UNKNOWN_ERROR" for any other code.
  static const char* ErrorCodeAsString(int errorCode);

 private:
  int m_code;
  std::string m_message;
};

// Runs a step whose failure must not escape (destructors, moves): a CppSQLite3Exception is dropped.
template <typename Step>
void IgnoreSQLiteFailure(Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
  } catch (const CppSQLite3Exception&) {
  }
}
