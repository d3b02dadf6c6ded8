#include "pages/AutoPlayer.h"

#include "pages/PageListConstants.h"
#include "pages/PlayList.h"

void CAutoPlayer::Start() {
  m_position = 0;
  m_countdown = 0.0;
}

void CAutoPlayer::Stop() {
  m_position = -1;
  m_countdown = -1.0;
}

BOOL CAutoPlayer::Tick(const CPlayListSet& set, int frame, std::string& address) {
  if (!IsPlaying()) return FALSE;
  const CPlayList* list = set.GetAt(set.GetListForFrame(frame));
  CPlayItem entry;
  if (list != nullptr) list->GetItem(m_position, entry);
  if (m_countdown > 0.0) {
    // The entry's time runs down; once it is up, the next tick opens the next entry.
    m_countdown -= kAutoPlayTickSeconds;
    if (m_countdown < 0.0) m_countdown = 0.0;
    return FALSE;
  }
  m_countdown = entry.Time;
  address = entry.Url;
  const int count = list != nullptr ? list->GetItemCount() : 0;
  m_position = m_position + 1 < count ? m_position + 1 : 0;
  return TRUE;
}
