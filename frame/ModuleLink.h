#pragma once
// Module links "module://5?<map id>": a link that opens module map n in the module window of kind 5.

#include <string>

#include "platform/core/WinTypes.h"

constexpr char kModuleLinkPrefix[] = "module://5?";

// The module link of a map id.
std::string FormatModuleLink(int mapId);
// The map id after "module://5?" anywhere in the text (atoi rules); FALSE and -1 without the prefix.
BOOL ParseModuleLink(const std::string& text, int* mapId);
// Puts a value where a configured link template has its "%s" (the first one; appended when there is none).
// Templates come from configuration, so they are never used as printf formats.
std::string FillLinkTemplate(const std::string& linkTemplate, const std::string& value);
