#pragma once
// The fonts of a tick window that keeps settings of its own: the size and the two faces of its tick pane's
// settings, or the system's default size and faces when it sits in no tick pane.

class CTickModeData;
class CTickPaneWnd;

void CopyTickPaneFonts(const CTickPaneWnd* pane, CTickModeData& own);
