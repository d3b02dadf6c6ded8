#include "services/RecordField.h"

#include <algorithm>

#include "platform/core/CodePage.h"

void PutRecordField(char* field, std::size_t size, const std::string& text) {
  if (size == 0) return;
  std::size_t length = 0;
  while (length < text.size()) {
    std::size_t next = length + std::max<std::size_t>(1, Utf8SequenceLength(static_cast<unsigned char>(text[length])));
    if (next > size - 1) break;
    length = next;
  }
  length = std::min(length, text.size());
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}
