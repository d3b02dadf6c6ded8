#pragma once
// The toolkit's own texts (the Yes, No, OK and Cancel of message boxes, the standard dialogs) in the program's
// language: the distribution's translations of Qt, installed for the configured language.

#include <functional>
#include <string>

using ToolkitTranslationLog = std::function<void(const std::string& line)>;

// The folder Qt's translations are installed in.
std::string ToolkitTranslationsFolder();

// Installs the toolkit's translations for the program's language ("TW": Traditional, "CN": Simplified Chinese)
// from Qt's translations folder, in place of any this function installed before. FALSE, with the toolkit's own
// English texts, for another language, a missing or unreadable file or no application object; the reason is one
// line to `log` (to standard error without one). Called on the main thread once the application object exists.
bool InstallToolkitTranslations(const std::string& lang, const ToolkitTranslationLog& log = {});
// The same from a given folder.
bool InstallToolkitTranslationsFrom(const std::string& folder, const std::string& lang,
                                    const ToolkitTranslationLog& log = {});
