#pragma once
// Texts of HTTP answers and addresses as the fetcher and the download read them: the server's Last-Modified
// time, the response header block split into pairs, the Content-Length value, and an address shortened for a
// log line. All of them come from outside and are read within their bounds whatever they hold.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// A Last-Modified value "Wdy, DD Mon YYYY HH:MM:SS GMT" as an instant (seconds since 1970, UTC): read after
// its first comma, the day from the first two characters, the month name at position 3 (January when it is
// none), the year up to the next blank or tab (2000 when there is none, and no time of day), then hours,
// minutes and seconds at 0, 3 and 6 after that blank. The fields are GMT. A value without a comma, or whose
// fields are no calendar date and time in the years 1900 to 9999, gives `now`.
std::time_t ParseLastModified(std::string_view value, std::time_t now);

// Appends the "name: value" lines of a response header block to pairs (name at an even index, the value at
// the next). The status line, a line whose colon comes first or is not followed by a blank, and a line
// without a colon are skipped; the first empty line ends the block.
void SplitResponseHeaders(std::string_view block, std::vector<std::string>& pairs);

// The value of the first pair whose name equals name without regard to case; empty when there is none.
std::string HeaderValue(const std::vector<std::string>& pairs, std::string_view name);

// A Content-Length value: decimal digits (blanks around them allowed) that fit 32 bits unsigned.
bool ParseContentLength(std::string_view value, std::uint32_t* length);

// The address without its user name, password, query and fragment, and at most 1024 characters: what a log
// line may show of an address whose query can carry the user's key.
std::string UrlForLog(std::string_view url);
