#include "platform/ui/ReportControl.h"
#include "platform/ui/HeaderBandPaint.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStaticText>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <qdrawutil.h>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/PlainScrollBarStyle.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/QtText.h"

namespace {

// The least width an auto-size column keeps when the control is narrow, in pixels.
constexpr int kMinAutoWidth = 20;
// The narrowest a column may be drawn: a check-box column is 19 pixels wide, below the style's own minimum.
constexpr int kMinColumnWidth = 8;
// The heading row's height of a control without a face.
constexpr int kHeaderHeight = 20;
// A cell's buttons leave this many pixels of the cell above and below them; their text keeps off their outer
// bevel line and is at most this many pixels high.
constexpr int kButtonInset = 1;
constexpr int kButtonBevel = 1;
constexpr int kButtonTextPixels = 12;
// The empty report's text keeps this far from the rows area's edges.
constexpr int kNoItemsMargin = 10;

QString GridColor() {
  const COLORREF c = GetSysColor(COLOR_BTNFACE);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c)).darker(115).name();
}

QColor ColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

Qt::Alignment CellAlignment(UINT format) {
  const Qt::Alignment across = (format & DT_RIGHT) != 0    ? Qt::AlignRight
                               : (format & DT_CENTER) != 0 ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
  return across | Qt::AlignVCenter;
}

}  // namespace

BOOL CReportRecordItem::Draw(CDC& /*dc*/, const ReportItemDrawArgs& /*args*/) { return FALSE; }
void CReportRecordItem::OnClick(const ReportItemMouseArgs& /*args*/) {}
void CReportRecordItem::OnMouseMove(const ReportItemMouseArgs& /*args*/) {}

void CReportRecord::GetCellMetrics(const CReportControl& /*control*/, int /*row*/, const CReportColumn& column,
                                   ReportItemMetrics* metrics) const {
  const CReportRecordItem* item = GetItem(column.GetItemIndex());
  if (item == nullptr || metrics == nullptr) return;
  metrics->text = item->GetCaption();
  metrics->foreground = item->GetTextColor();
  metrics->background = item->GetBackgroundColor();
  metrics->underline = item->GetHyperlinksCount() > 0;
}

int CReportRecordItem::Compare(const CReportRecordItem& other) const {
  return GetCaption().compare(other.GetCaption());
}

int CReportRecordItemDateTime::Compare(const CReportRecordItem& other) const {
  if (const auto* time = dynamic_cast<const CReportRecordItemDateTime*>(&other))
    return m_value < time->m_value ? -1 : (time->m_value < m_value ? 1 : 0);
  return CReportRecordItem::Compare(other);
}

CReportRecordItem* CReportRecord::AddItem(std::unique_ptr<CReportRecordItem> item) {
  if (!item) return nullptr;
  m_items.push_back(std::move(item));
  return m_items.back().get();
}

CReportRecordItem* CReportRecord::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

CReportColumn::CReportColumn(int itemIndex, const std::string& caption, int width, BOOL autoSize, BOOL sortable,
                             BOOL visible)
    : m_itemIndex(itemIndex),
      m_caption(caption),
      m_width(width),
      m_autoSize(autoSize != FALSE),
      m_sortable(sortable != FALSE),
      m_visible(visible != FALSE) {}

void CReportColumn::SetVisible(BOOL visible) {
  m_visible = visible != FALSE;
  if (m_control != nullptr) m_control->ShowColumns();
}

// The rows as the view reads them: a flat table whose cells are asked of the control only when the view draws
// or measures them. It keeps the counts the view was last told, so that the view never sees a count change
// it was not told of; the control tells it every change through the calls below. While one cell is drawn
// (CellScope) the owner is asked once for all the roles the drawing reads; any other time it is asked afresh.
class ReportModel : public QAbstractItemModel {
 public:
  explicit ReportModel(CReportControl* report) : report_(report) {}

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override {
    if (parent.isValid() || row < 0 || column < 0 || row >= rows_ || column >= columns_) return QModelIndex();
    return createIndex(row, column);
  }
  QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : columns_;
  }
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override {
    return !parent.isValid() && rows_ > 0;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    const CReportColumn* column = report_->GetColumn(section);
    if (orientation != Qt::Horizontal || column == nullptr || role != Qt::DisplayRole) return QVariant();
    return Q(column->GetCaption());
  }
  QVariant data(const QModelIndex& index, int role) const override;
  // What the owner answers for the cell at a place (inside a cell's scope the answer its roles shared).
  ReportItemMetrics CellMetrics(int place, int column) const;
  // Whether the record drawn at a place shows as selected when it is (a group row does).
  bool ShowsSelection(int place) const;
  // The cells are their ground and their text alone (SetPlainCells).
  bool PlainCells() const;
  // Lets the cell's item draw the cell itself; false when it leaves the cell to the view.
  bool DrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
  // The paint manager's row height (0: the text's).
  int RowHeight() const;
  // With rows of varying height: the row's own height, measured on the first shown column's cell only (the
  // view takes the tallest of a row's cells, so one answer a row is enough); the standard height otherwise.
  int OwnRowHeight(const QModelIndex& index, int standard) const;
  bool RowsVary() const;

  // The control's rows and columns afresh.
  void Reset() {
    beginResetModel();
    rows_ = report_->GetRowCount();
    columns_ = report_->GetColumnCount();
    endResetModel();
  }
  void Insert(int row, int count) {
    beginInsertRows(QModelIndex(), row, row + count - 1);
    rows_ += count;
    endInsertRows();
  }
  void Remove(int row, int count) {
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows_ -= count;
    endRemoveRows();
  }
  void Changed(int first, int last) {
    if (first > last || last >= rows_ || columns_ == 0) return;
    emit dataChanged(createIndex(first, 0), createIndex(last, columns_ - 1));
  }

  // The drawing or measuring of one cell.
  class CellScope {
   public:
    explicit CellScope(const ReportModel& model) : model_(model) { model_.scoped_ = true; }
    ~CellScope() {
      model_.scoped_ = false;
      model_.cached_ = false;
    }
    CellScope(const CellScope&) = delete;
    CellScope& operator=(const CellScope&) = delete;

   private:
    const ReportModel& model_;
  };

 private:
  // What the owner answers for a cell; inside a cell's scope its roles share one answer.
  ReportItemMetrics Metrics(int row, int column) const {
    if (scoped_ && cached_ && cachedRow_ == row && cachedColumn_ == column) return cachedMetrics_;
    ReportItemMetrics metrics;
    report_->GetItemMetrics(row, report_->GetColumn(column), &metrics);
    if (scoped_) {
      cachedMetrics_ = metrics;
      cachedRow_ = row;
      cachedColumn_ = column;
      cached_ = true;
    }
    return metrics;
  }

  CReportControl* report_;
  int rows_ = 0;
  int columns_ = 0;
  mutable bool scoped_ = false;
  mutable bool cached_ = false;
  mutable int cachedRow_ = -1;
  mutable int cachedColumn_ = -1;
  mutable ReportItemMetrics cachedMetrics_;
};

