/*
 * Hands out hidden copies of templates and takes them back, so that they can be used again.
 * onCreate gives each registered template a holder and an index by name, and preSpawn may fill the
 * entries over several frames. SetSpawn then looks for a hidden copy, or makes one if none is
 * free. There is no list of what is in use: visibility alone decides, and PoolSpawnSign tells a
 * pooled copy from a plain one on the way back.
 */
#include "core/pool/Pool.h"

#include <set>

#include "core/pool/PoolSpawnSign.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"

namespace ember {
namespace {

bool isGone(const Ref<Object>& copy) {
    return !copy || copy->isDestroyed();
}

void place(Object& copy, const Vec3& position, const Quat& rotation, Ref<Object> parent, Keep keep) {
    copy.setPosition(position);
    copy.setRotation(rotation);
    // Keep::World holds the world placement just set; Keep::Local carries the local values over to
    // the new parent.
    if (copy.parent() != parent) copy.setParent(parent, keep);
}

}  // namespace

REGISTER_COMPONENT(Pool)
REGISTER_COMPONENT(PoolSpawnSign)

void Pool::onLoaded() {
    std::set<std::string> names;
    for (const Target& target : targets) {
        // Names are the lookup keys, and emplace ignores a repeated key, so a second entry of the
        // same name could not be reached.
        if (!names.insert(target.Obj->name).second) fail(concat("the pool has two templates named ", target.Obj->name));
    }
}

void Pool::onCreate() {
    if (isDontDestroyOnLoad) object().keepAcrossLevels();
    // Must be known before the first call to keep().
    isRectTransform = static_cast<bool>(get<Rect>());
    for (int i = 0; i < targets.count(); ++i) {
        Target& target = targets[i];
        targetDic_.emplace(target.Obj->name, i);
        target.spawnParentTF = Object::create(target.Obj->name, object());
        if (isRectTransform) target.spawnParentTF->add<Rect>();
    }
}

void Pool::onStart() {
    // This also keeps zero out of the modulo in preSpawn.
    if (preSpawnNumWithFrame > 0) run(preSpawn());
}

/// Fills the entries a few steps a frame, so that no frame is long. Moving on to the next entry is a step too.
Sequence Pool::preSpawn() {
    co_await seconds(preSpawnDelaytime);
    for (int targetI = 0, steps = 0; targetI < targets.count(); ++steps) {
        // At 3 steps a frame, an entry that wants 4 copies takes 5 steps: three in one frame, two
        // in the next.
        if (steps % preSpawnNumWithFrame == 0) co_await nextFrame();
        Target& target = targets[targetI];
        // Copies that SetSpawn has added in the meantime count too.
        if (target.spawnObjs.count() < target.preSpawnNum) {
            target.SetAddObj(keep());
        } else {
            ++targetI;
        }
    }
}

Ref<Object> Pool::SetSpawn(Template obj, const Vec3& pos, const Quat& rot, Ref<Object> parentTF, bool isAutoShow) {
    Ref<Object> copy;
    if (const auto entry = targetDic_.find(obj->name); entry != targetDic_.end()) {
        copy = targets[entry->second].SetSpawn(pos, rot, parentTF, keep());
    } else {
        // Gets no PoolSpawnSign, so SetRecycleOrDestroy will destroy it.
        copy = obj->copyHidden();
        place(*copy, pos, rot, parentTF, keep());
    }
    if (isAutoShow) copy->show();
    return copy;
}

void Pool::SetRecycleOrDestroy(Ref<Object> obj) {
    if (isGone(obj)) return;
    const auto sign = obj->get<PoolSpawnSign>();
    if (!sign) return obj->destroy();
    if (obj->parent() != sign->spawnParentTF) obj->setParent(sign->spawnParentTF);
    // Hidden last, so that PoolSpawnSign restores the scale under the holder, where it was
    // recorded.
    obj->hide();
}

void Pool::SetHideAll() {
    for (Target& target : targets) {
        std::erase_if(target.spawnObjs, isGone);
        // By index: a copy may spawn others as it is hidden.
        for (int slot = 0; slot < target.spawnObjs.count(); ++slot) target.spawnObjs[slot]->hide();
    }
}

Ref<Object> Pool::Target::SetSpawn(const Vec3& pos, const Quat& rot, Ref<Object> parentTF, Keep keep) {
    const Ref<Object> copy = SetFindHideObj(keep);
    // One that is free only because a parent is hidden must not wake up when it is moved.
    copy->hide();
    // A copy that was merely hidden may still sit under its last user's parent, so the holder is
    // set again when no parent is given.
    place(*copy, pos, rot, parentTF ? parentTF : spawnParentTF, keep);
    return copy;
}

Ref<Object> Pool::Target::SetFindHideObj(Keep keep) {
    const int count = spawnObjs.count();
    // SetHideAll can shorten the table and leave curI past its end.
    const int startI = curI < count ? curI : 0;
    for (int offset = 0; offset < count; ++offset) {
        // Wraps around: with 4 copies and curI 3, the slots are tried in the order 3, 0, 1, 2.
        const int slot = (startI + offset) % count;
        curI = slot + 1;
        // A destroyed copy is replaced in its own slot, and the new one is hidden and ready to
        // hand out.
        if (isGone(spawnObjs[slot])) return SetFixMissObj(slot, keep);
        if (!spawnObjs[slot]->isShown()) return spawnObjs[slot];
    }
    curI = 0;
    return SetAddObj(keep);
}

Ref<Object> Pool::Target::SetAddObj(Keep keep) {
    spawnObjs.emplace_back();
    return SetFixMissObj(spawnObjs.count() - 1, keep);
}

Ref<Object> Pool::Target::SetFixMissObj(int slot, Keep keep) {
    const Ref<Object> copy = Obj->copyHidden();
    copy->name += concat(slot);
    copy->setParent(spawnParentTF, keep);
    const auto sign = copy->add<PoolSpawnSign>();
    sign->spawnParentTF = spawnParentTF;
    // Read after the move to the holder and before a user can change it.
    sign->localScale = copy->localScale();
    return spawnObjs[slot] = copy;
}

}  // namespace ember
