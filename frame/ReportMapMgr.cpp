/*
 * Chooses one version element below SalesMenu and passes it to the base class's LoadMaps.
 */
#include "frame/ReportMapMgr.h"

#include <pugixml.hpp>

BOOL CReportMapMgr::Load(const pugi::xml_document& doc, const std::string& salesMenuVersion,
                         const MapLoadHooks& hooks) {
  // Cleared first, so a failed load leaves no old maps behind.
  RemoveAll();
  const pugi::xml_node salesMenu = doc.child("Configuration").child("SalesMenu");
  pugi::xml_node node;
  if (!salesMenuVersion.empty()) node = salesMenu.child(salesMenuVersion.c_str());
  if (!node) node = salesMenu.child("DefaultVersion");
  if (!node) return FALSE;
  LoadMaps(node, hooks);
  return TRUE;
}
