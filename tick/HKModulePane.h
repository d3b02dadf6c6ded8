#pragma once
// Where a Hong Kong module chart finds the tick pane it belongs to: the page that holds its tab container is a
// tick pane of its own, one level deeper than the pane the user works in, so the walk goes past the page, its
// module view and the tick window of kind 38 to the pane above them.

class CTickChildWnd;
class CWnd;

// From the parent of the window's owner one level up, past a module view and a kind-38 window, the tick pane
// reached; the owner's parent when the walk reaches none.
CWnd* FindPaneAboveHKPage(const CTickChildWnd& wnd);
