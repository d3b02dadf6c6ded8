#include "platform/ui/ToolkitTranslations.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "platform/core/StrFormat.h"

namespace {

struct ToolkitLanguage {
  const char* lang;    // the program's language code
  const char* locale;  // the suffix of Qt's translation files
};
constexpr ToolkitLanguage kLanguages[] = {{"TW", "zh_TW"}, {"CN", "zh_CN"}};

// The catalogue that gathers every module's texts first; the widgets' own one where only that is installed.
constexpr const char* kCatalogues[] = {"qt_", "qtbase_"};

// What this layer installed last; the application object owns it, so it never outlives the application.
QPointer<QTranslator> g_installed;

const char* LocaleOf(const std::string& lang) {
  for (const ToolkitLanguage& l : kLanguages) {
    if (lang == l.lang) return l.locale;
  }
  return nullptr;
}

void Report(const ToolkitTranslationLog& log, const std::string& line) {
  if (log) {
    log(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

// Deleting a translator takes it out of the application, which then tells its windows the language changed.
void RemoveInstalled() { delete g_installed.data(); }

}  // namespace

std::string ToolkitTranslationsFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
}

bool InstallToolkitTranslationsFrom(const std::string& folder, const std::string& lang,
                                    const ToolkitTranslationLog& log) {
  RemoveInstalled();
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    Report(log, StrFormat("Qt translations for language %s: no application object yet", lang.c_str()));
    return false;
  }
  const char* locale = LocaleOf(lang);
  if (locale == nullptr) {
    Report(log, StrFormat("Qt translations: none for language \"%s\"; Qt's own texts stay English", lang.c_str()));
    return false;
  }
  std::string tried;
  for (const char* catalogue : kCatalogues) {
    const std::string path = folder + "/" + catalogue + locale + ".qm";
    if (!tried.empty()) tried += " or ";
    tried += path;
    if (!QFileInfo::exists(QString::fromStdString(path))) continue;
    auto* translator = new QTranslator(app);
    if (!translator->load(QString::fromStdString(path))) {
      // A catalogue whose parts are missing loads nothing: the next one may still do.
      Report(log, StrFormat("Qt translations for language %s: %s cannot be loaded", lang.c_str(), path.c_str()));
      delete translator;
      continue;
    }
    if (!QCoreApplication::installTranslator(translator)) {
      Report(log, StrFormat("Qt translations for language %s: %s is not taken by the application", lang.c_str(),
                            path.c_str()));
      delete translator;
      return false;
    }
    g_installed = translator;
    return true;
  }
  Report(log, StrFormat("Qt translations for language %s: %s missing or unreadable (package "
                        "qt6-translations-l10n); Qt's own texts stay English",
                        lang.c_str(), tried.c_str()));
  return false;
}

bool InstallToolkitTranslations(const std::string& lang, const ToolkitTranslationLog& log) {
  return InstallToolkitTranslationsFrom(ToolkitTranslationsFolder(), lang, log);
}
