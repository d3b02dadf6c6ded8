// One version module: its record and its own strings, filled in by the build (VersionValues.h is generated
// per module from VersionValues.h.in).

#include <cstring>

#include "VersionValues.h"
#include "ext/version/VersionRecord.h"

namespace {

// The module's language string: which resource language the build belongs to.
constexpr unsigned int kIdsBuildLanguage = 60108;

const KvVersionRecord kRecord = {
    KV_VERSION_RECORD_LAYOUT,
    KV_VER_EDITION_CODE,
    KV_VER_COMPANY_KEY,
    KV_VER_PRODUCT_KEY,
    KV_VER_DISPLAY_NAME,
    KV_VER_EXECUTABLE,
    KV_VER_CONFIG_FILE,
    KV_VER_ABOUT_TEXT,
    KV_VER_TRADE_SERVICE,
    KV_VER_MAJOR,
    KV_VER_MINOR,
    KV_VER_PATCH,
    KV_VER_BUILD,
    KV_VER_LANGUAGE_TEXT,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const KvVersionRecord* kvGetVersionRecord(void) {
  return &kRecord;
}

extern "C" __attribute__((visibility("default"))) int kvVersionLoadString(unsigned int id, char* buffer, int size) {
  const char* text = nullptr;
  if (id == kIdsBuildLanguage) text = KV_VER_RESOURCE_LANG;
  if (text == nullptr) return -1;
  int length = static_cast<int>(std::strlen(text));
  if (buffer != nullptr && size > 0) {
    int copy = length < size - 1 ? length : size - 1;
    std::memcpy(buffer, text, static_cast<size_t>(copy));
    buffer[copy] = '\0';
  }
  return length;
}
