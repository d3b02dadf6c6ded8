#pragma once
// The partner handler: opens a partner's or the broker's trust-entrance page in a browser window of the program,
// posting the logged-in user's sealed time-and-credential block with the trade service's request headers, so the
// page opens signed in. The block goes only to https addresses of the trusted hosts ([Web] TrustedHosts); any
// other address opens without it.

#include <string>
#include <vector>

#include "frame/MenuCustomHandler.h"

class CTrustIE : public CMenuCustomHandler {
  DECLARE_DYNCREATE(CTrustIE, CMenuCustomHandler)
  BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) override;

  // The hosts the block may go to; the program sets them at start-up from its settings.
  static void SetTrustedHosts(std::vector<std::string> hosts);
  static const std::vector<std::string>& GetTrustedHosts();
};
