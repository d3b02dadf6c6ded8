#include "util/CppSQLite3Text.h"

#include <cstdarg>

#include <sqlite3.h>

CppSQLite3Text::~CppSQLite3Text() { Clear(); }

const char* CppSQLite3Text::Format(const char* format, ...) {
  Clear();
  va_list args;
  va_start(args, format);
  m_text = sqlite3_vmprintf(format, args);
  va_end(args);
  return m_text;
}

void CppSQLite3Text::Clear() {
  if (m_text != nullptr) sqlite3_free(m_text);
  m_text = nullptr;
}
