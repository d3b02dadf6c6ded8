#include "ext/base/CheckFileName.h"

#include <array>
#include <cctype>
#include <string_view>

#include "ext/base/BaseConstants.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr const char* kCfnForbiddenNameChars = "\\/:*?\"<>|";

bool CfnIsDeviceName(const std::string& name) {
  // The device names are reserved with any extension ("NUL.txt" is the device too).
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  static constexpr std::array<const char*, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
  for (const char* device : kPlain)
    if (EqualsNoCase(stem, device)) return true;
  if (stem.size() == 4 && std::isdigit(static_cast<unsigned char>(stem[3])) && stem[3] != '0') {
    const std::string head = stem.substr(0, 3);
    if (EqualsNoCase(head, "COM") || EqualsNoCase(head, "LPT")) return true;
  }
  return false;
}

}  // namespace

UINT CCheckFileName::WhyInvalid(const std::string& name, BOOL captionOnly) {
  if (name.empty()) return IDS_NAME_EMPTY;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return IDS_NAME_CONTROL_CHAR;
    if (std::string_view(kCfnForbiddenNameChars).find(static_cast<char>(c)) != std::string_view::npos)
      return IDS_NAME_FORBIDDEN_CHAR;
  }
  if (name.back() == '.' || name.back() == ' ') return IDS_NAME_BAD_END;
  if (!captionOnly && CfnIsDeviceName(name)) return IDS_NAME_DEVICE;
  return 0;
}

BOOL CCheckFileName::IsValidName(CWnd* owner, const std::string& name, BOOL captionOnly) {
  const UINT why = WhyInvalid(name, captionOnly);
  if (why == 0) return TRUE;
  // The reason follows the general text on its own line.
  const std::string text = LoadString(IDS_NAME_INVALID) + "\n" + LoadString(why);
  kvShowMessageStr(owner != nullptr ? owner->GetSafeHwnd() : nullptr, text, MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}
