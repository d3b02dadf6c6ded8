#include "ext/secucomp/SignerKeyGen.h"

#include <memory>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "platform/core/FileSystem.h"

namespace {

constexpr unsigned kKeyFileMode = 0600;

struct PkeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct X509Free {
  void operator()(X509* x) const { X509_free(x); }
};
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};

bool Fail(std::string* error, const std::string& what) {
  if (error != nullptr) {
    char detail[256] = "";
    ERR_error_string_n(ERR_get_error(), detail, sizeof(detail));
    *error = what + ": " + detail;
  }
  ERR_clear_error();
  return false;
}

}  // namespace

bool MakeSignerFiles(const SignerKeyRequest& request, const std::string& certificatePath, const std::string& keyPath,
                     std::string* error) {
  std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_EC_gen("P-256"));
  if (!key) return Fail(error, "key generation");
  std::unique_ptr<X509, X509Free> cert(X509_new());
  if (!cert) return Fail(error, "certificate");
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), request.serial);
  std::time_t notBefore = request.notBefore;
  std::time_t notAfter = request.notAfter;
  X509_time_adj_ex(X509_getm_notBefore(cert.get()), 0, 0, &notBefore);
  X509_time_adj_ex(X509_getm_notAfter(cert.get()), 0, 0, &notAfter);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(request.signerId.c_str()), -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  X509_set_pubkey(cert.get(), key.get());
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0) return Fail(error, "certificate signing");

  std::unique_ptr<BIO, BioFree> certOut(BIO_new_file(certificatePath.c_str(), "wb"));
  if (!certOut || PEM_write_bio_X509(certOut.get(), cert.get()) != 1) return Fail(error, "writing " + certificatePath);
  // The private key is readable by its owner alone from the moment its file exists.
  std::unique_ptr<BIO, BioFree> keyOut(BIO_new(BIO_s_mem()));
  if (!keyOut ||
      PEM_write_bio_PrivateKey(keyOut.get(), key.get(), EVP_aes_256_cbc(),
                               reinterpret_cast<const unsigned char*>(request.signerKey.data()),
                               static_cast<int>(request.signerKey.size()), nullptr, nullptr) != 1) {
    return Fail(error, "writing " + keyPath);
  }
  char* pem = nullptr;
  const long pemSize = BIO_get_mem_data(keyOut.get(), &pem);
  if (pemSize <= 0 || !WriteFileAtomic(keyPath, std::string(pem, static_cast<size_t>(pemSize)), kKeyFileMode)) {
    return Fail(error, "writing " + keyPath);
  }
  return true;
}
