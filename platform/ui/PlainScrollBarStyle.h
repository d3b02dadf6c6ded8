#pragma once
// A scroll bar drawn in flat fills of the system colours, as Windows' classic scroll bar looks: the groove, the
// two arrow buttons and the handle with one-pixel raised edges. Sizes and hit testing stay the application
// style's; only the drawing is this one's. The application style shades its scroll bar with gradients whose
// fills wait on Qt's painting threads, which a window drawn many times a second cannot afford. Internal to the
// layer.

#include <QProxyStyle>

class PlainScrollBarStyle : public QProxyStyle {
 public:
  PlainScrollBarStyle() = default;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};
