#pragma once
// Salted password hashes for the account file: PBKDF2-HMAC-SHA256 with a random salt per account, compared in
// constant time, so the file never holds a password and a stored hash tells nothing of another account's.

#include <string>

class CPasswordHash {
 public:
  static constexpr int kIterations = 600000;
  static constexpr int kSaltBytes = 16;
  static constexpr int kHashBytes = 32;

  // A new random salt and the password's hash, both as lower-case hex. FALSE when the random source or the
  // derivation fails.
  static bool Make(const std::string& password, int iterations, std::string* saltHex, std::string* hashHex);
  // TRUE when the password gives the stored hash; malformed stored values never match.
  static bool Verify(const std::string& password, const std::string& saltHex, const std::string& hashHex,
                     int iterations);
};
