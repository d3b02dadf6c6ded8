#pragma once
// The pane-mode to window-class table: the run-time class whose windows show each pane mode 0..16; mode 17
// has none, so a pane in that mode cannot be shown. Modes whose window class is not in the terminal yet show
// the placeholder pane (CPlaceholderPaneWnd); a later class takes its mode's row with RegisterPaneWndClass at
// start-up.

struct CRuntimeClass;

// Null for mode 17 and for a mode outside 0..17.
const CRuntimeClass* GetPaneWndClass(int mode);
// Replaces the class of a mode 0..16 (the class must derive from CPaneWnd); FALSE otherwise.
bool RegisterPaneWndClass(int mode, const CRuntimeClass* cls);
