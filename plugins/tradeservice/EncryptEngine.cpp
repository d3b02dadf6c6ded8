/*
 * Turns key texts into RC4 ciphertext, digests and short derived keys on top of OpenSSL. Open must
 * succeed first; until then the cipher and digest calls return kEncFail. Encrypt and Decrypt both
 * run through Rc4, which gets its key from DeriveKey, while MakeDailyKey builds a seed and passes
 * it to FoldKey, which encrypts twice through EncryptToBase64. One mutex guards opening and the
 * pass-phrase lines, another the cache of folded keys.
 */
#include "plugins/tradeservice/EncryptEngine.h"

#include <algorithm>
#include <new>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TextEncodings.h"

namespace {
constexpr size_t kRc4KeyBytes = 16;
constexpr size_t kDerivedKeyBytes = 5;  // 40 bits
// More seeds than a day's requests use (119 M1 key indexes and the field keys); past it the cache starts again.
constexpr size_t kFoldedKeysKept = 512;
}  // namespace

namespace ts {

// Goes from the fetched algorithms to their providers to the library context, so nothing is
// released while something still depends on it.
CEncryptEngine::~CEncryptEngine() {
  if (m_rc4) EVP_CIPHER_free(m_rc4);
  if (m_md5) EVP_MD_free(m_md5);
  if (m_sha1) EVP_MD_free(m_sha1);
  if (m_legacy) OSSL_PROVIDER_unload(m_legacy);
  if (m_default) OSSL_PROVIDER_unload(m_default);
  if (m_ctx) OSSL_LIB_CTX_free(m_ctx);
}

int32_t CEncryptEngine::Open() {
  std::lock_guard<std::mutex> guard(m_lock);
  // m_rc4 doubles as the open flag, so a repeated call changes nothing.
  if (m_rc4) return kEncOk;
  OSSL_LIB_CTX* ctx = OSSL_LIB_CTX_new();
  if (!ctx) return kEncOutOfMemory;
  // The library context gets the two providers it needs; the default context of the host stays as it is.
  OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(ctx, "legacy");
  // MD5 and SHA1 come from this provider. Loading "legacy" explicitly turns off OpenSSL's
  // automatic fallback to the default one, so it has to be named too.
  OSSL_PROVIDER* base = OSSL_PROVIDER_load(ctx, "default");
  EVP_CIPHER* rc4 = legacy && base ? EVP_CIPHER_fetch(ctx, "RC4", nullptr) : nullptr;
  EVP_MD* md5 = rc4 ? EVP_MD_fetch(ctx, "MD5", nullptr) : nullptr;
  EVP_MD* sha1 = md5 ? EVP_MD_fetch(ctx, "SHA1", nullptr) : nullptr;
  // Each fetch runs only if the one before it succeeded, so a null sha1 stands for a failure at
  // any step. The members are still untouched here, and a later Open can try again.
  if (!sha1) {
    if (md5) EVP_MD_free(md5);
    if (rc4) EVP_CIPHER_free(rc4);
    if (legacy) OSSL_PROVIDER_unload(legacy);
    if (base) OSSL_PROVIDER_unload(base);
    OSSL_LIB_CTX_free(ctx);
    return kEncCryptoError;
  }
  m_ctx = ctx;
  m_rc4 = rc4;
  m_md5 = md5;
  m_sha1 = sha1;
  m_legacy = legacy;
  m_default = base;
  return kEncOk;
}

bool CEncryptEngine::IsOpen() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_rc4 != nullptr;
}

void CEncryptEngine::SetPassPhraseLines(std::vector<std::string> lines) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_lines = std::move(lines);
}

int32_t CEncryptEngine::DeriveKey(const std::string& keyText, std::vector<unsigned char>& key) const {
  if (!m_ctx) return kEncFail;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  int ok = EVP_Digest(keyText.data(), keyText.size(), digest, &digestLength, m_md5, nullptr);
  if (!ok || digestLength < kDerivedKeyBytes) return kEncCryptoError;
  // The zero bytes count as key: RC4 mixes all 16 into its state, so passing only the 5 digest
  // bytes would produce a different keystream.
  key.assign(kRc4KeyBytes, 0);
  std::copy(digest, digest + kDerivedKeyBytes, key.begin());
  return kEncOk;
}

int32_t CEncryptEngine::Rc4(const std::string& keyText, const unsigned char* in, size_t length,
                            unsigned char* out) const {
  std::vector<unsigned char> key;
  int32_t rc = DeriveKey(keyText, key);
  if (rc != kEncOk) return rc;
  EVP_CIPHER_CTX* cctx = EVP_CIPHER_CTX_new();
  if (!cctx) return kEncOutOfMemory;
  int produced = 0;
  int tail = 0;
  // RC4 XORs the data with a keystream, so this same encrypt call also decrypts.
  bool ok = EVP_EncryptInit_ex2(cctx, m_rc4, key.data(), nullptr, nullptr) == 1 &&
            EVP_EncryptUpdate(cctx, out, &produced, in, static_cast<int>(length)) == 1 &&
            EVP_EncryptFinal_ex(cctx, out + produced, &tail) == 1;
  EVP_CIPHER_CTX_free(cctx);
  std::fill(key.begin(), key.end(), 0);
  // A stream cipher gives one byte out per byte in; any other total is treated as a failure.
  return ok && static_cast<size_t>(produced + tail) == length ? kEncOk : kEncCryptoError;
}

