/*
 * Turns one key's statistics into a table row: the counts are copied as numbers, while the
 * familiarity, the average time and the labels mistaken for the key are written as the text the
 * table shows.
 */
#include "Controls/InteractiveStatsTableViewModel.h"

#include "Models/InteractiveStats.h"

#include <QLocale>
#include <QStringList>

#include <chrono>

namespace Sorvane {

InteractiveStatsTableViewModel InteractiveStatsTableViewModel::FromStats(
    const std::string& key, const InteractiveStats& stats, const QLocale& locale)
{
    QLocale numbers = locale;
    // Group separators are dropped so a large number stays unbroken, e.g. 1234.5 rather than
    // 1,234.5 in an English locale.
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::OmitGroupSeparator);
    const double seconds = std::chrono::duration<double>(stats.AverageResponseTime()).count();

    InteractiveStatsTableViewModel row;
    row.SetData(QString::fromStdString(key));
    row.SetTimesCorrect(stats.TimesCorrect());
    row.SetTimesIncorrect(stats.TimesIncorrect());
    row.SetFamiliarity(numbers.toString(static_cast<double>(stats.Familiarity()), 'f', 2));
    row.SetAvgResponseTime(numbers.toString(seconds, 'f', 1) + QStringLiteral(" secs"));
    // An empty list still gets text, so the column never shows a blank cell.
    if (stats.MistakenFor().empty()) {
        row.SetMistakenFor(QStringLiteral(" None"));
    } else {
        QStringList labels;
        for (const auto& label : stats.MistakenFor())
            labels.append(QString::fromStdString(label));
        row.SetMistakenFor(labels.join(QStringLiteral(" ,")));
    }
    return row;
}

} // namespace Sorvane
