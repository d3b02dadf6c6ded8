/*
 * Turns integers, texts and raw bytes into named entries of a package and back. The integer and
 * text writers go through WritePackageBinary, and the text reader through ReadPackageBinary; the
 * integer reader asks the package itself because it insists on an exact size. The functions keep
 * no state of their own, and the package stays the caller's to close.
 */
#include "ext/ssfile/PackageEntries.h"

#include <utility>

#include "ext/ssfile/SSFile.h"
#include "platform/core/StrFormat.h"

namespace {

// There is no separator, so "FileHead" and "FileCount" give "FileHeadFileCount", and two pairs
// that join to the same text name the same entry.
std::string EntryKey(const std::string& section, const std::string& name) { return section + name; }

}  // namespace

std::string PackageItemKey(const char* key, int index) { return StrFormat("%s_%d", key, index); }

void ReadPackageBinary(const std::string& section, const std::string& name, std::string& bytes, long& length,
                       const CSSFile* package) {
  if (package == nullptr) return;
  const std::string key = EntryKey(section, name);
  SSEntryInfo info;
  if (!package->Info(key, info) || info.size == 0) return;
  std::string content(info.size, '\0');
  if (!package->Read(key, content.data(), content.size())) {
    bytes.clear();
    length = kPackageReadFailed;
    return;
  }
  bytes = std::move(content);
  length = static_cast<long>(info.size);
}

std::int32_t ReadPackageInt(const std::string& section, const std::string& name, std::int32_t defaultValue,
                            const CSSFile* package) {
  if (package == nullptr) return defaultValue;
  const std::string key = EntryKey(section, name);
  SSEntryInfo info;
  unsigned char raw[kPackageIntSize];
  if (!package->Info(key, info) || info.size != kPackageIntSize || !package->Read(key, raw, sizeof raw))
    return defaultValue;
  std::uint32_t value = 0;
  // Goes from the last byte to the first, since the lowest byte is stored first: 02 01 00 00
  // becomes 0x00000102, which is 258.
  for (std::size_t i = kPackageIntSize; i-- > 0;) value = (value << 8) | raw[i];
  return static_cast<std::int32_t>(value);
}

std::string ReadPackageString(const std::string& section, const std::string& name, const std::string& defaultValue,
                              const CSSFile* package) {
  std::string text;
  long length = 0;
  ReadPackageBinary(section, name, text, length, package);
  // Length stays 0 without a package or for a missing or empty entry and is negative after a
  // failed read, so one test covers these cases.
  return length > 0 ? text : defaultValue;
}

bool WritePackageBinary(const std::string& section, const std::string& name, const void* data, std::size_t length,
                        CSSFile* package) {
  if (package == nullptr || data == nullptr) return false;
  const std::string key = EntryKey(section, name);
  // Write changes existing entries only, so Create has to come first; it leaves an entry that is
  // already there alone.
  return package->Create(key) && package->Write(key, data, length);
}

bool WritePackageInt(const std::string& section, const std::string& name, std::int32_t value, CSSFile* package) {
  unsigned char raw[kPackageIntSize];
  // Shifting the unsigned form is well defined for negative values too: -1 is stored as FF FF FF
  // FF.
  auto bits = static_cast<std::uint32_t>(value);
  for (unsigned char& byte : raw) {
    byte = static_cast<unsigned char>(bits & 0xFF);
    bits >>= 8;
  }
  return WritePackageBinary(section, name, raw, sizeof raw, package);
}

bool WritePackageString(const std::string& section, const std::string& name, const std::string& text,
                        CSSFile* package) {
  // An empty text still makes an entry, but ReadPackageString answers its default for it.
  return WritePackageBinary(section, name, text.data(), text.size(), package);
}
