#include "printer/routes/AwaitInTurns.h"

#include "support/CancellingWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace morvanta {
namespace {

using namespace std::chrono_literals;

// What an opening hands over: it must reach the command, or be let go by
// the thread when the command has ended without it.
class Opened {
public:
    explicit Opened(std::shared_ptr<std::atomic<bool>> released) : released_(std::move(released)) {}
    Opened(Opened&&) = default;
    Opened& operator=(Opened&&) = default;
    ~Opened() {
        if (released_) {
            *released_ = true;
        }
    }

private:
    std::shared_ptr<std::atomic<bool>> released_;
};

TEST(AwaitInTurns, HandsOverWhatTheWorkMadeWithOrWithoutAWatch) {
    test::CancellingWatch patient(1000);
    for (PortWatch* watch : {static_cast<PortWatch*>(nullptr), static_cast<PortWatch*>(&patient)}) {
        auto released = std::make_shared<std::atomic<bool>>(false);
        {
            Opened opened = awaitInTurns([released] { return Opened(released); }, watch);
            EXPECT_FALSE(*released);
        }
        EXPECT_TRUE(*released);
    }
}

TEST(AwaitInTurns, TheWorksFailureReachesTheCommand) {
    test::CancellingWatch patient(1000);
    EXPECT_THROW(awaitInTurns([]() -> int { throw std::runtime_error("host not found"); }, &patient),
                 std::runtime_error);
}

// An opening that waits on the network until the test lets it go: a cancel
// ends the command after the turns it took, and what the opening makes
// afterwards is let go.
TEST(AwaitInTurns, ACancelEndsTheWaitWhileTheWorkGoesOnAndDropsWhatItMakes) {
    auto released = std::make_shared<std::atomic<bool>>(false);
    auto answer = std::make_shared<std::promise<void>>();
    std::shared_future<void> answered = answer->get_future().share();
    bool gaveUp = false;
    test::CancellingWatch user(3);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(awaitInTurns(
                     [released, answered] {
                         answered.wait();
                         return Opened(released);
                     },
                     &user, [&] { gaveUp = true; }),
                 test::CancellingWatch::Cancelled);
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_TRUE(gaveUp);
    EXPECT_GE(waited, 3 * WaitTurn);
    EXPECT_LT(waited, 3 * WaitTurn + 5s);
    EXPECT_FALSE(*released);
    answer->set_value();
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!*released && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(*released);
}

}  // namespace
}  // namespace morvanta
