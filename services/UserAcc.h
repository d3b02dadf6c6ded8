#pragma once
// One login identity of a trade service: its UID and display UID, and whether it is logged in.

#include <string>

class CUserAcc {
 public:
  CUserAcc(std::string uid, std::string dispUid) : uid_(std::move(uid)), dispUid_(std::move(dispUid)) {}

  void SetIDs(const std::string& uid, const std::string& dispUid) {
    uid_ = uid;
    dispUid_ = dispUid;
  }
  const std::string& GetUID() const { return uid_; }
  const std::string& GetDispUID() const { return dispUid_; }
  int GetLoggedIn() const { return loggedIn_; }
  void SetLoggedIn(int value) { loggedIn_ = value; }

 private:
  std::string uid_;
  std::string dispUid_;
  int loggedIn_ = 0;
};
