#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/scene_builder.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "ui/kit/rui_master.h"

namespace KitTests {

using nlohmann::json;

// A full-screen interface element with these components.
inline json Element(std::string name, json components, json children = json::array()) {
    components.insert(components.begin(), json{{"type", "RectTransform"},
                                               {"anchorMin", {0, 0}},
                                               {"anchorMax", {1, 1}},
                                               {"sizeDelta", {0, 0}}});
    return {{"name", std::move(name)}, {"components", components}, {"children", children}};
}

inline json Panel(const std::string& id, const std::string& animation = "alpha") {
    return Element(id, {{{"type", "RUIPanelChild"}, {"Id", id}, {"animationType", animation}}});
}

// The 540 x 960 canvas holding the given elements, sized for the kit.
inline json CanvasWith(json children) {
    return json::array({{{"name", "Canvas"},
                         {"components", {{{"type", "Canvas"}}, {{"type", "RCanvas"}}}},
                         {"children", std::move(children)}}});
}

// How often an element's begin and end lists have run.
struct Counts {
    int begins = 0;
    int ends = 0;
};

inline void Count(Spindrel::UI::RUIMaster& element, Counts& counts) {
    element.onBegin.AddListener([&counts] { ++counts.begins; });
    element.onEnd.AddListener([&counts] { ++counts.ends; });
}

// A world whose one scene is built from the objects a test gives.
class KitTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr double kAnimation = 0.5;  // the default animation time

    KitTest() {
        world.SetSceneBuilder([this](engine::World&, engine::Scene& scene) {
            return engine::BuildSceneFromJson(scene, sceneText, "kit scene");
        });
    }

    void Load(json objects) {
        sceneText = json{{"objects", std::move(objects)}}.dump();
        ASSERT_EQ(world.LoadSceneNow("Kit"), "");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    void StepSeconds(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            world.Step(kFrame);
    }
    // Past the end of an animation begun now.
    void Settle() { StepSeconds(kAnimation + 0.1); }

    template <class T>
    T& At(const std::string& path) {
        engine::GameObject* object = world.Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

protected:
    engine::World world;
    std::string sceneText;
};

}  // namespace KitTests
