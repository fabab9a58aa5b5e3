/*
 * Gives areas their visible and audible feedback, answers whether a price can be paid, and removes
 * an area that has opened. The functions keep no state between calls: they act on the objects
 * handed in and look up the score manager, pool and world afresh each time. A missing label,
 * outline or world turns a call into a no-op.
 */
#include "board/area_effects.h"

#include "core/c_pool.h"
#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/visual/rectangle_shape.h"
#include "engine/visual/text_mesh.h"
#include "engine/world.h"
#include "game/score_manager.h"
#include "ui/money_format.h"
#include "ui/sound_effects.h"

namespace Spindrel {
namespace {

constexpr float kShortageRise = 1.5f;     // local units up from the centre
constexpr float kShortageSeconds = 1.5f;  // of game time
constexpr float kParticleSeconds = 2;     // of real time: longer than the bursts play

// The rotation written in a template's root object; none when it has none.
engine::Quat TemplateRotation(const engine::Template& asset) {
    const nlohmann::json& root = asset.root();
    auto found = root.find("rotation");
    if (found == root.end() || !found->is_array() || found->size() != 3) return {};
    // One bad entry drops the whole rotation: [0, "x", 90] gives the default, because get<float>
    // throws on a string.
    for (const nlohmann::json& angle : *found) {
        if (!angle.is_number()) return {};
    }
    return engine::Quat::Euler(
        {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()});
}

}  // namespace

void ShowPriceLabel(engine::TextMesh* label, int64_t price) {
    if (label) label->text = PriceLabel(price);
}

void TintOutline(engine::RectangleShape* outline, engine::Color color) {
    if (outline && outline->color != color) outline->color = color;
}

bool IsAffordable(int64_t cost) {
    const Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get();
    // An exact match is enough, so 500 pays for 500; without a score manager no cost is
    // affordable.
    return score && score->money >= static_cast<double>(cost);
}

void PlayShortage(engine::GameObject* label) {
    if (!label) return;
    // A tween left from an earlier call would keep moving the label after the reset below, so it
    // is ended first.
    engine::tween::KillTweensOf(*label);
    label->SetActive(true);
    label->transform().localPosition = engine::Vec3::Zero();
    // The callback runs long after this call returns; the handle gives null if the label is gone
    // by then.
    engine::Handle<engine::GameObject> shown = label;
    engine::tween::LocalMoveY(*label, kShortageRise, kShortageSeconds).OnComplete([shown] {
        if (engine::GameObject* object = shown.Get()) object->SetActive(false);
    });
}

void SpawnUnlockParticle(const engine::TemplateRef& particle, engine::Vec3 position) {
    Core::cPool* pool = Core::cPool::instance.Get();
    // Played before the check, so an opening without a particle or a pool is still heard.
    PlaySoundEffect(SoundClips::kArea);
    if (!particle || !pool) return;
    pool->GetPoolObject(particle.asset->name(), position, TemplateRotation(*particle.asset), true,
                        kParticleSeconds);
}

void DestroyAreaRoot(engine::GameObject& area) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    world->Destroy(area.parent() ? *area.parent() : area);
}

}  // namespace Spindrel
