/*
 * Reads and writes single values of one settings section in their stored forms. The text reads go
 * through ReadRaw, which tells an absent value from a stored one, and then undo the encoding or
 * encryption that the matching write applied. The protected pair also depends on the user's key
 * file, through CProtectedStore.
 */
#include "config/SettingsValues.h"

#include "config/ConfigConstants.h"
#include "config/ProtectedStore.h"
#include "ext/base/KvcUtil.h"

namespace {

// Passed as the default when loading, so getting it back means the value is absent; the leading
// control character keeps it apart from ordinary text.
constexpr const char* kMissing = "\x01missing";

}  // namespace

CSettingsValues::CSettingsValues(const std::string& section) : m_section(section) { m_reg.Open(kRegKeyUser, 0); }

std::optional<std::string> CSettingsValues::ReadRaw(const std::string& name) const {
  std::string value = m_reg.RegConfigLoadString(m_section, name, kMissing);
  if (value == kMissing) return std::nullopt;
  return value;
}

std::optional<std::string> CSettingsValues::ReadPlain(const std::string& name) const { return ReadRaw(name); }

std::optional<std::string> CSettingsValues::ReadEncoded(const std::string& name) const {
  std::optional<std::string> raw = ReadRaw(name);
  std::string text;
  if (!raw || raw->empty() || !CKvcUtil::Base64Dec(*raw, text)) return std::nullopt;
  return text;
}

std::optional<std::string> CSettingsValues::ReadProtected(const std::string& name) const {
  std::optional<std::string> raw = ReadRaw(name);
  if (!raw || raw->empty()) return std::nullopt;
  std::string text;
  // Tried first because a sealed value is valid Base64 too, and plain decoding would hand back its
  // encrypted bytes.
  if (CProtectedStore::Unprotect(*raw, text)) return text;
  // The earlier form: only Base64.
  if (CKvcUtil::Base64Dec(*raw, text)) return text;
  return std::nullopt;
}

std::optional<DWORD> CSettingsValues::ReadDword(const std::string& name) const {
  // These are the bits of 0x80000001, so a stored DWORD of that value reads as absent.
  constexpr int kAbsent = -0x7fffffff;
  int value = m_reg.RegConfigLoadInt(m_section, name, kAbsent);
  if (value == kAbsent) return std::nullopt;
  return static_cast<DWORD>(value);
}

BOOL CSettingsValues::WriteEncoded(const std::string& name, const std::string& text) {
  return m_reg.RegConfigSaveString(m_section, name, CKvcUtil::Base64Enc(text));
}

BOOL CSettingsValues::WriteProtected(const std::string& name, const std::string& text) {
  // Stored without needing the key file; ReadProtected then reports the value as absent.
  if (text.empty()) return m_reg.RegConfigSaveString(m_section, name, "");
  std::string sealed = CProtectedStore::Protect(text);
  if (sealed.empty()) return FALSE;
  return m_reg.RegConfigSaveString(m_section, name, sealed);
}

BOOL CSettingsValues::WritePlain(const std::string& name, const std::string& text) {
  return m_reg.RegConfigSaveString(m_section, name, text);
}

BOOL CSettingsValues::WriteDword(const std::string& name, DWORD value) {
  // The store takes an int: 0xFFFFFFFF goes in as -1, and the cast in ReadDword turns it back.
  return m_reg.RegConfigSaveInt(m_section, name, static_cast<int>(value));
}

BOOL CSettingsValues::Erase(const std::string& name) { return m_reg.RegConfigDelete(m_section, name); }
