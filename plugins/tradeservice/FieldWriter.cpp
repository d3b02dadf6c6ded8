/*
 * Writes a separator before each field but the first, chosen by the running field count.
 */
#include "plugins/tradeservice/FieldWriter.h"

#include "plugins/tradeservice/TSConstants.h"

CFieldWriter::CFieldWriter(char first, char second)
    : CMemBuffer(ts::kBufferStep, ts::kBufferStep), m_alternate(true), m_first(first), m_second(second) {}

CFieldWriter::CFieldWriter(char separator)
    : CMemBuffer(ts::kBufferStep, ts::kBufferStep), m_alternate(false), m_first(separator), m_second(separator) {}

void CFieldWriter::AddField(const std::string& text) {
  int n = m_count++;
  // With '&' and '=', the fields a, 1, b, 2 become a=1&b=2.
  if (n > 0) AppendChar(m_alternate && (n % 2 == 1) ? m_second : m_first);
  Append(text);
}
