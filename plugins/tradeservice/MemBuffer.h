#pragma once
// The plug-in's growable byte buffer: form parameters, result documents and log lines are assembled in it
// rather than by repeated concatenation. Form fields are "name=value" pairs joined by "&".

#include <cstddef>
#include <string>
#include <string_view>

#include "plugins/interface/ITSObj.h"

class CMemBuffer {
 public:
  explicit CMemBuffer(size_t initialCapacity = 0, size_t growStep = 0);
  virtual ~CMemBuffer();
  CMemBuffer(const CMemBuffer&) = delete;
  CMemBuffer& operator=(const CMemBuffer&) = delete;

  virtual void Reset();
  // Makes room for needed bytes. Growth is geometric (at least doubling, in whole grow steps) so appends stay
  // amortised constant time on large answers. Throws std::bad_alloc when memory runs out.
  virtual void Reserve(size_t needed);

  void AppendChar(char c);
  void Append(const char* bytes, long count);  // a negative count: a NUL-terminated text
  void Append(std::string_view text) { Append(text.data(), static_cast<long>(text.size())); }
  const char* GetText();  // NUL-terminated at the position
  std::string Str() const { return std::string(m_data ? m_data : "", m_pos); }

  // "&name=value"; the value is URL-encoded (from its Big5 form) when encode is true.
  void AddFormField(const char* name, const char* value, bool encode);
  void AddFormFieldChar(const char* name, char c);
  void AddFormFieldInt(const char* name, int number);

  size_t Size() const { return m_size; }
  size_t Position() const { return m_pos; }
  size_t Capacity() const { return m_capacity; }

 private:
  char* m_data = nullptr;
  size_t m_size = 0;
  size_t m_capacity = 0;
  size_t m_step = 0;
  size_t m_pos = 0;
};

// Formats into the buffer; a result that is empty or longer than 2048 characters appends nothing and returns
// 0 or -1; otherwise returns the number of characters appended.
int AppendFormat(CMemBuffer& buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The texts with the separator between neighbours.
void JoinTexts(std::string& out, const TSTextList& texts, char separator);
