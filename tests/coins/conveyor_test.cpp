#include <gtest/gtest.h>

#include "coin_fixture.h"
#include "coins/conveyor.h"
#include "coins/piggy_parent.h"
#include "engine/game_object.h"
#include "engine/visual/mesh_renderer.h"

namespace CoinTests {
namespace {

class ConveyorTest : public CoinLineTest {
protected:
    void SetUp() override {
        MakePools();
        belt = &MakeBelt();
        surface = belt->gameObject().FindChild("Surface")->AddComponent<engine::MeshRenderer>();
        belt->meshRenderer = surface;
        belt->virtualMoveSpeed = 0.5f;
        carrier = belt->movingObject.Get();
    }

    Spindrel::Conveyor* belt = nullptr;
    engine::MeshRenderer* surface = nullptr;
    engine::GameObject* carrier = nullptr;
};

// moveSpeed 0.1 is one unit a second along the carrier's right, here world -x.
TEST_F(ConveyorTest, CarriersMoveAlongTheirRightAxisAndTheSurfaceScrolls) {
    StepSeconds(1);
    EXPECT_NEAR(carrier->transform().position().x, -1, 1e-4);
    EXPECT_NEAR(surface->GetTextureOffset(engine::MeshRenderer::kBaseMap).y, 1.5f, 1e-4);
}

// The second stretch of a belt stands while its banks change, and so do its coins.
TEST_F(ConveyorTest, TheSecondStretchStandsWhileTheBanksChange) {
    engine::GameObject* second = Create("Carrier2");
    belt->movingObject2 = second;
    auto* banks = Create("Piggies")->AddComponent<Spindrel::PiggyParent>();
    belt->piggyParent = banks;
    banks->isMoving = true;
    engine::GameObject* rider = Create("Rider", {2, 0, 0}, second);
    StepSeconds(1);
    EXPECT_EQ(rider->transform().position().x, 2);
    banks->isMoving = false;
    StepSeconds(1);
    EXPECT_NEAR(rider->transform().position().x, 3, 1e-4);
}

// As after hours of play: far from its start, the carrier goes back there with its riders,
// which stay where they are in the world and keep moving at the belt's speed.
TEST_F(ConveyorTest, AFarCarrierIsMovedBackWithoutMovingItsRiders) {
    carrier->transform().localPosition = {-69000, 0, 0};
    engine::GameObject* rider = Create("Rider", {}, carrier);
    rider->transform().SetPosition({-68999.5f, 0.2f, 0});
    world.Step(kFrame);
    EXPECT_LT(carrier->transform().localPosition.SqrLength(),
              Spindrel::Conveyor::kRebaseDistance * Spindrel::Conveyor::kRebaseDistance);
    const float x = rider->transform().position().x;
    EXPECT_NEAR(x, -68999.5f - 0.02f, 0.01f);
    carrier->transform().localPosition = {};
    rider->transform().SetPosition({0, 0.2f, 0});
    StepSeconds(1);
    EXPECT_NEAR(rider->transform().position().x, -1, 1e-4);
}

}  // namespace
}  // namespace CoinTests
