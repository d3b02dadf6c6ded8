#pragma once
// CNullViewWnd: the module window of the empty module (module 0), the content every workspace starts on. It
// only paints the background colour of the colour set its main frame draws with.

#include "pages/modules/ChildViewWnd.h"

class CNullViewWnd : public CChildViewWnd {
  DECLARE_DYNCREATE(CNullViewWnd, CChildViewWnd)

 protected:
  void OnPaint(CDC& dc) override;
};
