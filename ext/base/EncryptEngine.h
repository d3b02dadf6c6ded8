#pragma once
// The maker's text cipher for small protected files: a seed made from an installation's pass phrase, and texts
// enciphered with it into one line of Base64 (AES-256-GCM, so a damaged or foreign text fails to open instead of
// giving garbage). The seed is kept in memory only and wiped when the engine goes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Results of the engine's operations: 0 or more is success.
constexpr int kEncryptEngineOk = 0;
constexpr int kEncryptEngineNotReady = -1;    // Init or GenSeed has not succeeded
constexpr int kEncryptEngineBadPhrase = -2;   // the pass phrase is not in GUID form
constexpr int kEncryptEngineBadInput = -3;    // empty text, or a cipher text that is not ours
constexpr int kEncryptEngineCipherFail = -4;  // the cipher library failed or the text did not verify

class CEncryptEngine {
 public:
  // The pass phrase's form: five groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by hyphens.
  static constexpr size_t kPassPhraseSize = 36;
  static constexpr size_t kSeedSize = 32;

  CEncryptEngine() = default;
  ~CEncryptEngine();
  CEncryptEngine(const CEncryptEngine&) = delete;
  CEncryptEngine& operator=(const CEncryptEngine&) = delete;

  int Init();
  // Makes the seed from the pass phrase; the same phrase always gives the same seed, so texts written with one
  // run open in the next.
  int GenSeed(const std::string& passPhrase);
  int EncryptMessage(const std::string& plain, std::string& cipher) const;
  int DecryptMessage(const std::string& cipher, std::string& plain) const;

  static bool IsPassPhraseForm(const std::string& passPhrase);

 private:
  std::array<std::uint8_t, kSeedSize> m_seed{};
  bool m_init = false;
  bool m_hasSeed = false;
};
