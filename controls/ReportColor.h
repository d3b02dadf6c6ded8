#pragma once
// CReportColor: the colours of the order, fill, holding and margin report rows. One switch, the scheme, picks a
// dark palette (light text on near-black rows) or a light one (dark text on white rows); each report kind asks by
// a colour id of its own block, so a whole report turns dark or light by one assignment.

#include "platform/core/WinTypes.h"

class CReportColor {
 public:
  // The dark palette's scheme; every other scheme is the light palette.
  static constexpr int kSchemeDark = 0;
  static constexpr int kSchemeLight = 1;
  // The general ids every report kind asks for: the default text, the alternate rows' grey, the backgrounds of a
  // price at the upper and at the lower limit.
  static constexpr UINT kIdText = 1;
  static constexpr UINT kIdAlternateRow = 2;
  static constexpr UINT kIdLimitUpBack = 3;
  static constexpr UINT kIdLimitDownBack = 4;
  // The highest id the palette lists; every id above gives the default text colour.
  static constexpr UINT kLastId = 270;

  CReportColor() = default;
  int GetScheme() const { return m_scheme; }
  void SetScheme(int scheme) { m_scheme = scheme; }
  // The colour of the id in the current scheme; an id the palette does not list gives the default text colour.
  COLORREF GetColor(UINT id) const;

 private:
  int m_scheme = kSchemeLight;
};
