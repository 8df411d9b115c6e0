/*
 * Tests ObservableObject::SetProperty through Sample, whose setters cover plain int equality,
 * float equality that counts NaN as equal to NaN, and shared_ptr compared by identity. The fixture
 * subscribes to the changing and changed events and logs both into the same vector that Sample's
 * hooks write to, so each test can check the full order. For a real change, the order is: the
 * changing hook, the changing notification, the store, the after-store hook, then the changed
 * notification. Setting an equal value does none of these.
 */
#include "Platform/ObservableObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Sorvane {
namespace {

struct Answer
{
    int index;
};

// A small observable with one property of each kind of equality and the two kinds of hook.
class Sample : public ObservableObject
{
public:
    // These names are what handlers see as e.PropertyName.
    static constexpr ObservableProperty CountProperty{"Count"};
    static constexpr ObservableProperty SpeedProperty{"Speed"};
    static constexpr ObservableProperty AnswerProperty{"Answer"};

    explicit Sample(std::vector<std::string>& log)
        : log_(log)
    { }

    int Count() const { return count_; }
    void SetCount(int value)
    {
        // This hook runs after the store and reads the new count_. Its
        // OnPropertyChanged("Doubled") is raised before "changed Count".
        SetProperty(count_, value, CountProperty, [this] {
            log_.push_back("hook sees " + std::to_string(count_));
            OnPropertyChanged("Doubled");
        });
    }

    float Speed() const { return speed_; }
    void SetSpeed(float value)
    {
        // In this form, the hook taking old and new values runs before the store and before the
        // changing notification. The trailing empty lambda is the after-store hook.
        SetProperty(
            speed_, value, SpeedProperty,
            [this](float oldValue, float newValue) {
                log_.push_back("changing hook " + std::to_string(oldValue) + "->"
                    + std::to_string(newValue) + " stored " + std::to_string(speed_));
            },
            [] {});
    }

    std::shared_ptr<const Answer> GetAnswer() const { return answer_; }
    void SetAnswer(std::shared_ptr<const Answer> value)
    {
        // No hook is given, so only the two notifications are raised.
        SetProperty(answer_, std::move(value), AnswerProperty);
    }

private:
    // The log is owned by the fixture, which declares it before sample so that it exists first.
    std::vector<std::string>& log_;
    int count_ = 0;
    float speed_ = 1.0f;
    std::shared_ptr<const Answer> answer_;
};

class ObservableObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each handler is kept alive in a Subscription member. The changing handler also checks
        // that the sender is the sample itself.
        changing = sample.SubscribePropertyChanging(
            [this](const ObservableObject& sender, const PropertyChangingEventArgs& e) {
                EXPECT_EQ(&sender, &sample);
                log.push_back("changing " + std::string(e.PropertyName));
            });
        changed = sample.SubscribePropertyChanged(
            [this](const ObservableObject&, const PropertyChangedEventArgs& e) {
                log.push_back("changed " + std::string(e.PropertyName));
            });
    }

    std::vector<std::string> log;
    Sample sample{log};
    Subscription changing;
    Subscription changed;
};

TEST_F(ObservableObjectTest, SetterRunsHooksAndNotificationsInOrder)
{
    sample.SetCount(3);

    EXPECT_EQ(log,
        (std::vector<std::string>{
            "changing Count", "hook sees 3", "changed Doubled", "changed Count"}));
}

TEST_F(ObservableObjectTest, ChangingHookRunsBeforeTheStoreWithOldAndNewValue)
{
    sample.SetSpeed(2.0f);

    ASSERT_EQ(log.size(), 3u);
    // std::to_string prints floats with six decimals. "stored 1.000000" proves the hook read
    // speed_ before the new value was stored.
    EXPECT_EQ(log[0], "changing hook 1.000000->2.000000 stored 1.000000");
    EXPECT_EQ(log[1], "changing Speed");
    EXPECT_EQ(log[2], "changed Speed");
}

TEST_F(ObservableObjectTest, EqualValuesChangeNothing)
{
    // NaN is set twice on purpose: the second set must count as equal, even though NaN == NaN is
    // false.
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto answer = std::make_shared<const Answer>(Answer{4});
    sample.SetSpeed(nan);
    sample.SetAnswer(answer);
    log.clear();

    // count_ starts at 0, so this is no change, and not even the hook runs.
    sample.SetCount(0);
    sample.SetSpeed(nan);
    sample.SetAnswer(answer);

    EXPECT_TRUE(log.empty());
}

TEST_F(ObservableObjectTest, AnswersAreComparedByIdentity)
{
    sample.SetAnswer(std::make_shared<const Answer>(Answer{4}));
    log.clear();

    // A new pointer to an equal Answer still counts as a change. Of the two nullptr sets, only the
    // first changes anything, which gives four entries in all.
    sample.SetAnswer(std::make_shared<const Answer>(Answer{4}));
    sample.SetAnswer(nullptr);
    sample.SetAnswer(nullptr);

    EXPECT_EQ(log,
        (std::vector<std::string>{
            "changing Answer", "changed Answer", "changing Answer", "changed Answer"}));
}

TEST_F(ObservableObjectTest, NotANumberAfterANumberIsAChange)
{
    // Going from 1.0 to NaN is a change, so the log gets the changing hook, the changing entry and
    // the changed entry.
    sample.SetSpeed(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(std::isnan(sample.Speed()));
}

TEST_F(ObservableObjectTest, UnsubscribedHandlerHearsNothing)
{
    changed.Reset();
    changing.Reset();
    sample.SetCount(5);
    // With both handlers reset, only the hook's own entry is left.
    EXPECT_EQ(log, (std::vector<std::string>{"hook sees 5"}));
}

TEST_F(ObservableObjectTest, HandlerMaySetAnotherPropertyReentrantly)
{
    auto cascade = sample.SubscribePropertyChanged(
        [this](const ObservableObject&, const PropertyChangedEventArgs& e) {
            // This re-enters SetProperty from inside the changed Count notification. The logging
            // handler, subscribed earlier, has already logged "changed Count", so the nested set's
            // "changed Speed" ends the log.
            if (e.PropertyName == "Count")
                sample.SetSpeed(static_cast<float>(sample.Count()));
        });
    log.clear();

    sample.SetCount(2);

    EXPECT_EQ(sample.Speed(), 2.0f);
    EXPECT_EQ(log.back(), "changed Speed");
}

} // namespace
} // namespace Sorvane
