/*
 * Tests of Bind on a small ObservableObject and plain Qt widgets. Each bind applies the source's
 * current value right away. After that, property changes reach the widget with its signals
 * blocked, and two-way edits go back through the setter, optionally converted. Together the tests
 * check those paths, what happens when the widget or the source is destroyed first, the inverted
 * When::False bindings, and Format's placeholder replacement.
 */
#include "Kit/Binding.h"

#include <QCheckBox>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Sorvane {
namespace {

// A source with one number and one flag, counting the writes that reach its setters.
class Source final : public ObservableObject
{
public:
    static constexpr ObservableProperty NumberProperty{"Number"};
    static constexpr ObservableProperty FlagProperty{"Flag"};

    int Number() const { return number_; }
    void SetNumber(int value)
    {
        ++numberWrites;
        SetProperty(number_, value, NumberProperty);
    }
    bool Flag() const { return flag_; }
    void SetFlag(bool value) { SetProperty(flag_, value, FlagProperty); }

    // Counts every call to SetNumber, whether or not the value changes, so the tests can see
    // writes that came back from a widget.
    int numberWrites = 0;

private:
    // A starting value of 3 lets the tests see the first apply on binding.
    int number_ = 3;
    bool flag_ = true;
};

// The binding's way to the property: its name, then a getter and a setter that go through Source,
// so writes are counted.
constexpr PropertyAccessor<Source, int> kNumber{"Number", [](Source& s) { return s.Number(); },
    [](Source& s, int value) { s.SetNumber(value); }};
constexpr PropertyAccessor<Source, bool> kFlag{
    "Flag", [](Source& s) { return s.Flag(); }, [](Source& s, bool value) { s.SetFlag(value); }};

std::unique_ptr<QSlider> MakeSlider()
{
    // The range 0..10 holds every value the tests set, 9 included.
    auto slider = std::make_unique<QSlider>(Qt::Horizontal);
    slider->setRange(0, 10);
    return slider;
}

TEST(BindingTest, TwoWayWritesEditsThroughTheSetterAndAppliesChangesWithoutEcho)
{
    Source source;
    auto slider = MakeSlider();
    int edits = 0;
    QObject::connect(slider.get(), &QSlider::valueChanged, [&] { ++edits; });
    Bind::TwoWay(
        *slider, source, kNumber, [&](int value) { slider->setValue(value); },
        &QSlider::valueChanged);
    EXPECT_EQ(slider->value(), 3);

    slider->setFocus();
    // The Right arrow moves the slider one step, from 3 to 4, and this reaches the source as one
    // write.
    QTest::keyClick(slider.get(), Qt::Key_Right);
    EXPECT_EQ(source.Number(), 4);
    EXPECT_EQ(source.numberWrites, 1);
    EXPECT_EQ(edits, 1);

    source.SetNumber(9);
    EXPECT_EQ(slider->value(), 9);
    // The change reached the slider with its signals blocked: nothing was written back.
    EXPECT_EQ(source.numberWrites, 2);
    EXPECT_EQ(edits, 1);
}

TEST(BindingTest, TwoWayConvertsTheEditedValue)
{
    Source source;
    auto slider = MakeSlider();
    // The apply halves the value and the edit doubles it: 3 shows as 1 by integer division, and
    // moving the slider to 4 writes 8.
    Bind::TwoWay(
        *slider, source, kNumber, [&](int value) { slider->setValue(value / 2); },
        &QSlider::valueChanged, [](int edited) { return edited * 2; });
    EXPECT_EQ(slider->value(), 1);
    slider->setValue(4);
    EXPECT_EQ(source.Number(), 8);
}

TEST(BindingTest, NothingIsAppliedToAWidgetThatIsGone)
{
    Source source;
    int applied = 0;
    auto widget = std::make_unique<QWidget>();
    Bind::OneWay(*widget, source, kNumber, [&](int) { ++applied; });
    Bind::Visible(*widget, source, kFlag);
    // The single call comes from binding, which applies the current 3.
    EXPECT_EQ(applied, 1);

    widget.reset();
    source.SetNumber(5);
    source.SetFlag(false);
    // With the widget destroyed, neither change reaches it, and no apply runs for the number.
    EXPECT_EQ(applied, 1);
}

TEST(BindingTest, ASourceMayGoBeforeItsWidgets)
{
    auto source = std::make_unique<Source>();
    auto slider = MakeSlider();
    Bind::TwoWay(
        *slider, *source, kNumber, [&](int value) { slider->setValue(value); },
        &QSlider::valueChanged);
    // The test passes if destroying the source and then the slider does not crash.
    source.reset();
    slider.reset();
}

TEST(BindingTest, ClassVisibleAndEnabledFollowTheFlagEitherWay)
{
    Source source;
    QWidget parent;
    auto* shownWhileTrue = new QWidget(&parent);
    auto* collapsedWhileFalse = new QWidget(&parent);
    auto* enabledWhileFalse = new QCheckBox(&parent);
    Bind::Visible(*shownWhileTrue, source, kFlag);
    // When::False inverts the binding: the class is set, and the check box enabled, only while the
    // flag is false.
    Bind::Class(
        *collapsedWhileFalse, source, kFlag, QStringLiteral("collapsed"), Bind::When::False);
    Bind::Enabled(*enabledWhileFalse, source, kFlag, Bind::When::False);
    parent.show();

    EXPECT_TRUE(shownWhileTrue->isVisible());
    EXPECT_FALSE(StyleClass::Has(*collapsedWhileFalse, QStringLiteral("collapsed")));
    EXPECT_FALSE(enabledWhileFalse->isEnabled());

    source.SetFlag(false);
    EXPECT_FALSE(shownWhileTrue->isVisible());
    EXPECT_TRUE(StyleClass::Has(*collapsedWhileFalse, QStringLiteral("collapsed")));
    EXPECT_TRUE(enabledWhileFalse->isEnabled());
}

TEST(BindingTest, FormatReplacesEveryPlaceholder)
{
    EXPECT_EQ(Bind::Format(QStringLiteral("Drone Volume : {0}%"), QStringLiteral("70")),
        QStringLiteral("Drone Volume : 70%"));
    EXPECT_EQ(Bind::Format(QStringLiteral("{0}/20"), QStringLiteral("1")), QStringLiteral("1/20"));
    // Every occurrence of {0} is replaced, not just the first.
    EXPECT_EQ(Bind::Format(QStringLiteral("{0}-{0}"), QStringLiteral("x")), QStringLiteral("x-x"));
}

} // namespace
} // namespace Sorvane
