#pragma once
// The page-number table: every page the user can open may carry a number 0..999 that opens it when typed into
// the symbol box. Numbers 0..499 are the system's (from the menu configuration), 500..999 the user's own, kept
// in PageNo.xml of the user's folder; any number may also have a fallback page from the default-page maps.

#include <string>

#include "pages/PageListConstants.h"
#include "platform/core/WinTypes.h"

class CPageNoList {
 public:
  static constexpr int kNumbers = kPageNumberCount;
  static constexpr int kFirstUserNumber = kFirstUserPageNumber;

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
  // Only for system numbers: the main pair.
  static void SetSystem(int number, const std::string& address, const std::string& name);
  // Any number: the pair used when the main address is empty.
  static void SetFallback(int number, const std::string& address, const std::string& name);
  static void ClearSystem();
  // Empties the fallback pairs of the system numbers and of the hidden numbers.
  static void ClearFallback();
  static BOOL HasMainAddress(int number);
  // The first user number without a main address, or -1.
  static int FindFreeUserNumber();
  static BOOL IsHidden(int number);
  static BOOL IsSystemNumber(int number) { return static_cast<unsigned>(number) < static_cast<unsigned>(kFirstUserNumber); }
  static BOOL IsUserNumber(int number) { return number >= kFirstUserNumber && number < kNumbers; }
  // Whether the lists show the number's name: not for a hidden number while the order-return class is 0.
  static BOOL IsNameShown(int number, int orderReturnClass) { return orderReturnClass != 0 || !IsHidden(number); }
  // When the user's folder moves: every occurrence of oldText in PageNo.xml of the folder becomes newText (each
  // line trimmed). An unreadable file is left alone; one that cannot be written gives a message box.
  static void RelocatePaths(const std::string& oldText, const std::string& newText, const std::string& folder);
  // The name of a user page: the text after the last backslash (or slash), cut at the first dot after it.
  static std::string NameFromAddress(const std::string& address);
  static std::string GetFolder();
  static std::string GetFilePath();
};
