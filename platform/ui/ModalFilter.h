#pragma once
// The message filter of a dialog's own modal loop, as a dialog that runs its loop by hand has on Windows: while
// the dialog's DoModal runs (also while a modal responder answers it), every input message of the thread (keys,
// characters, mouse buttons and mouse moves, for any window, from the user or from the queue) is offered to the
// filter before the window it is for; TRUE consumes it. Loops nest: only the innermost running dialog's filter
// is asked.

#include <functional>

#include "platform/core/WinTypes.h"

class CDialog;
struct MSG;

using ModalMessageFilter = std::function<BOOL(MSG* msg)>;

// Installs the filter the dialog's modal runs use (an empty function removes it); it goes with the dialog.
void SetDialogModalFilter(CDialog* dialog, ModalMessageFilter filter);
