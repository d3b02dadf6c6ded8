/*
 * Keeps one process-wide set of services and hands out read-only references to it, whole or by
 * concern.
 */
#include "frame/MainFrameServices.h"

#include <utility>

namespace {

// Built on first use, so a call during static initialization also finds it constructed.
MainFrameServices& Services() {
  static MainFrameServices services;
  return services;
}

}  // namespace

// Assigns into the same object: references the getters returned earlier stay valid and see the new
// contents.
void SetMainFrameServices(MainFrameServices services) { Services() = std::move(services); }
const MainFrameServices& GetMainFrameServices() { return Services(); }

const FrameLoginServices& GetFrameLoginServices() { return Services().login; }
const FrameManagerServices& GetFrameManagerServices() { return Services().manager; }
const FrameMenuServices& GetFrameMenuServices() { return Services().menus; }
const FrameSymbolServices& GetFrameSymbolServices() { return Services().symbols; }
const FramePageServices& GetFramePageServices() { return Services().pages; }
const FrameAddressServices& GetFrameAddressServices() { return Services().addresses; }
const FrameTradeServices& GetFrameTradeServices() { return Services().trade; }
