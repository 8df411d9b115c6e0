/*
 * Wraps horizontal header labels at their spaces to the width each section leaves, and grows the
 * header to its tallest label. initStyleOptionForIndex rewrites each section's option text into
 * lines using that section's font. sectionSizeFromContents and sizeHint measure the same rewritten
 * options, so painting and sizing agree.
 */
#include "Controls/WrappingHeaderView.h"

#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace Sorvane {

WrappingHeaderView::WrappingHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // Lines are made to fit; eliding would treat them as one.
    setTextElideMode(Qt::ElideNone);
}

QString WrappingHeaderView::WrapWords(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    // Greedy wrapping: a word joins the line while the line still fits. A word on an empty line is
    // kept even when too wide, and runs of spaces collapse. Example: "Avg. Response Time" where
    // only "Avg. Response" fits becomes "Avg. Response" and "Time".
    for (const auto& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines.append(line);
            line = word;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

int WrappingHeaderView::LabelWidth(const QStyleOptionHeader& option, int logicalIndex) const
{
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    // A margin comes off each side, and a sort indicator takes its mark size plus one more margin;
    // a width at or below zero puts each word on its own line.
    int width = sectionSize(logicalIndex) - 2 * margin;
    if (option.sortIndicator != QStyleOptionHeader::None)
        width -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, this) + margin;
    return width;
}

void WrappingHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    QFont font = this->font();
    // A font the model gives for the section replaces the header's, so lines are measured in the
    // font they are drawn in.
    if (const auto fontRole = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
        fontRole.canConvert<QFont>())
        font = fontRole.value<QFont>();
    option->text = WrapWords(option->text, QFontMetrics(font), LabelWidth(*option, logicalIndex));
}

QSize WrappingHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (!model())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    // The style sizes the section around the multi-line text, which gives the height.
    QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    // The width stays what a single line needs: the sections' widths are the table's to share.
    size.setWidth(QHeaderView::sectionSizeFromContents(logicalIndex).width());
    return size;
}

QSize WrappingHeaderView::sizeHint() const
{
    // Not cached: the labels' lines change with the sections' widths.
    QSize size = QHeaderView::sizeHint();
    if (!model())
        return size;
    int height = 0;
    // Hidden sections do not count, and the height never drops below the minimum height.
    for (int i = 0; i < count(); ++i) {
        if (!isSectionHidden(i))
            height = std::max(height, sectionSizeFromContents(i).height());
    }
    size.setHeight(std::max(height, minimumHeight()));
    return size;
}

} // namespace Sorvane
