#pragma once
// What the cloud list service needs of the levels above it, handed down at start-up: the account of the active
// trade service its requests go for (the login identities live in the service managers), and the notice
// pop-up that shows a request's outcome. Unset, no request is sent and nothing is shown.

#include <functional>
#include <string>

struct CloudAccount {
  int kind = 0;  // the account kind of the trade login
  std::string uid;
  std::string accountId;
};

struct CloudSvcHost {
  // The trade service's record, its main UID's identity and that identity's first account; false when any of
  // them is missing.
  std::function<bool(const std::string& tsid, CloudAccount& out)> accountOf;
  std::function<void(const std::string& text)> showText;
};

void SetCloudSvcHost(CloudSvcHost host);
const CloudSvcHost& GetCloudSvcHost();
