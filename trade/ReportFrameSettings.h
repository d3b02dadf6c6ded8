#pragma once
// The main frame's settings the order and fill reports read and write: the frame's MatchPage, FXOIPage and
// MatchColorSet values of its "Setting" key, its ShowTickPane value and the login's ShowFutureFin switch. Each is
// safe without a frame: a getter gives 0 (ShowFutureFin 1) and a setter does nothing.

#include "platform/core/WinTypes.h"

class CMainFrame;

int GetFrameMatchPage(const CMainFrame* frame);
void SetFrameMatchPage(CMainFrame* frame, int value);
int GetFrameFXOIPage(const CMainFrame* frame);
void SetFrameFXOIPage(CMainFrame* frame, int value);
// The colour scheme number of the order report rows (0 the dark palette, any other the light one).
int GetFrameMatchColorSet(const CMainFrame* frame);
void SetFrameMatchColorSet(CMainFrame* frame, int value);
int GetFrameShowTickPane(const CMainFrame* frame);
// The login's user information "ShowFutureFin" (item 24): whether the futures' finance figures show; 1 when the
// login has no such value, and without a frame.
BOOL GetFrameShowFutureFin(const CMainFrame* frame);
