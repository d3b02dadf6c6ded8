/*
 * Encrypts and decrypts single records with OpenSSL's AES-256-GCM, holding the key in the object.
 * LoadKey or SetKey must succeed first; both clear m_hasKey and raise it again once 32 bytes are
 * in place. Seal packs a nonce, the ciphertext and the tag into one string, and Open takes it
 * apart at the same offsets, so the two must change together.
 */
#include "ext/base/LogCipher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/crypto.h>

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/WinError.h"

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Loops because read may return fewer bytes than asked. The end of the file is no failure: the
// result is true with a smaller got, which callers must compare.
bool ReadAll(int fd, std::uint8_t* data, size_t size, size_t& got) {
  got = 0;
  while (got < size) {
    ssize_t n = ::read(fd, data + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// OPENSSL_cleanse, since a plain fill of memory about to die may be optimised away.
CLogCipher::~CLogCipher() { OPENSSL_cleanse(m_key.data(), m_key.size()); }

BOOL CLogCipher::LoadKey(const std::string& folder, BOOL create, std::string& error) {
  m_hasKey = false;
  std::string path = folder + "/" + kKeyFileName;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && create) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string key(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<std::uint8_t*>(key.data()), static_cast<int>(key.size())) != 1) {
      error = "no random bytes for a new log key";
      return FALSE;
    }
    // Made whole or not at all; when another process made the key meanwhile, its key wins and is read below.
    const bool made = CreateFileAtomic(path, key, kKeyFileMode);
    // Taken at once, before a later call can replace the last error.
    const DWORD madeError = GetLastError();
    OPENSSL_cleanse(key.data(), key.size());
    if (!made && madeError != static_cast<DWORD>(ERROR_ALREADY_EXISTS)) {
      error = StrFormat("cannot create the log key %s (error %u)", path.c_str(), static_cast<unsigned>(madeError));
      return FALSE;
    }
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) {
    error = "cannot open the log key " + path + ": " + std::strerror(errno);
    return FALSE;
  }
  size_t got = 0;
  std::uint8_t extra = 0;
  size_t extraGot = 0;
  // The second read must find the end of the file: 31 bytes fail on the count, 33 on the extra
  // byte.
  bool ok = ReadAll(fd, m_key.data(), m_key.size(), got) && got == m_key.size() && ReadAll(fd, &extra, 1, extraGot) &&
            extraGot == 0;
  ::close(fd);
  if (!ok) {
    m_key.fill(0);
    error = "the log key " + path + " is damaged";
    return FALSE;
  }
  m_hasKey = true;
  return TRUE;
}

BOOL CLogCipher::SetKey(std::string_view raw) {
  // The old key goes first, so a refused one leaves zeros and HasKey false.
  m_key.fill(0);
  m_hasKey = false;
  if (raw.size() != kKeySize) return FALSE;
  std::memcpy(m_key.data(), raw.data(), kKeySize);
  m_hasKey = true;
  return TRUE;
}

std::string CLogCipher::GetKeyId() const {
  // A fingerprint of a hash of the key with a label, never the key itself.
  static const char kLabel[] = "kvlog key id";
  // The - 1 drops the literal's closing null: 12 label bytes and 32 key bytes are hashed, and the
  // digest's first 8 become the id.
  std::string input(kLabel, sizeof kLabel - 1);
  input.append(reinterpret_cast<const char*>(m_key.data()), m_key.size());
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestSize = 0;
  EVP_Digest(input.data(), input.size(), digest, &digestSize, EVP_sha256(), nullptr);
  OPENSSL_cleanse(input.data(), input.size());
  return std::string(reinterpret_cast<const char*>(digest), kKeyIdSize);
}

std::string CLogCipher::Seal(const std::string& plain, const std::string& aad) const {
  // GCM does not pad, so 100 bytes of text give 12 + 100 + 16 = 128.
  std::string out(kNonceSize + plain.size() + kTagSize, '\0');
  auto* bytes = reinterpret_cast<std::uint8_t*>(out.data());
  // GCM loses its protection when a nonce repeats under one key, so each record draws a new one.
  if (RAND_bytes(bytes, static_cast<int>(kNonceSize)) != 1) return std::string();
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  // The null output marks aad as authenticated but not encrypted. The tag exists only after the
  // final step. A failure gives an empty string, which no sealed record can be.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), bytes) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const std::uint8_t*>(aad.data()),
                        static_cast<int>(aad.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), bytes + kNonceSize, &len, reinterpret_cast<const std::uint8_t*>(plain.data()),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), bytes + kNonceSize + len, &len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                          bytes + kNonceSize + plain.size()) != 1)
    return std::string();
  return out;
}

BOOL CLogCipher::Open(const std::string& record, const std::string& aad, std::string& plain) const {
  // Keeps textSize from wrapping below zero; exactly 28 bytes is the record of an empty text.
  if (record.size() < kNonceSize + kTagSize) return FALSE;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.data());
  size_t textSize = record.size() - kNonceSize - kTagSize;
  std::string out(textSize, '\0');
  std::uint8_t tag[kTagSize];
  std::memcpy(tag, bytes + kNonceSize + textSize, kTagSize);
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, m_key.data(), bytes) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const std::uint8_t*>(aad.data()),
                        static_cast<int>(aad.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<std::uint8_t*>(out.data()), &len, bytes + kNonceSize,
                        static_cast<int>(textSize)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) != 1)
    return FALSE;
  int finalLen = 0;
  // The tag is checked here, so plain is assigned only afterwards and keeps its old value on
  // failure.
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<std::uint8_t*>(out.data()) + len, &finalLen) != 1) return FALSE;
  plain = std::move(out);
  return TRUE;
}
