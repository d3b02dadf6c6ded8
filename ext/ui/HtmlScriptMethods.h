#pragma once
// The names under which the HTML control offers its host's operations to a trusted page's scripts, as methods
// of window.external, with the operation's place in the host interface, and the reader of a call's arguments.
// Places 0 and 11 to 13 are the engine's events and have no method.

#include <string>
#include <vector>

struct HtmlScriptMethod {
  int slot;
  const char* name;
};

const std::vector<HtmlScriptMethod>& HtmlScriptMethods();
// The place of a method name (case-sensitive); -1 for a name that is not one.
int HtmlScriptMethodSlot(const std::string& name);

// The arguments of a page's call are a JSON array of plain values: an array nested deeper than this is refused
// before the reader goes down it (an argument is never an array or an object).
constexpr unsigned kScriptArgumentsDepthLimit = 8;

enum class ScriptArguments { Read, Unreadable, NoTextForm };
// A page's call's arguments (the JSON array its script handed over) as the host's texts: strings as they are,
// numbers in decimal, Booleans 1 and 0, null empty. Unreadable for a text that is no JSON array (or nests past
// the limit), NoTextForm for an argument that is an array, an object or no finite number; *args is then empty.
ScriptArguments ReadScriptArguments(const std::string& json, std::vector<std::string>* args);
