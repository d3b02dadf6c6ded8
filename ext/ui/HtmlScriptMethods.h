#pragma once
// The names under which the HTML control offers its host's operations to a trusted page's scripts, as methods
// of window.external, with the operation's place in the host interface. Places 0 and 11 to 13 are the
// engine's events and have no method.

#include <string>
#include <vector>

struct HtmlScriptMethod {
  int slot;
  const char* name;
};

const std::vector<HtmlScriptMethod>& HtmlScriptMethods();
// The place of a method name (case-sensitive); -1 for a name that is not one.
int HtmlScriptMethodSlot(const std::string& name);
