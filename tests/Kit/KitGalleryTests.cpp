/*
 * Renders a settings-like panel built from the kit's controls on the main view's gradient. It
 * saves screenshots at scale 1 and 2, plus one of an open combo box popup, and asserts little
 * beyond the window and the popup showing. SettingsLikeContent builds a fresh widget tree on each
 * call. The same content can then go on a card tall enough to show it and on a fixed 480 by 420
 * card that must scroll. It mixes enabled, disabled, checked and unchecked states and each button
 * class, so one image shows them all.
 */
#include "Kit/Card.h"
#include "Kit/CardTitle.h"
#include "Kit/ComboBox.h"
#include "Kit/Expander.h"
#include "Kit/FieldLabel.h"
#include "Kit/Fonts.h"
#include "Kit/Slider.h"
#include "Kit/StyleClass.h"
#include "Kit/ToggleSwitch.h"
#include "Support/Screenshots.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace Sorvane {
namespace {

// The main view's background, so the kit is judged on what it will sit on.
class Backdrop final : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // With no stop at 0 the gradient pads with the 0.5 stop's colour, so the first half of the
        // diagonal is flat and only the second half blends toward the end colour.
        QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
        gradient.setColorAt(0.5, QColor::fromRgba(0xFF0A0A0A));
        gradient.setColorAt(1.0, QColor::fromRgba(0xFF15173D));
        painter.fillRect(rect(), gradient);
    }
};

QCheckBox* NoteCheckBox(const QString& text, bool checked, bool enabled = true)
{
    auto* box = new QCheckBox(text);
    // The degree labels use the Noto Sans list, the one the font tests check against these
    // characters.
    box->setFont(Fonts::Make(Fonts::NotoSansFamilies(), 20));
    box->setChecked(checked);
    box->setEnabled(enabled);
    return box;
}

QWidget* SettingsLikeContent()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(15);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new CardTitle(QStringLiteral("Customize")));
    auto* menu = new QPushButton(QStringLiteral("\u2630"));
    StyleClass::Add(*menu, QStringLiteral("Ghost"));
    titleRow->addWidget(menu, 0, Qt::AlignRight);
    column->addLayout(titleRow);

    auto* modes = new ComboBox;
    modes->addItems({QStringLiteral("Freeplay"), QStringLiteral("Chord Quality")});
    column->addWidget(new Field(QStringLiteral("Select Game Mode"), modes));

    auto* tonicRow = new QHBoxLayout;
    auto* tonics = new ComboBox;
    tonics->setFont(Fonts::Make(Fonts::NotoSansFamilies(), 14));
    tonics->addItems({QStringLiteral("B\u266D"), QStringLiteral("C")});
    tonicRow->addWidget(new Field(QStringLiteral("Select Tonic"), tonics), 1);
    tonicRow->addWidget(
        new ToggleSwitch(QStringLiteral("Random"), QStringLiteral("Random")), 0, Qt::AlignBottom);
    column->addLayout(tonicRow);

    auto* drone = new ToggleSwitch(QStringLiteral("Play Drone"), QStringLiteral("Play Drone"));
    drone->setChecked(true);
    column->addWidget(drone);

    auto* volumeText = new QLabel(QStringLiteral("Drone Volume : 70%"));
    volumeText->setFont(Fonts::Make(Fonts::InterfaceFamilies(), 15, 600));
    column->addWidget(volumeText);
    auto* volume = new Slider;
    volume->setRange(0, 100);
    volume->SetTickFrequency(10);
    // With ticks every 10 and snapping on, the value 70 set below already sits on a tick.
    volume->SetSnapToTicks(true);
    volume->setValue(70);
    column->addWidget(new Field(QStringLiteral("Volume"), volume));

    auto* octave = new Slider;
    octave->setRange(1, 5);
    octave->SetTickFrequency(1);
    octave->setValue(4);
    // A disabled slider next to the enabled one shows both states in the same image.
    octave->setEnabled(false);
    column->addWidget(new Field(QStringLiteral("Octave (disabled)"), octave));

    auto* disabledSwitch = new ToggleSwitch(QStringLiteral("On, disabled"), QStringLiteral("Off"));
    disabledSwitch->setChecked(true);
    disabledSwitch->setEnabled(false);
    column->addWidget(disabledSwitch);

    auto* degrees = new Expander(QStringLiteral("Included Scale Degrees"));
    auto* grid = new QWidget;
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(20);
    const QStringList labels{QStringLiteral("1"), QStringLiteral("\u266D2"), QStringLiteral("2"),
        QStringLiteral("\u266D3"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("#4"),
        QStringLiteral("5")};
    for (int i = 0; i < labels.size(); ++i)
        gridLayout->addWidget(NoteCheckBox(labels[i], i % 3 != 1, i != 7), i / 4, i % 4);
    degrees->SetContent(grid);
    // Expanded so its grid appears in the image; the next expander, with no content, shows a
    // collapsed header.
    degrees->SetExpanded(true);
    column->addWidget(degrees);
    column->addWidget(new Expander(QStringLiteral("Included Chord Qualities")));

    auto* buttons = new QHBoxLayout;
    for (const char* name : {"Primary", "Secondary", "Ghost", "Destructive"}) {
        auto* button = new QPushButton(QString::fromLatin1(name));
        StyleClass::Add(*button, QString::fromLatin1(name));
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    auto* play = new QPushButton(QStringLiteral("Play"));
    StyleClass::Add(*play, QStringLiteral("Primary"));
    column->addWidget(play);
    // The stretch keeps spare height at the bottom instead of spreading the rows apart.
    column->addStretch(1);
    return content;
}

TEST(KitGalleryTest, SavesTheKitOnTheMainViewBackgroundAtOneAndTwoTimes)
{
    Backdrop backdrop;
    auto* row = new QHBoxLayout(&backdrop);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(20);

    auto* full = new Card;
    full->SetContent(SettingsLikeContent());
    full->setMinimumWidth(400);
    full->setMaximumWidth(700);
    // AlignTop keeps the full card at its own height rather than stretching it to the row's.
    row->addWidget(full, 0, Qt::AlignTop);

    // The same content on a card too short for it: it scrolls.
    auto* scrolling = new Card;
    scrolling->SetContent(SettingsLikeContent());
    scrolling->setFixedSize(480, 420);
    row->addWidget(scrolling, 0, Qt::AlignTop);

    // Adds 40 for the 20-pixel margins above and below, so the full card fits without scrolling.
    backdrop.resize(1000, full->sizeHint().height() + 40);
    backdrop.show();
    // Waits until the window is on screen so the grabs capture painted pixels.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));

    // Polishing by the style sheet may ask for one more layout pass.
    QCoreApplication::processEvents();
    Testing::SaveScreenshot(backdrop, QStringLiteral("kit-gallery"), 1.0);
    Testing::SaveScreenshot(backdrop, QStringLiteral("kit-gallery@2x"), 2.0);

    auto* modes = full->Content()->findChild<ComboBox*>();
    ASSERT_NE(modes, nullptr);
    modes->showPopup();
    // The popup's list view lives in its own top-level window, and that window is what gets
    // captured.
    QWidget* popup = modes->view()->window();
    ASSERT_TRUE(popup->isVisible());
    Testing::SaveScreenshot(*popup, QStringLiteral("kit-combo-popup@2x"), 2.0);
    modes->hidePopup();
}

} // namespace
} // namespace Sorvane