// Draws and measures each cell within its scope, so the owner answers each cell once per picture.
class ReportDelegate : public QStyledItemDelegate {
 public:
  // A cell's button: a raised face of the button colour with its text centred, clipped to the cell.
  static void PaintButton(QPainter* painter, const QStyleOptionViewItem& option, const ReportCellButton& button) {
    const QRect cell = option.rect;
    const QRect face = QRect(QPoint(cell.left() + button.left, cell.top() + kButtonInset),
                             QPoint(cell.left() + button.right - 1, cell.bottom() - kButtonInset))
                           .intersected(cell);
    if (face.width() < 3 || face.height() < 3) return;
    painter->save();
    painter->setClipRect(cell);
    QPalette palette;
    palette.setColor(QPalette::Button, ColorOf(GetSysColor(COLOR_BTNFACE)));
    palette.setColor(QPalette::Light, ColorOf(GetSysColor(COLOR_BTNHIGHLIGHT)));
    palette.setColor(QPalette::Dark, ColorOf(GetSysColor(COLOR_BTNSHADOW)));
    palette.setColor(QPalette::Shadow, ColorOf(GetSysColor(COLOR_3DDKSHADOW)));
    const QBrush fill = palette.button();
    qDrawWinButton(painter, face, palette, false, &fill);
    // The text keeps inside the face's outer bevel: short rows leave no room for the inner one too.
    const QRect inner = face.adjusted(kButtonBevel, kButtonBevel, -kButtonBevel, -kButtonBevel);
    if (!button.face.empty() && inner.height() > 0) {
      QFont font = option.font;
      font.setPixelSize(std::min(inner.height(), kButtonTextPixels));
      painter->setFont(font);
      const QString text = Q(button.face);
      if (!button.enabled) {
        // A button that may not be pressed shows its text embossed, in the shadow colour over the highlight.
        painter->setPen(ColorOf(GetSysColor(COLOR_BTNHIGHLIGHT)));
        painter->drawText(inner.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, text);
      }
      painter->setPen(ColorOf(GetSysColor(button.enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW)));
      painter->drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
  }

  ReportDelegate(const ReportModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
    const ReportModel::CellScope scope(*model_);
    // A row whose record never shows as selected draws neither the selection nor the style's hover or focus.
    QStyleOptionViewItem option = given;
    if (!model_->ShowsSelection(index.row()))
      option.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (model_->DrawItem(painter, option, index)) return;
    if (!model_->PlainCells() || !PaintPlain(painter, option, index)) QStyledItemDelegate::paint(painter, option, index);
    const ReportItemMetrics metrics = model_->CellMetrics(index.row(), index.column());
    for (const ReportCellButton& button : metrics.buttons) PaintButton(painter, option, button);
  }
  // A plain cell: its ground, then its text where the style would put it, from shapes kept between pictures
  // (the style lays every cell's text out afresh each time, most of a picture's cost). FALSE for a text that
  // does not fit or spans lines: the style draws that cell, cutting it short as it does.
  bool PaintPlain(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool underline = index.data(Qt::FontRole).isValid();
    if (text.contains(QLatin1Char('\n'))) return false;
    QFont font = option.font;
    if (underline) font.setUnderline(true);
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText* shaped = text.isEmpty() ? nullptr : Shaped(text, font);
    if (shaped != nullptr && shaped->size().width() > area.width()) return false;
    const QVariant back = index.data(Qt::BackgroundRole);
    if (back.typeId() == QMetaType::QColor) {
      painter->fillRect(option.rect, qvariant_cast<QColor>(back));
    } else if (back.isValid()) {
      painter->fillRect(option.rect, qvariant_cast<QBrush>(back));
    }
    if (shaped == nullptr) return true;
    const QVariant fore = index.data(Qt::ForegroundRole);
    const QColor colour = fore.isValid() ? qvariant_cast<QColor>(fore) : option.palette.color(QPalette::Text);
    const Qt::Alignment align = QStyle::visualAlignment(
        option.direction, qvariant_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole)));
    const QSizeF size = shaped->size();
    qreal x = area.left();
    if ((align & Qt::AlignRight) != 0) x = area.left() + area.width() - size.width();
    if ((align & Qt::AlignHCenter) != 0) x = area.left() + (area.width() - size.width()) / 2;
    const qreal y = area.top() + (area.height() - size.height()) / 2;
    painter->save();
    painter->setFont(font);
    painter->setPen(colour);
    painter->drawStaticText(QPointF(x, y), *shaped);
    painter->restore();
    return true;
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const ReportModel::CellScope scope(*model_);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (const int height = model_->RowHeight(); height > 0) {
      size.setHeight(height);
    } else if (model_->RowsVary()) {
      // A caption of several lines leaves its height to the row: the standard height is one line's.
      QStyleOptionViewItem line = option;
      initStyleOption(&line, index);
      line.text = QStringLiteral("0");
      const QWidget* widget = option.widget;
      const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
      size.setHeight(style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), widget).height());
    }
    size.setHeight(model_->OwnRowHeight(index, size.height()));
    return size;
  }

 private:
  // The shape of a text in a font, kept while the font stays (a bounded set: the oldest go all at once).
  const QStaticText* Shaped(const QString& text, const QFont& font) const {
    if (font != shapedFont_ || shaped_.size() >= kShapedTexts) {
      shaped_.clear();
      shapedFont_ = font;
    }
    auto found = shaped_.find(text);
    if (found == shaped_.end()) {
      QStaticText shape(text);
      shape.setTextFormat(Qt::PlainText);
      shape.prepare(QTransform(), font);
      found = shaped_.insert(text, shape);
    }
    return &found.value();
  }
  static constexpr qsizetype kShapedTexts = 4096;
  const ReportModel* model_;
  mutable QHash<QString, QStaticText> shaped_;
  mutable QFont shapedFont_;
};

// The heading: with bands a two-level one, each band's caption over the upper row of its columns and their own
// captions under it; a column under no band takes both rows.
class ReportHeaderView : public QHeaderView {
 public:
  ReportHeaderView(CReportControl* report, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), report_(report) {}
  // The height of one heading row, without the bands.
  int RowHeight() const { return QHeaderView::sizeHint().height(); }
  // True while the release that ends a column's drag passes through the view's own handling: that release is
  // the drop, not a click on the heading.
  bool IsDropping() const { return dropping_; }

  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    if (!report_->GetHeaderBands().empty()) size.setHeight(2 * size.height());
    return size;
  }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical) const override {
    const int band = report_->FindHeaderBand(logical);
    if (band < 0) {
      PaintColumn(painter, rect, logical);
      return;
    }
    const int upper = rect.height() / 2;
    painter->save();
    PaintColumn(painter, rect.adjusted(0, upper, 0, 0), logical);
    painter->restore();
    const ReportHeaderBand& item = report_->GetHeaderBands()[static_cast<size_t>(band)];
    QStyleOptionHeader option;
    initStyleOption(&option);
    PaintHeaderBandCaption(*this, painter, option, rect, logical, item.firstColumn, item.lastColumn, Q(item.caption),
                           CellAlignment(item.alignment));
  }

 private:
  // A column's own heading: the paint manager's drawing when it draws headings, else the style's.
  void PaintColumn(QPainter* painter, const QRect& rect, int logical) const {
    const CReportPaintManager* paint = report_->GetPaintManager();
    if (paint != nullptr && logical >= 0 && logical < report_->GetColumnCount()) {
      ReportHeaderDrawArgs args;
      args.column = report_->GetColumn(logical);
      args.rect = CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
      args.sorted = report_->GetSortColumn() == args.column;
      args.ascending = report_->IsSortAscending() != FALSE;
      BOOL drawn = FALSE;
      painter->save();
      PaintOwnerDrawn(*painter, [&](CDC& dc) { drawn = paint->DrawColumnHeader(dc, args); });
      painter->restore();
      if (drawn != FALSE) return;
    }
    QHeaderView::paintSection(painter, rect, logical);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    dragColumn_ = -1;
    dragging_ = false;
    const int x = event->position().toPoint().x();
    if (event->button() == Qt::LeftButton && report_->IsAllowColumnReorder() && report_->GetHeaderBands().empty() &&
        !OnDivider(x)) {
      const CReportColumn* column = report_->GetColumn(logicalIndexAt(x));
      if (column != nullptr && column->IsAllowDrag()) {
        dragColumn_ = logicalIndexAt(x);
        pressX_ = x;
      }
    }
    QHeaderView::mousePressEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (dragColumn_ >= 0 && (event->buttons() & Qt::LeftButton) != 0) {
      const int x = event->position().toPoint().x();
      if (!dragging_ && std::abs(x - pressX_) >= QApplication::startDragDistance()) dragging_ = true;
      if (dragging_) {
        FindDrop(x);
        viewport()->update();
        return;
      }
    }
    QHeaderView::mouseMoveEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool dropped = dragging_ && event->button() == Qt::LeftButton;
    CReportColumn* column = dropped ? report_->GetColumn(dragColumn_) : nullptr;
    const int position = dropPosition_;
    if (event->button() == Qt::LeftButton) {
      dragColumn_ = -1;
      dragging_ = false;
    }
    dropping_ = dropped;
    QHeaderView::mouseReleaseEvent(event);
    dropping_ = false;
    if (!dropped) return;
    viewport()->update();
    report_->DropColumnAsUser(column, position);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    const CReportColumn* column = report_->GetColumn(logicalIndexAt(event->pos().x()));
    if (column == nullptr) return QHeaderView::contextMenuEvent(event);
    if (!report_->RightClickHeaderAsUser(column, CPoint(event->globalPos().x(), event->globalPos().y())))
      return QHeaderView::contextMenuEvent(event);
    event->accept();
  }

  void paintEvent(QPaintEvent* event) override {
    QHeaderView::paintEvent(event);
    const CReportPaintManager* paint = report_->GetPaintManager();
    if (!dragging_ || paint == nullptr) return;
    QPainter painter(viewport());
    const CRect area(0, 0, viewport()->width(), viewport()->height());
    PaintOwnerDrawn(painter, [&](CDC& dc) { paint->DrawColumnDropMarker(dc, area, dropX_); });
  }

 private:
  // Near the line between two headings a press resizes the column left of it; it starts no drag.
  bool OnDivider(int x) const {
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    return logicalIndexAt(x - grip) != logicalIndexAt(x + grip);
  }

  // Where the dragged column lands for the pointer at x: before the first shown column whose middle lies right
  // of x, else after the last; the marker stands on that column's left edge (the last one's right edge).
  void FindDrop(int x) {
    int before = count(), edge = 0;
    for (int c = 0; c < count(); ++c) {
      if (isSectionHidden(c)) continue;
      const int left = sectionViewportPosition(c);
      if (x < left + sectionSize(c) / 2) {
        before = c;
        edge = left;
        break;
      }
      edge = left + sectionSize(c);
    }
    dropX_ = edge;
    // The columns after the dragged one move up a place once it has left its own.
    dropPosition_ = before > dragColumn_ ? before - 1 : before;
  }

  CReportControl* report_;
  int dragColumn_ = -1;  // the column pressed on, which a move far enough drags
  int pressX_ = 0;
  bool dragging_ = false;
  bool dropping_ = false;
  int dropX_ = 0;
  int dropPosition_ = 0;
};

