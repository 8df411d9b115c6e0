#pragma once

#include <QTableView>

#include <vector>

class QFont;
class QLocale;
class QSortFilterProxyModel;

namespace Sorvane {

class InteractiveModeStats;
class InteractiveStatsTableModel;

// The statistics table of the statistics dialog: read-only, with grid lines, one row per
// question key in the order the keys were first recorded; the labels in the label font, the
// numbers in the table's own.
//
// Like a grid with star-sized columns: the six columns share the width equally at first and keep
// their shares of it when the table is resized; the user may resize them (the last one takes up
// what is left over), drag them into another order, select rows and sort by a header. A third
// click on a header clears the sort and brings back the recorded order.
class InteractiveStatsTable final : public QTableView
{
    Q_OBJECT

public:
    InteractiveStatsTable(const InteractiveModeStats& stats, const QLocale& locale,
        const QFont& labelFont, QWidget* parent = nullptr);

    // The rows as recorded, whatever the sort shown.
    const InteractiveStatsTableModel& StatsModel() const { return *statsModel_; }

protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the columns to the viewport's width by their shares.
    void FitColumns();
    // Takes the shares from the columns as the user left them.
    void KeepShares();

    InteractiveStatsTableModel* statsModel_;
    QSortFilterProxyModel* sorted_;
    // Each column's share of the width, by logical index; equal at first.
    std::vector<double> shares_;
};

} // namespace Sorvane
