#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <utility>

class QLocale;

namespace Sorvane {

class InteractiveStats;

// One row of the statistics table: a question key and its figures, the numbers already written
// the way the table shows them. A plain value without notification; the table model owns its
// rows.
class InteractiveStatsTableViewModel
{
public:
    // The statistics key: a degree label, a roman numeral or a chord quality's name.
    const QString& Data() const { return data_; }
    void SetData(QString value) { data_ = std::move(value); }
    std::int32_t TimesCorrect() const { return timesCorrect_; }
    void SetTimesCorrect(std::int32_t value) { timesCorrect_ = value; }
    std::int32_t TimesIncorrect() const { return timesIncorrect_; }
    void SetTimesIncorrect(std::int32_t value) { timesIncorrect_ = value; }
    const QString& Familiarity() const { return familiarity_; }
    void SetFamiliarity(QString value) { familiarity_ = std::move(value); }
    const QString& AvgResponseTime() const { return avgResponseTime_; }
    void SetAvgResponseTime(QString value) { avgResponseTime_ = std::move(value); }
    const QString& MistakenFor() const { return mistakenFor_; }
    void SetMistakenFor(QString value) { mistakenFor_ = std::move(value); }

    // The row of one key, numbers written in the locale without group separators: the
    // familiarity with two decimals ("0.73"), the average response time in seconds with one
    // decimal and " secs" ("1.3 secs"), and the labels given instead in the order first given,
    // joined by " ," ("♭3 ,5"), or " None" when there are none. The key must have been answered
    // at least once, as every key of a game's statistics has.
    static InteractiveStatsTableViewModel FromStats(
        const std::string& key, const InteractiveStats& stats, const QLocale& locale);

private:
    QString data_;
    std::int32_t timesCorrect_ = 0;
    std::int32_t timesIncorrect_ = 0;
    QString familiarity_;
    QString avgResponseTime_;
    QString mistakenFor_ = QStringLiteral("None");
};

} // namespace Sorvane