// The rows' view: over what the view draws, the paint manager's text while there is no row.
class ReportRowsView : public QTreeView {
 public:
  ReportRowsView(const CReportControl* report, QWidget* parent) : QTreeView(parent), report_(report) {}
  // The rows are measured again at the next layout (a new row height); at once would lay the heading out
  // before it has its sections.
  void MeasureRowsAgain() { scheduleDelayedItemsLayout(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A scroll moves the picture and draws only what came into view; pinned rows stay where they were, so the
  // whole rows area is drawn again.
  void scrollContentsBy(int dx, int dy) override;

 private:
  void PaintNoItems() {
    const CReportPaintManager* paint = report_->GetPaintManager();
    if (paint == nullptr || paint->GetNoItemsText().empty() || (model() != nullptr && model()->rowCount() > 0)) return;
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(ColorOf(GetSysColor(COLOR_GRAYTEXT)));
    const QRect area = viewport()->rect().adjusted(kNoItemsMargin, kNoItemsMargin, -kNoItemsMargin, -kNoItemsMargin);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Q(paint->GetNoItemsText()));
  }

  const CReportControl* report_;
};

// A group row of a grouped report: its caption alone, no items.
class ReportGroupRow : public CReportRecord {
 public:
  explicit ReportGroupRow(std::string caption) : caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }

 private:
  std::string caption_;
};

struct CReportControl::Impl {
  std::vector<std::unique_ptr<CReportColumn>> columns;
  std::vector<std::unique_ptr<CReportRecord>> records;
  std::vector<CReportRecord*> rows;
  // Virtual rows: their count and the record that stands for them (the owner's).
  bool virtualRows = false;
  int virtualCount = 0;
  CReportRecord* virtualRecord = nullptr;
  std::vector<bool> selected;
  int focused = -1;
  CReportColumn* sortColumn = nullptr;
  bool ascending = true;
  // Grouping (SetGroupColumn) and the group rows Populate made for it, which the rows point at.
  CReportColumn* groupColumn = nullptr;
  std::vector<std::unique_ptr<ReportGroupRow>> groupRows;
  bool multiple = false;
  bool toolTips = false;
  bool fitting = false;
  bool varyRows = false;  // rows answer their own heights (GetRowHeight)
  bool allowReorder = false;  // the user may drag a heading to another place
  int pendingEnsure = -1;  // a row to bring into view once the rows have their real size
  QPointer<QTreeView> tree;
  QPointer<ReportModel> model;
  std::unique_ptr<CReportPaintManager> paint = std::make_unique<CReportPaintManager>();
  // What the view looked like before any paint manager: a manager's default colour or font goes back to it.
  QPalette basePalette;
  QFont baseFont;
  QFont baseHeaderFont;
  bool fixedHeader = false;  // the manager (or a two-level heading) fixed the heading's height
  std::vector<ReportHeaderBand> bands;
  QString gridRule;  // the style sheet's rule of the grid lines (empty: none)
  std::unique_ptr<QObject> input;
  // Rows kept at the first and the last places of the rows area, and the places as the last measure found them:
  // the row scrolled to the top place and the count of whole places.
  std::vector<int> pinTop;
  std::vector<int> pinBottom;
  int placeTop = 0;
  int places = 0;
  bool plainCells = false;  // cells drawn as their ground and text alone
  // The rows' scroll bar's own drawing (SetPlainScrollBar); the bar holds it by a guarded pointer, so either
  // may go first.
  std::unique_ptr<QStyle> plainBar;
  // A scroll bar action of the user moves the rows: the value change that follows is the user's scroll, from
  // the top row before it.
  bool userScroll = false;
  int scrollFrom = 0;

  bool HasPins() const { return !pinTop.empty() || !pinBottom.empty(); }
  void MeasurePlaces() {
    placeTop = 0;
    places = 0;
    if (!tree || !HasPins() || RowCount() == 0) return;
    const QModelIndex top = tree->indexAt(QPoint(1, 1));
    if (!top.isValid()) return;
    const QRect first = tree->visualRect(top);
    if (first.height() <= 0) return;
    placeTop = top.row();
    places = std::clamp((tree->viewport()->height() - first.top()) / first.height(), 1, RowCount() - placeTop);
  }
  int DrawnRow(int place) const {
    if (!HasPins()) return place;
    const int at = place - placeTop;
    if (at < 0) return place;
    // The part of a row under the last whole place would show a row between the bottom pins and the rows above
    // them: it stays empty.
    if (at >= places) return -1;
    int pinned = -1;
    if (at < static_cast<int>(pinTop.size())) {
      pinned = pinTop[static_cast<size_t>(at)];
    } else if (const int fromBottom = places - 1 - at; fromBottom < static_cast<int>(pinBottom.size())) {
      pinned = pinBottom[pinBottom.size() - 1 - static_cast<size_t>(fromBottom)];
    }
    return ValidRow(pinned) ? pinned : place;
  }

  int RowCount() const { return virtualRows ? virtualCount : static_cast<int>(rows.size()); }
  // The group row at a row; null for any other (an ungrouped report has none).
  const ReportGroupRow* GroupAt(int row) const {
    if (groupRows.empty() || virtualRows || !ValidRow(row)) return nullptr;
    return dynamic_cast<const ReportGroupRow*>(rows[static_cast<size_t>(row)]);
  }
  // A group row's caption spans the row.
  void SpanGroupRows() {
    if (!tree || groupRows.empty()) return;
    for (int r = 0; r < RowCount(); ++r)
      if (GroupAt(r) != nullptr) tree->setFirstColumnSpanned(r, QModelIndex(), true);
  }
  bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
  CReportRecord* RowRecord(int row) const {
    if (!ValidRow(row)) return nullptr;
    return virtualRows ? virtualRecord : rows[static_cast<size_t>(row)];
  }
  int ColumnIndex(const CReportColumn* column) const {
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns[i].get() == column) return static_cast<int>(i);
    return -1;
  }
  CReportRecordItem* ItemAt(int row, const CReportColumn* column) const {
    const CReportRecord* record = RowRecord(row);
    return record != nullptr && column != nullptr ? record->GetItem(column->GetItemIndex()) : nullptr;
  }
  // The first shown column, where the view measures and scrolls rows (a hidden column's cells have no place).
  int ShownColumn() const {
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns[i]->IsVisible()) return static_cast<int>(i);
    return 0;
  }
  QModelIndex RowIndex(int row) const {
    return model ? model->index(row, ShownColumn()) : QModelIndex();
  }

  // The view takes every row afresh; the widths the reset gave the headings are not the user's.
  void ResetView() {
    if (!model) return;
    fitting = true;
    model->Reset();
    fitting = false;
  }

  void ShowHeader() {
    if (!tree) return;
    QHeaderView* header = tree->header();
    const QSignalBlocker block(header);
    const int sorted = ColumnIndex(sortColumn);
    header->setSortIndicatorShown(sorted >= 0);
    // Qt draws its descending indicator as the upward arrow that Windows shows for an ascending sort.
    if (sorted >= 0) header->setSortIndicator(sorted, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
  }

  void ShowSelection() {
    if (!tree || !model) return;
    const QSignalBlocker block(tree->selectionModel());
    QItemSelection shown;
    const int count = std::min(RowCount(), model->rowCount());
    const int last = model->columnCount() - 1;
    // A row whose record never shows as selected stays out of the view's selection: the view would draw it.
    const auto shows = [this](int r) {
      const CReportRecord* record = RowRecord(r);
      return selected[static_cast<size_t>(r)] && (record == nullptr || record->ShowsSelection() != FALSE);
    };
    for (int r = 0; r < count && last >= 0; ++r) {
      if (!shows(r)) continue;
      int end = r;
      while (end + 1 < count && shows(end + 1)) ++end;
      shown.select(model->index(r, 0), model->index(end, last));
      r = end;
    }
    tree->selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect);
    // The view draws its current row marked too: a row that never shows as selected is not made current.
    const CReportRecord* focusedRecord = RowRecord(focused);
    if (ValidRow(focused) && (focusedRecord == nullptr || focusedRecord->ShowsSelection() != FALSE))
      tree->selectionModel()->setCurrentIndex(model->index(focused, 0), QItemSelectionModel::NoUpdate);
    tree->viewport()->update();
  }
};

