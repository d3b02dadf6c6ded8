/*
 * Turns one settings section into a list of at most one record; numbers go through atoi, so a
 * missing or non-numeric entry becomes 0.
 */
#include "ext/trade/DemoCertificate.h"

#include <cstdlib>

#include "platform/core/Profile.h"

std::vector<SimLoginCA> ReadDemoCertificates(const std::string& settings, const std::string& programFolder) {
  auto value = [&](const char* key) {
    return GetPrivateProfileStringA(HVP_DEMO_CERTIFICATE_SECTION, key, std::string(), settings);
  };
  SimLoginCA ca;
  ca.signer = value("Signer");
  const std::string file = value("Certificate");
  // The broker reads the certificate from the program folder only.
  if (ca.signer.empty() || file.empty() || file.front() == '/' || file.find("..") != std::string::npos) return {};
  ca.type = std::atoi(value("Type").c_str());
  ca.require = std::atoi(value("Require").c_str());
  ca.plugin = value("Plugin");
  ca.signerKey = value("SignerKey");
  ca.signText = value("SignText");
  ca.signNumber = std::atoi(value("SignNumber").c_str());
  // Joined only after the path check: "a/b.crt" under "/opt/kv" gives "/opt/kv/a/b.crt"; the file
  // is not opened here.
  ca.certificateFile = programFolder + "/" + file;
  return {ca};
}
