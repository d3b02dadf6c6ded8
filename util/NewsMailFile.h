#pragma once
// The story file a news mail attaches: a uniquely named .htm file in the program's own temporary folder that only
// the user can read. It stays until the next mail or until its owner goes, because the mail program reads it
// after the hand-off has returned.

#include <string>

class KvNewsMapi;

class CNewsMailFile {
 public:
  CNewsMailFile() = default;
  ~CNewsMailFile();
  CNewsMailFile(const CNewsMailFile&) = delete;
  CNewsMailFile& operator=(const CNewsMailFile&) = delete;

  // Removes the file written before and writes the page into a new one in folder (the program's own temporary
  // folder by default). false, with a log line, when the folder is no folder of the user's own or the file cannot
  // be written; nothing stays behind then.
  bool Write(const std::string& page, const std::string& folder = std::string());
  // Removes the file written last; a failure to remove is ignored.
  void Remove();

  // The folder with its separator, the file name and the whole path of the file written last (empty when none).
  const std::string& GetFolder() const { return m_folder; }
  const std::string& GetFileName() const { return m_name; }
  std::string GetPath() const { return m_folder + m_name; }

 private:
  std::string m_folder;
  std::string m_name;
};

// Mails a story: its page written into the mail file, the headline as the subject (none without a headline) and
// the page as the note, handed to the mail program. The file goes at once when the hand-off did not start, as no
// mail program will read it. FALSE when the file could not be written or the hand-off failed.
bool MailNewsStory(KvNewsMapi& mail, CNewsMailFile& file, const std::string& subject, const std::string& page);
