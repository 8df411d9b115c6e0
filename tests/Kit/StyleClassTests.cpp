/*
 * Checks StyleClass on a widget's class list property. Add ignores a class already present and
 * Remove ignores one that is absent. Each real change sends exactly one dynamic property change
 * event, and a style sheet that matches the class restyles the widget at once.
 */
#include "Kit/StyleClass.h"

#include <QEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace Sorvane {
namespace {

// Counts the notices a widget gets when its classes change.
class ClassWatcher final : public QLabel
{
public:
    int classChanges = 0;

protected:
    bool event(QEvent* e) override
    {
        // Counts only changes to the class property; other dynamic property changes pass through
        // uncounted.
        if (e->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName()
                == StyleClass::kProperty)
            ++classChanges;
        return QLabel::event(e);
    }
};

TEST(StyleClassTest, AddsAndRemovesEachClassOnceAndTellsTheWidget)
{
    ClassWatcher label;
    StyleClass::Add(label, QStringLiteral("Primary"));
    StyleClass::Add(label, QStringLiteral("Primary"));
    StyleClass::Add(label, QStringLiteral("collapsed"));
    EXPECT_EQ(StyleClass::Classes(label),
        (QStringList{QStringLiteral("Primary"), QStringLiteral("collapsed")}));
    // The second Add of Primary changed nothing, so there are only two notices.
    EXPECT_EQ(label.classChanges, 2);

    StyleClass::Remove(label, QStringLiteral("Primary"));
    StyleClass::Remove(label, QStringLiteral("Primary"));
    StyleClass::Set(label, QStringLiteral("collapsed"), false);
    EXPECT_TRUE(StyleClass::Classes(label).isEmpty());
    // The second Remove found nothing and Set with false removed collapsed, so two more notices
    // bring the count to 4.
    EXPECT_EQ(label.classChanges, 4);
}

TEST(StyleClassTest, TheStyleSheetFollowsAClassChangeAtOnce)
{
    QLabel label;
    // The ~= selector matches one word of a space-separated list, so the rule applies whenever
    // warn is among the classes.
    label.setStyleSheet(QStringLiteral("QLabel[class~=\"warn\"] { color: #ff0000; }"));
    label.ensurePolished();
    EXPECT_NE(label.palette().color(QPalette::WindowText), QColor(0xff, 0, 0));

    StyleClass::Add(label, QStringLiteral("warn"));
    // Read with no event processing after Add, so the class change must repolish the label
    // immediately.
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xff, 0, 0));

    StyleClass::Remove(label, QStringLiteral("warn"));
    EXPECT_NE(label.palette().color(QPalette::WindowText), QColor(0xff, 0, 0));
}

} // namespace
} // namespace Sorvane