ReportItemMetrics ReportModel::CellMetrics(int place, int column) const {
  return Metrics(report_->m_impl->DrawnRow(place), column);
}

bool ReportModel::PlainCells() const { return report_->m_impl->plainCells; }

bool ReportModel::ShowsSelection(int place) const {
  const CReportRecord* record = report_->m_impl->RowRecord(report_->m_impl->DrawnRow(place));
  return record == nullptr || record->ShowsSelection() != FALSE;
}

void ReportRowsView::paintEvent(QPaintEvent* event) {
  report_->m_impl->MeasurePlaces();
  QTreeView::paintEvent(event);
  PaintNoItems();
}

void ReportRowsView::scrollContentsBy(int dx, int dy) {
  QTreeView::scrollContentsBy(dx, dy);
  if (dy != 0 && report_->m_impl->HasPins()) viewport()->update();
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
  const CReportControl::Impl& d = *report_->m_impl;
  const int row = d.DrawnRow(index.row()), column = index.column();
  if (!index.isValid() || !d.ValidRow(row) || column < 0 || column >= static_cast<int>(d.columns.size()))
    return QVariant();
  switch (role) {
    case Qt::DisplayRole:
      return Q(Metrics(row, column).text);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(CellAlignment(d.columns[static_cast<size_t>(column)]->GetAlignment()));
    // A cell without colours of its own takes the paint manager's (a style sheet of the grid lines would
    // otherwise paint the rows in the style's own).
    case Qt::ForegroundRole: {
      COLORREF color = Metrics(row, column).foreground;
      if (color == kReportColorDefault) color = d.paint->GetControlTextColor();
      return color != kReportColorDefault ? QVariant(ColorOf(color)) : QVariant();
    }
    case Qt::BackgroundRole: {
      COLORREF color = Metrics(row, column).background;
      if (color == kReportColorDefault) color = d.paint->GetRowBackColor(row);
      if (color == kReportColorDefault) color = d.paint->GetControlBackColor();
      return color != kReportColorDefault ? QVariant(ColorOf(color)) : QVariant();
    }
    case Qt::FontRole: {
      const bool group = d.GroupAt(row) != nullptr;
      if (!group && !Metrics(row, column).underline) return QVariant();
      QFont font;
      if (group) font.setBold(true);
      else font.setUnderline(true);
      return font;
    }
    case Qt::ToolTipRole: {
      if (!d.toolTips) return QVariant();
      const CReportRecordItem* cell = d.ItemAt(row, d.columns[static_cast<size_t>(column)].get());
      return cell != nullptr && !cell->GetTooltip().empty() ? Q(cell->GetTooltip()) : Q(Metrics(row, column).text);
    }
    default:
      return QVariant();
  }
}

bool ReportModel::DrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const CReportControl::Impl& d = *report_->m_impl;
  const int row = d.DrawnRow(index.row()), column = index.column();
  if (!index.isValid() || !d.ValidRow(row) || column < 0 || column >= static_cast<int>(d.columns.size())) return false;
  CReportRecordItem* item = d.ItemAt(row, d.columns[static_cast<size_t>(column)].get());
  if (item == nullptr) return false;
  ReportItemDrawArgs args;
  args.control = report_;
  args.row = row;
  args.column = d.columns[static_cast<size_t>(column)].get();
  const QRect& r = option.rect;
  args.rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  args.clientRect = args.rect;
  if (d.tree) {
    const QPoint origin = d.tree->viewport()->mapTo(d.tree->parentWidget(), r.topLeft());
    args.clientRect.OffsetRect(origin.x() - r.left(), origin.y() - r.top());
  }
  args.selected = (option.state & QStyle::State_Selected) != 0;
  painter->save();
  BOOL drawn = FALSE;
  PaintOwnerDrawn(*painter, [&](CDC& dc) { drawn = item->Draw(dc, args); });
  painter->restore();
  return drawn != FALSE;
}

int ReportModel::RowHeight() const {
  const CReportPaintManager* paint = report_->GetPaintManager();
  return paint != nullptr ? paint->GetRowHeight() : 0;
}

bool ReportModel::RowsVary() const { return report_->m_impl->varyRows; }

int ReportModel::OwnRowHeight(const QModelIndex& index, int standard) const {
  const CReportControl::Impl& d = *report_->m_impl;
  if (!d.varyRows || !index.isValid() || !d.ValidRow(index.row()) || index.column() != d.ShownColumn()) return standard;
  const int width = d.tree ? d.tree->viewport()->width() : 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int own = report_->GetRowHeight(dc, index.row(), width, standard);
  return own > 0 ? own : standard;
}

// The user's mouse on the rows: every press goes through the control's own clicks, so the parent hears each.
// Keys on the rows go to the parent first, as NM_KEYDOWN, then to the control.
struct ReportView : QObject {
  ReportView(CReportControl* report, const QObject* rows) : report_(report), rows_(rows) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      return report_->PressKeyAsUser(wndlayer::VirtualKeyOf(key->key(), key->modifiers())) != FALSE;
    }
    // Compared as the object it was, not through the view's pointer: while the view is being destroyed its
    // children's events still pass here, and the pointer's cast would name a view that is no longer one.
    if (watched == rows_) {
      // The control's frame hands its focus on to the rows' view: the view's focus coming and going is the
      // control's own, told as WM_SETFOCUS and WM_KILLFOCUS. A pop-up menu takes no focus from a window.
      const QEvent::Type type = event->type();
      if ((type == QEvent::FocusIn || type == QEvent::FocusOut) &&
          static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
          qobject_cast<const QTreeView*>(rows_) != nullptr && report_->GetSafeHwnd() != nullptr)
        report_->SendMessage(type == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
      return false;
    }
    // The viewport's last events (its destruction's, a mouse leaving among them) come while the view itself is
    // being destroyed and no longer is one: nothing of the rows is touched then.
    if (qobject_cast<const QTreeView*>(rows_) == nullptr) return false;
    // Only the events below reach the rows: the view may be half gone while others (its destruction's) pass.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::Leave || type == QEvent::Wheel) {
      CReportControl::Impl& d = *report_->m_impl;
      if (!d.tree) return false;
      if (type == QEvent::Leave) {
        report_->OnRowsMouseLeave();
        return false;
      }
      const QPointF at = type == QEvent::Wheel ? static_cast<QWheelEvent*>(event)->position()
                                               : static_cast<QMouseEvent*>(event)->position();
      const QPoint client = d.tree->viewport()->mapTo(d.tree->parentWidget(), at.toPoint());
      if (type == QEvent::MouseMove) {
        const CPoint point(client.x(), client.y());
        report_->OnRowsMouseMove(point);
        // The control may have changed the rows under the mouse: the item is found afterwards.
        const int row = report_->HitTestRow(point), column = report_->HitTestColumn(point);
        const CReportColumn* shown = column >= 0 ? report_->GetColumn(column) : nullptr;
        if (CReportRecordItem* item = d.ItemAt(row, shown)) item->OnMouseMove({report_, row, shown, point});
        return false;
      }
      const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
      const int lines = delta * QApplication::wheelScrollLines() / WHEEL_DELTA;
      return report_->OnRowsMouseWheel(delta, lines, CPoint(client.x(), client.y())) != FALSE;
    }
    if (type != QEvent::Resize && type != QEvent::Show && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
      return false;
    CReportControl::Impl& d = *report_->m_impl;
    if (!d.tree) return false;
    if (type == QEvent::Resize || type == QEvent::Show) {
      // The rows' area has its real size only once shown: fit the columns and scroll again then.
      report_->FitColumns();
      if (d.pendingEnsure >= 0 && d.tree->viewport()->isVisible()) {
        const int row = std::exchange(d.pendingEnsure, -1);
        if (d.ValidRow(row)) d.tree->scrollTo(d.RowIndex(row), QAbstractItemView::EnsureVisible);
      }
      return false;
    }
    if (type == QEvent::MouseButtonRelease) return true;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const QModelIndex hit = d.tree->indexAt(at);
    d.MeasurePlaces();
    const int row = hit.isValid() ? d.DrawnRow(hit.row()) : -1;
    const int column = d.tree->columnAt(at.x());
    const CReportColumn* shown =
        column >= 0 && column < static_cast<int>(d.columns.size()) ? d.columns[static_cast<size_t>(column)].get()
                                                                   : nullptr;
    if (mouse->button() == Qt::RightButton && type == QEvent::MouseButtonPress) {
      report_->RightClickRowAsUser(row, shown);
    } else if (mouse->button() == Qt::LeftButton) {
      if (type == QEvent::MouseButtonDblClick) {
        report_->DoubleClickRowAsUser(row, shown);
      } else {
        const QPoint client = d.tree->viewport()->mapTo(d.tree->parentWidget(), at);
        report_->ClickRowAsUser(row, shown, CPoint(client.x(), client.y()));
      }
    }
    return true;
  }

 private:
  CReportControl* report_;
  const QObject* rows_;
};

