#include "platform/ui/Sound.h"

#include <QApplication>

BOOL MessageBeep(UINT /*type*/) {
  if (QApplication::instance() == nullptr) return FALSE;
  QApplication::beep();
  return TRUE;
}
