#pragma once
// The record a version module hands out: who the installation is (edition, company and product key words),
// what it is called and which files it uses. Plain C so that any module built by any compiler can export it.

#ifdef __cplusplus
extern "C" {
#endif

// Bumped when the layout changes; a reader refuses a record of another layout.
#define KV_VERSION_RECORD_LAYOUT 1

typedef struct KvVersionRecord {
  int layout;                 // KV_VERSION_RECORD_LAYOUT
  const char* editionCode;    // key of the installation: mutex name, registry profile, window class
  const char* companyKey;     // registry key word of the company
  const char* productKey;     // registry key word of the product
  const char* displayName;
  const char* executableName;
  const char* configFileName;
  const char* aboutText;
  const char* tradeService;   // empty unless the edition trades through the trade bridge
  int versionMajor;
  int versionMinor;
  int versionPatch;
  int buildNumber;
  const char* languageText;   // short language tag sent to the servers ("CHT", "CHS")
} KvVersionRecord;

// Names of the two exports every version module has.
#define KV_VERSION_RECORD_EXPORT "kvGetVersionRecord"
#define KV_VERSION_STRING_EXPORT "kvVersionLoadString"

typedef const KvVersionRecord* (*KvGetVersionRecordFn)(void);
// Copies the module's own string `id` (NUL-terminated, cut to size - 1 bytes) and returns its full length in
// bytes, or -1 when the module has no such string.
typedef int (*KvVersionLoadStringFn)(unsigned int id, char* buffer, int size);

#ifdef __cplusplus
}
#endif
