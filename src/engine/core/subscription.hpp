#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Something that is ended by a call rather than by its destructor. Disposing it again does nothing.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// A handle on a subscription; copies share it. Dropping the handle does not end the subscription, `Dispose` does.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<IDisposable> link) : _link(std::move(link)) {}

    /// Does nothing for an empty handle, or when the subscription has ended already.
    void Dispose() const {
        if (_link) {
            _link->Dispose();
        }
    }

    /// False for an empty handle only.
    explicit operator bool() const { return _link != nullptr; }
    bool operator==(const Subscription&) const = default;

private:
    std::shared_ptr<IDisposable> _link;
};

/// Subscriptions that end together. It can be filled again afterwards.
class SubscriptionList final : public IDisposable {
public:
    void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    void Dispose() override {
        for (const Subscription& subscription : std::exchange(_subscriptions, {})) {
            subscription.Dispose();
        }
    }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Engine
