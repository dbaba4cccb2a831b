/*
 * Sets up the yard for fight tests: it starts the game from fixed progress, closes the open
 * panels, lays a floor and brings a hero. The helpers then add targets, blocks and template
 * copies, or steer the hero by stepping the game.
 */
#include "battle/YardTest.h"

#include "core/ui/Panel.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/TemplateLibrary.h"

namespace ember {

REGISTER_COMPONENT(Dummy)

int Dummy::damage() const {
    int sum = 0;
    for (const Hit& hit : hits) sum += hit.attack;
    return sum;
}

void YardTest::SetUp() {
    game.options.prefs = Json::object({{"PassChapterI", 5}, {"GameTeachI", 2}, {"Player0Level", 1}});
    game.start();
    while (const auto screen = Object::findComponent<Panel>()) screen->hide();
    data = Data::self;
    data->curGameMode = GameMode::RunAttack;
    // The block is 2 high around y = -1, so its top lies at 0, the height at which bringHero puts
    // the hero.
    addBlock({0, -1, 0}, {5, 2, 400});
    bringHero(0);
}

void YardTest::bringHero(int heroI, int petI) {
    if (hero) hero->object().destroy();
    // The old pet goes even when no new one is asked for; petI = -1 then leaves both pet indices
    // at none.
    if (Pet::self) Pet::self->object().destroy();
    data->curPlayerI = heroI;
    data->curPetI = data->savePetI = petI;
    hero = copyOf(data->players[heroI], Vec3::zero);
    if (petI >= 0) copyOf(data->pets[petI]);
    game.frames(2);
}

Ref<Dummy> YardTest::addDummy(double z, double y) {
    const auto body = Object::create("Dummy");
    body->setLayer(data->enemyLayer);
    body->setPosition({0, y, z});
    body->add<CapsuleCollider>([](CapsuleCollider& capsule) { capsule.center = Vec3::up; });
    return body->add<Dummy>();
}

void YardTest::addBlock(const Vec3& center, const Vec3& size) {
    const auto block = Object::create("Block");
    block->setLayer(data->sceneLayer);
    block->setPosition(center);
    block->add<BoxCollider>([&](BoxCollider& box) { box.size = size; });
}

Ref<Object> YardTest::place(std::string_view name, const Vec3& position) {
    return TemplateLibrary::current().findWhole(name).copyAt(position);
}

void YardTest::walk(int steps, bool isRight) {
    for (int step = 0; step < steps; ++step) {
        // The button is held anew before each step, and let go after the last one without a
        // further step.
        hero->SetControlMove(true, isRight);
        game.frames();
    }
    hero->SetControlMove(false, isRight);
}

// False means that the limit passed first, so a caller has to check the result.
bool YardTest::waitForState(Player::StateType state, double limit) {
    return game.waitFor([&] { return hero->curStateType == state; }, limit);
}

}  // namespace ember
