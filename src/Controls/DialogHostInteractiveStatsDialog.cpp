#include "Controls/DialogHost.h"

#include "Controls/CircularProgress.h"
#include "Controls/InteractiveStatsTable.h"
#include "Controls/Weaknesses.h"
#include "Kit/Fonts.h"
#include "Kit/StyleClass.h"
#include "Models/InteractiveModeStatsDialogContent.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>

namespace Sorvane {

namespace {

constexpr int kButtonHeight = 40;
constexpr int kButtonMargin = 20;
constexpr int kTableMargin = 10;
constexpr qreal kLabelPixelSize = 14;

// The button's own light face, brighter under the pointer and darker while pressed; its text,
// border and shape come from the primary button style.
const QString kPlayWeaknessesSheet =
    QStringLiteral("QPushButton { background-color: #FFEDCE; }"
                   "QPushButton:hover { background-color: #FFF6E6; }"
                   "QPushButton:pressed { background-color: #F0D9B0; }");

} // namespace

// The statistics of a finished scored game: the accuracy on a gauge, "Play Weaknesses", and the
// table of every question key. In a main view 600 wide or less the button gets a row of its own
// below the gauge; in a wider one it sits at the lower left of the gauge's row.
void DialogHost::BuildInteractiveStatsDialogContent(
    const std::shared_ptr<const InteractiveModeStatsDialogContent>& content, QWidget& contentPanel,
    MainViewModel& dataContext)
{
    const InteractiveModeStats& stats = *content->ModeStats();
    const bool narrow = parentWidget() && parentWidget()->width() <= kWideViewAbove;

    auto* dialog = new QWidget(&contentPanel);
    dialog->setObjectName(QStringLiteral("StatsDialog"));
    auto* grid = new QGridLayout(dialog);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto* gaugePanel = new QWidget(dialog);
    gaugePanel->setObjectName(QStringLiteral("StatsGaugePanel"));
    auto* gaugeCell = new QGridLayout(gaugePanel);
    gaugeCell->setContentsMargins(0, 0, 0, 0);
    auto* gauge = new CircularProgress(gaugePanel);
    gauge->setObjectName(QStringLiteral("StatsGauge"));
    gauge->setFixedSize(gauge->sizeHint());
    gaugeCell->addWidget(gauge, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(gaugePanel, 0, 0);

    auto* button = new QPushButton(QStringLiteral("Play Weaknesses"), narrow ? dialog : gaugePanel);
    button->setObjectName(QStringLiteral("PlayWeaknessesButton"));
    button->setCursor(Qt::PointingHandCursor);
    StyleClass::Add(*button, QStringLiteral("Primary"));
    button->setStyleSheet(kPlayWeaknessesSheet);
    // The style sheet sets a button's minimum height when it polishes it; the height is set
    // after that, so that it holds.
    button->ensurePolished();
    button->setFixedHeight(kButtonHeight);
    auto* buttonCell = new QHBoxLayout;
    buttonCell->setContentsMargins(kButtonMargin, kButtonMargin, kButtonMargin, kButtonMargin);
    buttonCell->addWidget(button);
    buttonCell->addStretch();
    if (narrow) {
        grid->addLayout(buttonCell, 1, 0);
    } else {
        // Over the gauge's row, at its lower left; the gauge stays centred.
        gaugeCell->addLayout(buttonCell, 0, 0, Qt::AlignBottom);
        button->raise();
    }

    // The degree labels and chord names read as they do on the circle of fifths.
    auto* table = new InteractiveStatsTable(
        stats, QLocale(), Fonts::Make(Fonts::NotoSansFamilies(), kLabelPixelSize), dialog);
    table->setObjectName(QStringLiteral("StatsTable"));
    auto* tableCell = new QVBoxLayout;
    tableCell->setContentsMargins(kTableMargin, kTableMargin, kTableMargin, kTableMargin);
    tableCell->addWidget(table);
    const int tableRow = narrow ? 2 : 1;
    grid->addLayout(tableCell, tableRow, 0);
    grid->setRowStretch(tableRow, 1);

    gauge->SetProgress(stats.Accuracy());

    // The statistics stay with the card for its click, as the content holds them.
    connect(button, &QPushButton::clicked, this, [this, content, &dataContext] {
        Weaknesses::Apply(*content->ModeStats(), dataContext);
        Hide();
    });

    contentPanel.layout()->addWidget(dialog);
}

} // namespace Sorvane
