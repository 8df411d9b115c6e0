#pragma once

#include <QHeaderView>

class QFontMetrics;

namespace Sorvane {

// A horizontal header whose labels wrap at their blanks to fit their sections, the header growing
// to the tallest label, so that a long title over a narrow column ("Avg. Response Time") stays
// readable rather than cut off. A single word wider than its section is cut off at its end.
class WrappingHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    explicit WrappingHeaderView(QWidget* parent = nullptr);

    // The text broken into lines at its blanks, as few as fit the width; a word wider than the
    // width has a line of its own.
    static QString WrapWords(const QString& text, const QFontMetrics& metrics, int width);

    QSize sizeHint() const override;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // What is left of a section's width for its label.
    int LabelWidth(const QStyleOptionHeader& option, int logicalIndex) const;
};

} // namespace Sorvane
