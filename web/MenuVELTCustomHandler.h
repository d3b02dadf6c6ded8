#pragma once
// The broker's menu handler of the other kind of trade layout: entry 7001 shows the trade login's notice,
// entry 7008 the trade service's warning page in an announcement, an internal link ("command://") posts its
// frame command or runs the certificate web command, and any other link opens signed: its "[MD5ENC]" becomes
// the day's token and its "[UIDENC]" the encoded user id the broker's pages check.

#include <optional>
#include <string>

#include "frame/MenuCustomHandler.h"

class CMenuVELTCustomHandler : public CMenuCustomHandler {
  DECLARE_DYNCREATE(CMenuVELTCustomHandler, CMenuCustomHandler)
  BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) override;

  static constexpr int kHtmlMessageId = 7008;

  // The day's token: the upper-case hexadecimal MD5 of the server date (yyyymmdd) and the shared number.
  static std::string DailyToken(int serverDate, const std::string& number);
  // The login name in upper case, each character replaced by its three-letter code (codes: A to Z, then 0 to
  // 9); nothing when a character has no code.
  static std::optional<std::string> EncodeUserId(const std::string& loginName, const std::string& codes);
  // The link with every "[MD5ENC]" as "MD5=" and the token and every "[UIDENC]" as "UID=" and the encoded id.
  static std::string SignLink(const std::string& link, const std::string& token, const std::string& encodedId);

 private:
  static BOOL ShowHtmlMessage(const std::string& tsid);
  static BOOL RunCaWeb(const std::string& tsid, int value);
};
