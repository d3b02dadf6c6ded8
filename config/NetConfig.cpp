/*
 * Moves the eight network settings between the members and their stored texts, with numbers
 * written as decimal text. Saving writes each value and returns early; loading runs the reads
 * below it. A value that is missing or cannot be decoded leaves a proxy member as it was, whereas
 * the two real-time members fall back to 1.
 */
#include "config/NetConfig.h"

#include <cstdlib>
#include <optional>

#include "config/SettingsValues.h"
#include "platform/core/StrFormat.h"

namespace {

int AtoiOr(const std::optional<std::string>& text, int fallback) {
  return text && !text->empty() ? std::atoi(text->c_str()) : fallback;
}

}  // namespace

void CNetConfig::Exchange(BOOL load) {
  CSettingsValues values;
  if (!load) {
    values.WriteEncoded("AutoProxy", StrFormat("%d", autoProxy));
    values.WriteEncoded("ProxyIP", proxyIP);
    values.WriteEncoded("ProxyPort", StrFormat("%d", proxyPort));
    values.WriteEncoded("AuthProxy", StrFormat("%d", authProxy));
    values.WriteEncoded("AuthID", authID);
    values.WriteProtected("AuthPwd", authPwd);
    values.WriteEncoded("AutoRT", StrFormat("%d", autoRT));
    values.WriteEncoded("NonAutoRTOption", StrFormat("%d", nonAutoRTOption));
    return;
  }
  autoProxy = AtoiOr(values.ReadEncoded("AutoProxy"), autoProxy);
  if (auto v = values.ReadEncoded("ProxyIP")) proxyIP = *v;
  proxyPort = AtoiOr(values.ReadEncoded("ProxyPort"), proxyPort);
  authProxy = AtoiOr(values.ReadEncoded("AuthProxy"), authProxy);
  if (auto v = values.ReadEncoded("AuthID")) authID = *v;
  if (auto v = values.ReadProtected("AuthPwd")) authPwd = *v;
  // A text that is not a number reads as the automatic connection; only "0" itself turns it off.
  std::optional<std::string> rt = values.ReadEncoded("AutoRT");
  autoRT = rt ? std::atoi(rt->c_str()) : 1;
  // "abc" and "00" both convert to 0 and are turned into 1 here, while "0" stays 0.
  if (autoRT == 0 && (!rt || *rt != "0")) autoRT = 1;
  std::optional<std::string> option = values.ReadEncoded("NonAutoRTOption");
  nonAutoRTOption = option ? std::atoi(option->c_str()) : 1;
  // A missing option gives 1, but a stored number other than 0 or 1, such as 7, gives 0.
  if (nonAutoRTOption != 0 && nonAutoRTOption != 1) nonAutoRTOption = 0;
}
