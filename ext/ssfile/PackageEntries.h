#pragma once
// The entry accessors the page and symbol-list package writers and readers use: an entry is named by a section
// text followed directly by a name text, and holds a 4-byte integer (the byte order of the packages' Windows
// makers, little-endian) or raw bytes (texts without a terminating zero). Without a package each does nothing
// or gives the default.

#include <cstddef>
#include <cstdint>
#include <string>

class CSSFile;

// The head every package opens with (its item count under "FileHead" "FileCount") and the section of its items.
constexpr char kPackageHead[] = "FileHead";
constexpr char kPackageCount[] = "FileCount";
constexpr char kPackageContent[] = "FileContent";
// An item's entry name: "<key>_<index>", the index counted from 0.
std::string PackageItemKey(const char* key, int index);

// Size in bytes of an integer entry; an entry of another size is not an integer.
constexpr std::size_t kPackageIntSize = 4;
// ReadPackageBinary's length when the entry exists but cannot be read.
constexpr long kPackageReadFailed = -1;

// When the entry exists and is not empty: length is its size and bytes its content; when it cannot be read,
// bytes is emptied and length is kPackageReadFailed. Otherwise both stay as they were.
void ReadPackageBinary(const std::string& section, const std::string& name, std::string& bytes, long& length,
                       const CSSFile* package);
// The value of an existing entry of exactly four bytes, else the default.
std::int32_t ReadPackageInt(const std::string& section, const std::string& name, std::int32_t defaultValue,
                            const CSSFile* package);
// The entry's bytes as text; the default when it is missing, empty or cannot be read.
std::string ReadPackageString(const std::string& section, const std::string& name, const std::string& defaultValue,
                              const CSSFile* package);

// Each creates the entry when missing and writes its bytes; false when nothing could be written.
bool WritePackageBinary(const std::string& section, const std::string& name, const void* data, std::size_t length,
                        CSSFile* package);
bool WritePackageInt(const std::string& section, const std::string& name, std::int32_t value, CSSFile* package);
bool WritePackageString(const std::string& section, const std::string& name, const std::string& text,
                        CSSFile* package);
