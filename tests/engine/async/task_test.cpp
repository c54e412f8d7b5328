/*
 * Checks how tasks and routines wait, end and fail, by driving a test engine frame by frame.
 * `Worker` supplies small coroutines that write their progress into integers owned by the test, so
 * a test starts some, runs frames or ends an owner, and reads the numbers. A coroutine runs at
 * once up to its first real wait, which several tests count on.
 */
#include "engine/async/completion_source.hpp"
#include "engine/async/wait.hpp"
#include "engine/core/time.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Worker : Component {
    Task Sleep(float seconds, int* finished) {
        co_await IfCancelled([finished] { *finished = -1; });
        co_await WaitForSeconds(seconds);
        ++*finished;
    }

    Task Watch(Task task, int* finished) {
        co_await task;
        ++*finished;
    }

    // The body holds a `co_await`, so it is a coroutine either way, and even the immediate throw
    // lands in the task and not in the caller.
    Task Throw(bool atOnce) {
        if (!atOnce) {
            co_await NextFrame();
        }
        throw std::runtime_error("broken");
    }

    Task Catch(Task task, int* caught) {
        try {
            co_await task;
        } catch (const std::runtime_error&) {
            ++*caught;
        }
    }

    Routine Count(int* count, Wait wait) {
        for (;;) {
            co_await wait;
            ++*count;
        }
    }

    Routine DeactivateSelf(int* steps) {
        Object().SetActive(false);
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
};

struct TaskTest : testing::Test {
    static Worker& NewWorker() { return Global<World>().CreateKeptObject("Worker").AddComponent<Worker>(); }

    Testing::TestEngine Game;
};

TEST_F(TaskTest, AWaitOfZeroResumesInTheNextFrameAndAScaledOneStandsStillWithTime) {
    int zero = 0;
    int second = 0;
    Worker& worker = NewWorker();
    worker.Sleep(0, &zero);
    worker.Sleep(1, &second);
    EXPECT_EQ(zero, 0);

    Time::SetScale(0);
    Game.Frames();
    EXPECT_EQ(zero, 1);
    Game.Run(5);
    Time::SetScale(1);
    // The five seconds at scale 0 did not count, so all 60 frames of the wait are still to come,
    // and 59 are one short.
    Game.Frames(59);
    EXPECT_EQ(second, 0);
    Game.Frames();
    EXPECT_EQ(second, 1);
}

TEST_F(TaskTest, StepsFollowScaledTimeAndNeitherAPauseNorAStallIsCaughtUpOn) {
    int steps = 0;
    NewWorker().Count(&steps, WaitForPhysicsStep());
    for (const int rate : {30, 60, 144}) {
        steps = 0;
        Game.FramesPerSecond = rate;
        Game.Run(10);
        EXPECT_EQ(steps, 600) << rate;
    }

    steps = 0;
    Time::SetScale(0);
    Game.Run(1);
    Time::SetScale(1);
    Game.FramesPerSecond = 1;
    Game.Frames();
    // The paused second gives no steps, and the frame that lasts a second gives 6 instead of 60, a
    // tenth of a second's worth.
    EXPECT_EQ(steps, 6);
}

TEST_F(TaskTest, ATaskIsCancelledWithItsOwnerAndSoIsWhoeverAwaitsIt) {
    int slept = 0;
    int watched = 0;
    Worker& owner = NewWorker();
    // Watcher and sleeper have different owners, so only the cancelled await can end the watcher.
    const Task watcher = NewWorker().Watch(owner.Sleep(1, &slept), &watched);

    owner.Object().Destroy();
    Game.Run(2);

    EXPECT_EQ(slept, -1);
    EXPECT_EQ(watched, 0);
    EXPECT_FALSE(watcher.IsRunning());
    EXPECT_EQ(Global<Scheduler>().TaskCount(), 0);
}

TEST_F(TaskTest, ATaskFinishesAlthoughItsAwaiterWasDestroyed) {
    int slept = 0;
    int watched = 0;
    Worker& watcher = NewWorker();
    watcher.Watch(NewWorker().Sleep(1, &slept), &watched);

    watcher.Object().Destroy();
    Game.Run(2);

    EXPECT_EQ(slept, 1);
    EXPECT_EQ(watched, 0);
}

TEST_F(TaskTest, DeactivationEndsRoutinesButNotTasksAndDisablingEndsNeither) {
    int count = 0;
    int slept = 0;
    Worker& worker = NewWorker();
    worker.Count(&count, NextFrame());
    worker.Sleep(1, &slept);

    worker.SetEnabled(false);
    Game.Frames(3);
    int steps = 0;
    // The routine ends at its first wait after the deactivation, so only the first increment
    // happens.
    worker.DeactivateSelf(&steps);
    Game.Run(1);
    worker.Object().SetActive(true);
    Game.Frames(3);

    EXPECT_EQ(count, 3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(slept, 1);
}

TEST_F(TaskTest, AFailureReachesItsAwaiterOrElseTheLog) {
    Worker& worker = NewWorker();
    for (const bool atOnce : {true, false}) {
        int caught = 0;
        // With `atOnce` the task has failed before `Catch` is entered, so the error must be held
        // for an awaiter before it goes to the log.
        worker.Catch(worker.Throw(atOnce), &caught);
        Game.Frames();
        EXPECT_EQ(caught, 1);
        EXPECT_THAT(Game.Log.TakeErrors(), IsEmpty());

        worker.Throw(atOnce);
        Game.Frames();
        EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre("broken"));
    }
}

TEST_F(TaskTest, ACompletionSourceResumesItsAwaitersAtOnceAndOnlyOnce) {
    int watched = 0;
    const CompletionSource first;
    const CompletionSource second;
    NewWorker().Watch(WhenAll({first.GetTask(), second.GetTask()}), &watched);

    second.Complete();
    EXPECT_EQ(watched, 0);
    first.Complete();
    first.Complete();
    EXPECT_EQ(watched, 1);
}

TEST_F(TaskTest, AFutureKeepsItsFirstValue) {
    const Future<int> future;
    future.Complete(1);
    future.Complete(2);

    int value = 0;
    // The future is complete already, so the coroutine runs through without a frame. The lambda
    // object is gone after this statement, so it captures nothing and takes parameters, which the
    // coroutine keeps.
    [](Future<int> awaited, int* result) -> Task { *result = co_await awaited; }(future, &value);
    EXPECT_EQ(value, 1);
}

TEST_F(TaskTest, ACancellationAmongSeveralTasksDoesNotHideAFailure) {
    Worker& doomed = NewWorker();
    int finished = 0;
    // The sleep is cancelled first and the throw comes a frame later. Nobody awaits the pair, so
    // the failure has to reach the log.
    WhenAll({doomed.Sleep(1, &finished), NewWorker().Throw(false)});
    doomed.Object().Destroy();
    Game.Frames(2);
    EXPECT_THAT(Game.Log.TakeErrors(), ElementsAre("broken"));
}

} // namespace
} // namespace Engine
