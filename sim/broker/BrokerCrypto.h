#pragma once
// The simulated broker's side of the payload encryption: the same "M1" daily keys, RC4 with CryptoAPI's
// 40-bit key derivation, SHA-1 request signatures and the field cipher, written for the server on its own so a
// fault on either side shows in the tests. The secrets are the test-only file the plug-in uses.

#include <string>
#include <vector>

struct BrokerSecrets {
  std::vector<std::string> lines;
  std::string fieldKey;
  std::string signSalt;
};

bool LoadBrokerSecrets(const std::string& path, BrokerSecrets& out);

class CBrokerCrypto {
 public:
  CBrokerCrypto();
  ~CBrokerCrypto();
  CBrokerCrypto(const CBrokerCrypto&) = delete;
  CBrokerCrypto& operator=(const CBrokerCrypto&) = delete;

  void SetSecrets(const BrokerSecrets& secrets) { m_secrets = secrets; }
  bool Ready() const { return m_ready; }

  // RC4 with the 16-byte key: MD5 of the key text, 5 bytes, 11 zero bytes.
  std::vector<unsigned char> Rc4(const std::string& keyText, const std::vector<unsigned char>& in) const;
  std::string Base64(const std::vector<unsigned char>& bytes) const;
  bool Unbase64(const std::string& text, std::vector<unsigned char>& out) const;
  std::string Sha1Base64(const std::string& text) const;
  std::string FoldKey(const std::string& seed) const;
  std::string DailyKey(int dateNumber, int keyIndex) const;
  // The expected request signature of an id text and a time stamp.
  std::string Signature(const std::string& idText, const std::string& timeStamp) const;
  // The password inside a "u4" field, empty when it cannot be read.
  std::string DecryptField(const std::string& base64Text) const;

 private:
  struct Impl;
  Impl* m_impl;
  bool m_ready = false;
  BrokerSecrets m_secrets;
};
