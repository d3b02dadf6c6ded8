#pragma once
// One news mail: the headline as subject, a note, and the story's page as the one attached file. It names no
// recipient: the user's mail program asks for them in its compose window.

#include <string>

class KvNewsMapiMessage {
 public:
  KvNewsMapiMessage();
  virtual ~KvNewsMapiMessage();

  // Keeps both texts; the subject goes into the message, the note is kept beside it. Clears the attachment, so
  // callers set the texts first.
  void SetText(const std::string& subject, const std::string& note);
  // The attachment at folder + file name (the folder ends with its separator).
  void SetAttachment(const std::string& folder, const std::string& fileName);
  // The subject taken from the kept text; the attachment and every later field emptied.
  void Refresh();

  const std::string& GetSubject() const { return m_message.subject; }
  const std::string& GetNoteText() const { return m_noteText; }
  int GetFileCount() const { return m_message.fileCount; }
  int GetRecipientCount() const { return m_message.recipientCount; }
  const std::string& GetAttachmentPath() const { return m_message.filePath; }
  const std::string& GetAttachmentName() const { return m_message.fileName; }

 private:
  struct Record {
    std::string subject;
    int recipientCount = 0;
    int fileCount = 0;
    std::string filePath;
    std::string fileName;
  };

  std::string m_subjectText;
  std::string m_noteText;
  Record m_message;
};
