#pragma once
// The signed-in block a broker web page takes: "time=<moment>&pwd=<credential>" of the logged-in user, sealed by
// the trade library's ciphers. The credential is a keyed digest, never the password; the plain text is wiped
// before it is freed.

#include <string>

#include "platform/core/WinTypes.h"

// Seals the block for loginName into block and adds the sealing header line to headers. FALSE (both unchanged,
// a line logged) without web keys or without a login name.
BOOL SealTimePwdBlock(const std::string& loginName, std::string& headers, std::string& block);
