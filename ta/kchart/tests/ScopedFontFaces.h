#pragma once
// The program's default text and digit faces, set for one test and put back when it ends: mode data loaded later
// in the same process takes these faces as its own and writes them when saved.

#include <memory>
#include <string>
#include <utility>

#include "config/SysParam.h"
#include "testsupport/ScopedGlobal.h"

using FontFaces = std::pair<std::string, std::string>;

inline std::unique_ptr<ScopedSetting<FontFaces>> SetDefaultFontFacesForTest(const std::string& text,
                                                                            const std::string& digit) {
  return std::make_unique<ScopedSetting<FontFaces>>(
      [] {
        FontFaces faces;
        CSysParam::GetDefaultFontFaces(faces.first, faces.second);
        return faces;
      },
      [](const FontFaces& faces) { g_pSysParam->SetDefaultFontFaces(faces.first, faces.second); },
      FontFaces(text, digit));
}
