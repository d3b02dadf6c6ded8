#pragma once
// The quote library's per-symbol data store: named integers, string arrays and integer arrays kept for each
// symbol (the user's choices for that symbol, such as its benchmark lists), and the same per symbol type. The
// store lives in memory and is committed to one file by fnUpdateStockFile and fnUpdateSymbolFile.

#include <string>

#include "platform/core/WinTypes.h"

class CStockKey;

class CStockDataStore {
 public:
  // The file the store is read from (at once) and committed to; empty: memory only. Start-up and tests.
  static BOOL SetFile(const std::string& path);
  static std::string GetFile();
  // Forgets everything held in memory (the file stays).
  static void Clear();
};

// ---- Per symbol (the key's symbol id; every call is a no-op answering FALSE, 0 or "" without a key) -------------
BOOL fnStockDataSetInt(const CStockKey* key, const std::string& name, int value);
BOOL fnStockDataGetInt(const CStockKey* key, const std::string& name, int* value);
void fnStockDataRemoveInt(const CStockKey* key, const std::string& name);
void fnStockDataRemoveStringArray(const CStockKey* key, const std::string& name);
void fnStockDataRemoveIntArray(const CStockKey* key, const std::string& name);
BOOL fnStockDataArrayAddString(const CStockKey* key, const std::string& name, const std::string& text);
BOOL fnStockDataArrayAddInt(const CStockKey* key, const std::string& name, int value);
int fnStockDataGetSizeOfStringArray(const CStockKey* key, const std::string& name);
int fnStockDataGetSizeOfIntArray(const CStockKey* key, const std::string& name);
// FALSE (and "" or 0) past the array's end.
BOOL fnStockDataGetStringFromArray(const CStockKey* key, const std::string& name, int index, std::string& out);
BOOL fnStockDataGetIntFromArray(const CStockKey* key, const std::string& name, int index, int* out);
// Commits the store to its file; FALSE when it cannot be written (or without a key).
BOOL fnUpdateStockFile(const CStockKey* key);

// ---- Per symbol type ----------------------------------------------------------------------------------------
BOOL fnSymbolTypeSetInt(int symbolType, const std::string& name, int value);
BOOL fnSymbolTypeGetInt(int symbolType, const std::string& name, int* value);
BOOL fnUpdateSymbolFile();

// The store's file in the user's data folder.
constexpr const char* kStockDataFileName = "StockData.xml";
