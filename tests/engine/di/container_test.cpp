/*
 * Checks how the container builds objects, shares them between parent and child, and disposes of
 * them. Tests register small types in a builder, build a container, often with a second one below
 * it, and compare the instances that resolving returns or the messages it throws.
 */
#include "engine/core/globals.hpp"
#include "engine/di/container_builder.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

struct IPen {
    virtual ~IPen() = default;
};
struct Quill : Tracked, IPen {};
struct Biro : IPen {};
struct Blotter {};

// The parameter types carry the cases: a reference must be resolvable, a vector receives all the
// registrations, and a pointer may stay null.
struct Desk {
    Desk(IPen& pen, std::vector<IPen*> pens, const Blotter* blotter) : Pen(&pen), Pens(std::move(pens)), Pad(blotter) {}

    IPen* Pen;
    std::vector<IPen*> Pens;
    const Blotter* Pad;
};

struct Egg;
struct Hen {
    explicit Hen(Egg& /*egg*/) {}
};
struct Egg {
    explicit Egg(Hen& /*hen*/) {}
};

using Diary = std::vector<int>;

// The number makes each lamp a type of its own, so several can be registered side by side and the
// diary tells which was disposed.
template <int Number>
struct Lamp : IDisposable {
    explicit Lamp(Diary& diary) : Written(diary) {}
    void Dispose() override { Written.push_back(Number); }

    Diary& Written;
};

struct ContainerTest : testing::Test {
    Globals Running;
    ContainerBuilder Builder;
};

TEST_F(ContainerTest, LifetimesDecideWhoSharesAnInstance) {
    Builder.Register<Quill>(Lifetime::Singleton);
    Builder.Register<Biro>(Lifetime::Scoped);
    Builder.Register<Blotter>(Lifetime::Transient);
    const auto parent = std::move(Builder).Build();
    const auto child = ContainerBuilder().Build(parent.get());

    EXPECT_EQ(&child->Resolve<Quill>(), &parent->Resolve<Quill>());
    EXPECT_EQ(&child->Resolve<Biro>(), &child->Resolve<Biro>());
    EXPECT_NE(&child->Resolve<Biro>(), &parent->Resolve<Biro>());
    EXPECT_NE(&child->Resolve<Blotter>(), &child->Resolve<Blotter>());
}

TEST_F(ContainerTest, FillsReferencesListsOptionalAndGivenParameters) {
    // Naming an interface takes away the type's own name unless `AsSelf` gives it back, which is
    // why Biro cannot be resolved as such below.
    Builder.Register<Quill>(Lifetime::Singleton).As<IPen>().AsSelf();
    Builder.Register<Biro>(Lifetime::Singleton).As<IPen>();
    Builder.Register<Desk>(Lifetime::Singleton);
    const auto parent = std::move(Builder).Build();
    ContainerBuilder childBuilder;
    childBuilder.Register<Blotter>(Lifetime::Singleton);
    childBuilder.Register<Desk>(Lifetime::Singleton).WithParameter<IPen>([](Resolver& resolver) -> IPen& {
        return resolver.Resolve<Quill>();
    });
    const auto child = std::move(childBuilder).Build(parent.get());

    const Desk& plain = parent->Resolve<Desk>();
    IPen* quill = &parent->Resolve<Quill>();
    // Of two registrations the later one answers for a single IPen, while the list has both in
    // order.
    EXPECT_NE(dynamic_cast<Biro*>(plain.Pen), nullptr);
    EXPECT_THAT(plain.Pens, ElementsAre(quill, plain.Pen));
    EXPECT_EQ(plain.Pad, nullptr);
    EXPECT_EQ(parent->TryResolve<Biro>(), nullptr);
    // The given parameter replaces the Biro that Desk would otherwise get, and the child's
    // resolver reaches the parent's Quill.
    EXPECT_EQ(child->Resolve<Desk>().Pen, quill);
    EXPECT_NE(child->Resolve<Desk>().Pad, nullptr);
}

TEST_F(ContainerTest, NamesTheTypesOfAMissingRegistrationAndOfACircle) {
    Builder.Register<Desk>(Lifetime::Singleton);
    Builder.Register<Hen>(Lifetime::Singleton);
    Builder.Register<Egg>(Lifetime::Transient);
    // Building succeeds despite the gap and the circle; they come to light only on resolving.
    const auto container = std::move(Builder).Build();

    EXPECT_THAT([&] { container->Resolve<Hen>(); },
                ThrowsMessage<ResolutionError>(StrEq("Circular dependency: Hen -> Egg -> Hen.")));
    EXPECT_THAT([&] { container->Resolve<Desk>(); },
                ThrowsMessage<ResolutionError>(StrEq("IPen is not registered: Desk -> IPen.")));
}

TEST_F(ContainerTest, DisposesWhatItMadeNewestFirstAndNothingThatItWasGiven) {
    Diary diary;
    Lamp<3> given(diary);
    Builder.RegisterInstance(diary);
    Builder.RegisterInstance(given);
    Builder.Register<Lamp<1>>(Lifetime::Singleton);
    Builder.Register<Lamp<2>>(Lifetime::Transient);
    Builder.RegisterDisposeCallback([&](Resolver&) { diary.push_back(0); });
    auto container = std::move(Builder).Build();
    container->Resolve<Lamp<1>>();
    container->Resolve<Lamp<2>>();
    container->Resolve<Lamp<3>>();

    container->Dispose();
    // Destroying the container after `Dispose` must add no second round of entries.
    container.reset();

    // The callback comes first, then the lamps from newest to oldest, the transient one included.
    // 3 is missing, as that lamp was handed in ready-made.
    EXPECT_THAT(diary, ElementsAre(0, 2, 1));
}

TEST_F(ContainerTest, AListHoldsTheScopedInstanceOfTheContainerThatIsAsked) {
    Builder.Register<Biro>(Lifetime::Scoped);
    const auto parent = std::move(Builder).Build();
    const auto child = ContainerBuilder().Build(parent.get());
    // The child registers nothing, so the registration is the parent's but the instance is the
    // child's own.
    EXPECT_THAT(child->ResolveAll<Biro>(), ElementsAre(&child->Resolve<Biro>()));
}

} // namespace
} // namespace Engine
