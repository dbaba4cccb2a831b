#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace ember {

/// Ready-made copies of templates, keyed by the template's name. Showing a copy takes it and hiding it gives it back.
class Pool : public Component {
public:
    /// One registered template and its copies.
    struct Target {
        Template Obj;
        int preSpawnNum = 0;
        SCENE_FIELDS(Obj, preSpawnNum)

        Ref<Object> spawnParentTF;  // where free copies rest
        Table<Ref<Object>> spawnObjs;
        int curI = 0;  // where the next search starts

        Ref<Object> SetSpawn(const Vec3& pos, const Quat& rot, Ref<Object> parentTF, Keep keep);
        Ref<Object> SetFindHideObj(Keep keep);
        Ref<Object> SetAddObj(Keep keep);
        Ref<Object> SetFixMissObj(int slot, Keep keep);
    };

    bool isDontDestroyOnLoad = true;
    int preSpawnNumWithFrame = 3;
    float preSpawnDelaytime = 0;
    Table<Target> targets;
    SCENE_FIELDS(isDontDestroyOnLoad, preSpawnNumWithFrame, preSpawnDelaytime, targets)

    /// The pool is part of a canvas, so its copies keep their local placement when they change parents.
    bool isRectTransform = false;

    void onLoaded() override;
    void onCreate() override;
    void onStart() override;

    /// A template that is not registered is simply copied. A copy that is left hidden is still free.
    Ref<Object> SetSpawn(Template obj, const Vec3& pos, const Quat& rot = {}, Ref<Object> parentTF = nullptr,
                         bool isAutoShow = true);
    /// Hides a pooled copy, whichever pool it is from, under its holder; destroys any other object.
    static void SetRecycleOrDestroy(Ref<Object> obj);
    void SetHideAll();

private:
    Keep keep() const { return isRectTransform ? Keep::Local : Keep::World; }
    Sequence preSpawn();

    std::unordered_map<std::string, int> targetDic_;
};

}  // namespace ember
