/*
 * Builds the statistics table once, in the constructor, walking the statistics in the order
 * Stats() yields them and keeping per row the formatted view model plus the unrounded average
 * seconds and familiarity. data answers the display, font, background and sort roles from these
 * copies. Shown maps a column to the row's formatted field and serves both the display and the
 * sort value of the other columns. headerData names the key column after the game mode and the
 * rest from a fixed list.
 */
#include "Controls/InteractiveStatsTableModel.h"

#include "Models/InteractiveModeStats.h"

#include <array>
#include <chrono>

namespace Sorvane {

QColor InteractiveStatsTableModel::WrongAnswerTint()
{
    // The literal's alpha is overwritten by setAlphaF, so the tint's opacity comes only from the
    // 0.4.
    QColor tint = QColor::fromRgba(0xFFF08080);
    tint.setAlphaF(0.4F);
    return tint;
}

InteractiveStatsTableModel::InteractiveStatsTableModel(const InteractiveModeStats& stats,
    const QLocale& locale, const QFont& labelFont, QObject* parent)
    : QAbstractTableModel(parent)
    , keyHeader_(stats.Mode() == GameMode::Interactive ? QStringLiteral("Degree")
                                                       : QStringLiteral("Chords"))
    , labelFont_(labelFont)
{
    // The three vectors are pushed together, so one row index reaches the same key in each; data
    // relies on this.
    for (const auto& [key, entry] : stats.Stats()) {
        rows_.push_back(InteractiveStatsTableViewModel::FromStats(key, entry, locale));
        // duration<double> turns the average into fractional seconds, e.g. 1250 ms becomes 1.25,
        // keeping what the text's single decimal rounds away.
        averageSeconds_.push_back(
            std::chrono::duration<double>(entry.AverageResponseTime()).count());
        familiarities_.push_back(entry.Familiarity());
    }
}

int InteractiveStatsTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no children: only the invisible root reports rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int InteractiveStatsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant InteractiveStatsTableModel::Shown(
    const InteractiveStatsTableViewModel& row, int column) const
{
    switch (column) {
    case DataColumn:
        return row.Data();
    case TimesCorrectColumn:
        return row.TimesCorrect();
    case TimesIncorrectColumn:
        return row.TimesIncorrect();
    case AvgResponseTimeColumn:
        return row.AvgResponseTime();
    case MistakenForColumn:
        return row.MistakenFor();
    case FamiliarityColumn:
        return row.Familiarity();
    default:
        // ColumnCount and anything beyond it show nothing.
        return {};
    }
}

QVariant InteractiveStatsTableModel::data(const QModelIndex& index, int role) const
{
    // Refuses indices of another model or out of range, so the vector lookups below stay in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto rowIndex = static_cast<std::size_t>(index.row());
    const auto& row = rows_[rowIndex];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Shown(row, column);
    case Qt::FontRole:
        if (column == DataColumn || column == MistakenForColumn)
            return labelFont_;
        return {};
    case Qt::BackgroundRole:
        // Returned for every column, so one wrong answer tints the whole row.
        return row.TimesIncorrect() > 0 ? WrongAnswerTint() : QColor(Qt::transparent);
    case SortRole:
        // These two columns are shown as text but sort by number; as text "10.0 secs" would come
        // before "9.5 secs".
        if (column == AvgResponseTimeColumn)
            return averageSeconds_[rowIndex];
        if (column == FamiliarityColumn)
            return familiarities_[rowIndex];
        // The counts sort as integers, the key and Mistaken For as text.
        return Shown(row, column);
    default:
        return {};
    }
}

QVariant InteractiveStatsTableModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Holds the headers of columns 1 to 5, read at section - 1, e.g. FamiliarityColumn (5) reads
    // entry 4.
    static const std::array<QString, ColumnCount - 1> kOtherHeaders{QStringLiteral("Times Correct"),
        QStringLiteral("Times Incorrect"), QStringLiteral("Avg. Response Time"),
        QStringLiteral("Mistaken For"), QStringLiteral("Familiarity")};
    if (section == DataColumn)
        return keyHeader_;
    if (section > DataColumn && section < ColumnCount)
        return kOtherHeaders[static_cast<std::size_t>(section - 1)];
    return {};
}

Qt::ItemFlags InteractiveStatsTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without ItemIsEditable no cell can be edited, whatever the view allows.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace Sorvane
