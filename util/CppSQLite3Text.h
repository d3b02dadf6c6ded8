#pragma once
// One text formatted by SQLite's own printf, whose %q, %Q and %w conversions quote a value for SQL. The format
// is always a literal of the program; values from outside are only ever its arguments.

class CppSQLite3Text {
 public:
  CppSQLite3Text() = default;
  CppSQLite3Text(const CppSQLite3Text&) = delete;
  CppSQLite3Text& operator=(const CppSQLite3Text&) = delete;
  ~CppSQLite3Text();

  // Replaces the text held by the formatted one and returns it (null when SQLite has no memory for it).
  const char* Format(const char* format, ...);
  // The text held; null when there is none.
  const char* Text() const { return m_text; }
  void Clear();

 private:
  char* m_text = nullptr;
};
