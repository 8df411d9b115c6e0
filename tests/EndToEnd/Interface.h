#pragma once

#include "Models/ChordQuality.h"
#include "Models/GameMode.h"
#include "Models/Key.h"
#include "Models/ScaleMode.h"
#include "Views/MainWindow.h"
#include "Views/SettingsCard.h"

#include <QPoint>

#include <chrono>
#include <set>
#include <string>

class QAbstractButton;

namespace Sorvane {
class ChordQualityInput;
class CircleOfFifths;
class DialogHost;
class MainContent;
class PressableBorder;
class Slider;
class ToggleSwitch;
} // namespace Sorvane

namespace Sorvane::Testing {

// The first widget of a type inside another. By the widget's C++ type: the program's own
// widgets do not all declare themselves to Qt's meta-object system, and findChild would take
// any widget for one of them.
template <typename T>
T* FindWidget(QWidget& parent)
{
    for (QWidget* child : parent.findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// The main window as a person sees and uses it: finds its parts, and does everything with the
// pointer (Pointer.h), never by calling a widget, the view model or the game. Each action
// returns once its events are delivered; the game answers on the event loop.
class Interface
{
public:
    explicit Interface(MainWindow& window);

    MainWindow& Window() const { return window_; }
    MainContent& Content() const;
    const SettingsCard::Parts& Card() const;
    CircleOfFifths& Circle() const;
    Sorvane::ChordQualityInput& ChordInput() const;
    DialogHost& Dialogs() const;

    // The settings, through the card's combo boxes, switches, sliders and check boxes; each
    // false when the control did not take the choice.
    bool ChooseMode(GameMode mode);
    bool ChooseTonic(Key tonic);
    bool ChooseScaleMode(ScaleMode mode);
    bool SetSwitch(ToggleSwitch& toggle, bool on);
    bool SetSlider(Slider& slider, int value);
    // Opens the degree list when it is closed and ticks exactly the given degrees.
    bool SelectDegrees(const std::set<std::string>& degrees);

    // The card's Play and Stop buttons; false when the button is not shown.
    bool Play();
    bool Stop();

    // A point well inside a segment of the circle (in the middle of its coloured band).
    QPoint SegmentPoint(int segment) const;
    void PressSegment(int segment, Qt::MouseButton button = Qt::LeftButton);
    void ReleaseSegment(int segment, Qt::MouseButton button = Qt::LeftButton);
    // Presses a segment, holds it for a moment as a person's click does, and lets go.
    void ClickSegment(int segment, std::chrono::milliseconds hold = std::chrono::milliseconds(60));

    // The answer button of a quality in the chord-quality input; null when it is not shown.
    PressableBorder* QualityButton(ChordQuality quality) const;
    bool ClickQuality(ChordQuality quality, Qt::MouseButton button = Qt::LeftButton);

    // The button of an open dialog with the text; null when there is none.
    QAbstractButton* DialogButton(const QString& text) const;

private:
    MainWindow& window_;
};

} // namespace Sorvane::Testing
