/*
 * Records effect runs to show which changes of an observable rerun an effect, with a superfluous
 * run failing a test as surely as a missing one.
 */
#include "Support/Observation.h"
#include "support/Testing.h"

#include <QObject>

namespace quillory {
namespace {

using testing::ElementsAre;

TEST(Observation, FollowsOnlyChangesOfWhatItsLastRunRead)
{
    Observable<bool> usesFirst{true};
    Observable<int> first{1};
    Observable<int> second{2};
    std::vector<int> seen;
    Observation observation([&] { seen.push_back(usesFirst() ? first() : second()); });

    // Assigning an equal value causes no run, and `second` stays unread until `usesFirst` turns
    // false, which is when 20 is recorded.
    first = 1;
    second = 20;
    first = 10;
    usesFirst = false;
    first = 100;
    second = 200;
    observation = {};
    second = 2000;

    EXPECT_THAT(seen, ElementsAre(1, 10, 20, 200));
}

TEST(Observation, AnEffectMayEndOthersAndCorrectWhatItRead)
{
    Observable<int> value{0};
    auto owner = std::make_unique<QObject>();
    int ownedRuns = 0;
    const Observation limiter([&] {
        if (value() > 5) {
            // Ends the other effect before it hears of 9, so `ownedRuns` keeps the 1 + 0 of its
            // first run.
            owner.reset();
            value = 5;
        }
    });
    observe(owner.get(), [&] { ownedRuns += 1 + value(); });

    value = 9;
    value = 8;

    EXPECT_EQ(value(), 5);
    EXPECT_EQ(ownedRuns, 1);
}

TEST(Observation, OnChangeReactsToANewValueAlone)
{
    Observable<int> number{1};
    Observable<int> readInReaction{0};
    std::vector<bool> seen;
    const Observation observation(
        onChange([&] { return number() % 2 == 0; },
                 [&](bool isEven) { seen.push_back(isEven || readInReaction() > 0); }));

    for (const int next : {3, 4, 6, 7})
        number = next;
    // The reaction has read this value, but reads made there are not followed.
    readInReaction = 1;

    EXPECT_THAT(seen, ElementsAre(true, false));
}

} // namespace
} // namespace quillory
