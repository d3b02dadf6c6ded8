#pragma once
// The stored forms of the user's settings in the section "Settings" of the user key: encoded texts (Base64),
// protected texts (CProtectedStore), plain texts and DWORDs. A protected value of the earlier encoded form is
// still read; the next save writes it protected.

#include <optional>
#include <string>

#include "config/AppRegConfig.h"
#include "platform/core/WinTypes.h"

class CSettingsValues {
 public:
  static constexpr const char* kSection = "Settings";

  // Opens the user key; every operation fails harmlessly when it is not open.
  explicit CSettingsValues(const std::string& section = kSection);
  bool IsOpen() const { return m_reg.IsAppKeyOpen(); }

  // Present and decodable values only; an empty text counts as absent.
  std::optional<std::string> ReadEncoded(const std::string& name) const;
  std::optional<std::string> ReadProtected(const std::string& name) const;
  std::optional<std::string> ReadPlain(const std::string& name) const;
  std::optional<DWORD> ReadDword(const std::string& name) const;
  BOOL WriteEncoded(const std::string& name, const std::string& text);
  // FALSE (and nothing written) when the text cannot be protected.
  BOOL WriteProtected(const std::string& name, const std::string& text);
  BOOL WritePlain(const std::string& name, const std::string& text);
  BOOL WriteDword(const std::string& name, DWORD value);
  BOOL Erase(const std::string& name);
  // The raw stored text (tests and diagnostics).
  std::optional<std::string> ReadRaw(const std::string& name) const;

 private:
  std::string m_section;
  CAppRegConfig m_reg;
};
