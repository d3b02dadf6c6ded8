#pragma once
// A buffer that separates the fields it is given by one separator, or by two alternating ones ("&" and "="
// make name=value pairs). Values are written unchanged; callers encode them first where a page needs it.

#include <string>

#include "plugins/tradeservice/MemBuffer.h"

class CFieldWriter : public CMemBuffer {
 public:
  CFieldWriter(char first, char second);
  explicit CFieldWriter(char separator);

  void AddField(const std::string& text);
  std::string GetString() { return GetText(); }
  int FieldCount() const { return m_count; }

 private:
  bool m_alternate;
  int m_count = 0;
  char m_first;
  char m_second;
};
