#pragma once
// The order-return service's window proxy: the one window its notifications (WM_NEB_NOTIFY) are posted to.

#include "platform/core/WinTypes.h"

// Binds the window; mode 1 is the only mode. FALSE for a window that does not exist or empty texts.
BOOL NEBProxyInit(HWND window, int mode, const char* edition, const char* key);
void NEBProxyFini();
// Posts WM_NEB_NOTIFY to the bound window; FALSE when none is bound or it is gone.
BOOL NEBProxyPost(WPARAM kind, LPARAM value);
