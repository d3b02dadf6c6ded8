#pragma once
// Small text helpers of the plug-in: the byte-wise form URL encoding of parameter values and its decoding for
// log lines, Base64, the ordering of integer pairs used by sorted answers, and the server clock.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Letters and digits kept, a blank as "+", every other byte as "%XX" (upper-case hexadecimal).
std::string UrlEncode(std::string_view bytes);
void UrlEncodeText(std::string& out, std::string_view bytes);
// "+" as a blank, "%XX" with upper-case hexadecimal as that byte; a malformed "%" or a byte 0 ends the text.
std::string UrlDecode(std::string_view text);
// The decimal text of a number, as "%ld" writes it.
std::string DecimalText(long value);
// The number the text starts with, as strtol reads it in base 10 (and so atol, and atoi after the cast to int):
// blanks skipped, an optional sign, the digits up to the first other character; 0 when there are none; the
// limits of long when it lies beyond them. The text need not end in a NUL.
long LeadingDecimal(std::string_view text);
// Standard Base64 with "=" padding and no line breaks.
bool Base64Encode(const unsigned char* bytes, size_t count, std::string& out);
// 0 when equal, -1 when pair A sorts first, 1 otherwise.
int CompareValuePairs(int32_t a1, int32_t a2, int32_t b1, int32_t b2);

// The process-wide number of seconds by which the local clock runs ahead of the server's.
void SetServerTimeOffset(int seconds);
// The current time minus the server time offset, in seconds since the epoch.
int64_t GetServerTime(int64_t* out = nullptr);
