#pragma once
// The program's registry-settings object: the machine key (-2), the user key (-1) or a numbered per-frame key
// below the user key ("<user key>\<n>" or "<user key>\<n>-Simple"), with typed values by section and name.

#include <string>

#include "ext/base/RegConfig.h"
#include "platform/core/WinTypes.h"

class CAppRegConfig : public CRegConfig {
 public:
  // Key -2 and -1 ignore the variant; n >= 0 opens variant 0 ("\n") or 1 ("\n-Simple"); any other variant
  // leaves the object as it was (FALSE). FALSE too when the program's key is not set.
  BOOL Open(int key, int variant = 0);
  BOOL IsAppKeyOpen() const { return m_appOpen; }
  // The opened key path below its root.
  const std::string& GetAppKeyPath() const { return m_appKeyPath; }

  // Values below the opened key; loads give the default when the value is missing (or of another type).
  std::string RegConfigLoadString(const std::string& section, const std::string& name,
                                  const std::string& defaultText) const;
  int RegConfigLoadInt(const std::string& section, const std::string& name, int defaultValue) const;
  std::string RegConfigLoadBinary(const std::string& section, const std::string& name,
                                  const std::string& defaultBytes) const;
  BOOL RegConfigSaveString(const std::string& section, const std::string& name, const std::string& text);
  BOOL RegConfigSaveInt(const std::string& section, const std::string& name, int value);
  BOOL RegConfigSaveBinary(const std::string& section, const std::string& name, const std::string& bytes);
  BOOL RegConfigDelete(const std::string& section, const std::string& name);

 private:
  bool m_appOpen = false;
  bool m_machine = false;
  std::string m_appKeyPath;
};
