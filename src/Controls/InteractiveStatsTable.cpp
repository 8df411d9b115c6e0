#include "Controls/InteractiveStatsTable.h"

#include "Controls/InteractiveStatsTableModel.h"
#include "Controls/WrappingHeaderView.h"

#include <QEvent>
#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <numeric>

namespace Sorvane {

InteractiveStatsTable::InteractiveStatsTable(const InteractiveModeStats& stats,
    const QLocale& locale, const QFont& labelFont, QWidget* parent)
    : QTableView(parent)
    , statsModel_(new InteractiveStatsTableModel(stats, locale, labelFont, this))
    , sorted_(new QSortFilterProxyModel(this))
{
    sorted_->setSourceModel(statsModel_);
    sorted_->setSortRole(InteractiveStatsTableModel::SortRole);
    setHorizontalHeader(new WrappingHeaderView(this));
    setModel(sorted_);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();

    auto* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without an indicator first, enabling sorting would sort by the first column at once and
    // lose the recorded order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorClearable(true);
    setSortingEnabled(true);

    shares_.assign(static_cast<std::size_t>(header->count()), 1.0);
    // A drag on a column's edge ends with a release on the header.
    header->viewport()->installEventFilter(this);
}

bool InteractiveStatsTable::viewportEvent(QEvent* event)
{
    // The viewport also narrows when a scroll bar appears, without the table being resized.
    if (event->type() == QEvent::Resize)
        FitColumns();
    return QTableView::viewportEvent(event);
}

bool InteractiveStatsTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease)
        KeepShares();
    return QTableView::eventFilter(watched, event);
}

void InteractiveStatsTable::KeepShares()
{
    const auto* header = horizontalHeader();
    const int count = header->count();
    if (count == 0)
        return;
    // The last column stretches to what is left over, but only once the header lays itself out
    // again; its share is that remainder already.
    const int last = header->logicalIndex(count - 1);
    std::vector<double> sizes(static_cast<std::size_t>(count));
    double others = 0;
    for (int i = 0; i < count; ++i) {
        if (i != last)
            others += sizes[static_cast<std::size_t>(i)] = header->sectionSize(i);
    }
    sizes[static_cast<std::size_t>(last)] =
        std::max<double>(viewport()->width() - others, header->minimumSectionSize());
    shares_ = std::move(sizes);
}

void InteractiveStatsTable::FitColumns()
{
    auto* header = horizontalHeader();
    const int available = viewport()->width();
    const int count = std::min(header->count(), static_cast<int>(shares_.size()));
    const double total = std::accumulate(shares_.begin(), shares_.begin() + count, 0.0);
    if (available <= 0 || count == 0 || total <= 0)
        return;
    // Cumulative ends, so that the rounding adds up to the width exactly.
    double before = 0;
    int given = 0;
    for (int i = 0; i < count; ++i) {
        before += shares_[static_cast<std::size_t>(i)];
        const int end = static_cast<int>(available * before / total + 0.5);
        header->resizeSection(i, std::max(end - given, header->minimumSectionSize()));
        given = end;
    }
}

} // namespace Sorvane
