// Archive strings read from arbitrary blocks: never a crash and never more memory than the block backs; a
// string read back writes again to the very bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/ArchiveString.h"
#include "platform/core/MemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemFile block(std::string(reinterpret_cast<const char*>(data), size));
  for (;;) {
    const size_t start = block.GetPosition();
    ArchiveString read;
    if (!ArchiveReadString(block, &read)) break;
    if (read.bytes.size() > size || read.text.size() * 2 > size) std::abort();
    // The writer picks the shortest prefix; a read that used the same prefix form must give back the same bytes.
    CMemFile again;
    if (read.wide) {
      ArchiveWriteWideString(again, read.text);
    } else {
      ArchiveWriteString(again, read.bytes);
    }
    const std::string_view original = block.GetContent().substr(start, block.GetPosition() - start);
    if (again.GetContent().size() > original.size()) std::abort();
    if (again.GetContent().size() == original.size() && again.GetContent() != original) std::abort();
    if (block.GetPosition() == start) std::abort();  // every string read moves on
  }
  return 0;
}