CReportControl::CReportControl() : m_impl(std::make_unique<Impl>()) {}

CReportControl::~CReportControl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  for (auto& column : m_impl->columns) column->m_control = nullptr;
}

BOOL CReportControl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create("XTPReport", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id)) return FALSE;
  QWidget* frame = wndlayer::WidgetOf(this);
  if (frame == nullptr) return TRUE;
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tree = new ReportRowsView(this, frame);
  auto* model = new ReportModel(this);
  model->setParent(tree);
  tree->setHeader(new ReportHeaderView(this, tree));
  tree->setModel(model);
  tree->setItemDelegate(new ReportDelegate(model, tree));
  layout->addWidget(tree);
  tree->setRootIsDecorated(false);
  tree->setItemsExpandable(false);
  tree->setUniformRowHeights(!m_impl->varyRows);
  tree->setAllColumnsShowFocus(true);
  tree->setSelectionMode(QAbstractItemView::NoSelection);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* header = tree->header();
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(kMinColumnWidth);
  header->setSectionsMovable(false);
  header->setSectionsClickable(true);
  frame->setFocusProxy(tree);
  m_impl->tree = tree;
  m_impl->model = model;
  m_impl->basePalette = tree->palette();
  m_impl->baseFont = tree->font();
  m_impl->baseHeaderFont = header->font();
  m_impl->input = std::make_unique<ReportView>(this, tree);
  tree->viewport()->installEventFilter(m_impl->input.get());
  tree->installEventFilter(m_impl->input.get());
  // Moves over the rows reach the control whether a button is held or not.
  tree->viewport()->setMouseTracking(true);
  QScrollBar* bar = tree->verticalScrollBar();
  QObject::connect(bar, &QAbstractSlider::actionTriggered, [this, bar](int) {
    // The action has moved the slider and not yet the value: only a move that changes it is a scroll.
    if (bar->sliderPosition() == bar->value()) return;
    m_impl->userScroll = true;
    m_impl->scrollFrom = GetTopRowIndex();
  });
  QObject::connect(bar, &QAbstractSlider::valueChanged, [this](int) {
    if (std::exchange(m_impl->userScroll, false)) OnRowsScrolled(m_impl->scrollFrom, GetTopRowIndex());
  });
  QObject::connect(header, &QHeaderView::sectionClicked, [this, header](int column) {
    if (static_cast<const ReportHeaderView*>(header)->IsDropping()) return;
    if (column >= 0 && column < GetColumnCount()) ClickHeaderAsUser(GetColumn(column));
  });
  QObject::connect(header, &QHeaderView::sortIndicatorChanged, [this] { m_impl->ShowHeader(); });
  QObject::connect(header, &QHeaderView::sectionResized, [this](int column, int, int width) {
    // A width the user dragged becomes the column's own.
    if (!m_impl->fitting && column >= 0 && column < GetColumnCount() && width > 0) GetColumn(column)->SetWidth(width);
  });
  ApplyPaintManager();
  ColumnsChanged();
  return TRUE;
}

void CReportControl::SetPaintManager(std::unique_ptr<CReportPaintManager> manager) {
  if (!manager) return;
  m_impl->paint = std::move(manager);
  ApplyPaintManager();
}

CReportPaintManager* CReportControl::GetPaintManager() const { return m_impl->paint.get(); }

void CReportControl::RedrawControl() { ApplyPaintManager(); }

void CReportControl::ApplyColumnWidths() { FitColumns(); }

void CReportControl::SetRedraw(BOOL redraw) {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  tree->setUpdatesEnabled(redraw != FALSE);
  if (redraw != FALSE) tree->viewport()->update();
}

BOOL CReportControl::IsRedrawHeld() const {
  const QTreeView* tree = m_impl->tree;
  return tree != nullptr && !tree->updatesEnabled() ? TRUE : FALSE;
}

void CReportControl::SetRowHeightsVary(BOOL vary) {
  m_impl->varyRows = vary != FALSE;
  if (QTreeView* tree = m_impl->tree) {
    tree->setUniformRowHeights(!m_impl->varyRows);
    static_cast<ReportRowsView*>(tree)->MeasureRowsAgain();
  }
}

BOOL CReportControl::GetRowHeightsVary() const { return m_impl->varyRows ? TRUE : FALSE; }

int CReportControl::GetRowHeight(CDC& /*dc*/, int /*row*/, int /*width*/, int standardHeight) const {
  return standardHeight;
}

void CReportControl::ApplyPaintManager() {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  const CReportPaintManager& paint = *m_impl->paint;
  QPalette palette = m_impl->basePalette;
  const auto set = [&palette](QPalette::ColorRole role, COLORREF color) {
    if (color != kReportColorDefault) palette.setColor(role, ColorOf(color));
  };
  set(QPalette::Base, paint.GetControlBackColor());
  set(QPalette::Text, paint.GetControlTextColor());
  set(QPalette::Highlight, paint.GetHighlightColor());
  set(QPalette::HighlightedText, paint.GetHighlightTextColor());
  tree->setPalette(palette);
  ApplyStyleSheet();
  // The rows area is filled with the base colour even where no row lies.
  tree->viewport()->setAutoFillBackground(true);
  tree->setFont(paint.GetTextFont().IsCreated() ? ToQFont(&paint.GetTextFont(), m_impl->baseFont) : m_impl->baseFont);
  QHeaderView* header = tree->header();
  header->setFont(paint.GetCaptionFont().IsCreated() ? ToQFont(&paint.GetCaptionFont(), m_impl->baseHeaderFont)
                                                     : m_impl->baseHeaderFont);
  if (tree->isHeaderHidden() == paint.IsHeaderVisible()) tree->setHeaderHidden(!paint.IsHeaderVisible());
  // A two-level heading is two rows of the one-row height.
  const int rows = m_impl->bands.empty() ? 1 : 2;
  int height = paint.GetHeaderHeight();
  if (height <= 0 && rows > 1) height = static_cast<ReportHeaderView*>(header)->RowHeight();
  if (height > 0) {
    header->setFixedHeight(rows * height);
    m_impl->fixedHeader = true;
  } else if (m_impl->fixedHeader) {
    header->setMinimumHeight(0);
    header->setMaximumHeight(QWIDGETSIZE_MAX);
    m_impl->fixedHeader = false;
  }
  // The rows take their new height.
  static_cast<ReportRowsView*>(tree)->MeasureRowsAgain();
  tree->viewport()->update();
}

BOOL CReportControl::SetTopRow(int row) {
  if (!m_impl->ValidRow(row)) return FALSE;
  if (QTreeView* tree = m_impl->tree) tree->scrollTo(m_impl->RowIndex(row), QAbstractItemView::PositionAtTop);
  return TRUE;
}

CReportColumn* CReportControl::AddColumn(std::unique_ptr<CReportColumn> column) {
  if (!column) return nullptr;
  column->m_control = this;
  m_impl->columns.push_back(std::move(column));
  ColumnsChanged();
  return m_impl->columns.back().get();
}

void CReportControl::RemoveAllColumns() {
  for (auto& column : m_impl->columns) column->m_control = nullptr;
  m_impl->sortColumn = nullptr;
  m_impl->groupColumn = nullptr;
  m_impl->columns.clear();
  ColumnsChanged();
}

int CReportControl::GetColumnCount() const { return static_cast<int>(m_impl->columns.size()); }

CReportColumn* CReportControl::GetColumn(int index) const {
  return index >= 0 && index < GetColumnCount() ? m_impl->columns[static_cast<size_t>(index)].get() : nullptr;
}

CReportColumn* CReportControl::FindColumn(int itemIndex) const {
  for (const auto& column : m_impl->columns)
    if (column->GetItemIndex() == itemIndex) return column.get();
  return nullptr;
}

BOOL CReportControl::MoveColumn(CReportColumn* column, int position) {
  const int from = m_impl->ColumnIndex(column);
  if (from < 0) return FALSE;
  const int to = std::clamp(position, 0, GetColumnCount() - 1);
  if (from == to) return TRUE;
  auto& columns = m_impl->columns;
  std::unique_ptr<CReportColumn> moved = std::move(columns[static_cast<size_t>(from)]);
  columns.erase(columns.begin() + from);
  columns.insert(columns.begin() + to, std::move(moved));
  ColumnsChanged();
  return TRUE;
}

void CReportControl::SetAllowColumnReorder(BOOL allow) { m_impl->allowReorder = allow != FALSE; }

BOOL CReportControl::IsAllowColumnReorder() const { return m_impl->allowReorder ? TRUE : FALSE; }

void CReportControl::ColumnsChanged() {
  m_impl->ResetView();
  ShowColumns();
  m_impl->ShowSelection();
}

