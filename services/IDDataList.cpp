#include "services/IDDataList.h"

#include <algorithm>
#include <cctype>
#include <utility>

std::string UpperUID(std::string uid) {
  std::transform(uid.begin(), uid.end(), uid.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return uid;
}

void CIDDataList::Add(const std::string& uid, const std::string& name, int loggedIn) {
  if (uid.empty() || name.empty()) return;
  items_.push_back({uid, name, loggedIn});
}

bool CIDDataList::RemoveAt(int n) {
  if (!Valid(n)) return false;
  items_.erase(items_.begin() + n);
  return true;
}

bool CIDDataList::Swap(int n, int m) {
  if (!Valid(n) || !Valid(m)) return false;
  std::swap(items_[static_cast<size_t>(n)], items_[static_cast<size_t>(m)]);
  return true;
}

std::string CIDDataList::GetUID(int n) const { return Valid(n) ? items_[static_cast<size_t>(n)].uid : std::string(); }

int CIDDataList::IsLoggedIn(int n) const { return Valid(n) ? items_[static_cast<size_t>(n)].loggedIn : 0; }

bool CIDDataList::SetLoggedIn(int n, int loggedIn) {
  if (!Valid(n)) return false;
  items_[static_cast<size_t>(n)].loggedIn = loggedIn;
  return true;
}

int CIDDataList::IndexOf(const std::string& uid) const {
  for (int n = 0; n < GetCount(); ++n)
    if (items_[static_cast<size_t>(n)].uid == uid) return n;
  return -1;
}

std::string CIDDataList::FormatItem(int n, const std::string& loggedInText, const std::string& loggedOutText) const {
  if (!Valid(n)) return std::string();
  const CIDData& item = items_[static_cast<size_t>(n)];
  return item.name + " " + (item.loggedIn != 0 ? loggedInText : loggedOutText);
}

IDButtonStates CIDDataList::ButtonStates(int selection) const {
  IDButtonStates states;
  const int count = GetCount();
  if (count == 0) return states;
  states.list = true;
  if (count == 1) selection = 0;
  if (!Valid(selection)) return states;
  states.up = count > 1 && selection > 0;
  states.down = count > 1 && selection < count - 1;
  states.remove = true;
  states.login = IsLoggedIn(selection) == 0;
  states.logout = !states.login;
  return states;
}
