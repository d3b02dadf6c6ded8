#pragma once
// The clipboard in Win32 terms over the desktop's clipboard: the program's own formats are registered by name
// and carry bytes in and out (the pane set copied from a page travels under one of them). As on Windows, one
// window at a time opens the clipboard for a short exchange within one call, and reading or writing needs it
// open. Only the user-interface thread may use it.

#include <string>
#include <string_view>

#include "platform/core/WinTypes.h"

// The id of a format of the program's own (0xC000 and up), the same id for the same name (compared without
// regard to case, as Windows does); 0 for an empty name or one holding a double quote or a control character.
// Under the desktop's clipboard the format is the MIME type application/x-qt-windows-mime;value="<name>",
// the form under which Qt on Windows exchanges a registered format of that name.
UINT RegisterClipboardFormat(const std::string& name);
// The name a format was registered under (empty for an unknown id).
std::string GetClipboardFormatName(UINT format);

// Opens the clipboard for a window (null: for the program). FALSE when another window holds it open, off the
// user-interface thread, or without a window system; TRUE when the same window opens it again.
BOOL OpenClipboard(HWND owner);
// FALSE when it was not open.
BOOL CloseClipboard();
// The window holding the clipboard open (null when it is closed or open for the program).
HWND GetOpenClipboardWindow();
// Removes everything from the clipboard. Needs the clipboard open.
BOOL EmptyClipboard();
// Puts bytes on the clipboard under a registered format, keeping the other formats there. Needs the clipboard
// open; FALSE for an unknown format.
BOOL SetClipboardData(UINT format, std::string_view bytes);
// The bytes held under a registered format. Needs the clipboard open; FALSE (bytes untouched) when the
// clipboard holds nothing in that format.
BOOL GetClipboardData(UINT format, std::string* bytes);
// Whether the clipboard holds data in the format; needs no opening.
BOOL IsClipboardFormatAvailable(UINT format);
// The plain text on the clipboard (what a copy of selected text put there), as UTF-8; needs no opening. FALSE
// when it holds none.
BOOL GetClipboardPlainText(std::string* utf8);

// Text carried as one archive string (see platform/core/ArchiveString.h), as the program's pane sets travel.
// Writing empties the clipboard and puts the text (UTF-8) under the format in the 8-bit form, in code page 950
// (a character the code page lacks becomes an XML character reference, so XML text loses nothing). Needs the
// clipboard open.
BOOL SetClipboardArchiveText(UINT format, std::string_view utf8);
enum class ClipboardText {
  kNone,        // nothing in the format (or the clipboard is not open)
  kUnreadable,  // the block holds no whole archive string: a prefix cut short, or a length past the block's
                // end. The clipboard is emptied so the block is not offered again.
  kRead,        // the text, from the 8-bit form or the wide form alike, as UTF-8
};
ClipboardText GetClipboardArchiveText(UINT format, std::string* utf8);
