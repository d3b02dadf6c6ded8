#include "ext/base/EncryptEngine.h"

#include <cctype>
#include <string_view>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "ext/base/KvcUtil.h"
#include "ext/base/LogCipher.h"

namespace {

// The seed is stretched from the phrase with PBKDF2 so that a guessed phrase costs something to try; the label
// keeps these seeds apart from any other use of the same phrase.
constexpr int kSeedIterations = 20000;
constexpr std::string_view kSeedLabel = "veskavelt text seed 1";
// Every cipher text starts with this mark, so a text of another kind is told apart from a damaged one.
constexpr std::string_view kCipherMark = "E1:";
constexpr size_t kGroupSizes[] = {8, 4, 4, 4, 12};

}  // namespace

CEncryptEngine::~CEncryptEngine() { OPENSSL_cleanse(m_seed.data(), m_seed.size()); }

int CEncryptEngine::Init() {
  OPENSSL_cleanse(m_seed.data(), m_seed.size());
  m_hasSeed = false;
  m_init = true;
  return kEncryptEngineOk;
}

bool CEncryptEngine::IsPassPhraseForm(const std::string& passPhrase) {
  if (passPhrase.size() != kPassPhraseSize) return false;
  size_t at = 0;
  for (size_t group = 0; group < std::size(kGroupSizes); ++group) {
    if (group > 0) {
      if (passPhrase[at] != '-') return false;
      ++at;
    }
    for (size_t i = 0; i < kGroupSizes[group]; ++i, ++at)
      if (!std::isxdigit(static_cast<unsigned char>(passPhrase[at]))) return false;
  }
  return at == passPhrase.size();
}

int CEncryptEngine::GenSeed(const std::string& passPhrase) {
  if (!m_init) return kEncryptEngineNotReady;
  m_hasSeed = false;
  if (!IsPassPhraseForm(passPhrase)) return kEncryptEngineBadPhrase;
  if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()),
                        reinterpret_cast<const unsigned char*>(kSeedLabel.data()), static_cast<int>(kSeedLabel.size()),
                        kSeedIterations, EVP_sha256(), static_cast<int>(m_seed.size()), m_seed.data()) != 1)
    return kEncryptEngineCipherFail;
  m_hasSeed = true;
  return kEncryptEngineOk;
}

int CEncryptEngine::EncryptMessage(const std::string& plain, std::string& cipher) const {
  if (!m_hasSeed) return kEncryptEngineNotReady;
  if (plain.empty()) return kEncryptEngineBadInput;
  CLogCipher sealer;
  if (!sealer.SetKey(std::string_view(reinterpret_cast<const char*>(m_seed.data()), m_seed.size())))
    return kEncryptEngineCipherFail;
  std::string record = sealer.Seal(plain, std::string(kCipherMark));
  if (record.empty()) return kEncryptEngineCipherFail;
  cipher = std::string(kCipherMark) + CKvcUtil::Base64Enc(record);
  OPENSSL_cleanse(record.data(), record.size());
  return kEncryptEngineOk;
}

int CEncryptEngine::DecryptMessage(const std::string& cipher, std::string& plain) const {
  if (!m_hasSeed) return kEncryptEngineNotReady;
  if (cipher.size() <= kCipherMark.size() || cipher.compare(0, kCipherMark.size(), kCipherMark) != 0)
    return kEncryptEngineBadInput;
  std::string record;
  if (!CKvcUtil::Base64Dec(std::string_view(cipher).substr(kCipherMark.size()), record)) return kEncryptEngineBadInput;
  CLogCipher opener;
  if (!opener.SetKey(std::string_view(reinterpret_cast<const char*>(m_seed.data()), m_seed.size())))
    return kEncryptEngineCipherFail;
  std::string out;
  if (!opener.Open(record, std::string(kCipherMark), out)) return kEncryptEngineCipherFail;
  plain = std::move(out);
  return kEncryptEngineOk;
}