void CReportControl::ShowColumns() {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  // A section shown again comes back at the width the view kept for it (its default for a column hidden from
  // the start), which no user dragged: the column keeps its own.
  m_impl->fitting = true;
  for (int c = 0; c < GetColumnCount(); ++c) {
    const CReportColumn* column = GetColumn(c);
    tree->setColumnHidden(c, !column->IsVisible());
    tree->header()->setSectionResizeMode(c, column->IsResizable() ? QHeaderView::Interactive : QHeaderView::Fixed);
  }
  m_impl->fitting = false;
  m_impl->ShowHeader();
  FitColumns();
}

void CReportControl::FitColumns() {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  int fixed = 0, autoTotal = 0;
  for (const auto& column : m_impl->columns) {
    if (!column->IsVisible()) continue;
    (column->IsAutoSize() ? autoTotal : fixed) += column->GetWidth();
  }
  const int room = std::max(tree->viewport()->width() - fixed, 0);
  m_impl->fitting = true;
  for (int c = 0; c < GetColumnCount(); ++c) {
    const CReportColumn* column = GetColumn(c);
    if (!column->IsVisible()) continue;
    int width = column->GetWidth();
    if (column->IsAutoSize() && autoTotal > 0 && room > 0)
      width = std::max(static_cast<int>(static_cast<long long>(column->GetWidth()) * room / autoTotal), kMinAutoWidth);
    tree->setColumnWidth(c, width);
  }
  m_impl->fitting = false;
}

void CReportControl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  FitColumns();
}

CReportRecord* CReportControl::AddRecord(std::unique_ptr<CReportRecord> record) {
  if (!record) return nullptr;
  m_impl->records.push_back(std::move(record));
  return m_impl->records.back().get();
}

CReportRecord* CReportControl::InsertRecord(int index, std::unique_ptr<CReportRecord> record) {
  if (!record) return nullptr;
  std::vector<std::unique_ptr<CReportRecord>>& records = m_impl->records;
  const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(records.size())));
  return records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), std::move(record))->get();
}

void CReportControl::ExpandAll() {
  for (const auto& record : m_impl->records) {
    if (record->HasChildren()) record->SetExpanded(TRUE);
  }
}

void CReportControl::RemoveAllRecords() { SetVirtualRecord(nullptr, 0); }

void CReportControl::SetVirtualRecord(CReportRecord* record, int count) {
  Impl& d = *m_impl;
  d.rows.clear();
  d.records.clear();
  d.groupRows.clear();
  d.virtualRows = record != nullptr;
  d.virtualRecord = record;
  d.virtualCount = record != nullptr ? std::max(count, 0) : 0;
  d.selected.assign(static_cast<size_t>(d.RowCount()), false);
  d.focused = -1;
  d.pendingEnsure = -1;
  d.ResetView();
  d.ShowSelection();
}

BOOL CReportControl::IsVirtualRows() const { return m_impl->virtualRows ? TRUE : FALSE; }

int CReportControl::GetRecordCount() const {
  return m_impl->virtualRows ? m_impl->virtualCount : static_cast<int>(m_impl->records.size());
}

CReportRecord* CReportControl::GetRecord(int index) const {
  if (index < 0 || index >= GetRecordCount()) return nullptr;
  return m_impl->virtualRows ? m_impl->virtualRecord : m_impl->records[static_cast<size_t>(index)].get();
}

BOOL CReportControl::InsertRows(int row, int count) {
  Impl& d = *m_impl;
  if (!d.virtualRows || count <= 0 || row < 0 || row > d.virtualCount) return FALSE;
  d.virtualCount += count;
  d.selected.insert(d.selected.begin() + row, static_cast<size_t>(count), false);
  if (d.focused >= row) d.focused += count;
  // The view moves its own selection and focus down with the rows.
  if (d.model) d.model->Insert(row, count);
  return TRUE;
}

BOOL CReportControl::RemoveRows(int row, int count) {
  Impl& d = *m_impl;
  if (!d.virtualRows || count <= 0 || row < 0 || row + count > d.virtualCount) return FALSE;
  d.virtualCount -= count;
  d.selected.erase(d.selected.begin() + row, d.selected.begin() + row + count);
  if (d.focused >= row + count) d.focused -= count;
  else if (d.focused >= row) d.focused = -1;
  if (d.model) d.model->Remove(row, count);
  return TRUE;
}

BOOL CReportControl::RedrawRow(int row) {
  if (!m_impl->ValidRow(row)) return FALSE;
  if (m_impl->model) m_impl->model->Changed(row, row);
  return TRUE;
}

void CReportControl::RedrawView() {
  if (QTreeView* tree = m_impl->tree) tree->viewport()->update();
}

void CReportControl::RedrawRows() {
  if (m_impl->model) m_impl->model->Changed(0, m_impl->RowCount() - 1);
}

namespace {

// Orders records by their items of an index, keeping the order of equal ones; a record without the item comes
// first in ascending order.
void SortRecords(std::vector<CReportRecord*>& rows, int index, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [index, ascending](CReportRecord* a, CReportRecord* b) {
    const CReportRecordItem* x = a->GetItem(index);
    const CReportRecordItem* y = b->GetItem(index);
    if (x == nullptr || y == nullptr) return ascending ? (x == nullptr && y != nullptr) : (y == nullptr && x != nullptr);
    return ascending ? x->Compare(*y) < 0 : y->Compare(*x) < 0;
  });
}

}  // namespace

void CReportControl::Populate() {
  Impl& d = *m_impl;
  if (d.virtualRows) {
    RedrawRows();
    return;
  }
  // The focused record stays focused wherever the sort puts it (a focused group row goes with its group rows).
  CReportRecord* focused = GetRowRecord(d.focused);
  d.rows.clear();
  for (const auto& record : d.records) d.rows.push_back(record.get());
  if (d.sortColumn != nullptr) SortRecords(d.rows, d.sortColumn->GetItemIndex(), d.ascending);
  d.groupRows.clear();
  if (d.groupColumn != nullptr) {
    // The groups come in the order of the group column's items (the first record of a group places it); within
    // a group the records keep the sort's order.
    const int index = d.groupColumn->GetItemIndex();
    auto captionOf = [index](const CReportRecord* record) {
      const CReportRecordItem* item = record->GetItem(index);
      return item != nullptr ? item->GetGroupCaption() : std::string();
    };
    std::map<std::string, std::vector<CReportRecord*>> members;
    for (CReportRecord* record : d.rows) members[captionOf(record)].push_back(record);
    std::vector<CReportRecord*> byGroup = d.rows;
    SortRecords(byGroup, index, d.sortColumn != d.groupColumn || d.ascending);
    std::vector<CReportRecord*> grouped;
    for (const CReportRecord* record : byGroup) {
      auto group = members.find(captionOf(record));
      if (group == members.end()) continue;  // placed already
      d.groupRows.push_back(std::make_unique<ReportGroupRow>(group->first));
      grouped.push_back(d.groupRows.back().get());
      grouped.insert(grouped.end(), group->second.begin(), group->second.end());
      members.erase(group);
    }
    d.rows = std::move(grouped);
  }
  // An expanded record's children follow it, the sort taking them along.
  bool anyExpanded = false;
  for (const CReportRecord* record : d.rows) anyExpanded = anyExpanded || (record->IsExpanded() && record->HasChildren());
  if (anyExpanded) {
    std::vector<CReportRecord*> tree;
    for (CReportRecord* record : d.rows) {
      tree.push_back(record);
      if (!record->IsExpanded()) continue;
      for (const auto& child : record->GetChilds()) tree.push_back(child.get());
    }
    d.rows = std::move(tree);
  }
  d.selected.assign(d.rows.size(), false);
  d.focused = -1;
  for (int r = 0; r < static_cast<int>(d.rows.size()); ++r)
    if (d.rows[static_cast<size_t>(r)] == focused) {
      d.focused = r;
      d.selected[static_cast<size_t>(r)] = true;
    }
  d.ResetView();
  d.SpanGroupRows();
  d.ShowSelection();
}

int CReportControl::GetRowCount() const { return m_impl->RowCount(); }

CReportRecord* CReportControl::GetRowRecord(int row) const {
  return m_impl->GroupAt(row) != nullptr ? nullptr : m_impl->RowRecord(row);
}

void CReportControl::SetGroupColumn(CReportColumn* column) {
  m_impl->groupColumn = m_impl->ColumnIndex(column) >= 0 ? column : nullptr;
}

CReportColumn* CReportControl::GetGroupColumn() const { return m_impl->groupColumn; }

BOOL CReportControl::IsGroupRow(int row) const { return m_impl->GroupAt(row) != nullptr ? TRUE : FALSE; }

std::string CReportControl::GetGroupRowCaption(int row) const {
  const ReportGroupRow* group = m_impl->GroupAt(row);
  return group != nullptr ? group->Caption() : std::string();
}

