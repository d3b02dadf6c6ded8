#pragma once
// The broker's report site: a page that signs the user in by the broker id, the trade user and their check
// number, posted sealed by the trade library. The sealed block carries the user's key, so it goes only to an
// https address of the trusted hosts ([Web] TrustedHosts); the address is the active trade service's view
// setting 26095, else the installation's [Web] ReportSite (no built-in address).

#include <string>

#include "platform/core/WinTypes.h"

class CUrlMacros;

// The site's address for the active trade service; empty without the service's trade-service record (only
// then the site can be opened) or without an address.
std::string ReportSiteAddress(const std::string& iniPath);
// Opens the site in a browser window of the program; FALSE (a line logged, nothing opened) without the service's
// record, an address, a trusted https address or the trade library's keys.
BOOL OpenReportSite(const CUrlMacros& macros, const std::string& iniPath);
