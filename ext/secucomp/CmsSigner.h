#pragma once
// One signer of the signing component: its certificate and private key read from the key store's files, and
// PKCS#7 (CMS) signatures made with them through OpenSSL.

#include <ctime>
#include <memory>
#include <string>
#include <string_view>

struct CertificateInfo {
  std::string serialHex;  // the certificate's serial number, upper-case hexadecimal
  std::time_t notAfter = 0;
};

class CCmsSigner {
 public:
  enum class LoadResult { Ok, CertificateMissing, WrongKey };

  CCmsSigner();
  ~CCmsSigner();
  CCmsSigner(const CCmsSigner&) = delete;
  CCmsSigner& operator=(const CCmsSigner&) = delete;

  // Reads a PEM certificate without its key (for the state query).
  static bool ReadCertificate(const std::string& certificatePath, CertificateInfo& info);

  // Reads the PEM certificate and the PEM private key encrypted with password; WrongKey when the password does
  // not open the key or the key does not belong to the certificate.
  LoadResult Load(const std::string& certificatePath, const std::string& keyPath, const std::string& password);
  const CertificateInfo& Info() const { return info_; }

  // Signs the bytes as CMS signed data with the signer's certificate included, the content inside unless
  // detached; the DER form in Base64 without line breaks. False when OpenSSL fails.
  bool Sign(std::string_view data, bool detached, std::string& base64) const;

 private:
  struct Keys;
  std::unique_ptr<Keys> keys_;
  CertificateInfo info_;
};
