/*
 * Checks a Base64 CMS signature against one certificate read from a PEM file and hands back the
 * signed text. VerifyCmsSignature loads the certificate, decodes the Base64, parses the DER and
 * verifies, in that order; the first step that fails sets the reason and returns with ok still
 * false. OpenSSL objects live in Owned pointers, so each early return frees what was made so far.
 */
#include "sim/broker/SimCmsCheck.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

// One deleter for every OpenSSL type used here; the overload picks the matching free function.
struct Freer {
  void operator()(BIO* b) const { BIO_free(b); }
  void operator()(CMS_ContentInfo* c) const { CMS_ContentInfo_free(c); }
  void operator()(X509* x) const { X509_free(x); }
  // Frees the stack but not the certificates in it. The signer's certificate is pushed without a
  // new reference and stays owned by its own pointer, so sk_X509_pop_free here would free it
  // twice.
  void operator()(STACK_OF(X509)* s) const { sk_X509_free(s); }
  void operator()(BIGNUM* n) const { BN_free(n); }
  void operator()(char* t) const { OPENSSL_free(t); }
};
template <class T>
using Owned = std::unique_ptr<T, Freer>;

bool DecodeBase64(const std::string& text, std::vector<unsigned char>& out) {
  // Base64 comes in groups of four characters, each giving three bytes; the buffer is sized on
  // that basis.
  if (text.empty() || text.size() % 4 != 0) return false;
  out.assign(text.size() / 4 * 3, 0);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) return false;
  // EVP_DecodeBlock counts the padding as data.
  std::size_t size = static_cast<std::size_t>(n);
  // Each trailing "=" takes one byte off: "QUI=" decodes to 3 bytes, and one padding sign leaves
  // the 2 bytes of "AB".
  for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) --size;
  out.resize(size);
  return true;
}

std::string OpenSslReason(const char* what) {
  // Takes the oldest queued error, then clears the rest so that a later failure does not report a
  // stale one. With an empty queue the plain text stands alone.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return what;
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return std::string(what) + ": " + text;
}

}  // namespace

SimCmsVerdict VerifyCmsSignature(const std::string& base64, const std::string& certificatePemFile) {
  SimCmsVerdict verdict;
  Owned<BIO> certBio(BIO_new_file(certificatePemFile.c_str(), "r"));
  Owned<X509> cert(certBio ? PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!cert) {
    verdict.reason = OpenSslReason("no certificate of the signer");
    return verdict;
  }
  Owned<BIGNUM> serial(ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert.get()), nullptr));
  Owned<char> hex(serial ? BN_bn2hex(serial.get()) : nullptr);
  // Set before the signature is looked at, so a failed verdict still names the certificate it was
  // checked against.
  if (hex) verdict.serialHex = hex.get();
  std::vector<unsigned char> der;
  if (!DecodeBase64(base64, der)) {
    verdict.reason = "the signature is not Base64";
    return verdict;
  }
  // A memory BIO made this way reads der in place without copying it, so der has to outlive
  // derBio.
  Owned<BIO> derBio(BIO_new_mem_buf(der.data(), static_cast<int>(der.size())));
  Owned<CMS_ContentInfo> cms(derBio ? d2i_CMS_bio(derBio.get(), nullptr) : nullptr);
  if (!cms) {
    verdict.reason = OpenSslReason("the signature is not CMS signed data");
    return verdict;
  }
  Owned<STACK_OF(X509)> trusted(sk_X509_new_null());
  if (!trusted || sk_X509_push(trusted.get(), cert.get()) <= 0) {
    verdict.reason = OpenSslReason("no memory");
    return verdict;
  }
  Owned<BIO> content(BIO_new(BIO_s_mem()));
  // Only the broker's own copy of the signer's certificate may have signed: the certificates the signature
  // carries are ignored (CMS_NOINTERN). The demo's certificates are self-issued, so there is no chain to walk.
  const int verified = CMS_verify(cms.get(), trusted.get(), nullptr, nullptr, content.get(),
                                  CMS_NOINTERN | CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY);
  if (verified != 1) {
    verdict.reason = OpenSslReason("the signature does not verify");
    return verdict;
  }
  char* data = nullptr;
  const long size = BIO_get_mem_data(content.get(), &data);
  // The pointer belongs to the BIO, so the bytes are copied out by length, which also keeps any
  // zero bytes in them.
  verdict.content.assign(data != nullptr ? data : "", size > 0 ? static_cast<std::size_t>(size) : 0);
  verdict.ok = true;
  return verdict;
}
