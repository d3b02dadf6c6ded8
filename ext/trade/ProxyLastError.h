#pragma once
// The proxy's record of its last failure, which HVGetLastError reads: its kind (HV_ERROR_*), the code text and
// the description. Written by whichever part of the proxy failed, on any thread.

#include <string>

void HVRecordLastError(int type, const std::string& code, const std::string& description);
