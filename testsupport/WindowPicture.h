#pragma once
// A window's picture as the user sees it (its pixels after its paints), written into the picture folder for a
// person to look at.

#include <filesystem>
#include <string>

#include "platform/ui/Bitmap.h"
#include "platform/ui/WindowPixels.h"
#include "testsupport/PictureFolder.h"

// FALSE when the window shows no pixels yet or the file cannot be written.
inline bool WriteWindowPicture(CWnd* wnd, const std::string& name) {
  CBitmap pixels;
  if (!CopyWindowPixels(wnd, &pixels)) return false;
  const std::filesystem::path png = PictureFolder() / name;
  return pixels.SaveToFile(png.string()) && std::filesystem::file_size(png) > 0;
}