std::string CReportControl::GetCellText(int row, const CReportColumn* column) const {
  ReportItemMetrics metrics;
  GetItemMetrics(row, column, &metrics);
  return metrics.text;
}

void CReportControl::GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const {
  if (const ReportGroupRow* group = m_impl->GroupAt(row); group != nullptr && metrics != nullptr) {
    // The caption stands in the first shown column, which spans the row; the row is shaded.
    const int shown = m_impl->ShownColumn();
    if (shown < GetColumnCount() && m_impl->columns[static_cast<size_t>(shown)].get() == column) metrics->text = group->Caption();
    metrics->background = GetSysColor(COLOR_BTNFACE);
    return;
  }
  const CReportRecord* record = m_impl->RowRecord(row);
  if (record == nullptr || column == nullptr || metrics == nullptr) return;
  record->GetCellMetrics(*this, row, *column, metrics);
}

BOOL CReportControl::GetCellRect(int row, int column, CRect* rect) const {
  CRect heading;
  if (rect == nullptr || !m_impl->ValidRow(row) || !GetHeaderItemRect(column, &heading)) return FALSE;
  int top = heading.bottom + row * heading.Height(), height = heading.Height();
  if (QTreeView* tree = m_impl->tree; tree != nullptr && m_impl->model) {
    const QRect item = tree->visualRect(m_impl->model->index(row, column));
    top = tree->viewport()->mapTo(tree->parentWidget(), item.topLeft()).y();
    height = item.height();
  }
  *rect = CRect(heading.left, top, heading.right, top + height);
  return TRUE;
}

CPoint CReportControl::CellCenter(int row, const CReportColumn* column) const {
  CRect cell;
  return GetCellRect(row, m_impl->ColumnIndex(column), &cell) ? cell.CenterPoint() : CPoint();
}

BOOL CReportControl::EnsureVisible(int row) {
  if (!m_impl->ValidRow(row)) return FALSE;
  if (QTreeView* tree = m_impl->tree) {
    tree->scrollTo(m_impl->RowIndex(row), QAbstractItemView::EnsureVisible);
    if (!tree->viewport()->isVisible()) m_impl->pendingEnsure = row;
  }
  return TRUE;
}

int CReportControl::GetRowsPerPage() const {
  QTreeView* tree = m_impl->tree;
  if (!tree) return 0;
  int height = m_impl->ValidRow(0) ? tree->visualRect(m_impl->RowIndex(GetTopRowIndex())).height() : 0;
  if (height <= 0) height = m_impl->paint->GetRowHeight();
  if (height <= 0) height = tree->fontMetrics().height();
  return height > 0 ? std::max(tree->viewport()->height(), 0) / height : 0;
}

int CReportControl::GetTopRowIndex() const {
  QTreeView* tree = m_impl->tree;
  if (!tree) return 0;
  const QModelIndex top = tree->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : 0;
}

void CReportControl::SetSortColumn(CReportColumn* column, BOOL ascending) {
  m_impl->sortColumn = m_impl->ColumnIndex(column) >= 0 ? column : nullptr;
  m_impl->ascending = ascending != FALSE;
  m_impl->ShowHeader();
}

CReportColumn* CReportControl::GetSortColumn() const { return m_impl->sortColumn; }
BOOL CReportControl::IsSortAscending() const { return m_impl->ascending ? TRUE : FALSE; }

void CReportControl::SetMultipleSelection(BOOL multiple) { m_impl->multiple = multiple != FALSE; }

int CReportControl::GetFocusedRow() const { return m_impl->focused; }

void CReportControl::SetFocusedRow(int row) {
  Impl& d = *m_impl;
  if (!d.ValidRow(row)) return;
  if (!d.multiple) d.selected.assign(static_cast<size_t>(d.RowCount()), false);
  d.selected[static_cast<size_t>(row)] = true;
  d.focused = row;
  d.ShowSelection();
}

BOOL CReportControl::SetRowSelected(int row, BOOL selected) {
  Impl& d = *m_impl;
  if (!d.ValidRow(row)) return FALSE;
  if (d.selected[static_cast<size_t>(row)] == (selected != FALSE)) return TRUE;
  d.selected[static_cast<size_t>(row)] = selected != FALSE;
  d.ShowSelection();
  return TRUE;
}

BOOL CReportControl::IsRowSelected(int row) const {
  return m_impl->ValidRow(row) && m_impl->selected[static_cast<size_t>(row)] ? TRUE : FALSE;
}

void CReportControl::SetGridStyle(BOOL vertical, ReportGridStyle style) {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  const QString line = style == xtpReportGridNoLines ? QString()
                       : style == xtpReportGridSolid ? QStringLiteral("1px solid ") + GridColor()
                                                     : QStringLiteral("1px dotted ") + GridColor();
  const QString side = vertical ? QStringLiteral("border-right") : QStringLiteral("border-bottom");
  m_impl->gridRule = line.isEmpty() ? QString() : QStringLiteral("QTreeView::item { %1: %2; }").arg(side, line);
  ApplyStyleSheet();
}

void CReportControl::ApplyStyleSheet() {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  QString sheet = m_impl->gridRule;
  // A style sheet paints the rows in the style's colours unless it names the manager's own.
  const CReportPaintManager& paint = *m_impl->paint;
  if (!sheet.isEmpty()) {
    QString colours;
    if (paint.GetControlBackColor() != kReportColorDefault)
      colours += QStringLiteral("background-color: %1; ").arg(ColorOf(paint.GetControlBackColor()).name());
    if (paint.GetControlTextColor() != kReportColorDefault)
      colours += QStringLiteral("color: %1; ").arg(ColorOf(paint.GetControlTextColor()).name());
    if (!colours.isEmpty()) sheet = QStringLiteral("QTreeView { %1}").arg(colours) + sheet;
  }
  if (tree->styleSheet() != sheet) tree->setStyleSheet(sheet);
}

void CReportControl::EnableToolTips(BOOL enable) {
  m_impl->toolTips = enable != FALSE;
  if (m_impl->tree) m_impl->tree->viewport()->update();
}

int CReportControl::GetCellTextWidth(const std::string& text) const {
  QTreeView* tree = m_impl->tree;
  if (!tree) return 0;
  // The margins the cells draw their text within (ReportDelegate::PaintPlain, as the style's item view).
  const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
  return QFontMetrics(tree->font()).horizontalAdvance(Q(text)) + 2 * margin;
}

int CReportControl::GetHeaderHeight() const {
  QTreeView* tree = m_impl->tree;
  if (!m_impl->paint->IsHeaderVisible()) return 0;
  const int rows = m_impl->bands.empty() ? 1 : 2;
  if (!tree) return rows * (m_impl->paint->GetHeaderHeight() > 0 ? m_impl->paint->GetHeaderHeight() : kHeaderHeight);
  return tree->header()->height();
}

void CReportControl::SetHeaderBands(std::vector<ReportHeaderBand> bands) {
  bands.erase(std::remove_if(bands.begin(), bands.end(),
                             [](const ReportHeaderBand& band) {
                               return band.firstColumn < 0 || band.lastColumn < band.firstColumn;
                             }),
              bands.end());
  m_impl->bands = std::move(bands);
  ApplyPaintManager();
  if (QTreeView* tree = m_impl->tree) tree->header()->viewport()->update();
}

const std::vector<ReportHeaderBand>& CReportControl::GetHeaderBands() const { return m_impl->bands; }

int CReportControl::FindHeaderBand(int column) const {
  for (size_t b = 0; b < m_impl->bands.size(); ++b)
    if (column >= m_impl->bands[b].firstColumn && column <= m_impl->bands[b].lastColumn) return static_cast<int>(b);
  return -1;
}

BOOL CReportControl::GetHeaderBandRect(int band, CRect* rect) const {
  if (band < 0 || band >= static_cast<int>(m_impl->bands.size()) || rect == nullptr) return FALSE;
  const ReportHeaderBand& item = m_impl->bands[static_cast<size_t>(band)];
  CRect joined;
  bool any = false;
  for (int c = item.firstColumn; c <= item.lastColumn; ++c) {
    CRect cell;
    if (!GetHeaderItemRect(c, &cell)) continue;
    joined = any ? CRect(std::min(joined.left, cell.left), joined.top, std::max(joined.right, cell.right), joined.bottom)
                 : cell;
    any = true;
  }
  if (!any) return FALSE;
  // The lower row's top is the band's bottom.
  joined.bottom = joined.top;
  joined.top -= GetHeaderHeight() / 2;
  *rect = joined;
  return TRUE;
}

int CReportControl::GetVerticalScrollBarWidth() const {
  const QTreeView* tree = m_impl->tree;
  if (!tree) return 0;
  const QScrollBar* bar = tree->verticalScrollBar();
  if (bar == nullptr || tree->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) return 0;
  if (bar->isVisible()) return bar->width();
  // The view lays its bars out after the rows changed: rows that overflow the page bring the bar then.
  const int page = GetRowsPerPage();
  return page > 0 && m_impl->RowCount() > page ? tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar)
                                              : 0;
}

