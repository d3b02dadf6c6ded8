/*
 * Builds the sign-in part of a web address from the stored login values. The raw third value goes
 * only into the encryption call; the address carries its signed form as c and the signed second
 * value as e.
 */
#include "trade/accounts/SignedUserQuery.h"

#include "config/UserSettings.h"
#include "ext/trade/TradeUtility.h"
#include "platform/core/WebAddress.h"

std::string SignedUserQuery(const std::string& userField) {
  CUserSettings& settings = GetUserSettings();
  const std::string login = settings.LoginName();
  const std::string b = settings.WebLoginB();
  const std::string c = settings.WebLoginC();
  std::string moment, signedB, signedC;
  CTradeUtility::EncryptWebMessage(login, b, c, moment, signedB, signedC);
  return userField + "=" + UrlEncode(login) + "&b=" + UrlEncode(b) + "&c=" + UrlEncode(signedC) +
         "&d=" + UrlEncode(moment) + "&e=" + UrlEncode(signedB);
}
