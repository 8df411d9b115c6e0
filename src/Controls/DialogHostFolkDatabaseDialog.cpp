/*
 * Builds the folk database dialog inside a card made by DialogHost, and derives each melody
 * button's caption from its embedded resource name. BuildFolkDatabaseDialogContent reads the list
 * of melody names once. It puts a counting title above a scroll area whose flow layout holds one
 * button per name. Each button passes that melody's bytes to the game and then calls Hide, which
 * closes every card.
 */
#include "Controls/DialogHost.h"

#include "Controls/FlowLayout.h"
#include "Kit/Fonts.h"
#include "Kit/StyleClass.h"
#include "Models/EmbeddedResources.h"
#include "ViewModels/MainViewModel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <string>

namespace Sorvane {

namespace {

constexpr qreal kTitlePixelSize = 30;
constexpr int kTitleLeftMargin = 20;
constexpr int kFlowMargin = 10;
constexpr int kFlowSpacing = 10;

} // namespace

QString DialogHost::FolkMelodyCaption(std::string_view resourceName)
{
    static const QString kPrefix = QStringLiteral("Sorvane.FolkDatabase.");
    static const QString kEnding = QStringLiteral(".mf");
    QString caption =
        QString::fromUtf8(resourceName.data(), static_cast<qsizetype>(resourceName.size()));
    // The prefix match is case-sensitive while the ending match is not:
    // "Sorvane.FolkDatabase.Jig.MF" reads "Jig", but a lower-case prefix stays in the caption.
    if (caption.startsWith(kPrefix))
        caption.remove(0, kPrefix.size());
    if (caption.endsWith(kEnding, Qt::CaseInsensitive))
        caption.chop(kEnding.size());
    // Every underscore is replaced, not only the first.
    caption.replace(QLatin1Char('_'), QLatin1Char(' '));
    return caption;
}

// The embedded folk melodies, one button each under a title that counts them; the buttons wrap
// to the card's width and scroll. A click hands the melody's bytes to the game and closes every
// card.
void DialogHost::BuildFolkDatabaseDialogContent(QWidget& contentPanel, MainViewModel& dataContext)
{
    const std::vector<std::string> names = EmbeddedResources::GetMelodyFiles();

    auto* dialog = new QWidget(&contentPanel);
    dialog->setObjectName(QStringLiteral("FolkDatabaseDialog"));
    auto* rows = new QVBoxLayout(dialog);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    // For example, twelve names give the title "Folk Database(12)".
    auto* title = new QLabel(QStringLiteral("Folk Database(%1)").arg(names.size()), dialog);
    title->setObjectName(QStringLiteral("FolkDatabaseTitle"));
    title->setFont(Fonts::Make(Fonts::InterfaceFamilies(), kTitlePixelSize));
    title->setContentsMargins(kTitleLeftMargin, 0, 0, 0);
    rows->addWidget(title, 0, Qt::AlignLeft);

    auto* scroller = new QScrollArea(dialog);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // The flow layout's height follows its width, so the buttons wrap to the viewport and only
    // vertical scrolling is needed.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    auto* melodies = new QWidget(scroller);
    melodies->setObjectName(QStringLiteral("FolkMelodies"));
    melodies->setAutoFillBackground(false);
    auto* flow = new FlowLayout(melodies, kFlowSpacing, kFlowSpacing);
    flow->setContentsMargins(kFlowMargin, kFlowMargin, kFlowMargin, kFlowMargin);
    for (const auto& name : names) {
        auto* button = new QPushButton(FolkMelodyCaption(name), melodies);
        StyleClass::Add(*button, QStringLiteral("Ghost"));
        button->setCursor(Qt::PointingHandCursor);
        // Hide deletes the card, this button with it, once the click has been handled.
        connect(button, &QPushButton::clicked, this, [this, name, &dataContext] {
            dataContext.Game().SetFolkMelodyData(EmbeddedResources::GetMelodyFile(name));
            Hide();
        });
        flow->addWidget(button);
    }
    scroller->setWidget(melodies);
    rows->addWidget(scroller, 1);

    // The content panel's layout is the vertical one MakeCard gave it.
    contentPanel.layout()->addWidget(dialog);
}

} // namespace Sorvane
