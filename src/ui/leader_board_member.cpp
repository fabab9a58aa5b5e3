/*
 * Shows one leaderboard row as a rival's or the player's. UpdateValues switches the background
 * first, then writes the money and, if asked, the name. No flag stores whose row it is: the
 * picture and colour now on areaImage are that state, and both IsPlayerRow and SwitchBackground
 * read it back by comparison.
 */
#include "ui/leader_board_member.h"

#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "ui/money_format.h"

namespace Spindrel {
namespace {

constexpr double kWholeFrom = 100;  // sums below keep their fraction
constexpr std::string_view kPlayerNick = "YOU";

void ReadBackground(const engine::TemplateReader& values, std::string_view key,
                    LeaderBoardMember::Background& out) {
    using F = engine::Fields<LeaderBoardMember::Background>;
    static constexpr engine::Field<LeaderBoardMember::Background> kFields[] = {
        F::Value<&LeaderBoardMember::Background::sprite>("sprite"),
        F::Value<&LeaderBoardMember::Background::color>("color"),
    };
    // Without the key, the background keeps the values it already has.
    if (values.Has(key)) engine::LoadRecordFields(values.Child(key), out, kFields);
}

bool Shows(const engine::Image& image, const LeaderBoardMember::Background& background) {
    return image.sprite == background.sprite && image.color == background.color;
}

}  // namespace

void LeaderBoardMember::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<LeaderBoardMember>;
    static constexpr engine::Field<LeaderBoardMember> kFields[] = {
        F::Value<&LeaderBoardMember::nickText>("nickText"),
        F::Value<&LeaderBoardMember::moneyText>("moneyText"),
        F::Value<&LeaderBoardMember::areaImage>("areaImage"),
        F::Value<&LeaderBoardMember::changeNameIcon>("changeNameIcon"),
        F::With<&LeaderBoardMember::memberSprite, ReadBackground>("memberSprite"),
        F::With<&LeaderBoardMember::playerSprite, ReadBackground>("playerSprite"),
    };
    engine::LoadFields(values, *this, kFields);
}

// The change-name icon wakes here, while the board opens, rather than the first time the
// player's rank reaches this row: waking it registers its press listener on the heap.
void LeaderBoardMember::Start() {
    engine::GameObject* icon = changeNameIcon.Get();
    // An icon that is already active is left alone, since the two calls below would end by hiding
    // it.
    if (!icon || icon->activeSelf()) return;
    icon->SetActive(true);
    icon->SetActive(false);
}

void LeaderBoardMember::UpdateValues(double money, bool isPlayer, std::string_view nick,
                                     bool changeNick) {
    SwitchBackground(isPlayer);
    if (engine::Label* label = moneyText.Get()) {
        // Cut toward zero before formatting, so 250.75 shows "250.0", while 99.5 is below the
        // limit and shows "99.5".
        label->text = MoneyFormat(money >= kWholeFrom ? std::trunc(money) : money);
    }
    // Comes after the background switch, so a nick given with changeNick replaces the "YOU"
    // written there.
    if (engine::Label* label = nickText.Get(); label && changeNick) label->text = nick;
}

bool LeaderBoardMember::IsPlayerRow() const {
    const engine::Image* image = areaImage.Get();
    return image && Shows(*image, playerSprite);
}

void LeaderBoardMember::SwitchBackground(bool isPlayer) {
    engine::Image* image = areaImage.Get();
    const Background& wanted = isPlayer ? playerSprite : memberSprite;
    // A row that already shows the wanted background keeps its icon and name as they are. The two
    // backgrounds must therefore differ in picture or colour, or a change of kind goes unnoticed.
    if (!image || Shows(*image, wanted)) return;
    image->sprite = wanted.sprite;
    image->color = wanted.color;
    if (engine::GameObject* icon = changeNameIcon.Get()) icon->SetActive(isPlayer);
    if (engine::Label* label = nickText.Get(); label && isPlayer) label->text = kPlayerNick;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::LeaderBoardMember)
