/*
 * Drives the main window with the pointer, as a person would, and finds its parts by walking from
 * the window's view to its content and settings card. Each setting is changed by clicking or
 * picking in the visible control. The code then runs the event loop until the control shows the
 * new value. False means the control was hidden or disabled, or never took the value within two
 * seconds. Circle segments are aimed at through geometry computed from the circle's scene, and
 * answer and dialog buttons are chosen only among those shown at that moment.
 */
#include "Interface.h"

#include "GameWatch.h"
#include "Pointer.h"

#include "Controls/ChordQualityInput.h"
#include "Controls/CircleOfFifths.h"
#include "Controls/DialogHost.h"
#include "Controls/PressableBorder.h"
#include "Converters/GameModeDisplayConverter.h"
#include "Converters/ScaleModeDisplayConverter.h"
#include "Converters/TonicDisplayConverter.h"
#include "Kit/ComboBox.h"
#include "Kit/Expander.h"
#include "Kit/Slider.h"
#include "Kit/ToggleSwitch.h"
#include "Views/MainContent.h"
#include "Views/MainView.h"
#include "Views/MainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Sorvane::Testing {
namespace {

using namespace std::chrono_literals;

// Display strings arrive as std::string and are read as UTF-8.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Clicks a button of the card, brought into view first, and waits for its effect.
bool ClickShown(QAbstractButton* button, const std::function<bool()>& done)
{
    // A hidden or disabled button gives false at once, without a click or a wait.
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    // Scrolling first makes the click's point lie in the visible part of the card.
    Pointer::ScrollIntoView(*button);
    Pointer::Click(*button);
    return WaitUntil(done, 2s);
}

} // namespace

Interface::Interface(MainWindow& window)
    : window_(window)
{ }

MainContent& Interface::Content() const
{
    MainContent* content = window_.View().Content();
    // The view may have no content yet; every accessor built on this one then throws instead of
    // dereferencing null.
    if (!content)
        throw std::logic_error("the main view has no content yet");
    return *content;
}

const SettingsCard::Parts& Interface::Card() const
{
    return Content().Card().Controls();
}

CircleOfFifths& Interface::Circle() const
{
    return Content().CircleOfFifths();
}

ChordQualityInput& Interface::ChordInput() const
{
    return Content().ChordQualityInput();
}

DialogHost& Interface::Dialogs() const
{
    return window_.View().DialogHost();
}

bool Interface::ChooseMode(GameMode mode)
{
    return Pointer::Pick(*Card().gameMode, Text(GameModeDisplayConverter::Convert(mode)));
}

bool Interface::ChooseTonic(Key tonic)
{
    return Pointer::Pick(*Card().tonic, Text(TonicDisplayConverter::Convert(tonic).value_or("")));
}

bool Interface::ChooseScaleMode(ScaleMode mode)
{
    return Pointer::Pick(*Card().scaleMode, Text(ScaleModeDisplayConverter::Convert(mode)));
}

bool Interface::SetSwitch(ToggleSwitch& toggle, bool on)
{
    // A switch already in the wanted state is left alone, since a click would turn it away from
    // that state.
    if (toggle.isChecked() == on)
        return true;
    return ClickShown(&toggle, [&] { return toggle.isChecked() == on; });
}

bool Interface::SetSlider(Slider& slider, int value)
{
    if (!slider.isVisible() || !slider.isEnabled())
        return false;
    Pointer::ScrollIntoView(slider);
    // The point is computed with the slider's own layout, so the click lands where the slider
    // places that value. A slider that settles on a neighbouring value fails after the two-second
    // wait.
    const auto geometry = Slider::Layout(slider.size());
    const qreal x = Slider::PositionOf(value, slider.minimum(), slider.maximum(), geometry);
    const QPoint at(static_cast<int>(std::lround(x)),
        static_cast<int>(std::lround(geometry.rail.center().y())));
    Pointer::Click(slider, at);
    return WaitUntil([&] { return slider.value() == value; }, 2s);
}

bool Interface::SelectDegrees(const std::set<std::string>& degrees)
{
    const auto& card = Card();
    // The list is opened only when closed, since a click on the header of an open list would close
    // it.
    if (!card.degrees->IsExpanded()) {
        Pointer::ScrollIntoView(card.degrees->HeaderButton());
        Pointer::Click(card.degrees->HeaderButton());
        if (!WaitUntil([&] { return card.degrees->IsExpanded(); }, 2s))
            return false;
        // Let the list finish opening before its boxes are aimed at.
        Pass(400ms);
    }
    // Boxes already as wanted are skipped, since a click would flip them. The first failed click
    // returns false and leaves the earlier boxes as they were changed.
    for (QCheckBox* box : card.degreeBoxes) {
        const bool wanted = degrees.contains(box->text().toStdString());
        if (box->isChecked() == wanted)
            continue;
        if (!ClickShown(box, [&] { return box->isChecked() == wanted; }))
            return false;
    }
    return true;
}

bool Interface::Play()
{
    // Play has worked once Stop is shown, and Stop once Play is shown again.
    return ClickShown(Card().play, [this] { return Card().stop->isVisible(); });
}

bool Interface::Stop()
{
    return ClickShown(Card().stop, [this] { return Card().play->isVisible(); });
}

QPoint Interface::SegmentPoint(int segment) const
{
    const auto& scene = Circle().Scene();
    // Segment 0 is centred at twelve o'clock and they go round clockwise, 30 degrees each; the
    // coloured band lies between 0.75 and 1 of the radius.
    const double angle = segment * std::numbers::pi / 6.0;
    // 0.875 is the midpoint of the band from 0.75 to 1 of the radius.
    const double radius = 0.875 * scene.Radius();
    const QPointF point(scene.Centre().x() + radius * std::sin(angle),
        scene.Centre().y() - radius * std::cos(angle));
    return point.toPoint();
}

void Interface::PressSegment(int segment, Qt::MouseButton button)
{
    Pointer::Press(Circle(), SegmentPoint(segment), button);
}

void Interface::ReleaseSegment(int segment, Qt::MouseButton button)
{
    Pointer::Release(Circle(), SegmentPoint(segment), button);
}

void Interface::ClickSegment(int segment, std::chrono::milliseconds hold)
{
    PressSegment(segment);
    // The hold runs the event loop, so the circle and the game see a press that lasts as long as
    // the hold.
    Pass(hold);
    ReleaseSegment(segment);
}

PressableBorder* Interface::QualityButton(ChordQuality quality) const
{
    for (PressableBorder* button : ChordInput().AnswerButtons()) {
        // Only a shown button whose tag holds this quality matches, and the tag is checked for
        // convertibility before it is read.
        if (button->isVisible() && button->Tag().canConvert<ChordQuality>()
            && button->Tag().value<ChordQuality>() == quality)
            return button;
    }
    return nullptr;
}

bool Interface::ClickQuality(ChordQuality quality, Qt::MouseButton button)
{
    PressableBorder* target = QualityButton(quality);
    if (!target)
        return false;
    // True once the click's events are delivered; the game's answer is not waited for.
    Pointer::Click(*target, button);
    return true;
}

QAbstractButton* Interface::DialogButton(const QString& text) const
{
    // Every open dialog card is searched in order, and the first shown button with the exact text
    // is returned.
    for (QWidget* card : Dialogs().Cards()) {
        for (QAbstractButton* button : card->findChildren<QAbstractButton*>()) {
            if (button->text() == text && button->isVisible())
                return button;
        }
    }
    return nullptr;
}

} // namespace Sorvane::Testing
