#pragma once
// The page-number table: every page the user can open may carry a number 0..999 that opens it when typed into
// the symbol box. Numbers 500..999 are the user's own and live in PageNo.xml of the user's folder.

#include <array>
#include <string>

#include "platform/core/WinTypes.h"

class CPageNoList {
 public:
  static constexpr int kNumbers = 1000;
  static constexpr int kFirstUserNumber = 500;

  // Stores the folder, empties the user numbers and reads PageNo.xml of the folder. FALSE when the file does
  // not parse (the user numbers then stay empty).
  static BOOL Load(const std::string& folder);
  // Writes PageNo.xml into the stored folder: the XML header, one Page line for every user number (assigned or
  // not) and the closing line. The file is replaced whole or not at all. FALSE when it cannot be written.
  static BOOL Save();
  // The main pair of the number when its address is set, else the fallback pair; FALSE when neither.
  static BOOL Get(int number, std::string& address, std::string& name);
  // Only for user numbers: the address and the name derived from it.
  static void SetUser(int number, const std::string& address);
  static BOOL HasMainAddress(int number);
  // The first user number without a main address, or -1.
  static int FindFreeUserNumber();
  static BOOL IsUserNumber(int number) { return number >= kFirstUserNumber && number < kNumbers; }
  // The name of a user page: the text after the last backslash (or slash), cut at the first dot after it.
  static std::string NameFromAddress(const std::string& address);
  static std::string GetFolder();
};
