#include "platform/ui/Sound.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"

namespace {

std::string& SoundFolder() {
  static auto* folder = new std::string;
  return *folder;
}

std::function<void(UINT)>& SoundObserver() {
  static auto* observer = new std::function<void(UINT)>;
  return *observer;
}

// One effect per sound, kept so that a sound plays on after PlaySound returned and SND_PURGE can stop it. They
// live until the program ends, as the application object's children do.
std::map<UINT, std::unique_ptr<QSoundEffect>>& Effects() {
  static auto* effects = new std::map<UINT, std::unique_ptr<QSoundEffect>>;
  return *effects;
}

bool HasAudioOutput() {
  static bool said = false;
  if (!QMediaDevices::audioOutputs().isEmpty()) return true;
  if (!said) {
    said = true;
    std::fprintf(stderr, "PlaySound: no audio device; the program's sounds stay silent\n");
  }
  return false;
}

}  // namespace

BOOL MessageBeep(UINT /*type*/) {
  if (QApplication::instance() == nullptr) return FALSE;
  QApplication::beep();
  return TRUE;
}

void SetSoundFolder(const std::string& folder) {
  SoundFolder() = folder;
  Effects().clear();
}

void SetSoundObserver(std::function<void(UINT id)> observer) { SoundObserver() = std::move(observer); }

BOOL PlaySound(UINT id, HMODULE /*module*/, DWORD flags) {
  if ((flags & SND_RESOURCE) != SND_RESOURCE) {
    std::fprintf(stderr, "PlaySound(%u): only the program's sound resources are played\n", id);
    return FALSE;
  }
  const std::string folder = SoundFolder().empty() ? ResolveWinPath(GetInstallFolder(), "res\\sounds") : SoundFolder();
  const std::string path = folder + StrFormat("/%u.wav", id);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    std::fprintf(stderr, "PlaySound(%u): no sound %s\n", id, path.c_str());
    return FALSE;
  }
  if (SoundObserver()) SoundObserver()(id);
  if (!HasAudioOutput()) return FALSE;
  std::unique_ptr<QSoundEffect>& effect = Effects()[id];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  if ((flags & SND_PURGE) != 0 && effect->isPlaying()) effect->stop();
  // Without SND_ASYNC Windows would wait for the end; the program asks only for asynchronous sounds, and a
  // wait in the main thread would hold up the windows, so every sound plays without waiting.
  effect->play();
  return TRUE;
}
