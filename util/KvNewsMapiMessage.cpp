#include "util/KvNewsMapiMessage.h"

KvNewsMapiMessage::KvNewsMapiMessage() { Refresh(); }

KvNewsMapiMessage::~KvNewsMapiMessage() = default;

void KvNewsMapiMessage::SetText(const std::string& subject, const std::string& note) {
  m_subjectText = subject;
  m_noteText = note;
  Refresh();
}

void KvNewsMapiMessage::Refresh() {
  m_message = Record{};
  m_message.subject = m_subjectText;
}

void KvNewsMapiMessage::SetAttachment(const std::string& folder, const std::string& fileName) {
  m_message.recipientCount = 0;
  m_message.fileCount = 1;
  m_message.filePath = folder + fileName;
  m_message.fileName = fileName;
}
