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

  // The store's file name for a store id.
  static std::string FileName(const std::string& appId);

  // The folder and the id that name the store's file (FileName(id) in the folder); each Read and Write opens it
  // for the call only.
  void SetFolder(const std::string& folder) { m_folder = folder; }
  void SetID(const std::string& id) { m_id = id; }
  const std::string& GetFolder() const { return m_folder; }
  const std::string& GetID() const { return m_id; }
  // Empty without a folder.
  std::string GetFilePath() const;
  // FALSE when the file does not exist; otherwise TRUE with the key's text, empty when the key has none.
  BOOL Read(const std::string& key, std::string& out);
  // FALSE for an empty text (no file is made for it); otherwise keeps the text under the key in the file, made
  // when missing, replacing an older one.
  BOOL Write(const std::string& key, const std::string& text);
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
  std::string m_folder;
  std::string m_id;
};
