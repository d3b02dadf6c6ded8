#pragma once
// The payload encryption engine: RC4 with a 40-bit key derived from the MD5 digest of a key text (the way the
// Windows CryptoAPI derives it, so the broker's server keys match), SHA-1 digests, Base64 texts, and the
// daily "M1" key made from a date number, a key index and a line of the shared pass-phrase table.
// RC4 comes from OpenSSL's legacy provider, loaded into a library context of the engine's own so the host
// process's OpenSSL setup is untouched.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Windows-style result codes of the engine.
constexpr int32_t kEncOk = 0;
constexpr int32_t kEncFail = static_cast<int32_t>(0x80004005);        // E_FAIL: engine not open
constexpr int32_t kEncInvalidArg = static_cast<int32_t>(0x80070057);  // E_INVALIDARG
constexpr int32_t kEncOutOfMemory = 14;
constexpr int32_t kEncCryptoError = static_cast<int32_t>(0x80090020);  // NTE_FAIL: the cipher library failed

struct ossl_lib_ctx_st;
struct evp_cipher_st;
struct evp_md_st;
struct ossl_provider_st;

// In the plug-in's namespace: the stand-ins' text cipher is a CEncryptEngine too, and a program that links both
// (a fuzz target over the trade wire) must see two classes, not one name with two layouts.
namespace ts {

class CEncryptEngine {
 public:
  CEncryptEngine() = default;
  virtual ~CEncryptEngine();
  CEncryptEngine(const CEncryptEngine&) = delete;
  CEncryptEngine& operator=(const CEncryptEngine&) = delete;

  int32_t Open();
  bool IsOpen() const;
  // The 32 lines of the pass-phrase table shared with the broker's server (a deployment setting).
  void SetPassPhraseLines(std::vector<std::string> lines);

  // The 16 bytes of the RC4 key CryptoAPI derives for a 40-bit key: MD5 digest bytes 0 to 4, then 11 zero
  // bytes of salt.
  int32_t DeriveKey(const std::string& keyText, std::vector<unsigned char>& key) const;
  // Encrypts the text and its terminating NUL (text length + 1 bytes out).
  int32_t Encrypt(const std::string& keyText, const std::string& plain, std::vector<unsigned char>& out) const;
  int32_t EncryptToBase64(const std::string& keyText, const std::string& plain, std::string& out) const;
  // Decrypts the bytes and returns the text up to its first NUL (all bytes when there is none).
  int32_t Decrypt(const std::string& keyText, const unsigned char* bytes, size_t length, std::string& out) const;
  int32_t HashToBase64(const std::string& text, std::string& out) const;
  int32_t FoldKey(const std::string& seed, std::string& out) const;
  int32_t MakeDailyKey(int dateNumber, int keyIndex, std::string& out) const;

 private:
  int32_t Rc4(const std::string& keyText, const unsigned char* in, size_t length, unsigned char* out) const;

  mutable std::mutex m_lock;
  ossl_lib_ctx_st* m_ctx = nullptr;
  evp_cipher_st* m_rc4 = nullptr;
  // Fetched once: a fetch per digest costs more than the digest of a short key text.
  evp_md_st* m_md5 = nullptr;
  evp_md_st* m_sha1 = nullptr;
  ossl_provider_st* m_legacy = nullptr;
  ossl_provider_st* m_default = nullptr;
  std::vector<std::string> m_lines;
  // Folded keys by seed: every request folds the same few seeds (a field key, the day's M1 keys), each fold two
  // RC4 passes.
  mutable std::mutex m_foldedLock;
  mutable std::map<std::string, std::string> m_folded;
};

}  // namespace ts
