#pragma once
// Seals and opens the records of encrypted log files: AES-256-GCM under the installation's own key, kept in a
// key file readable only by its owner in the configuration folder and created on first use. Other sealed texts
// (the trade library's web blocks) use it with a key of their own.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/WinTypes.h"

class CLogCipher {
 public:
  static constexpr size_t kKeySize = 32;
  static constexpr size_t kNonceSize = 12;
  static constexpr size_t kTagSize = 16;
  static constexpr size_t kKeyIdSize = 8;
  static constexpr const char* kKeyFileName = "kvlog.key";
  static constexpr unsigned kKeyFileMode = 0600;

  CLogCipher() = default;
  // Wipes the key: a cipher on the stack must not leave it in freed memory.
  ~CLogCipher();
  CLogCipher(const CLogCipher&) = default;
  CLogCipher& operator=(const CLogCipher&) = default;

  // Reads the key file of `folder`; with `create`, makes a new random key (mode 0600) when there is none.
  // FALSE with a reason when the file cannot be read or made, or does not hold a key.
  BOOL LoadKey(const std::string& folder, BOOL create, std::string& error);
  // Takes a key given by the settings (kKeySize raw bytes); FALSE (no key kept) for any other length.
  BOOL SetKey(std::string_view raw);
  BOOL HasKey() const { return m_hasKey; }
  // A short fingerprint of the key, stored in each file's head so a reader can tell a wrong key from damage.
  std::string GetKeyId() const;

  // nonce | ciphertext | tag of `plain`, bound to `aad`.
  std::string Seal(const std::string& plain, const std::string& aad) const;
  // FALSE when the record is too short or fails its check (wrong key, altered bytes).
  BOOL Open(const std::string& record, const std::string& aad, std::string& plain) const;

 private:
  std::array<std::uint8_t, kKeySize> m_key{};
  bool m_hasKey = false;
};
