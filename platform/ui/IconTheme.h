#pragma once
// Pictures of commands looked up by name in a freedesktop icon theme (the breeze theme Debian installs), for
// tool-bar buttons and menu items. Without the theme every lookup fails, and callers show captions instead.

#include <string>

#include "platform/core/WinTypes.h"

// The theme that names are looked up in; "breeze" unless set (before the first lookup, or again in a test).
void SetIconThemeName(const std::string& name);
std::string GetIconThemeName();
// TRUE when the theme is installed in one of the folders the platform searches for themes.
BOOL IsIconThemeAvailable();
// TRUE when the theme is installed and holds a picture of that name that can be drawn.
BOOL HasThemeIcon(const std::string& name);
