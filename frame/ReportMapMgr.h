#pragma once
// The sales-menu maps (ids 1500-1506): the same maps as the module maps, read from the configuration's
// "SalesMenu" element of the version the login service names.

#include <string>

#include "frame/MapMgr.h"

class CReportMapMgr : public CMapMgr {
 public:
  // "/Configuration/SalesMenu/<version>", or ".../DefaultVersion" without a version or when it is missing.
  BOOL Load(const pugi::xml_document& doc, const std::string& salesMenuVersion, const MapLoadHooks& hooks);
};
