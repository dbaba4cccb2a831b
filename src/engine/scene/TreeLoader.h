#pragma once

#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Levels.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Builds object trees from scene data (docs/scene-data.md), apart from the scene. Whatever it has built goes with it
/// unless `release` is called, so a rejected file leaves nothing behind. For the engine's own use.
class TreeLoader {
public:
    TreeLoader() = default;
    TreeLoader(const TreeLoader&) = delete;
    TreeLoader& operator=(const TreeLoader&) = delete;
    ~TreeLoader();

    /// Makes the objects and components of one tree. `json` must live until the fields are loaded.
    Object& addTree(const Json& json, std::string_view file, std::string_view defaultName = "Object");
    /// The same for a level's list of trees.
    void addLevel(const Json& json, std::string_view file);
    void loadFields(const std::vector<FieldOverride>& overrides = {});
    /// Before anything is added: fails once more objects or components than these are built, copies of templates
    /// included.
    void limitSize(int mostObjects, int mostComponents);
    const std::vector<Object*>& trees() const { return trees_; }
    std::vector<Object*> release() { return std::exchange(trees_, {}); }

    // For `FieldSource`, on behalf of the component whose fields are being loaded.
    Object& resolve(std::string_view reference, const FieldSource& source) const;
    Component* nearest(const ComponentClass& type) const;
    std::string whereabouts() const;

private:
    /// The objects in scene order, so that each one's tree is the range from itself to `end`.
    struct Node {
        Object* object;
        std::string_view file;
        int parent;
        int depth;
        int end = 0;
        bool isTopOfIncluded = false;
    };
    struct PendingComponent {
        Component* component;
        const Json* json;
        int node;
    };
    static constexpr int wholeLevel = -1;

    int addObject(const Json& json, std::string_view file, int parent, std::string_view defaultName);
    int addIncluded(const Json& json, std::string_view file, int parent);
    int addNode(Object& object, std::string_view file, int parent);
    void addCopiedChildren(int node);
    void loadObjectKey(const std::string& key, const FieldSource& value, int node);
    void addComponent(const FieldSource& source, int node);
    void loadComponent(const PendingComponent& pending, const Json& json);
    void spend(int& left, int most, std::string_view what, std::string_view file);

    int findBelow(int scope, std::string_view name, const FieldSource& source, bool mayBeScope) const;
    int findAround(int node, std::string_view name, const FieldSource& source) const;

    std::vector<Object*> trees_;
    std::vector<Node> nodes_;
    std::vector<PendingComponent> components_;
    std::unordered_map<std::string_view, std::vector<int>> nodesByName_;
    std::deque<Json> includedFiles_;
    int current_ = 0;
    int mostObjects_ = std::numeric_limits<int>::max(), mostComponents_ = mostObjects_;
    int objectsLeft_ = mostObjects_, componentsLeft_ = mostComponents_;
};

}  // namespace ember
