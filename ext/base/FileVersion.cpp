#include "ext/base/FileVersion.h"

#include <atomic>

#include "ext/base/KVLog.h"
#include "ext/version/VersionRecord.h"
#include "platform/core/Module.h"
#include "platform/core/StrFormat.h"

namespace {

std::atomic<bool> g_fail{false};

std::string Text(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

}  // namespace

BOOL CFileVersion::VersionInfo(CVerInfo& record, const std::string& path, const void* reserved) {
  if (reserved != nullptr || path.empty()) return FALSE;
  if (g_fail.load()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFileVersion: cannot load %s", path.c_str());
    return FALSE;
  }
  // A path without a folder would be looked for in the install folder; the record is read from this file only.
  std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  HMODULE module = LoadLibraryA(file);
  if (module == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFileVersion: cannot load %s: %s", path.c_str(),
              GetModuleErrorText().c_str());
    return FALSE;
  }
  auto getRecord = reinterpret_cast<KvGetVersionRecordFn>(GetProcAddress(module, KV_VERSION_RECORD_EXPORT));
  const KvVersionRecord* raw = getRecord != nullptr ? getRecord() : nullptr;
  BOOL ok = FALSE;
  if (raw == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFileVersion: %s has no version record", path.c_str());
  } else if (raw->layout != KV_VERSION_RECORD_LAYOUT) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CFileVersion: %s has a record of layout %d", path.c_str(), raw->layout);
  } else {
    CVerInfo info;
    info.editionCode = Text(raw->editionCode);
    info.companyKey = Text(raw->companyKey);
    info.productKey = Text(raw->productKey);
    info.displayName = Text(raw->displayName);
    info.executableName = Text(raw->executableName);
    info.configFileName = Text(raw->configFileName);
    info.aboutText = Text(raw->aboutText);
    info.tradeService = Text(raw->tradeService);
    info.major = raw->versionMajor;
    info.minor = raw->versionMinor;
    info.patch = raw->versionPatch;
    info.build = raw->buildNumber;
    info.languageText = Text(raw->languageText);
    record = std::move(info);
    ok = TRUE;
  }
  FreeLibrary(module);
  return ok;
}

BOOL CFileVersion::KvVerString(const CVerInfo& record, std::string& text, int form) {
  text = form != 0 ? StrFormat("%d.%d.%d.%d", record.major, record.minor, record.patch, record.build)
                   : StrFormat("%d.%d", record.major, record.minor);
  return TRUE;
}

BOOL CFileVersion::KvBuildNumberString(const CVerInfo& record, std::string& text) {
  text = StrFormat("%d", record.build);
  return TRUE;
}

BOOL CFileVersion::KvLangString(const CVerInfo& record, std::string& text) {
  text = record.languageText;
  return !text.empty();
}

BOOL CFileVersion::KvFullVerString(const CVerInfo& record, std::string& text) {
  std::string version;
  KvVerString(record, version, 1);
  text = StrFormat("%s %s (%s)", record.displayName.c_str(), version.c_str(), record.languageText.c_str());
  return TRUE;
}

void CFileVersion::SetFailure(BOOL fail) { g_fail.store(fail != FALSE); }
