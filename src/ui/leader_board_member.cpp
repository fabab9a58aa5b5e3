#include "ui/leader_board_member.h"

#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "ui/money_format.h"

namespace Spindrel {
namespace {

constexpr double kWholeFrom = 100;  // sums below keep their fraction
constexpr std::string_view kPlayerNick = "YOU";

void ReadBackground(const engine::TemplateReader& values, std::string_view key,
                    LeaderBoardMember::Background& out) {
    if (!values.Has(key)) return;
    const engine::TemplateReader record = values.Child(key);
    record.RequireKnownKeys({"sprite", "color"});
    record.Read("sprite", out.sprite);
    record.Read("color", out.color);
}

bool Shows(const engine::Image& image, const LeaderBoardMember::Background& background) {
    return image.sprite == background.sprite && image.color == background.color;
}

}  // namespace

void LeaderBoardMember::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "nickText", "moneyText", "areaImage",
                             "memberSprite", "playerSprite", "changeNameIcon"});
    values.Read("nickText", nickText);
    values.Read("moneyText", moneyText);
    values.Read("areaImage", areaImage);
    values.Read("changeNameIcon", changeNameIcon);
    ReadBackground(values, "memberSprite", memberSprite);
    ReadBackground(values, "playerSprite", playerSprite);
}

// The change-name icon wakes here, while the board opens, rather than the first time the
// player's rank reaches this row: waking it registers its press listener on the heap.
void LeaderBoardMember::Start() {
    engine::GameObject* icon = changeNameIcon.Get();
    if (!icon || icon->activeSelf()) return;
    icon->SetActive(true);
    icon->SetActive(false);
}

void LeaderBoardMember::UpdateValues(double money, bool isPlayer, std::string_view nick,
                                     bool changeNick) {
    SwitchBackground(isPlayer);
    if (engine::Label* label = moneyText.Get()) {
        label->text = MoneyFormat(money >= kWholeFrom ? std::trunc(money) : money);
    }
    if (engine::Label* label = nickText.Get(); label && changeNick) label->text = nick;
}

bool LeaderBoardMember::IsPlayerRow() const {
    const engine::Image* image = areaImage.Get();
    return image && Shows(*image, playerSprite);
}

void LeaderBoardMember::SwitchBackground(bool isPlayer) {
    engine::Image* image = areaImage.Get();
    const Background& wanted = isPlayer ? playerSprite : memberSprite;
    if (!image || Shows(*image, wanted)) return;
    image->sprite = wanted.sprite;
    image->color = wanted.color;
    if (engine::GameObject* icon = changeNameIcon.Get()) icon->SetActive(isPlayer);
    if (engine::Label* label = nickText.Get(); label && isPlayer) label->text = kPlayerNick;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::LeaderBoardMember)
