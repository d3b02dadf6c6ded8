#include "pages/AutoPlayer.h"

#include "pages/PageListConstants.h"

void CAutoPlayer::Start() {
  m_position = 0;
  m_countdown = 0.0;
}

BOOL CAutoPlayer::Stop() {
  if (!IsPlaying()) return FALSE;
  m_position = -1;
  m_countdown = -1.0;
  return TRUE;
}

CPlayItem CAutoPlayer::GetItem(const CPlayList* list) const {
  CPlayItem item;
  if (list != nullptr) list->GetItem(m_position, item);
  return item;
}

BOOL CAutoPlayer::CountDown(const CPlayItem& item) {
  // The clock falls first and is then tested in the same tick, so an entry of five seconds lasts ten ticks.
  // Times are whole seconds, so the clock meets zero exactly; a negative time (a hand-edited file) counts as
  // up at once instead of never.
  if (m_countdown > 0.0) m_countdown -= kAutoPlayTickSeconds;
  if (m_countdown > 0.0) return FALSE;
  m_countdown = item.Time;
  return TRUE;
}

BOOL CAutoPlayer::Step(const CPlayList* list, std::string& address) {
  const int count = list != nullptr ? list->GetItemCount() : 0;
  if (m_position < 0 || count <= 0) return FALSE;
  address = GetItem(list).Url;
  m_position = m_position + 1 < count ? m_position + 1 : 0;
  return TRUE;
}

BOOL CAutoPlayer::Tick(const CPlayList* list, std::string& address) {
  if (!IsPlaying()) return FALSE;
  return CountDown(GetItem(list)) && Step(list, address);
}
