#pragma once

#include "Controls/InteractiveStatsTableViewModel.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QLocale>

#include <vector>

namespace Sorvane {

class InteractiveModeStats;

// The statistics of a finished game as a read-only table: one row per question key, in the order
// the keys were first recorded, and six columns. The two columns that hold labels (the key and
// the labels given instead) take a font of their own, whose families must carry the flat sign;
// every cell of a row with a wrong answer is tinted light coral. The model copies what it shows,
// so the statistics need not outlive it.
class InteractiveStatsTableModel final : public QAbstractTableModel
{
public:
    enum Column
    {
        DataColumn,
        TimesCorrectColumn,
        TimesIncorrectColumn,
        AvgResponseTimeColumn,
        MistakenForColumn,
        FamiliarityColumn,
        ColumnCount
    };

    // What a sorting proxy compares: the counts, the average in seconds and the familiarity as
    // numbers, the labels as text.
    static constexpr int SortRole = Qt::UserRole;

    // The background of a row with at least one wrong answer: light coral at 40 %; other rows
    // get the transparent colour.
    static QColor WrongAnswerTint();

    // The numbers are written in the given locale when the model is made.
    InteractiveStatsTableModel(const InteractiveModeStats& stats, const QLocale& locale,
        const QFont& labelFont, QObject* parent = nullptr);

    const std::vector<InteractiveStatsTableViewModel>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant Shown(const InteractiveStatsTableViewModel& row, int column) const;

    std::vector<InteractiveStatsTableViewModel> rows_;
    // Unrounded, for sorting.
    std::vector<double> averageSeconds_;
    std::vector<double> familiarities_;
    // "Degree" after a degree game (Diatonics included), "Chords" after a chord game.
    QString keyHeader_;
    QFont labelFont_;
};

} // namespace Sorvane
