// The blob text form read back from a store file, which any program may have written: a text either decodes
// or is refused, never read past its end; what decodes encodes to a NUL- and apostrophe-free text that
// decodes to the same bytes; and any bytes stored come back whole.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "util/CppSQLite3Blob.h"
#include "util/CppSQLite3Exception.h"

namespace {

std::string Binary(CppSQLite3Blob& blob) {
  const int length = blob.GetBinaryLength();
  const unsigned char* bytes = blob.GetBinary();
  return length == 0 ? std::string() : std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

void CheckRoundTrip(const std::string& binary) {
  CppSQLite3Blob blob;
  blob.SetBinary(binary.data(), static_cast<int>(binary.size()));
  const std::string text(blob.GetEncoded());
  if (text.find('\0') != std::string::npos || text.find('\'') != std::string::npos) std::abort();
  if (text.size() + 1 > static_cast<size_t>(CppSQLite3Blob::EncodedBufferLength(static_cast<int>(binary.size()))))
    std::abort();
  CppSQLite3Blob back;
  back.SetEncoded(text);
  if (Binary(back) != binary) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CppSQLite3Blob stored;
  stored.SetEncoded(input);
  try {
    CheckRoundTrip(Binary(stored));
  } catch (const CppSQLite3Exception&) {
    if (stored.GetBinaryLength() != 0) std::abort();
  }
  CheckRoundTrip(std::string(input));
  return 0;
}
