/*
 * Builds a parent and a child bus in real containers and checks where signals that are declared,
 * subscribed and fired on either one end up. Handlers add the fired number to a tally, and many
 * fires use different powers of ten, so the digits of the sum tell which of them arrived. What the
 * buses report is read back from the engine's log.
 */
#include "engine/async/wait.hpp"
#include "kit/signal_bus/i_subscription_handler.hpp"
#include "kit/signal_bus/signal_bus_container_extension.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace KitTest {
struct Knock {
    int Times = 1;
};
} // namespace KitTest

namespace Olvar::Ruvelt::Vellor::SignalBus {
namespace {

using KitTest::Knock;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

struct Door : Engine::Tracked {
    void OnKnock(const Knock& knock) { Heard += knock.Times; }
    // Started rises before the wait and Heard after it, so a test can tell begun from finished.
    // The knock is read again after the wait, so it must stay alive until the task ends.
    Engine::Task OnKnockSlowly(const Knock& knock, Engine::CancellationToken /*cancellation*/) {
        ++Started;
        co_await Engine::WaitForSeconds(Delay);
        Heard += knock.Times;
    }
    SignalHandler<Knock> Handler() { return {this, &Door::OnKnock}; }

    int Heard = 0;
    int Started = 0;
    float Delay = 1;
};

struct SignalBusTest : testing::Test {
    SignalBus& NewBus(SignalBus* parent) {
        Engine::ContainerBuilder builder;
        RegisterSignalBus(builder, parent);
        return Containers.emplace_back(std::move(builder).Build())->Resolve<SignalBus>();
    }

