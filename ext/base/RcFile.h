#pragma once
// The language resource module: every user-interface and error text of the program by number. A table per
// language ("TW", "CN") lives in the install folder's res/strings/<lang>.txt and is loaded once at start-up;
// until then texts come from the version module handed over by the start-up, then from the program's own few.

#include <string>

#include "ext/version/VersionRecord.h"
#include "platform/core/WinTypes.h"

// Loads the table of language `lang` ("TW" or "CN"; empty means "TW") from the install folder's res/strings.
// FALSE (and a failure line in the main log) when the file is missing or malformed; the texts loaded before
// stay in force.
BOOL kvRCFileInit(const std::string& lang);
// The same from a given res folder (the one holding strings/).
BOOL kvRCFileInitFromFolder(const std::string& resFolder, const std::string& lang);
// TRUE once a table is loaded; its language.
BOOL kvRCFileIsLoaded();
std::string kvRCFileGetLang();
// Drops the loaded table (texts fall back to the version module and the program's own).
void kvRCFileFini();
// While set, every load fails as a missing file does: lets a test drive the start-up's failure path.
void kvRCFileSetFailure(BOOL fail);
// The string export of the loaded version module (null to forget it): answers LoadString until a table loads.
void kvRCFileSetVersionStrings(KvVersionLoadStringFn loadString);
// The same from a loaded version module (null to forget it); FALSE when the module has no string export.
BOOL kvRCFileSetResourceModule(HMODULE module);

// The text of string `id`: from the loaded table, else the version module, else the program's own strings;
// empty when none has it.
std::string LoadString(UINT id);
