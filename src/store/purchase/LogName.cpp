/*
 * Looks up log names by index, with one table each for heroes, wings and pets.
 */
#include "store/purchase/LogName.h"

#include "engine/base/Table.h"

namespace ember::LogName {
namespace {

std::string nameAt(const Table<std::string>& names, int index) {
    // The hero table ends at 2, so hero 3 gets an empty name.
    return names.has(index) ? names[index] : "";
}

}  // namespace

std::string hero(int playerI) {
    return nameAt({"沧澜", "赤霄", "玄霆"}, playerI);
}

std::string wing(int wingI) {
    return nameAt({"铁羽", "恶魔之影", "红莲业火", "断罪血翼", "神圣天使"}, wingI);
}

std::string pet(int petI) {
    return nameAt({"火绒狐", "岩甲龟", "追风雀", "电光貂", "碧波鲤"}, petI);
}

}  // namespace ember::LogName
