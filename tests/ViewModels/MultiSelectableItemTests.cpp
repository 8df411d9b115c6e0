/*
 * Checks an option item that can be selected and enabled. A new item has an empty label and value
 * and is selected and enabled, and a chord-quality item starts at Major. Each flag setter sends a
 * changing and changed pair only when the value differs, while the label and value setters send
 * nothing.
 */
#include "Models/ChordQuality.h"
#include "Support/PropertyLog.h"
#include "ViewModels/MultiSelectableItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Sorvane::Testing {
namespace {

TEST(MultiSelectableItemTest, NewItemIsEmptySelectedAndEnabled)
{
    const MultiSelectableItem<std::string> degree;
    EXPECT_EQ(degree.Label(), "");
    EXPECT_EQ(degree.Value(), "");
    EXPECT_TRUE(degree.IsSelected());
    EXPECT_TRUE(degree.IsEnabled());

    const MultiSelectableItem<ChordQuality> quality;
    EXPECT_EQ(quality.Value(), ChordQuality::Major);
}

TEST(MultiSelectableItemTest, FlagsNotifyOnlyOnChangeAndLabelAndValueNever)
{
    MultiSelectableItem<ChordQuality> item;
    PropertyLog log(item);

    // Both flags start true and label and value never notify, so none of these four writes puts
    // anything in the log.
    item.SetLabel("Dominant7");
    item.SetValue(ChordQuality::Dominant7);
    item.SetIsSelected(true);
    item.SetIsEnabled(true);
    EXPECT_TRUE(log.Empty());

    item.SetIsSelected(false);
    item.SetIsEnabled(false);

    // Each flag sends its changing entry before its changed one, and the flags are logged in the
    // order they were set.
    EXPECT_EQ(log.Entries(),
        (std::vector<std::string>{"changing IsSelected", "changed IsSelected", "changing IsEnabled",
            "changed IsEnabled"}));
    EXPECT_EQ(item.Label(), "Dominant7");
    EXPECT_EQ(item.Value(), ChordQuality::Dominant7);
}

} // namespace
} // namespace Sorvane::Testing
