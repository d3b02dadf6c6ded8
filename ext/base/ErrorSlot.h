#pragma once
// The error slot: the failing step of a start-up phase records what went wrong, and the step that reports to the
// user later shows it (kvShowErrMessage). One slot per process, so an error recorded on the service thread is
// the one the main thread shows; a new record replaces the last.

#include <exception>
#include <string>

#include "platform/core/WinTypes.h"

// Records error `code` (a string id of the resource module whose text is shown) with two numbers that the text
// may format (%d, %u: first a, then b).
void _kvSetErrCode(DWORD code, LONG a, LONG b);
// Records a file failure: the file's path and the system's reason (errno), shown through the file-error text.
void _kvSetErrException(const std::string& path, int errnum);
// Records an exception caught around a file operation, with its own explanation as the reason.
void _kvSetErrException(const std::string& path, const std::exception& error);
// The recorded code (0 when nothing is recorded).
DWORD _kvGetErrCode();
// The text kvShowErrMessage shows for the recorded error (empty when nothing is recorded).
std::string _kvGetErrText();
// Empties the slot.
void _kvClearErr();
