/*
 * Keeps each widget's binding subscriptions in one hidden child object of that widget, found or
 * made on demand, so the subscriptions are destroyed with the widget; it also fills a format's
 * placeholder.
 */
#include "Kit/Binding.h"

#include <vector>

namespace Sorvane::Bind {
namespace {

// The subscriptions of one widget; a child of it, so it goes with it.
class SubscriptionKeeper final : public QObject
{
public:
    explicit SubscriptionKeeper(QObject& owner)
        : QObject(&owner)
    { }

    void Add(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

private:
    std::vector<Subscription> subscriptions_;
};

} // namespace

void Keep(QObject& owner, Subscription subscription)
{
    SubscriptionKeeper* keeper = nullptr;
    // Searches only the direct children for a keeper made earlier, so every binding on one widget
    // shares one keeper rather than adding a child each.
    for (QObject* child : owner.children()) {
        if ((keeper = dynamic_cast<SubscriptionKeeper*>(child)))
            break;
    }
    if (!keeper)
        keeper = new SubscriptionKeeper(owner);
    keeper->Add(std::move(subscription));
}

QString Format(const QString& format, const QString& value)
{
    QString text = format;
    text.replace(QStringLiteral("{0}"), value);
    return text;
}

} // namespace Sorvane::Bind
