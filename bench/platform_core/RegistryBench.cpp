// Registry reads happen throughout start-up and settings dialogs; each one checks the file for another
// process's save first.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"

namespace {

void BM_RegistryQueryDword(benchmark::State& state) {
  TempFolder temp("vkregbench");
  const std::string folder = temp.Path();
  // Set before the key is created, so that the key is opened with the temporary folder already in
  // place.
  SetRegistryFolder(folder);
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Veska\\Terminal\\TW01\\Settings", 0, nullptr, 0, KEY_ALL_ACCESS,
                  nullptr, &key, nullptr);
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  // Automatic saving is off while the 200 values go in, and one explicit Save writes them; it is
  // back on before the timed reads.
  store->SetAutoSave(false);
  for (int i = 0; i < 200; ++i)
    store->SetValue("Software\\Veska\\Terminal\\TW01\\Settings", StrFormat("Value%d", i), RegValue::Dword(i));
  store->Save();
  store->SetAutoSave(true);
  for (auto _ : state) {
    DWORD value = 0;
    // Set anew on each pass because the query takes the buffer's capacity from it and overwrites
    // it with the length of the data.
    DWORD size = sizeof value;
    benchmark::DoNotOptimize(
        RegQueryValueExA(key, "Value150", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size));
  }
  RegCloseKey(key);
}
BENCHMARK(BM_RegistryQueryDword);

void BM_RegistrySetDword(benchmark::State& state) {
  TempFolder temp("vkregbench");
  const std::string folder = temp.Path();
  SetRegistryFolder(folder);
  HKEY key = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Veska\\Terminal\\TW01\\Settings", 0, nullptr, 0, KEY_ALL_ACCESS,
                  nullptr, &key, nullptr);
  DWORD value = 0;
  for (auto _ : state) {
    // Raised before each write, so the data always differs from what the previous pass stored, and
    // no write repeats an unchanged value.
    ++value;
    benchmark::DoNotOptimize(
        RegSetValueExA(key, "Counter", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value));
  }
  // Closed by hand before the temporary folder object goes out of scope.
  RegCloseKey(key);
}
BENCHMARK(BM_RegistrySetDword);

}  // namespace
