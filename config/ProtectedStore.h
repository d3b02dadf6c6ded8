#pragma once
// Protection of the secrets the user settings keep (passwords, keys): AES-256-GCM under a key of the user's
// own, kept in a key file readable only by the user, then Base64 for the registry. Nothing is ever stored in
// the clear or only Base64-encoded.

#include <string>

#include "platform/core/WinTypes.h"

class CProtectedStore {
 public:
  // The folder of the user's key file (default: $XDG_CONFIG_HOME/veskavelt, else ~/.config/veskavelt).
  static void SetKeyFolder(const std::string& folder);
  static std::string GetKeyFile();
  // Encrypts and Base64-encodes; empty when no key can be had (the caller then stores nothing).
  static std::string Protect(const std::string& plain);
  // FALSE when the text is not a protected value of this user's key.
  static BOOL Unprotect(const std::string& stored, std::string& plain);
  // A key for one purpose (such as the digest of a file the user keeps), derived from the user's own key so it
  // is never stored anywhere itself; FALSE when no user key can be had.
  static BOOL DeriveKey(const std::string& purpose, std::string& key);
};
