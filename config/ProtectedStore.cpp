/*
 * Encrypts and decrypts setting values under a key file of the user's own. Protect, Unprotect and
 * DeriveKey each get the key through GetKey, which reads the file, or creates it on first use; the
 * key is not cached, so each call reads the file again. A sealed value is the Base64 of magic,
 * nonce, ciphertext and tag in that order, and Protect and Unprotect must agree on this layout.
 */
#include "config/ProtectedStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "platform/core/FileSystem.h"
#include "platform/core/WinError.h"

namespace {

constexpr size_t kKeySize = 32;
// 12 bytes is OpenSSL's default nonce length for AES-GCM, so neither direction sets it; another
// size would need an extra control call in both.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// Marks a protected value, so an old Base64 value is never mistaken for one.
constexpr const char kMagic[] = "VKP1";
constexpr size_t kMagicSize = sizeof(kMagic) - 1;
constexpr const char* kKeyFileName = "user.key";

// Guards g_folder and the creation of the key file. It is not recursive, so code running under it
// must not call GetKey or SetKeyFolder.
std::mutex g_storeMutex;
std::string g_folder;

using Key = std::array<unsigned char, kKeySize>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::string DefaultFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative path is ignored and HOME is used instead.
  if (xdg != nullptr && *xdg == '/') return std::string(xdg) + "/veskavelt";
  const char* home = std::getenv("HOME");
  return home != nullptr ? std::string(home) + "/.config/veskavelt" : std::string();
}

bool ReadKey(const std::string& path, Key& key) {
  // O_NOFOLLOW makes the open fail on a symbolic link, and the checks below use the open
  // descriptor, so the file checked is the file read.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st {};
  // The mask 077 covers the group and other bits: mode 0600 passes, 0640 fails. A file shorter
  // than 32 bytes is refused as well.
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0 &&
            read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
  close(fd);
  if (!ok) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CProtectedStore: the key file is not the user's own");
  return ok;
}

// Loads the user's key, creating it (mode 0600) on first use.
bool GetKey(Key& key) {
  std::lock_guard lock(g_storeMutex);
  std::string folder = g_folder.empty() ? DefaultFolder() : g_folder;
  if (folder.empty()) return false;
  std::string path = folder + "/" + kKeyFileName;
  if (ReadKey(path, key)) return true;
  // A key file that exists but was refused is not replaced, because a new key would make the
  // values sealed under the old one unreadable.
  if (PathExists(path)) return false;
  if (!CreateFolderTree(folder)) return false;
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return false;
  const std::string content(reinterpret_cast<const char*>(key.data()), key.size());
  if (CreateFileAtomic(path, content, 0600)) return true;
  if (GetLastError() == ERROR_ALREADY_EXISTS) return ReadKey(path, key);  // another process made it meanwhile
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CProtectedStore: cannot write the key file");
  return false;
}

}  // namespace

void CProtectedStore::SetKeyFolder(const std::string& folder) {
  std::lock_guard lock(g_storeMutex);
  g_folder = folder;
}

std::string CProtectedStore::GetKeyFile() {
  std::lock_guard lock(g_storeMutex);
  return (g_folder.empty() ? DefaultFolder() : g_folder) + "/" + kKeyFileName;
}

std::string CProtectedStore::Protect(const std::string& plain) {
  Key key;
  if (!GetKey(key)) return std::string();
  std::array<unsigned char, kNonceSize> nonce;
  // GCM breaks down when a nonce repeats under one key, so each call draws a new one; sealing the
  // same text twice gives different results.
  if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return std::string();
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  std::vector<unsigned char> out(plain.size() + kTagSize);
  int len = 0, total = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data(), &len, reinterpret_cast<const unsigned char*>(plain.data()),
                        static_cast<int>(plain.size())) != 1)
    return std::string();
  total = len;
  if (EVP_EncryptFinal_ex(ctx.get(), out.data() + total, &len) != 1) return std::string();
  total += len;
  std::array<unsigned char, kTagSize> tag;
  // The tag is complete only after the final step, so it cannot be fetched earlier.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag.data()) != 1)
    return std::string();
  std::string blob(kMagic, kMagicSize);
  blob.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
  blob.append(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(total));
  blob.append(reinterpret_cast<const char*>(tag.data()), tag.size());
  return CKvcUtil::Base64Enc(blob);
}

BOOL CProtectedStore::Unprotect(const std::string& stored, std::string& plain) {
  std::string blob;
  // The smallest blob accepted is 4 + 12 + 16 = 32 bytes, which holds an empty text. Without this
  // check the size subtraction below could wrap around.
  if (!CKvcUtil::Base64Dec(stored, blob) || blob.size() < kMagicSize + kNonceSize + kTagSize ||
      blob.compare(0, kMagicSize, kMagic) != 0)
    return FALSE;
  Key key;
  if (!GetKey(key)) return FALSE;
  const auto* bytes = reinterpret_cast<const unsigned char*>(blob.data());
  const unsigned char* nonce = bytes + kMagicSize;
  const unsigned char* cipher = nonce + kNonceSize;
  // A blob of 37 bytes leaves 37 - 4 - 12 - 16 = 5 cipher bytes, at offsets 16 to 20, with the tag
  // from 21 on.
  size_t cipherSize = blob.size() - kMagicSize - kNonceSize - kTagSize;
  const unsigned char* tag = cipher + cipherSize;
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // The spare byte keeps the buffer from being empty when the sealed text is.
  std::vector<unsigned char> out(cipherSize + 1);
  int len = 0, total = 0;
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_DecryptUpdate(ctx.get(), out.data(), &len, cipher, static_cast<int>(cipherSize)) != 1)
    return FALSE;
  total = len;
  // The final step compares the tag and fails if the key, nonce, ciphertext or tag does not match.
  // The output is copied to plain only after that, so a failed call leaves the caller's string
  // alone.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), const_cast<unsigned char*>(tag)) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), out.data() + total, &len) != 1)
    return FALSE;
  total += len;
  plain.assign(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(total));
  return TRUE;
}

BOOL CProtectedStore::DeriveKey(const std::string& purpose, std::string& key) {
  Key userKey;
  if (purpose.empty() || !GetKey(userKey)) return FALSE;
  // One HMAC-SHA-256 of the purpose under the user's key: each purpose gets its own key and none reveals another.
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int outLen = 0;
  if (HMAC(EVP_sha256(), userKey.data(), static_cast<int>(userKey.size()),
           reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(), out, &outLen) == nullptr)
    return FALSE;
  // The result is 32 raw bytes, not text, and stays the same for a purpose as long as the key file
  // does.
  key.assign(reinterpret_cast<const char*>(out), outLen);
  return TRUE;
}
