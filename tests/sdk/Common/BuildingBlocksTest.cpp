/*
 * Checks small shared parts of the SDK: settings read from assets, singleton components, a
 * priority queue, an object pool and random choice. The two types declared first count how often
 * they are set up, which shows whether an instance is reused or made anew. A restart forces the
 * settings to be read again.
 */
#include "sdk/Common/Collections/PriorityQueue.h"
#include "sdk/Common/EnumerableExtensions.h"
#include "sdk/Common/SettingsObject.h"
#include "sdk/Common/SingletonComponent.h"
#include "sdk/UI/ObjectPool.h"
#include "tests/support/SdkTest.h"

#include <numeric>

using namespace testing;
using namespace Zandrix;

namespace {

struct Tuning : SettingsObject<Tuning> {
    static void Describe(Engine::Fields<Tuning>& fields) {
        fields.Add("speed", &Tuning::speed).Add("size", &Tuning::size);
    }

    // Counts through Instance() and not through `this`, so the instance must already be reachable
    // while it is being initialized.
    void Init() override {
        isInitialized = true;
        ++Instance().initCount;
    }

    int speed = 1;
    int size = 1;
    int initCount = 0;
};

struct Referee : SingletonComponent<Referee> {
    void AwakeValidly() override { ++awakeCount; }

    int awakeCount = 0;
};

using BuildingBlocksTest = SdkTest;

} // namespace

TEST_F(BuildingBlocksTest, SettingsComeFromTheirAssetAndFallBackWholeWhenItIsMissingOrWrong) {
    EXPECT_FALSE(Tuning::Exists());
    EXPECT_EQ(Tuning::Instance().speed, 1);
    EXPECT_EQ(Tuning::Instance().initCount, 1);

    WriteAsset("Settings/Tuning", R"({"speed": 7})");
    Restart();
    EXPECT_TRUE(Tuning::Exists());
    EXPECT_EQ(Tuning::Instance().speed, 7);

    // One wrong field discards the whole asset: the valid speed of 7 is lost too, and the default
    // of 1 returns.
    WriteAsset("Settings/Tuning", R"({"speed": 7, "size": "big"})");
    Restart();
    EXPECT_EQ(Tuning::Instance().speed, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Settings/Tuning"), HasSubstr("size"))));
}

TEST_F(BuildingBlocksTest, ASecondSingletonDestroysItselfButNotItsObject) {
    EXPECT_FALSE(Referee::IsInstantiated());
    const Referee& first = Referee::Instance();
    EXPECT_EQ(first.Name(), "Referee");

    // The refused component leaves a null handle, while the object it was added to lives on
    // without components.
    EXPECT_FALSE(Engine::Scene::Instance().Create("Other").AddComponent<Referee>());
    EXPECT_THAT(Find("Other").ComponentsView(), IsEmpty());
    EXPECT_EQ(&Referee::Instance(), &first);
    EXPECT_EQ(first.awakeCount, 1);

    Engine::Destroy(first.Owner());
    // Asking again after the destruction makes a new instance, whose own count starts afresh. The
    // old reference must not be read any more.
    EXPECT_EQ(Referee::Instance().awakeCount, 1);
}

TEST_F(BuildingBlocksTest, AQueueThatOutgrowsItsCapacityGivesEverythingBackGreatestFirst) {
    std::vector<int> numbers(300);
    // Filling from the back gives 299 down to 0, which is the order the queue has to return.
    std::iota(numbers.rbegin(), numbers.rend(), 0);
    const std::vector<int> shuffled = EnumerableExtensions::Shuffle(numbers);
    ASSERT_NE(shuffled, numbers);

    Collections::PriorityQueue<int> queue;
    for (const int number : shuffled) {
        queue.Push(number);
    }
    std::vector<int> taken;
    while (queue.Any()) {
        taken.push_back(queue.Dequeue());
    }
    EXPECT_EQ(taken, numbers);
    EXPECT_THROW(queue.Pop(), std::out_of_range);
}

TEST_F(BuildingBlocksTest, APoolDoesNotTakeBackTheSameElementTwice) {
    UI::ObjectPool<int> pool;
    int& first = pool.Get();
    int& second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    // The second release of the same element is refused with an error. Accepting it would let two
    // callers receive the same element.
    pool.Release(first);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already released")));

    // The element released last is handed out first. The third request finds the pool empty and
    // gets a new element.
    EXPECT_EQ(&pool.Get(), &second);
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_THAT(&pool.Get(), Not(AnyOf(&first, &second)));
    EXPECT_EQ(pool.CountActive(), 3);
}

TEST_F(BuildingBlocksTest, AWeightedDrawFollowsThePositiveWeights) {
    std::array<int, 4> draws{};
    for (int draw = 0; draw < 1000; ++draw) {
        // Weights of zero or less are never drawn, so the positive ones add up to 4. Index 1 is
        // expected in 1/4 of the draws, about 250, and index 3 in 3/4, about 750. With no positive
        // weight at all the result is -1.
        ++draws.at(EnumerableExtensions::GetRandomIndex(std::array{0, 1, -5, 3}));
    }
    EXPECT_THAT(draws, ElementsAre(0, AllOf(Gt(200), Lt(300)), 0, Gt(700)));
    EXPECT_EQ(EnumerableExtensions::GetRandomIndex(std::array{0, -1}), -1);
}
