#pragma once
// The panes of one pane frame on the clipboard, under the program's own format: the pane set written as one
// "Page" element exactly as a page file writes a frame, carried as one archive string in the 8-bit code page.
// The page window's copy and paste commands are the callers; failures are recorded in the error slot
// (20001: the clipboard refused; 20003: the data could not be built or read) for the caller to show.

#include <string>

#include "platform/core/WinTypes.h"

class CMultiPaneDataSet;
class CWnd;

// The clipboard's text of a pane set: one Page element (UTF-8); empty when the set cannot be written (a set
// without panes).
std::string PaneSetToClipboardText(const CMultiPaneDataSet& set);
// Reads such a text into `out`; FALSE (out untouched) when it holds no pane set.
BOOL PaneSetFromClipboardText(const std::string& text, CMultiPaneDataSet& out);

// The format's id; registered on the first call (start-up makes that call before any window exists).
UINT GetPaneClipboardFormat();
// Whether the clipboard holds data of the format.
BOOL IsClipboardDataAvailable();
// The clipboard is opened for the main frame that holds `window` (for the program when null).
BOOL CopyPaneSetToClipboard(const CMultiPaneDataSet& set, CWnd* window);
// Fills `out` from the clipboard. Data that cannot be read records 20003 and is removed from the clipboard,
// so it is not offered again; without data of the format (or when the clipboard cannot be opened) FALSE
// without an error.
BOOL PastePaneSetFromClipboard(CMultiPaneDataSet& out, CWnd* window);
