#pragma once
// Test-only signing of downloaded programs: the build makes a signer with it (key and self-signed
// certificate) and tests sign the files their loopback server hands out. No real release is signed here.

#include <string>

// Makes the signer's PEM certificate and its PEM private key, encrypted with passphrase, valid for days.
bool MakeUpdateSigner(const std::string& certificatePath, const std::string& keyPath, const std::string& name,
                      const std::string& passphrase, int days, std::string* error);

// Writes the detached CMS signature of the file's bytes (DER) to <file>.p7s.
bool SignFileDetached(const std::string& file, const std::string& certificatePath, const std::string& keyPath,
                      const std::string& passphrase, std::string* error);
