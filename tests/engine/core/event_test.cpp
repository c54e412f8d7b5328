/*
 * Checks that references, handlers and events behave when a listener or the event itself goes
 * away, even in the middle of a delivery.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace Engine {
namespace {

struct Listener : Tracked {
    void Hear(int value) { Sum += value; }
    void HearTwice(int value) { Sum += 2 * value; }

    int Sum = 0;
};

TEST(RefTest, DoesNotTakeANewObjectAtADeadOnesAddressForIt) {
    std::optional<Listener> place(std::in_place);
    const Ref<Listener> old = &*place;
    const Handler<void(int)> oldHandler(&*place, &Listener::Hear);

    // The new listener is built in the storage of the old one, so both have the same address, and
    // comparing addresses could not tell them apart.
    place.emplace();

    EXPECT_FALSE(old);
    EXPECT_NE(old, Ref(&*place));
    EXPECT_NE(oldHandler, Handler<void(int)>(&*place, &Listener::Hear));
    EXPECT_THROW(old->Hear(1), std::logic_error);
    oldHandler(1);
    EXPECT_EQ(place->Sum, 0);
}

TEST(EventTest, RemovesByAnEqualHandlerOrByItsHandle) {
    Listener listener;
    Event<int> event;
    event.Add({&listener, &Listener::Hear});
    const Subscription twice = event.Add({&listener, &Listener::HearTwice});

    event.Raise(1);
    event.Remove({&listener, &Listener::Hear});
    event.Raise(10);
    twice.Dispose();
    twice.Dispose();
    event.Raise(100);

    // 1 + 2 from the first raise and 20 from the second; the last finds nobody.
    EXPECT_EQ(listener.Sum, 23);
}

TEST(EventTest, SkipsWhatADeliveryEndsAndHoldsBackWhatItAdds) {
    Listener first;
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    Event<int> event;
    event.Add({&first, [&](int) {
                   event.Remove({&removed, &Listener::Hear});
                   event.Add({&added, &Listener::Hear});
                   destroyed.reset();
               }});
    event.Add({&removed, &Listener::Hear});
    event.Add({destroyed.get(), &Listener::Hear});

    event.Raise(1);
    event.Raise(10);

    EXPECT_EQ(removed.Sum, 0);
    // The first raise adds the listener too late to hear it. The second delivers 10 and adds it
    // once more, again too late, so the sum is not 20.
    EXPECT_EQ(added.Sum, 10);
}

TEST(EventTest, MayBeDestroyedByItsOwnHandler) {
    Listener listener;
    auto event = std::make_unique<Event<int>>();
    // The event is gone after this handler, so the one added next must not be reached.
    event->Add({&listener, [&](int) { event.reset(); }});
    event->Add({&listener, &Listener::Hear});

    event->Raise(1);

    EXPECT_EQ(listener.Sum, 0);
}

} // namespace
} // namespace Engine
