#pragma once
// The edition's settings of the certificate plug-in, read from caORK.ini beside the module: the broker's numbers
// at the certificate authority and at its registration service, the broker's word, and the hash key of the
// certificate apply and renew request.

#include <string>

struct CASettings {
  std::string caBusinessNo;  // [WebCA] BusinessNo, eight digits, for initWeb
  std::string brokerWord;    // [WebCA] BrokerWord, passed to initWeb in lower case
  std::string raBusinessNo;  // [RA] BusinessNo, seven digits
  std::string hashKey;       // [RA] HashKey, eight letters

  // Reads and checks the file; false when it is missing or a value is absent or of the wrong shape.
  static bool Load(const std::string& path, CASettings& out);
};
