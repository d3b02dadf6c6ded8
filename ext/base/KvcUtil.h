#pragma once
// The maker's utility helpers the program calls by name: folders of the program, Base64, the local address and the
// service's date stamps.

#include <ctime>
#include <string>
#include <string_view>

#include "platform/core/WinTypes.h"

class CSysCommand;

class CKvcUtil {
 public:
  // The folder of a module, without a trailing separator: null means the program, whose folder is the
  // install folder. A handle that names no loaded module gives the install folder as well.
  static std::string GetModulePath(HMODULE module);
  // The writable configuration folder (registry store, log key), created when missing.
  static std::string GetConfigFolder();

  // RFC 4648 Base64 with padding.
  static std::string Base64Enc(std::string_view data);
  // The MD5 digest of the text as 32 hexadecimal characters (lower case unless upperCase); empty when it cannot
  // be computed. The broker's pages check their values with it.
  static std::string EncryptMD5(std::string_view text, BOOL upperCase = FALSE);
  // FALSE for anything that is not canonical padded Base64 (wrong length, a foreign character, padding in the
  // middle, stray bits in the last character); `out` is then empty. Line ends and blanks are not accepted.
  static BOOL Base64Dec(std::string_view text, std::string& out);

  // The first IPv4 address of an interface that is up and not loopback, as dotted text; "127.0.0.1" when there
  // is none. The buffer form copies at most size - 1 characters and fails only for a missing or too small buffer.
  static std::string GetLocalIP();
  static BOOL GetLocalIP(char* buffer, int size);

  // TRUE for a host a network test may be run against: an IPv4 or IPv6 address, or a host name of dot-separated
  // labels of letters, digits and inner hyphens (at most 63 characters each, 253 in all). Anything else (a blank,
  // a ";", a leading "-" a tool would read as an option) is refused.
  static BOOL IsNetworkHost(std::string_view host);
  // The system's ping and route trace of a host checked by IsNetworkHost, run through `run` (which another
  // thread may cancel); the tool's text, or the reason it did not run. FALSE for a refused host or when the tool
  // did not run to its end.
  static BOOL GetSysPingResult(const std::string& host, CSysCommand& run, std::string& out);
  static BOOL GetSysTracertResult(const std::string& host, CSysCommand& run, std::string& out);

  // A service date stamp "YYYYMMDD-hhmmss" (any one character between date and time; more text after the time is
  // not read): FALSE unless the text is at least 15 characters with digits in both fields.
  static BOOL ReadStrDate(std::string_view stamp, int* yyyymmdd, int* hhmmss);
  // TRUE when both stamps are valid and the first is later than the second.
  static BOOL LargerStrDate(std::string_view later, std::string_view earlier);
  // The stamp as the local time it names; FALSE for an invalid stamp.
  static BOOL StrDateToTime(std::string_view stamp, std::time_t* out);
  // The line breaks of a service text as the program's edits show them: CR LF, a lone CR and a backslash followed by
  // "n" (the escaped break of the service's XML) all become one line feed.
  static std::string ConvertLineFeed(std::string_view text);

  // TRUE when the dotted version text `newer` is above `older`, part by part as numbers ("1.10" above "1.9",
  // "2.0" equal to "2"). *out (when given) is 1 when either text is empty or holds anything but digits and dots,
  // so the two cannot be compared: the caller then takes the offered version as it stands.
  static BOOL VerStrLarger(std::string_view newer, std::string_view older, int* out = nullptr);
};
