#pragma once
// Owners of the OpenSSL objects the signature check and the test signer use, and the text of OpenSSL's last
// failure. Only their sources include this header (it brings OpenSSL's).

#include <memory>
#include <string>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

struct OpenSslFree {
  void operator()(BIO* p) const { BIO_free(p); }
  void operator()(X509* p) const { X509_free(p); }
  void operator()(X509_STORE* p) const { X509_STORE_free(p); }
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(CMS_ContentInfo* p) const { CMS_ContentInfo_free(p); }
  void operator()(STACK_OF(X509) * p) const { sk_X509_free(p); }
};
using BioPtr = std::unique_ptr<BIO, OpenSslFree>;
using X509Ptr = std::unique_ptr<X509, OpenSslFree>;
using X509StorePtr = std::unique_ptr<X509_STORE, OpenSslFree>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, OpenSslFree>;
using X509StackPtr = std::unique_ptr<STACK_OF(X509), OpenSslFree>;

// "what: OpenSSL's reason" (just what when OpenSSL has none); clears OpenSSL's error queue.
inline std::string OpenSslFailure(const std::string& what) {
  char detail[256] = "";
  if (const unsigned long code = ERR_get_error()) ERR_error_string_n(code, detail, sizeof(detail));
  ERR_clear_error();
  return detail[0] != '\0' ? what + ": " + detail : what;
}
