/*
 * Shows one payment as a rising, fading text and then returns the sprite to its pool.
 * ChangeTextAndStartDisappear sets colour and amount, then starts MoveAndDisappear, which times
 * the rise, the fade and the return from incomeSpriteDisappearTime.
 */
#include "coins/income_sprite.h"

#include "core/c_pool.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/visual/text_mesh.h"
#include "game/level_manager.h"
#include "ui/money_format.h"

namespace Spindrel {
namespace {

// Compared with a squared distance, so no square root is needed; it amounts to 0.00001 in colour
// space.
constexpr float kColourTolerance = 1e-10f;  // squared RGBA distance
constexpr float kFadeDelay = 0.5f;          // the text starts to fade this long into its rise
constexpr float kStayAfterRise = 0.1f;      // seconds between the end of the rise and the pool
constexpr float kRise = 1;                  // local height units
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kClear{0, 0, 0, 0};

float SquaredDistance(engine::Color a, engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void IncomeSprite::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<IncomeSprite>;
    static constexpr engine::Field<IncomeSprite> kFields[] = {
        F::Value<&IncomeSprite::moneyText>("moneyText"),
        F::Value<&IncomeSprite::incomeSpriteDisappearTime>("incomeSpriteDisappearTime"),
        F::Value<&IncomeSprite::incomex2Color>("incomex2Color"),
        F::Value<&IncomeSprite::defaultColor>("defaultColor"),
    };
    engine::LoadFields(values, *this, kFields);
}

void IncomeSprite::ChangeTextAndStartDisappear(double income) {
    engine::TextMesh* text = moneyText.Get();
    // Without a text nothing starts, so this call doesn't bring the sprite back to the pool
    // either.
    if (!text) return;
    const Managers::LevelManager* levelManager = Managers::LevelManager::Instance();
    const bool isDoubleIncome = levelManager && levelManager->isIncomeOfferGained;
    const engine::Color chosen = isDoubleIncome ? incomex2Color : defaultColor;
    // The comparison is with the colour left from the previous use. A completed fade leaves the
    // clear colour, so the chosen one normally applies.
    text->color = SquaredDistance(text->color, chosen) < kColourTolerance ? kWhite : chosen;
    text->text = MoneyFormat(income);
    StartCoroutine(MoveAndDisappear());
}

// Going back to the pool deactivates the sprite, which ends this routine and its tweens' hold.
engine::Routine IncomeSprite::MoveAndDisappear() {
    const float rise = incomeSpriteDisappearTime;
    engine::GameObject& sprite = gameObject();
    // The target is relative to the current local height, so the sprite must be placed before the
    // routine starts.
    engine::tween::LocalMoveY(sprite, sprite.transform().localPosition.y + kRise, rise);
    co_await engine::WaitForSeconds{kFadeDelay};
    if (engine::TextMesh* text = moneyText.Get()) {
        // The tween's callbacks hold a handle instead of the raw pointer, because the text may be
        // gone while the fade still runs.
        const engine::Handle<engine::TextMesh> handle(text);
        engine::tween::To(
            text, [handle] { return handle ? handle->color : kClear; },
            [handle](engine::Color c) {
                if (handle) handle->color = c;
            },
            kClear, rise - kFadeDelay);
    }
    // Counts from the end of the first wait: for a rise of 1 s this is 0.6 s, so the sprite goes
    // back after 1.1 s.
    co_await engine::WaitForSeconds{rise - kFadeDelay + kStayAfterRise};
    if (Core::cPool* pool = Core::cPool::instance.Get()) pool->ReleaseObject(kPool, sprite);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::IncomeSprite)
