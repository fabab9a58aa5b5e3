#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "coins/coin.h"
#include "coins/conveyor.h"
#include "config/ab_manager.h"
#include "core/c_pool.h"
#include "engine/assets/template.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/world.h"

namespace CoinTests {

// A small world with the real coin templates in pools and parts of a coin line built by hand.
// Frames are 0.02 s, one physics step each; warnings are kept to be looked at.
class CoinLineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    CoinLineTest() {
        engine::Random::Seed(7);
        previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) warnings.emplace_back(text);
        });
    }
    ~CoinLineTest() override { engine::SetLogSink(previousSink); }

    void MakePools(bool isPiggyScene = false) {
        engine::GameObject* host = Create("Pools");
        world.BeginBuild();
        auto* config = host->AddComponent<Spindrel::Managers::ABManager>();
        config->isPiggyScene = isPiggyScene;
        config->bronzeCoinVolume = 1;
        config->coinVolume = 2;
        config->moneyVolume = 4;
        config->goldBarVolume = 8;
        config->gemVolume = 16;
        pool = host->AddComponent<Core::cPool>();
        for (const char* name : {"0", "1", "3", "6", "0lv2"}) {
            pool->pools.push_back(
                {name,
                 engine::TemplateRef{engine::TemplateLibrary::Get(std::string("coin") + name)}, 2,
                 0});
        }
        world.EndBuild({host});
        warnings.clear();  // the remote values' own, without a remote configuration
    }

    engine::GameObject* Create(const char* name, engine::Vec3 position = {},
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* object = world.activeScene().CreateObject(name, parent);
        object->transform().localPosition = position;
        return object;
    }
    engine::BoxCollider* AddBox(engine::GameObject* object, engine::Vec3 size, bool isTrigger) {
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = isTrigger;
        return box;
    }

    // A coin of the pool at `position`, not yet launched; gravity off unless asked.
    Spindrel::Coin& Take(std::string_view poolName, engine::Vec3 position, bool gravity = false) {
        engine::GameObject* taken =
            pool->GetPoolObject(poolName, position, engine::Quat::Identity());
        EXPECT_NE(taken, nullptr);
        Spindrel::Coin& coin = *taken->GetComponent<Spindrel::Coin>();
        coin.rb->useGravity = gravity;
        return coin;
    }

    // A belt along x at the origin: a solid surface and the trigger above it, both tagged
    // `tag`, with a carrier that moves along -x.
    Spindrel::Conveyor& MakeBelt(const char* tag = "Conveyor") {
        engine::GameObject* belt = Create("Belt");
        engine::GameObject* surface = Create("Surface", {}, belt);
        surface->tag = tag;
        AddBox(surface, {10, 0.3f, 2}, false);
        engine::GameObject* trigger = Create("Trigger", {0, 2, 0}, belt);
        trigger->tag = tag;
        AddBox(trigger, {10, 1, 2}, true);
        engine::GameObject* carrier = Create("Carrier", {}, belt);
        carrier->transform().SetLocalEulerAngles({0, 180, 0});
        auto* conveyor = belt->AddComponent<Spindrel::Conveyor>();
        conveyor->moveSpeed = 0.1f;
        conveyor->movingObject = carrier;
        return *conveyor;
    }

    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            world.Step(kFrame);
    }

    bool IsIdle(const Spindrel::Coin& coin, std::string_view poolName) const {
        int found = 0;
        for (const auto& handle : pool->poolDictionary.at(std::string(poolName))) {
            found += handle.Get() == &coin.gameObject();
        }
        EXPECT_LE(found, 1) << "a coin is queued twice";
        return found == 1;
    }

    engine::World world;
    Core::cPool* pool = nullptr;
    std::vector<std::string> warnings;
    engine::LogSink previousSink;
};

}  // namespace CoinTests
