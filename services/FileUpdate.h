#pragma once
// The rules of a file update the login service names (its notification type 4): where in the program folder
// the file may go, which files are programs that run only after the downloaded-program check, the address it
// is fetched from and the time it is stamped with.

#include <ctime>
#include <string>

#include "platform/core/WinTypes.h"

class CFileUpdate {
 public:
  // The file inside programFolder that the service's path names (backslashes or slashes between the parts; one
  // separator in front is the program folder's own). Empty, with the reason, for a path that is empty, absolute
  // in another form ("C:", "//"), climbs out with "..", or reaches outside the folder through a link.
  static std::string TargetOf(const std::string& programFolder, const std::string& servicePath, std::string* reason);
  // A program, module or script: by its name's ending or by its first bytes (#! or an ELF header). These are
  // taken only when the update signer signed them.
  static bool IsRunnable(const std::string& name, const std::string& firstBytes);
  // The address to fetch: one beginning with "http:" or "https:" (any case) as it stands, another after the
  // login server's address and path ("http://server/path" + url); empty when there is no server to put first.
  static std::string AddressOf(const std::string& url, const std::string& server, const std::string& path);
  // The time a text YYYYMMDDhhmmss in UTC+8 names; FALSE for another text.
  static BOOL TimeOf(const std::string& text, std::time_t* out);
  // The other way: a time as the text YYYYMMDDhhmmss of UTC+8.
  static std::string TimeText(std::time_t time);
};
