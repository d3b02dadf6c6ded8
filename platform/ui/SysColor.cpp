#include "platform/ui/SysColor.h"

#include <QApplication>
#include <QPalette>

#include "platform/ui/DCInternal.h"

namespace {

struct SysColorRow {
  int index;
  QPalette::ColorRole role;
  COLORREF classic;  // Windows' own value, for a program without a desktop scheme
};

constexpr SysColorRow kRows[] = {
    {COLOR_WINDOW, QPalette::Base, RGB(255, 255, 255)},
    {COLOR_WINDOWTEXT, QPalette::Text, RGB(0, 0, 0)},
    {COLOR_WINDOWFRAME, QPalette::Shadow, RGB(100, 100, 100)},
    {COLOR_HIGHLIGHT, QPalette::Highlight, RGB(0, 120, 215)},
    {COLOR_HIGHLIGHTTEXT, QPalette::HighlightedText, RGB(255, 255, 255)},
    {COLOR_BTNFACE, QPalette::Button, RGB(240, 240, 240)},
    {COLOR_BTNSHADOW, QPalette::Dark, RGB(160, 160, 160)},
    {COLOR_GRAYTEXT, QPalette::PlaceholderText, RGB(109, 109, 109)},
    {COLOR_BTNTEXT, QPalette::ButtonText, RGB(0, 0, 0)},
    {COLOR_BTNHIGHLIGHT, QPalette::Light, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, QPalette::Shadow, RGB(105, 105, 105)},
    {COLOR_3DLIGHT, QPalette::Midlight, RGB(227, 227, 227)},
    {COLOR_INFOTEXT, QPalette::ToolTipText, RGB(0, 0, 0)},
    {COLOR_INFOBK, QPalette::ToolTipBase, RGB(255, 255, 225)},
    {COLOR_HOTLIGHT, QPalette::Link, RGB(0, 102, 204)},
};

}  // namespace

COLORREF GetSysColor(int index) {
  for (const SysColorRow& row : kRows) {
    if (row.index != index) continue;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return row.classic;
    const QPalette palette = QApplication::palette();
    const QColor color = palette.color(QPalette::Active, row.role);
    if (color.alpha() == 255) return FromQColor(color);
    // A scheme may give a role as a see-through shade of another (the placeholder text is the text colour at
    // half strength): what the eye sees is that shade over the window's face, and a system colour is opaque.
    const QColor under = palette.color(QPalette::Active, QPalette::Base);
    const double a = color.alphaF();
    auto mix = [a](int over, int base) { return static_cast<int>(over * a + base * (1.0 - a) + 0.5); };
    return RGB(mix(color.red(), under.red()), mix(color.green(), under.green()), mix(color.blue(), under.blue()));
  }
  return RGB(0, 0, 0);
}
