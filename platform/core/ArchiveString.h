#pragma once
// Strings in the form MFC archives store them, as blocks the program exchanges with itself (the pane-set
// clipboard data) hold them: a length prefix that grows with the length, then the characters.
//   length < 255:              1 byte
//   length < 0xFFFE:           0xFF, then 16 bits
//   length < 0xFFFFFFFF:       0xFF, 0xFFFF, then 32 bits
//   otherwise:                 0xFF, 0xFFFF, 0xFFFFFFFF, then 64 bits          (all little-endian)
// The wide form puts the marker 0xFF, 0xFFFE before that prefix and holds UTF-16 code units.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/MemFile.h"
#include "platform/core/WinTypes.h"

// Writes 8-bit characters (the bytes as they stand) at the file's position.
void ArchiveWriteString(CMemFile& file, std::string_view bytes);
// Writes the wide form.
void ArchiveWriteWideString(CMemFile& file, std::u16string_view text);

// One string read back: the 8-bit bytes, or (wide) the UTF-16 code units.
struct ArchiveString {
  bool wide = false;
  std::string bytes;
  std::u16string text;
};

// Reads one string from the file's position. FALSE when the prefix is cut short or the length it gives runs
// past the end of the file (the position is then wherever reading stopped and out holds nothing).
BOOL ArchiveReadString(CMemFile& file, ArchiveString* out);
