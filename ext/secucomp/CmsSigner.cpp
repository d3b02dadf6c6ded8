#include "ext/secucomp/CmsSigner.h"

#include <cstdio>
#include <vector>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct CmsFree {
  void operator()(CMS_ContentInfo* c) const { CMS_ContentInfo_free(c); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, CmsFree>;

X509* ReadX509(const std::string& path) {
  BioPtr in(BIO_new_file(path.c_str(), "rb"));
  if (!in) return nullptr;
  return PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr);
}

bool Describe(X509* cert, CertificateInfo& info) {
  const ASN1_INTEGER* serial = X509_get0_serialNumber(cert);
  BIGNUM* bn = ASN1_INTEGER_to_BN(serial, nullptr);
  if (bn == nullptr) return false;
  char* hex = BN_bn2hex(bn);
  BN_free(bn);
  if (hex == nullptr) return false;
  info.serialHex = hex;
  OPENSSL_free(hex);
  std::tm tm{};
  if (ASN1_TIME_to_tm(X509_get0_notAfter(cert), &tm) != 1) return false;
  info.notAfter = timegm(&tm);
  return true;
}

// The password callback of PEM reading: the signer key, or nothing (so an encrypted key never prompts).
int PasswordCallback(char* buffer, int size, int, void* user) {
  const auto* password = static_cast<const std::string*>(user);
  if (password == nullptr || static_cast<int>(password->size()) > size) return 0;
  password->copy(buffer, password->size());
  return static_cast<int>(password->size());
}

}  // namespace

struct CCmsSigner::Keys {
  X509* certificate = nullptr;
  EVP_PKEY* key = nullptr;
  ~Keys() {
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
};

CCmsSigner::CCmsSigner() = default;
CCmsSigner::~CCmsSigner() = default;

bool CCmsSigner::ReadCertificate(const std::string& certificatePath, CertificateInfo& info) {
  X509* cert = ReadX509(certificatePath);
  if (cert == nullptr) {
    ERR_clear_error();
    return false;
  }
  const bool ok = Describe(cert, info);
  X509_free(cert);
  return ok;
}

CCmsSigner::LoadResult CCmsSigner::Load(const std::string& certificatePath, const std::string& keyPath,
                                        const std::string& password) {
  auto keys = std::make_unique<Keys>();
  keys->certificate = ReadX509(certificatePath);
  if (keys->certificate == nullptr || !Describe(keys->certificate, info_)) {
    ERR_clear_error();
    return LoadResult::CertificateMissing;
  }
  BioPtr in(BIO_new_file(keyPath.c_str(), "rb"));
  if (in) {
    keys->key = PEM_read_bio_PrivateKey(in.get(), nullptr, PasswordCallback, const_cast<std::string*>(&password));
  }
  if (keys->key == nullptr || X509_check_private_key(keys->certificate, keys->key) != 1) {
    ERR_clear_error();
    return LoadResult::WrongKey;
  }
  keys_ = std::move(keys);
  return LoadResult::Ok;
}

bool CCmsSigner::Sign(std::string_view data, bool detached, std::string& base64) const {
  if (!keys_) return false;
  BioPtr content(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
  unsigned int flags = CMS_BINARY;
  if (detached) flags |= CMS_DETACHED;
  CmsPtr cms(CMS_sign(keys_->certificate, keys_->key, nullptr, content.get(), flags));
  if (!cms) {
    ERR_clear_error();
    return false;
  }
  const int length = i2d_CMS_ContentInfo(cms.get(), nullptr);
  if (length <= 0) return false;
  std::vector<unsigned char> der(static_cast<size_t>(length));
  unsigned char* out = der.data();
  i2d_CMS_ContentInfo(cms.get(), &out);
  std::vector<unsigned char> encoded(4 * ((der.size() + 2) / 3) + 1);
  const int written = EVP_EncodeBlock(encoded.data(), der.data(), static_cast<int>(der.size()));
  base64.assign(reinterpret_cast<const char*>(encoded.data()), static_cast<size_t>(written));
  return true;
}
