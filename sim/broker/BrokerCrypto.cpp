#include "sim/broker/BrokerCrypto.h"

#include <algorithm>
#include <fstream>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include "platform/core/StrFormat.h"

struct CBrokerCrypto::Impl {
  OSSL_LIB_CTX* ctx = nullptr;
  EVP_CIPHER* rc4 = nullptr;
  OSSL_PROVIDER* legacy = nullptr;
  OSSL_PROVIDER* base = nullptr;
};

bool LoadBrokerSecrets(const std::string& path, BrokerSecrets& out) {
  std::ifstream in(path);
  if (!in) return false;
  BrokerSecrets s;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "FieldKey") s.fieldKey = value;
    else if (key == "SignSalt") s.signSalt = value;
    else if (key == "Line") s.lines.push_back(value);
  }
  if (s.lines.size() != 32) return false;
  out = s;
  return true;
}

CBrokerCrypto::CBrokerCrypto() : m_impl(new Impl) {
  m_impl->ctx = OSSL_LIB_CTX_new();
  if (m_impl->ctx) {
    m_impl->legacy = OSSL_PROVIDER_load(m_impl->ctx, "legacy");
    m_impl->base = OSSL_PROVIDER_load(m_impl->ctx, "default");
    if (m_impl->legacy && m_impl->base) m_impl->rc4 = EVP_CIPHER_fetch(m_impl->ctx, "RC4", nullptr);
  }
  m_ready = m_impl->rc4 != nullptr;
}

CBrokerCrypto::~CBrokerCrypto() {
  if (m_impl->rc4) EVP_CIPHER_free(m_impl->rc4);
  if (m_impl->legacy) OSSL_PROVIDER_unload(m_impl->legacy);
  if (m_impl->base) OSSL_PROVIDER_unload(m_impl->base);
  if (m_impl->ctx) OSSL_LIB_CTX_free(m_impl->ctx);
  delete m_impl;
}

std::vector<unsigned char> CBrokerCrypto::Rc4(const std::string& keyText, const std::vector<unsigned char>& in) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_MD* md5 = EVP_MD_fetch(m_impl->ctx, "MD5", nullptr);
  EVP_Digest(keyText.data(), keyText.size(), digest, &n, md5, nullptr);
  EVP_MD_free(md5);
  unsigned char key[16] = {0};
  std::copy(digest, digest + 5, key);
  std::vector<unsigned char> out(in.size());
  EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
  int len = 0, tail = 0;
  EVP_EncryptInit_ex2(c, m_impl->rc4, key, nullptr, nullptr);
  if (!in.empty()) EVP_EncryptUpdate(c, out.data(), &len, in.data(), static_cast<int>(in.size()));
  EVP_EncryptFinal_ex(c, out.data() + len, &tail);
  EVP_CIPHER_CTX_free(c);
  return out;
}

std::string CBrokerCrypto::Base64(const std::vector<unsigned char>& bytes) const {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool CBrokerCrypto::Unbase64(const std::string& text, std::vector<unsigned char>& out) const {
  if (text.empty() || text.size() % 4) return false;
  std::vector<unsigned char> bytes(text.size() / 4 * 3 + 1);
  int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return false;
  size_t pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : text.back() == '=' ? 1 : 0;
  bytes.resize(static_cast<size_t>(n) - pad);
  out = bytes;
  return true;
}

std::string CBrokerCrypto::Sha1Base64(const std::string& text) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_MD* sha1 = EVP_MD_fetch(m_impl->ctx, "SHA1", nullptr);
  EVP_Digest(text.data(), text.size(), digest, &n, sha1, nullptr);
  EVP_MD_free(sha1);
  return Base64(std::vector<unsigned char>(digest, digest + n));
}

std::string CBrokerCrypto::FoldKey(const std::string& seed) const {
  auto encrypt64 = [&](const std::string& text) {
    std::vector<unsigned char> in(text.begin(), text.end());
    in.push_back(0);
    return Base64(Rc4(seed, in));
  };
  std::string a = encrypt64(seed);
  std::reverse(a.begin(), a.end());
  std::string b = encrypt64(a);
  std::reverse(b.begin(), b.end());
  long start = (static_cast<long>(b.size()) - 16) / 2;
  return b.substr(static_cast<size_t>(std::max(0L, start)), 16);
}

std::string CBrokerCrypto::DailyKey(int dateNumber, int keyIndex) const {
  const std::string& line = m_secrets.lines.at(static_cast<size_t>(keyIndex % 32));
  return FoldKey(StrFormat("%08d-%d-%s", dateNumber, keyIndex, line.c_str()));
}

std::string CBrokerCrypto::Signature(const std::string& idText, const std::string& timeStamp) const {
  return Sha1Base64(idText + timeStamp + m_secrets.signSalt).substr(0, 16);
}

std::string CBrokerCrypto::DecryptField(const std::string& base64Text) const {
  std::vector<unsigned char> bytes;
  if (!Unbase64(base64Text, bytes)) return std::string();
  std::vector<unsigned char> plain = Rc4(FoldKey(m_secrets.fieldKey), bytes);
  auto end = std::find(plain.begin(), plain.end(), 0);
  return std::string(plain.begin(), end);
}
