#pragma once
// What the login-service manager keeps of the last login for the next start: the entitlement records as the
// registry stores them, and the XML text the login service is seeded with before the login (KVSDefaultLogin).

#include <string>

#include "ext/login/KvsRecords.h"

// The texts of the stored login data, in the order they are written.
struct StoredLoginTexts {
  std::string hqKey;
  std::string app;
  std::string exch;
  std::string news;
  std::string lastAuthTime;
  std::string defExch;
  std::string defExchPush;
  std::string userIdFull;
  std::string serverTime;
  std::string autoLogoutTime;
  unsigned sysMsgSeq = 0;
  // The registry's AppAuth, ExchAuth and NewsAuth values (empty: the element is left out).
  std::string appAuth;
  std::string exchAuth;
  std::string newsAuth;
};

// The records as stored: "ID&start&end&Y-or-N&substitute&exchange title" (valid only for flag 1), joined by "#".
std::string FormatEntitlements(const KVS_AUTHINFO* records, int count);
// The XML text: <Result><Data Code="0"> the texts, SysMsgSeq, then one element per stored kind whose records of
// at least four fields become children with ID, StartDate, EndDate, Valid, Substitute and ExchTitle.
std::string BuildStoredLoginXml(const StoredLoginTexts& texts);