BOOL CReportControl::GetHeaderItemRect(int column, CRect* rect) const {
  const CReportColumn* target = GetColumn(column);
  if (target == nullptr || rect == nullptr || !target->IsVisible()) return FALSE;
  int left = 0, top = 0, width = target->GetWidth();
  if (QTreeView* tree = m_impl->tree) {
    QHeaderView* header = tree->header();
    const QPoint origin = header->mapTo(tree->parentWidget(), QPoint(header->sectionViewportPosition(column), 0));
    left = origin.x();
    top = origin.y();
    width = header->sectionSize(column);
  } else {
    // Without a face the headings lie side by side at their own widths.
    for (int c = 0; c < column; ++c)
      if (GetColumn(c)->IsVisible()) left += GetColumn(c)->GetWidth();
  }
  const int height = GetHeaderHeight();
  // Under a band the lower row, as the heading paints it.
  const int upper = FindHeaderBand(column) >= 0 ? height / 2 : 0;
  *rect = CRect(left, top + upper, left + width, top + height);
  return TRUE;
}

int CReportControl::HitTestHeader(const CPoint& point) const {
  for (int c = 0; c < GetColumnCount(); ++c) {
    CRect rect;
    if (GetHeaderItemRect(c, &rect) && rect.PtInRect(point)) return c;
  }
  return -1;
}

int CReportControl::HitTestRow(const CPoint& point) const {
  QTreeView* tree = m_impl->tree;
  if (!tree) return -1;
  const QPoint inViewport = tree->viewport()->mapFrom(tree->parentWidget(), QPoint(point.x, point.y));
  if (!tree->viewport()->rect().contains(inViewport)) return -1;
  const QModelIndex hit = tree->indexAt(inViewport);
  if (!hit.isValid()) return -1;
  m_impl->MeasurePlaces();
  return m_impl->DrawnRow(hit.row());
}

int CReportControl::HitTestColumn(const CPoint& point) const {
  for (int c = 0; c < GetColumnCount(); ++c) {
    CRect heading;
    if (GetHeaderItemRect(c, &heading) && point.x >= heading.left && point.x < heading.right) return c;
  }
  return -1;
}

void CReportControl::SetPlainCells(BOOL plain) {
  m_impl->plainCells = plain != FALSE;
  if (QTreeView* tree = m_impl->tree) tree->viewport()->update();
}

void CReportControl::SetPlainScrollBar(BOOL plain) {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  QScrollBar* bar = tree->verticalScrollBar();
  if (plain == FALSE) {
    bar->setStyle(nullptr);
    m_impl->plainBar.reset();
    return;
  }
  if (!m_impl->plainBar) m_impl->plainBar = std::make_unique<PlainScrollBarStyle>();
  bar->setStyle(m_impl->plainBar.get());
}

void CReportControl::SetPinnedRows(std::vector<int> top, std::vector<int> bottom) {
  if (top == m_impl->pinTop && bottom == m_impl->pinBottom) return;
  m_impl->pinTop = std::move(top);
  m_impl->pinBottom = std::move(bottom);
  if (QTreeView* tree = m_impl->tree) tree->viewport()->update();
}

int CReportControl::GetDrawnRow(int place) const {
  if (!m_impl->ValidRow(place)) return place;
  m_impl->MeasurePlaces();
  return m_impl->DrawnRow(place);
}

void CReportControl::OnRowsMouseMove(const CPoint& /*point*/) {}
void CReportControl::OnRowsMouseLeave() {}
BOOL CReportControl::OnRowsMouseWheel(int /*delta*/, int /*lines*/, const CPoint& /*point*/) { return FALSE; }

BOOL CReportControl::OnRowsKeyDown(UINT /*vk*/) { return FALSE; }
void CReportControl::OnRowsScrolled(int /*fromTop*/, int /*topRow*/) {}

BOOL CReportControl::ClickHeaderAsUser(const CReportColumn* column) {
  const int index = m_impl->ColumnIndex(column);
  if (index < 0 || !column->IsSortable() || !IsWindowEnabled()) return FALSE;
  CReportColumn* target = GetColumn(index);
  SetSortColumn(target, m_impl->sortColumn == target ? !m_impl->ascending : TRUE);
  Populate();
  NMREPORTRECORDITEM nm;
  nm.pColumn = target;
  SendNotifyToParent(this, XTP_NM_REPORT_SORTORDERCHANGED, &nm.hdr);
  return TRUE;
}

BOOL CReportControl::DropColumnAsUser(CReportColumn* column, int position) {
  const int from = m_impl->ColumnIndex(column);
  if (from < 0 || !IsWindowEnabled()) return FALSE;
  if (!MoveColumn(column, position)) return FALSE;
  if (m_impl->ColumnIndex(column) == from) return TRUE;
  NMREPORTRECORDITEM nm;
  nm.pColumn = column;
  SendNotifyToParent(this, XTP_NM_REPORT_COLUMNORDERCHANGED, &nm.hdr);
  return TRUE;
}

BOOL CReportControl::RightClickHeaderAsUser(const CReportColumn* column, const CPoint& screenPoint) {
  const int index = m_impl->ColumnIndex(column);
  if (index < 0 || !IsWindowEnabled()) return FALSE;
  NMREPORTRECORDITEM nm;
  nm.pColumn = GetColumn(index);
  nm.pt = screenPoint;
  return SendNotifyToParent(this, XTP_NM_REPORT_HEADER_RCLICK, &nm.hdr) != 0 ? TRUE : FALSE;
}

BOOL CReportControl::ClickRowAsUser(int row, const CReportColumn* column) {
  return ClickRowAsUser(row, column, CellCenter(row, column));
}

BOOL CReportControl::ClickRowAsUser(int row, const CReportColumn* column, const CPoint& point) {
  if (row < -1 || row >= GetRowCount() || !IsWindowEnabled()) return FALSE;
  if (row >= 0) SetFocusedRow(row);
  if (CReportRecordItem* item = m_impl->ItemAt(row, column)) item->OnClick({this, row, column, point});
  RowClicked(NM_CLICK, row, column, point);
  return TRUE;
}

BOOL CReportControl::DoubleClickRowAsUser(int row, const CReportColumn* column) {
  if (row < -1 || row >= GetRowCount() || !IsWindowEnabled()) return FALSE;
  if (row >= 0) SetFocusedRow(row);
  RowClicked(NM_DBLCLK, row, column, CellCenter(row, column));
  return TRUE;
}

BOOL CReportControl::RightClickRowAsUser(int row, const CReportColumn* column) {
  if (row < -1 || row >= GetRowCount() || !IsWindowEnabled()) return FALSE;
  if (row >= 0 && !IsRowSelected(row)) SetFocusedRow(row);
  RowClicked(NM_RCLICK, row, column, CellCenter(row, column));
  return TRUE;
}

void CReportControl::MoveMouseAsUser(const CPoint& point) {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  const QPoint at = tree->viewport()->mapFrom(tree->parentWidget(), QPoint(point.x, point.y));
  QMouseEvent move(QEvent::MouseMove, at, tree->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(tree->viewport(), &move);
}

void CReportControl::LeaveRowsAsUser() {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(tree->viewport(), &leave);
}

void CReportControl::TurnWheelAsUser(int notches, const CPoint& point) {
  QTreeView* tree = m_impl->tree;
  if (!tree || notches == 0) return;
  const QPoint at = tree->viewport()->mapFrom(tree->parentWidget(), QPoint(point.x, point.y));
  QWheelEvent wheel(at, tree->viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches * WHEEL_DELTA), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(tree->viewport(), &wheel);
}

void CReportControl::ScrollLinesAsUser(int lines) {
  QTreeView* tree = m_impl->tree;
  if (!tree) return;
  QScrollBar* bar = tree->verticalScrollBar();
  for (int i = 0; i < std::abs(lines); ++i)
    bar->triggerAction(lines > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

BOOL CReportControl::PressKeyAsUser(UINT vk) {
  if (vk == 0 || GetSafeHwnd() == nullptr || !IsWindowEnabled()) return FALSE;
  NMKEY nm;
  nm.nVKey = vk;
  if (SendNotifyToParent(this, NM_KEYDOWN, &nm.hdr) != 0) return TRUE;
  return OnRowsKeyDown(vk);
}

void CReportControl::RowClicked(UINT code, int row, const CReportColumn* column, const CPoint& point) {
  NMREPORTRECORDITEM nm;
  nm.pt = point;
  nm.iRow = row;
  nm.pRecord = GetRowRecord(row);
  nm.pColumn = m_impl->ColumnIndex(column) >= 0 ? GetColumn(m_impl->ColumnIndex(column)) : nullptr;
  nm.pItem = m_impl->ItemAt(row, column);
  SendNotifyToParent(this, code, &nm.hdr);
}
