/*
 * Keeps the one set of service functions, empty until a setter call replaces it whole.
 */
#include "web/HtmlViewServices.h"

#include <utility>

namespace {
HtmlViewServices& Installed() {
  static HtmlViewServices services;
  return services;
}
}  // namespace

void SetHtmlViewServices(HtmlViewServices services) { Installed() = std::move(services); }

const HtmlViewServices& GetHtmlViewServices() { return Installed(); }
