/*
 * Rebuilds the endless ranking whenever it is enabled. Rivals are sorted by their saved scores,
 * the player's place is worked out from that list, and the player's row is slipped in between
 * them. A place beyond the last row appears only on the player's own card.
 */
#include "menus/endless/AttackEndlessRank.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/state/Data.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ember {

REGISTER_COMPONENT(AttackEndlessRank)

namespace {

int scoreOf(int rivalI) {
    return Data::self->saveAIAttackEndlessConvertWaveNums[rivalI];
}

constexpr const char* unrankedText = "未上榜";

std::string scoreText(int score) {
    return concat("最高波数\n", score);
}

}  // namespace

void AttackEndlessRank::onEnable() {
    aiHighRankIDs.resize(aiDatas.size());
    std::iota(aiHighRankIDs.begin(), aiHighRankIDs.end(), 0);
    // The index breaks ties, so rivals with equal scores keep the same order each time.
    std::ranges::sort(aiHighRankIDs,
                      [](int a, int b) { return scoreOf(a) != scoreOf(b) ? scoreOf(a) > scoreOf(b) : a < b; });

    const int best = Data::self->saveAttackEndlessConvertWaveNum;
    const int heroI = Data::self->saveAttackEndlessPlayerI;
    const int place = placeOf(best);
    // Without a single wave there is no score to rank, only the estimate's floor.
    playerRankNumText->text = best > 0 ? concat(place + 1) : unrankedText;
    playerWaveNumText->text = scoreText(best);
    // Before any record the card is the player's alone, so it wears the hero about to run.
    headImage->sprite = headSprites[heroI >= 0 ? heroI : Data::self->curPlayerI];

    for (int row = 0; row < listContentRTF->childCount(); ++row) {
        if (row == place) {
            fillRow(row, best, "你的排名", heroI);
        } else {
            // Rows below the player's shift by one: at place 3, rows 0 to 2 show rivals 0 to 2 and
            // row 4 shows rival 3.
            const int rivalI = aiHighRankIDs[row > place ? row - 1 : row];
            fillRow(row, scoreOf(rivalI), "ID:" + aiDatas[rivalI].idName, aiDatas[rivalI].playerI);
        }
    }
}

int AttackEndlessRank::placeOf(int best) const {
    constexpr int lastPlace = 998;
    constexpr int crowd = 12315;  // so many would be ahead of a score of 1

    // A rival with the same score counts as ahead, so the player has to beat it to pass.
    const auto ahead = std::ranges::count_if(aiHighRankIDs, [best](int rivalI) { return scoreOf(rivalI) >= best; });
    if (ahead < aiDatas.count()) return static_cast<int>(ahead);
    // Behind all of 20 rivals, a best of 100 gives 20 + 123 = 143, shown as 144. A best of 10
    // gives 1251 and is capped at 998. Testing for 0 first avoids a division by zero.
    return best <= 0 ? lastPlace : std::min(lastPlace, aiDatas.count() + crowd / best);
}

void AttackEndlessRank::fillRow(int rowI, int score, std::string name, int headI) const {
    const Ref<Object> row = listContentRTF->child(rowI);
    row->findChild("WaveNumText")->get<Text>()->text = scoreText(score);
    row->findChild("NameText")->get<Text>()->text = std::move(name);
    // A negative index means no hero is recorded, and the row keeps the picture it has.
    if (headI >= 0) row->findChild("HeadImage")->get<Image>()->sprite = headSprites[headI];
}

}  // namespace ember
