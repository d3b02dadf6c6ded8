#pragma once
// The pane frame's rotation settings (command 6135): how often its tabs take turns by themselves.

#include "platform/core/WinTypes.h"

class CPaneFrame;

// Page data and a current tab, more than one tab, and a page set that is not a system set, not rotating and
// not locked.
BOOL CanSetTabRotation(const CPaneFrame* frame);
// The rotation dialog with the frame's Rotate and RotateTime; on OK the pane set takes its values, the
// rotation timer follows them and the document is marked modified. FALSE when nothing changed.
BOOL SetTabRotation(CPaneFrame* frame);
