#include "Models/ChordQuality.h"
#include "ViewModels/MultiSelectableItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Sorvane {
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
    std::vector<std::string> log;
    auto changing = item.SubscribePropertyChanging(
        [&](const ObservableObject&, const PropertyChangingEventArgs& e) {
            log.push_back("changing " + std::string(e.PropertyName));
        });
    auto changed = item.SubscribePropertyChanged(
        [&](const ObservableObject&, const PropertyChangedEventArgs& e) {
            log.push_back("changed " + std::string(e.PropertyName));
        });

    item.SetLabel("Dominant7");
    item.SetValue(ChordQuality::Dominant7);
    item.SetIsSelected(true);
    item.SetIsEnabled(true);
    EXPECT_TRUE(log.empty());

    item.SetIsSelected(false);
    item.SetIsEnabled(false);

    EXPECT_EQ(log,
        (std::vector<std::string>{"changing IsSelected", "changed IsSelected", "changing IsEnabled",
            "changed IsEnabled"}));
    EXPECT_EQ(item.Label(), "Dominant7");
    EXPECT_EQ(item.Value(), ChordQuality::Dominant7);
}

} // namespace
} // namespace Sorvane
