#pragma once
// CTickBATableHKModuleWnd: the bid/ask table under a class of its own, for the Hong Kong module pages that name
// it; it adds and changes nothing.

#include "tick/TickBATableWnd.h"

class CTickBATableHKModuleWnd : public CTickBATableWnd {
  DECLARE_DYNCREATE(CTickBATableHKModuleWnd, CTickBATableWnd)
  CTickBATableHKModuleWnd() = default;
};
