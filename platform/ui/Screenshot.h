#pragma once
// Renders a visible window (with its children) to a PNG file for a person to look at; never a test oracle.

#include <string>

class CWnd;

// False for message-only or gone windows and when the file cannot be written.
bool RenderToPng(CWnd* wnd, const std::string& path);
