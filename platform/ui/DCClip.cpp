// The clip region of CDC: kept by the DC in device pixels and handed to whichever painter draws for it.
#include <optional>

#include <QPainter>
#include <QTransform>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/Rgn.h"

QPainter* DCPainter(DCImpl* d);

namespace {

int RegionKind(const QRegion& region) {
  if (region.isEmpty()) return NULLREGION;
  return region.rectCount() > 1 ? COMPLEXREGION : SIMPLEREGION;
}

// A rectangle in logical units as the device pixels it covers.
QRegion ToDevice(const DCImpl* d, const CRect& rect) {
  if (rect.IsRectEmpty()) return QRegion();
  const QRect logical(rect.left, rect.top, rect.Width(), rect.Height());
  return QRegion(d->MappingTransform().mapRect(logical));
}

// The clip a narrowing starts from: the effective one, or the whole surface when there is none.
QRegion CurrentClip(QPainter* p, const DCImpl* d) {
  if (std::optional<QRegion> effective = d->EffectiveClip()) return *effective;
  const QPaintDevice* device = p->device();
  // The surface in the DC's device pixels: the device's own transform (a preview's scale) taken back out, which
  // is the painter's whole transform while the DC has no mapping of its own.
  const QTransform base = d->baseSet ? d->baseTransform : p->worldTransform();
  return QRegion(base.inverted().mapRect(QRect(0, 0, device->width(), device->height())));
}

// Narrows the clip to the rectangle, or to what lies outside it.
int NarrowClip(DCImpl* d, const CRect& rect, bool exclude) {
  QPainter* p = DCPainter(d);
  if (!p) return RGN_ERROR;
  d->TakeOuterClip();
  const QRegion current = CurrentClip(p, d);
  d->clip = exclude ? current.subtracted(ToDevice(d, rect)) : current.intersected(ToDevice(d, rect));
  d->ApplyClip();
  return RegionKind(*d->EffectiveClip());
}

}  // namespace

QTransform DCImpl::MappingTransform() const {
  if (painter == nullptr || !mapped) return QTransform();
  // The painter draws with the mapping over the device's own transform: take the device's back out.
  return baseSet ? painter->worldTransform() * baseTransform.inverted() : painter->worldTransform();
}

void DCImpl::TakeOuterClip() {
  if (outerClipTaken || painter == nullptr) return;
  outerClipTaken = true;
  if (painter->hasClipping()) outerClip = MappingTransform().map(painter->clipRegion());
}

std::optional<QRegion> DCImpl::EffectiveClip() const {
  if (clip && outerClip) return clip->intersected(*outerClip);
  return clip ? clip : outerClip;
}

void DCImpl::ApplyClip() {
  if (painter == nullptr) return;
  TakeOuterClip();
  const std::optional<QRegion> effective = EffectiveClip();
  if (!effective) {
    painter->setClipping(false);
    return;
  }
  // The painter takes its clip in logical units and fixes it on the device as it stands now.
  painter->setClipRegion(MappingTransform().inverted().map(*effective));
}

int CDC::SelectClipRgn(CRgn* region) {
  DCImpl* d = m_impl.get();
  QPainter* p = DCPainter(d);
  if (region != nullptr && !region->IsCreated()) return RGN_ERROR;
  if (region == nullptr)
    d->clip.reset();
  else
    d->clip = region->Impl()->region;
  if (p) d->ApplyClip();
  const std::optional<QRegion> effective = d->EffectiveClip();
  return effective ? RegionKind(*effective) : SIMPLEREGION;
}

int CDC::IntersectClipRect(const CRect& rect) { return NarrowClip(m_impl.get(), rect, false); }

int CDC::ExcludeClipRect(const CRect& rect) { return NarrowClip(m_impl.get(), rect, true); }

int CDC::SaveDC() {
  // The painter's own clip is taken now, so a restore never drops it.
  if (DCPainter(m_impl.get())) m_impl->TakeOuterClip();
  m_impl->savedClips.push_back(m_impl->clip);
  return static_cast<int>(m_impl->savedClips.size());
}

BOOL CDC::RestoreDC(int saved) {
  DCImpl* d = m_impl.get();
  if (d->savedClips.empty()) return FALSE;
  const size_t keep = saved < 0 ? d->savedClips.size() - 1 : static_cast<size_t>(saved - 1);
  if (keep >= d->savedClips.size()) return FALSE;
  d->clip = d->savedClips[keep];
  d->savedClips.resize(keep);
  d->ApplyClip();
  return TRUE;
}
