#pragma once
// The demo trade user's certificate: the section "TradeCertificate" of the demo settings file names the signer
// of the signing component's demo store, its test-only signer key and its certificate file in the program
// folder, so that the demo broker asks the user's login for a sign check and verifies it against that file.

#include <string>
#include <vector>

#include "sim/broker/SimLoginDesk.h"

inline constexpr const char* HVP_DEMO_CERTIFICATE_SECTION = "TradeCertificate";

// The certificate records of the section (none when it names no signer, or a certificate file that is not a
// plain relative path in the program folder).
std::vector<SimLoginCA> ReadDemoCertificates(const std::string& settings, const std::string& programFolder);
