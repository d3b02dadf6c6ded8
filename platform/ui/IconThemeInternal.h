#pragma once
// The icon theme's pictures as Qt icons, for the window layer's own files.

#include <string>

#include <QIcon>

namespace wndlayer {
// The theme's picture of that name; a null icon when the theme or the picture is missing or cannot be drawn.
QIcon ThemeIcon(const std::string& name);
}  // namespace wndlayer
