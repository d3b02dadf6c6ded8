#pragma once
// The language resource module: every user-interface and error text of the program by number. A table per
// language ("TW", "CN") lives in the install folder's res/strings/<lang>.txt and is loaded once at start-up;
// until then texts come from the version module handed over by the start-up, then from the program's own few.

#include <string>

#include "ext/version/VersionRecord.h"
#include "platform/core/MemFile.h"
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

// ---- System files ------------------------------------------------------------------------------------------
// The system resource store: page sets and layouts the program ships in the install folder's System folder,
// each named by a bare file name ("Stock.kvp"). A user's changes to a shipped file are kept as a user copy of
// the same name in the user's data folder, which wins over the shipped file until it is reset. The store knows
// only the names the shipped folder holds: a name with a path separator or "..", or one that is not shipped,
// is refused (error 35059 recorded), so no name reaches a file outside the store or another file of the user's
// data folder. Names are matched without case, as the files' Windows names were.

// The folder of the shipped files (default: the install folder's System); empty returns to the default.
void kvRcSetSysFilePath(const std::string& folder);
std::string kvRcGetSysFilePath();
// The user's data folder that holds the user copies (empty: none, so nothing can be saved).
void kvRcSetUserPath(const std::string& folder);
std::string kvRcGetUserPath();
// Whether the name can name a file of the store: not empty, no '/', '\\' or "..", no control character.
BOOL kvRcIsValidSysFileName(const std::string& name);
// Fills the memory file with the user copy of the file, else the shipped file, and seeks it to its start.
// FALSE (35059 recorded, the memory file untouched) for a refused name or a file that cannot be read.
BOOL kvRcLoadFile(const std::string& name, CMemFile& file);
// Whether system files come from the store: TRUE once its shipped folder exists. While FALSE, changes to a
// system page set do not count (there is nowhere to keep them).
BOOL kvRcIsLoadFromRC();
// Writes the text as the user copy of a shipped file (atomically: a failed write keeps the copy before). FALSE
// for a refused name (35059), without a user folder, or when the write fails (the file failure recorded).
BOOL kvRcSaveSysFile(const std::string& name, const std::string& text);
// Drops the user copy of the file so the shipped one is read again; TRUE when no copy is left.
BOOL kvRcDoResetSysFileByName(const std::string& name);
// Drops the user copy of every shipped file; TRUE when no copy is left.
BOOL kvRcDoResetSysFileAll();