    Testing::TestEngine Game;
    // Must stand above Root and Child, whose initialisers append to it, and Root above Child,
    // which takes its address.
    std::vector<std::unique_ptr<Engine::Resolver>> Containers;
    SignalBus& Root = NewBus(nullptr);
    SignalBus& Child = NewBus(&Root);
    Door Front;
    Door Back;
};

TEST_F(SignalBusTest, TheNearestDeclarationServesAndEveryBusThatMissesSaysSo) {
    EXPECT_FALSE(Child.Subscribe<Knock>(Front.Handler()));
    EXPECT_THAT(Game.Log.TakeErrors(),
                testing::AllOf(
                    SizeIs(2),
                    Each("SignalBus: Signal of type 'Knock' not declared in this container or any parent container.")));

    Root.DeclareSignal<Knock>();
    Child.Subscribe<Knock>(Front.Handler());
    Root.DeclareSignal<Knock>();
    Root.Fire(Knock{1});
    Child.Fire(Knock{10});
    // From here Child has a signal of its own. Front stays with Root's and hears 100, which makes
    // 1 + 10 + 100 = 111, while 1000 goes to Back alone.
    Child.DeclareSignal<Knock>();
    Child.Subscribe<Knock>(Back.Handler());
    Root.Fire(Knock{100});
    Child.Fire(Knock{1000});

    EXPECT_EQ(Front.Heard, 111);
    EXPECT_EQ(Back.Heard, 1000);
}

TEST_F(SignalBusTest, AKeyedSignalReachesOnlyItsKey) {
    Root.DeclareSignal<Knock>();
    Root.Fire<std::string, Knock>("a", {});
    EXPECT_THAT(Game.Log.TakeErrors(),
                ElementsAre(StartsWith("SignalBus: Keyed signal of type 'Knock' with key type 'string'")));

    Root.DeclareSignal<std::string, Knock>();
    Child.Subscribe<std::string, Knock>("a", Front.Handler());
    Child.Subscribe<std::string, Knock>("b", Front.Handler());
    // Plain and keyed signals are separate, so the 1 has no listener. Key a brings 10, its 100
    // comes after the unsubscribing, and b brings 1000, hence 1010.
    Root.Fire(Knock{1});
    Root.Fire<std::string, Knock>("a", {10});
    Child.Unsubscribe<std::string, Knock>("a", {&Front, &Door::OnKnock});
    Root.Fire<std::string, Knock>("a", {100});
    Root.Fire<std::string, Knock>("b", {1000});
    EXPECT_EQ(Front.Heard, 1010);

    // The subscription was made through Child, which holds its record; Root finds none, although
    // the signal itself is declared on Root.
    Root.Unsubscribe<std::string, Knock>("b", Front.Handler());
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre("SignalSubscriptionRegistry: No subscription found for (SignalId: "
                                                   "(Type: KitTest.Knock, ID: b), Callback: Handler<KitTest.Knock>)"));
}

TEST_F(SignalBusTest, ADuplicateIsLiveButUnrecordedEvenAfterTheFirstHandleWasDisposed) {
    Root.DeclareSignal<Knock>();
    // Disposing the handle ends the delivery but leaves the record, so the next subscription
    // counts as a duplicate. Unsubscribe then takes away that old record, and the duplicate hears
    // the 1 until its own handle is disposed.
    Root.Subscribe<Knock>(Front.Handler()).Dispose();
    const Engine::Subscription duplicate = Root.Subscribe<Knock>(Front.Handler());
    EXPECT_EQ(Game.Log.Count("warning: SignalSubscriptionRegistry: Subscription with ID '(SignalId: KitTest.Knock, "),
              1);

    Root.Unsubscribe<Knock>(Front.Handler());
    Root.Fire(Knock{1});
    duplicate.Dispose();
    Root.Fire(Knock{10});
    EXPECT_EQ(Front.Heard, 1);
}

TEST_F(SignalBusTest, RecordsOfHandlersWhoseTargetIsGoneDoNotPileUp) {
    Root.DeclareSignal<Knock>();
    Root.Subscribe<Knock>(Front.Handler());
    for (int load = 0; load < 100; ++load) {
        // Each door dies at the end of its round, and the next may get the same address; the
        // absence of warnings shows that it is not taken for a duplicate.
        Door door;
        Root.Subscribe<Knock>(door.Handler()).Dispose();
    }
    EXPECT_LE(Root.SubscriptionCount(), 3);
    EXPECT_EQ(Game.Log.Count("warning"), 0);
    Root.Unsubscribe<Knock>(Front.Handler());
}

TEST_F(SignalBusTest, AnAsynchronousFireStartsAllItsHandlersAndEndsWithTheLast) {
    Root.DeclareSignal<Knock>();
    EXPECT_FALSE(Root.FireAsync(Knock{}).IsRunning());
    Door plain;
    Front.Delay = 2;
    Root.Subscribe<Knock>(plain.Handler());
    Root.SubscribeAsync<Knock>({&Front, &Door::OnKnockSlowly});
    Root.SubscribeAsync<Knock>({&Back, &Door::OnKnockSlowly});
    // The two kinds of fire have separate listeners: the 1 reaches plain alone and the 10 reaches
    // Front and Back alone, so the sum is 1 + 10 + 10 = 21.
    Root.Fire(Knock{1});

    const Engine::Task fired = Child.FireAsync(Knock{10});
    EXPECT_EQ(Front.Started + Back.Started, 2);
    Game.Run(1.5);
    EXPECT_TRUE(fired.IsRunning());
    Game.Run(1);
    EXPECT_FALSE(fired.IsRunning());
    EXPECT_EQ(Front.Heard + Back.Heard + plain.Heard, 21);

    Root.Unsubscribe<Knock>({&Front, &Door::OnKnockSlowly});
    Root.FireAsync(Knock{});
    EXPECT_EQ(Front.Started, 1);
}

TEST_F(SignalBusTest, DisposingABusEndsItsOwnSubscriptionsAndRefusesFurtherUse) {
    Root.DeclareSignal<Knock>();
    Root.Subscribe<Knock>(Front.Handler());
    Child.Subscribe<Knock>(Back.Handler());

    Containers.back()->Dispose();
    Child.Dispose();
    Root.Fire(Knock{});

    EXPECT_EQ(Front.Heard, 1);
    EXPECT_EQ(Back.Heard, 0);
    EXPECT_THROW(Child.Fire(Knock{}), ObjectDisposedError);
    EXPECT_THROW(Child.Unsubscribe<Knock>(Back.Handler()), ObjectDisposedError);
    // The failure of an asynchronous fire does not leave the call as an exception; it turns up in
    // the log.
    Child.FireAsync(Knock{});
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre("Cannot use the disposed SignalBus."));
    EXPECT_THROW(SignalBus(nullptr, nullptr), ArgumentMissingError);
}

TEST_F(SignalBusTest, AHoldersBagEndsAllThatItSubscribed) {
    struct Holder : ISubscriptionHandler {
        Engine::Subscription Subscriptions() const override { return Bag; }
        void SetSubscriptions(Engine::Subscription subscriptions) override { Bag = std::move(subscriptions); }
        void SubscribeEvents(Engine::SubscriptionList& bag) override {
            bag.Add(Fixture->Root.Subscribe<Knock>(Fixture->Front.Handler()));
            // The same handler again, but through another bus with records of its own, so both
            // stand and the first fire counts 2.
            bag.Add(Fixture->Child.Subscribe<Knock>(Fixture->Front.Handler()));
        }

        SignalBusTest* Fixture = nullptr;
        Engine::Subscription Bag;
    } holder;
    holder.Fixture = this;
    Root.DeclareSignal<Knock>();

    HandlerSubscribeEvents(&holder);
    Root.Fire(Knock{1});
    DisposeSubscriptions(&holder);
    Root.Fire(Knock{10});

    EXPECT_EQ(Front.Heard, 2);
}

} // namespace
} // namespace Olvar::Ruvelt::Vellor::SignalBus
