/*
 * Takes coins from the pool and returns them, checking that a recycled copy gets back its parent
 * and scale and is handed out again. A copy made outside the pool's keeping is destroyed on
 * return.
 */
#include "GameTest.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"

namespace ember {
namespace {

using PoolTest = GameTest;

TEST_F(PoolTest, CopiesComeBackAsTheyWereAndLostOnesAreReplaced) {
    game.start();
    Pool& pool = *Data::self->objectPool;
    const Template coin = Data::self->goldCoinObj;

    const Ref<Object> first = pool.SetSpawn(coin, {0, 1, 2});
    const Ref<Object> home = first->parent();
    EXPECT_NE(pool.SetSpawn(coin, {}), first);

    const Ref<Object> holder = Object::create("Holder");
    first->setParent(holder);
    first->setLocalScale(Vec3::one * 3);
    Pool::SetRecycleOrDestroy(first);
    EXPECT_EQ(first->parent(), home);
    EXPECT_FALSE(first->isShown());
    EXPECT_EQ(first->localScale(), Vec3::one);

    EXPECT_EQ(pool.SetSpawn(coin, {}, {}, holder), first);
    // The pooled copy is a child of the holder and dies with it, so the pool must notice the loss.
    holder->destroy();
    game.frames();
    const Ref<Object> rebuilt = pool.SetSpawn(coin, {});
    EXPECT_TRUE(rebuilt->isShown());
    pool.SetHideAll();
    EXPECT_FALSE(rebuilt->isShown());

    const Ref<Object> stranger = Data::self->uiPool->SetSpawn(coin, {}, {}, nullptr, false);
    Pool::SetRecycleOrDestroy(stranger);
    game.frames();
    EXPECT_FALSE(stranger);
}

}  // namespace
}  // namespace ember
