#pragma once
// What a main frame asks of the rest of the program (the frame manager, the login service, the configuration,
// the stock manager and the trade side), in one set per concern. Start-up fills every set at once; each frame
// file reads only the sets it uses through their own getters (frame/Frame*Services.h).

#include "frame/FrameAddressServices.h"
#include "frame/FrameLoginServices.h"
#include "frame/FrameManagerServices.h"
#include "frame/FrameMenuServices.h"
#include "frame/FramePageServices.h"
#include "frame/FrameSymbolServices.h"
#include "frame/FrameTradeServices.h"

struct MainFrameServices {
  FrameLoginServices login;
  FrameManagerServices manager;
  FrameMenuServices menus;
  FrameSymbolServices symbols;
  FramePageServices pages;
  FrameAddressServices addresses;
  FrameTradeServices trade;
};

void SetMainFrameServices(MainFrameServices services);
const MainFrameServices& GetMainFrameServices();
