#pragma once
// Makes the files of one signer of the signing component's key store: an EC P-256 private key encrypted with
// the signer key (PEM) and a self-signed certificate for the signer ID (PEM). The build uses it for the demo's
// test-only store and the tests for theirs; no real certificate ever comes from here.

#include <ctime>
#include <string>

struct SignerKeyRequest {
  std::string signerId;   // the certificate's common name
  std::string signerKey;  // the pass phrase of the private key file
  std::time_t notBefore = 0;
  std::time_t notAfter = 0;
  long serial = 1;
};

// Writes both files; false with the reason in error when OpenSSL or a file fails.
bool MakeSignerFiles(const SignerKeyRequest& request, const std::string& certificatePath, const std::string& keyPath,
                     std::string* error);
