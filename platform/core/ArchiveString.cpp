#include "platform/core/ArchiveString.h"

namespace {

constexpr std::uint8_t kByteMarker = 0xFF;
constexpr std::uint16_t kWordMarker = 0xFFFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint32_t kDwordMarker = 0xFFFFFFFF;

template <class T>
void Put(CMemFile& file, T value) {
  unsigned char raw[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i)
    raw[i] = static_cast<unsigned char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF);
  file.Write(raw, sizeof(T));
}

template <class T>
bool Get(CMemFile& file, T* value) {
  unsigned char raw[sizeof(T)];
  if (file.Read(raw, sizeof(T)) != sizeof(T)) return false;
  std::uint64_t v = 0;
  for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
  *value = static_cast<T>(v);
  return true;
}

void PutLength(CMemFile& file, std::uint64_t length) {
  if (length < kByteMarker) {
    Put<std::uint8_t>(file, static_cast<std::uint8_t>(length));
    return;
  }
  Put<std::uint8_t>(file, kByteMarker);
  if (length < kWideMarker) {
    Put<std::uint16_t>(file, static_cast<std::uint16_t>(length));
    return;
  }
  Put<std::uint16_t>(file, kWordMarker);
  if (length < kDwordMarker) {
    Put<std::uint32_t>(file, static_cast<std::uint32_t>(length));
    return;
  }
  Put<std::uint32_t>(file, kDwordMarker);
  Put<std::uint64_t>(file, length);
}

// The length after the first byte of a prefix; wide is set when the wide marker came first.
bool GetLength(CMemFile& file, std::uint64_t* length, bool* wide) {
  *wide = false;
  std::uint8_t b = 0;
  if (!Get(file, &b)) return false;
  if (b < kByteMarker) {
    *length = b;
    return true;
  }
  std::uint16_t w = 0;
  if (!Get(file, &w)) return false;
  if (w == kWideMarker) {
    *wide = true;
    if (!Get(file, &b)) return false;
    if (b < kByteMarker) {
      *length = b;
      return true;
    }
    if (!Get(file, &w)) return false;
    // A second marker is no length: the writer never puts one, and taking it as 0xFFFE would read a string
    // that does not write back to the same bytes.
    if (w == kWideMarker) return false;
  }
  if (w < kWordMarker) {
    *length = w;
    return true;
  }
  std::uint32_t d = 0;
  if (!Get(file, &d)) return false;
  if (d < kDwordMarker) {
    *length = d;
    return true;
  }
  return Get(file, length);
}

}  // namespace

void ArchiveWriteString(CMemFile& file, std::string_view bytes) {
  PutLength(file, bytes.size());
  file.Write(bytes.data(), bytes.size());
}

void ArchiveWriteWideString(CMemFile& file, std::u16string_view text) {
  Put<std::uint8_t>(file, kByteMarker);
  Put<std::uint16_t>(file, kWideMarker);
  PutLength(file, text.size());
  for (char16_t unit : text) Put<std::uint16_t>(file, static_cast<std::uint16_t>(unit));
}

BOOL ArchiveReadString(CMemFile& file, ArchiveString* out) {
  if (out == nullptr) return FALSE;
  *out = ArchiveString{};
  std::uint64_t length = 0;
  bool wide = false;
  if (!GetLength(file, &length, &wide)) return FALSE;
  const std::uint64_t left = file.GetLength() - file.GetPosition();
  const std::uint64_t unit = wide ? 2 : 1;
  // Compared before multiplying, so a huge length can neither wrap nor reserve memory the block cannot back.
  if (length > left / unit) return FALSE;
  if (!wide) {
    out->bytes.resize(static_cast<size_t>(length));
    file.Read(out->bytes.data(), static_cast<UINT>(length));
    return TRUE;
  }
  out->wide = true;
  out->text.reserve(static_cast<size_t>(length));
  for (std::uint64_t i = 0; i < length; ++i) {
    std::uint16_t u = 0;
    Get(file, &u);
    out->text.push_back(static_cast<char16_t>(u));
  }
  return TRUE;
}
