/*
 * Assembles byte text in one malloc-owned block that grows as needed; the append methods all write
 * at the current position, and form fields are built on top of them. Reset keeps the block for
 * reuse. A pointer from GetText holds only until the next append, which may move the block or
 * overwrite the NUL.
 */
#include "plugins/tradeservice/MemBuffer.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TextEncodings.h"

CMemBuffer::CMemBuffer(size_t initialCapacity, size_t growStep)
    : m_step(growStep == 0 ? ts::kBufferStep : growStep) {
  if (initialCapacity != 0) {
    m_data = static_cast<char*>(std::malloc(initialCapacity));
    if (!m_data) throw std::bad_alloc();
    m_capacity = initialCapacity;
  }
}

CMemBuffer::~CMemBuffer() { std::free(m_data); }

void CMemBuffer::Reset() {
  m_pos = 0;
  m_size = 0;
}

void CMemBuffer::Reserve(size_t needed) {
  if (m_capacity >= needed) return;
  size_t target = m_capacity * 2;
  if (target < needed) target = needed;
  // Rounds up to whole steps: at capacity 256 and step 32, a need of 600 beats the doubled 512 and
  // becomes 608.
  target = (target + m_step - 1) / m_step * m_step;
  // realloc can grow a large block in place (or remap its pages) instead of copying it.
  char* block = static_cast<char*>(std::realloc(m_data, target));
  // A failed realloc leaves the old block valid and still owned by m_data, so the destructor can
  // free it.
  if (!block) throw std::bad_alloc();
  m_data = block;
  m_capacity = target;
}

void CMemBuffer::AppendChar(char c) {
  Reserve(m_pos + 2);
  m_data[m_pos++] = c;
  if (m_pos > m_size) m_size = m_pos;
}

void CMemBuffer::Append(const char* bytes, long count) {
  if (count == 0 || !bytes) return;
  size_t n = count < 0 ? std::strlen(bytes) : static_cast<size_t>(count);
  if (n == 0) return;
  Reserve(m_pos + n + 1);
  std::memcpy(m_data + m_pos, bytes, n);
  m_pos += n;
  if (m_pos > m_size) m_size = m_pos;
}

const char* CMemBuffer::GetText() {
  // The NUL lies past the position and is not counted, so appending can go on afterwards.
  Reserve(m_pos + 1);
  m_data[m_pos] = '\0';
  return m_data;
}

void CMemBuffer::AddFormField(const char* name, const char* value, bool encode) {
  // A null value drops the field; an empty one still writes "name=".
  if (!name || !*name || !value) return;
  if (m_size > 0) AppendChar('&');
  Append(name, -1);
  AppendChar('=');
  // The wire form of a value is its Big5 bytes; encoded values are URL-encoded byte by byte.
  std::string wire = FromUtf8(value, CodePage::Big5);
  if (encode) {
    std::string encoded;
    UrlEncodeText(encoded, wire);
    Append(encoded);
  } else {
    Append(wire);
  }
}

void CMemBuffer::AddFormFieldChar(const char* name, char c) {
  char text[2] = {c, '\0'};
  AddFormField(name, text, false);
}

void CMemBuffer::AddFormFieldInt(const char* name, int number) {
  AddFormField(name, StrFormat("%d", number).c_str(), false);
}

int AppendFormat(CMemBuffer& buffer, const char* format, ...) {
  char scratch[ts::kFormatPieceLimit + 1];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(scratch, sizeof scratch, format, args);
  va_end(args);
  if (n <= 0) return n < 0 ? -1 : 0;
  // vsnprintf returns the full length even when it had to cut, so an overlong piece is dropped
  // whole.
  if (n > ts::kFormatPieceLimit) return -1;
  buffer.Append(scratch, n);
  return n;
}

void JoinTexts(std::string& out, const TSTextList& texts, char separator) {
  CMemBuffer buffer(256, 32);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i) buffer.AppendChar(separator);
    buffer.Append(texts[i]);
  }
  out = buffer.Str();
}
