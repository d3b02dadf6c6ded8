#pragma once
// The HTML data store: texts that web pages keep between runs under keys of their own (their lists, their
// settings), in one SQLite file of the user's data folder. The frame manager holds it for every page.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CppSQLite3DB;

class CHtmlDataStore {
 public:
  CHtmlDataStore();
  ~CHtmlDataStore();
  CHtmlDataStore(const CHtmlDataStore&) = delete;
  CHtmlDataStore& operator=(const CHtmlDataStore&) = delete;

  // The store's file name for an application id.
  static std::string FileName(const std::string& appId);
  // Opens (creating) the store file and its table; FALSE, logged, when either cannot be made.
  BOOL Open(const std::string& path);
  void Close();
  BOOL IsOpen() const { return m_db != nullptr ? TRUE : FALSE; }

  // The text kept under the key; FALSE (out unchanged) when there is none or no store.
  BOOL Load(const std::string& key, std::string& out);
  // Keeps the text under the key, replacing an older one; FALSE for an empty text or without a store.
  BOOL Save(const std::string& key, const std::string& value);

 private:
  std::unique_ptr<CppSQLite3DB> m_db;
};
