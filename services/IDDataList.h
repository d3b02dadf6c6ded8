#pragma once
// The identity list dialog's model: one line per further login identity of a trade service (its UID, the name
// it is shown under and whether it is logged in), kept line for line with the dialog's list box, and the states
// of the dialog's list buttons for a list and its selection.

#include <string>
#include <vector>

// An identity as the broker keys it: upper case.
std::string UpperUID(std::string uid);

struct CIDData {
  std::string uid;
  std::string name;
  int loggedIn = 0;
};

// Which of the identity list's controls may be used.
struct IDButtonStates {
  bool list = false;
  bool up = false;
  bool down = false;
  bool remove = false;
  bool login = false;
  bool logout = false;
  bool operator==(const IDButtonStates&) const = default;
};

class CIDDataList {
 public:
  // Appends a line when UID and name are both non-empty.
  void Add(const std::string& uid, const std::string& name, int loggedIn);
  // Every operation refuses an index outside the list (FALSE, or an empty text).
  bool RemoveAt(int n);
  bool Swap(int n, int m);
  void Clear() { items_.clear(); }
  int GetCount() const { return static_cast<int>(items_.size()); }
  std::string GetUID(int n) const;
  int IsLoggedIn(int n) const;
  bool SetLoggedIn(int n, int loggedIn);
  // The first line of exactly that UID; -1 when none.
  int IndexOf(const std::string& uid) const;
  // The list text of line n: the name and " (已登入)" or " (未登入)" (the suffix texts are the caller's).
  std::string FormatItem(int n, const std::string& loggedInText, const std::string& loggedOutText) const;

  // The buttons for the list and its selection (-1: none). With one line they follow that line whatever the
  // selection.
  IDButtonStates ButtonStates(int selection) const;

 private:
  bool Valid(int n) const { return n >= 0 && n < GetCount(); }
  std::vector<CIDData> items_;
};
