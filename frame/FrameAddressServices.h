#pragma once
// The web addresses a main frame opens: URL macros, configured URL items, the portal and the desktop browser.
// Handed over once at start-up with the other frame services (frame/MainFrameServices.h); an empty function
// means the service is not there and the frame takes the answer a program without it would give.

#include <functional>
#include <string>

struct FrameAddressServices {
  // The application's URL macro expansion; symbol null: no symbol given. Empty: the text stays as it is.
  std::function<std::string(const std::string& text, const char* symbol)> expandUrlMacros;
  // The program's folders in an address turned back into their macros, as stored addresses keep them.
  std::function<std::string(const std::string& text)> collapseUrlMacros;
  // The portal's rich-page address (a setting); empty: no link counts as a portal link.
  std::function<std::string()> portalAddress;
  // The configuration's URL item n (CConfigXmlMgr::GetUrlItem); empty when none.
  std::function<std::string(int n)> urlItem;
  // Opens a link in the outside (desktop) browser; false when it cannot.
  std::function<bool(const std::string& link)> openExternalLink;
  // The broker's social page (a setting); empty when none is set.
  std::function<std::string()> socialPageAddress;
  // The configuration's URL item for the symbol's type; empty when none.
  std::function<std::string(const std::string& symbol)> symbolUrlItem;
};

const FrameAddressServices& GetFrameAddressServices();
