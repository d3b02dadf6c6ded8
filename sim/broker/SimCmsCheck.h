#pragma once
// How the simulated broker checks a certificate signature: CMS (PKCS#7) signed data in Base64, which must be
// signed by the one certificate the broker holds for the signer (no other certificate in the signature is
// trusted) and carry the signed text inside.

#include <string>

struct SimCmsVerdict {
  bool ok = false;
  std::string content;    // the signed text, when ok
  std::string serialHex;  // the broker's certificate's serial number, upper-case hexadecimal
  std::string reason;     // why not, when not ok
};

SimCmsVerdict VerifyCmsSignature(const std::string& base64, const std::string& certificatePemFile);
