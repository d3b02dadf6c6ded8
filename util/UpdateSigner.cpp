/*
 * Uses OpenSSL for two jobs: filling the request from which a signer's files are made, and signing
 * a file with them. SignFileDetached loads certificate, key and content in turn and leaves at the
 * first that fails, before the output is opened. Its failures go through Fail, which fills error
 * when there is one and returns false.
 */
#include "util/UpdateSigner.h"

#include <ctime>
#include <memory>

#include <openssl/pem.h>

#include "ext/secucomp/SignerKeyGen.h"
#include "util/OpenSslHolders.h"

namespace {

constexpr std::time_t kSecondsPerDay = 86400;

bool Fail(std::string* error, const std::string& what) {
  const std::string text = OpenSslFailure(what);
  if (error != nullptr) *error = text;
  return false;
}

}  // namespace

bool MakeUpdateSigner(const std::string& certificatePath, const std::string& keyPath, const std::string& name,
                      const std::string& passphrase, int days, std::string* error) {
  SignerKeyRequest request;
  request.signerId = name;
  request.signerKey = passphrase;
  // The span starts a day back, so a clock up to a day behind still finds the certificate valid;
  // days = 30 gives 31 days in all.
  request.notBefore = std::time(nullptr) - kSecondsPerDay;
  request.notAfter = std::time(nullptr) + static_cast<std::time_t>(days) * kSecondsPerDay;
  return MakeSignerFiles(request, certificatePath, keyPath, error);
}

bool SignFileDetached(const std::string& file, const std::string& certificatePath, const std::string& keyPath,
                      const std::string& passphrase, std::string* error) {
  BioPtr certIn(BIO_new_file(certificatePath.c_str(), "rb"));
  X509Ptr cert(certIn ? PEM_read_bio_X509(certIn.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!cert) return Fail(error, "reading " + certificatePath);
  BioPtr keyIn(BIO_new_file(keyPath.c_str(), "rb"));
  // With no callback, OpenSSL reads the last argument as a NUL-terminated passphrase.
  PkeyPtr key(
      keyIn ? PEM_read_bio_PrivateKey(keyIn.get(), nullptr, nullptr, const_cast<char*>(passphrase.c_str()))
            : nullptr);
  if (!key) return Fail(error, "reading " + keyPath);
  BioPtr content(BIO_new_file(file.c_str(), "rb"));
  if (!content) return Fail(error, "reading " + file);
  // CMS_BINARY signs the bytes as they are, without line-end translation; CMS_DETACHED keeps them
  // out of the signature, so a verifier needs the file as well.
  CmsPtr cms(
      CMS_sign(cert.get(), key.get(), nullptr, content.get(), CMS_BINARY | CMS_DETACHED));
  if (!cms) return Fail(error, "signing " + file);
  BioPtr out(BIO_new_file((file + ".p7s").c_str(), "wb"));
  if (!out || i2d_CMS_bio(out.get(), cms.get()) != 1) return Fail(error, "writing " + file + ".p7s");
  return true;
}