int32_t CEncryptEngine::Encrypt(const std::string& keyText, const std::string& plain,
                                std::vector<unsigned char>& out) const {
  if (!m_rc4) return kEncFail;
  if (keyText.empty() || plain.empty()) return kEncInvalidArg;
  std::vector<unsigned char> bytes;
  try {
    bytes.assign(plain.size() + 1, 0);
  } catch (const std::bad_alloc&) {
    return kEncOutOfMemory;
  }
  std::vector<unsigned char> in(plain.begin(), plain.end());
  in.push_back(0);
  int32_t rc = Rc4(keyText, in.data(), in.size(), bytes.data());
  if (rc != kEncOk) return rc;
  // The caller's buffer is replaced only after the cipher succeeded.
  out = std::move(bytes);
  return kEncOk;
}

int32_t CEncryptEngine::EncryptToBase64(const std::string& keyText, const std::string& plain,
                                        std::string& out) const {
  if (!m_rc4) return kEncFail;
  if (keyText.empty() || plain.empty()) return kEncInvalidArg;
  std::vector<unsigned char> bytes;
  // Whatever code Encrypt fails with, the caller sees kEncFail.
  if (Encrypt(keyText, plain, bytes) != kEncOk) return kEncFail;
  std::string text;
  if (!Base64Encode(bytes.data(), bytes.size(), text)) return kEncFail;
  out = std::move(text);
  return kEncOk;
}

int32_t CEncryptEngine::Decrypt(const std::string& keyText, const unsigned char* bytes, size_t length,
                                std::string& out) const {
  if (!m_rc4) return kEncFail;
  if (!bytes || keyText.empty()) return kEncInvalidArg;
  // Zero-length input skips the cipher and yields an empty text with kEncOk.
  std::vector<unsigned char> plain(length + 1, 0);
  if (length > 0) {
    int32_t rc = Rc4(keyText, bytes, length, plain.data());
    if (rc != kEncOk) return rc;
  }
  size_t end = 0;
  while (end < length && plain[end] != 0) ++end;
  out.assign(reinterpret_cast<const char*>(plain.data()), end);
  return kEncOk;
}

// Encodes the raw digest bytes, not their hex form. Unlike Encrypt, it leaves the terminating NUL
// out of its input.
int32_t CEncryptEngine::HashToBase64(const std::string& text, std::string& out) const {
  if (!m_ctx) return kEncFail;
  if (text.empty()) return kEncInvalidArg;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  int ok = EVP_Digest(text.data(), text.size(), digest, &digestLength, m_sha1, nullptr);
  if (!ok) return kEncCryptoError;
  std::string encoded;
  if (!Base64Encode(digest, digestLength, encoded)) return kEncOutOfMemory;
  out = std::move(encoded);
  return kEncOk;
}

// The seed is encrypted under itself, the Base64 text reversed, encrypted under the seed again and
// reversed once more; the key is cut from the middle. The lock is not held during this work, so
// two threads may fold one seed at once, but both get the same result and emplace keeps the first.
int32_t CEncryptEngine::FoldKey(const std::string& seed, std::string& out) const {
  {
    std::lock_guard<std::mutex> guard(m_foldedLock);
    auto known = m_folded.find(seed);
    if (known != m_folded.end()) {
      out = known->second;
      return kEncOk;
    }
  }
  std::string a;
  int32_t rc = EncryptToBase64(seed, seed, a);
  if (rc != kEncOk) return rc;
  std::reverse(a.begin(), a.end());
  std::string b;
  rc = EncryptToBase64(seed, a, b);
  if (rc != kEncOk) return rc;
  std::reverse(b.begin(), b.end());
  // Signed arithmetic lets a short text go negative and be set to 0, which returns the whole text.
  // For instance, 24 characters and a key length of 16 would start at 4.
  long start = (static_cast<long>(b.size()) - ts::kDailyKeyLength) / 2;
  if (start < 0) start = 0;
  out = b.substr(static_cast<size_t>(start), ts::kDailyKeyLength);
  std::lock_guard<std::mutex> guard(m_foldedLock);
  // Dropping everything costs only time, as a forgotten seed is folded again.
  if (m_folded.size() >= kFoldedKeysKept) m_folded.clear();
  m_folded.emplace(seed, out);
  return kEncOk;
}

int32_t CEncryptEngine::MakeDailyKey(int dateNumber, int keyIndex, std::string& out) const {
  if (!m_rc4) return kEncFail;
  std::string line;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_lines.size() != static_cast<size_t>(ts::kKeyIndexLines) || keyIndex < 0) return kEncInvalidArg;
    line = m_lines[static_cast<size_t>(keyIndex % ts::kKeyIndexLines)];
  }
  return FoldKey(StrFormat("%08d-%d-%s", dateNumber, keyIndex, line.c_str()), out);
}

}  // namespace ts
