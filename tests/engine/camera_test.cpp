/*
 * Checks the camera's conversions between world, screen and viewport, and the choice of the main
 * camera. Points are sent to the screen and back for both projections, and rays through the screen
 * must pass through the same points. Other tests compare the centre and corners with values worked
 * out by hand. The fixture places cameras in one world, whose input holds the screen size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace {

using engine::Camera;
using engine::Quat;
using engine::Vec3;

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // Every camera gets the main tag, so a test about the main camera only has to spoil the ones
    // that should be passed over.
    Camera* MakeCamera(bool isOrthographic, Vec3 position, Vec3 euler) {
        engine::GameObject* o = world.activeScene().CreateObject("Camera");
        o->tag = "MainCamera";
        o->transform().SetPositionAndRotation(position, Quat::Euler(euler));
        Camera* camera = o->AddComponent<Camera>();
        camera->isOrthographic = isOrthographic;
        return camera;
    }

    engine::World world;
};

struct RoundTripCase {
    std::string name;
    bool isOrthographic;
    Vec3 position;
    Vec3 euler;
    Vec3 point;
};

TEST_F(CameraTest, WorldPointsSurviveTheRoundTripThroughTheScreen) {
    const std::vector<RoundTripCase> cases = {
        {"perspective at the origin", false, {}, {}, {1, 2, 10}},
        {"perspective tilted over a board", false, {0, 10, -10}, {40, 20, 0}, {2, 0, 3}},
        {"perspective rolled", false, {3, -1, 2}, {10, 200, 30}, {-4, 0, -8}},
        {"orthographic at the origin", true, {}, {}, {3, -4, 7}},
        {"orthographic tilted", true, {0, 10, -10}, {40, 20, 0}, {2, 0, 3}},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = MakeCamera(c.isOrthographic, c.position, c.euler);
        Vec3 screen = camera->WorldToScreenPoint(c.point);
        float depth = Dot(c.point - c.position, camera->transform().forward());
        // The z of a screen point is the distance along the camera's forward axis, not the
        // straight line to the point. ScreenToWorldPoint needs it to undo the projection.
        EXPECT_NEAR(screen.z, depth, kTolerance);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.point);

        engine::Ray ray = camera->ScreenPointToRay(screen);
        float along = Dot(c.point - ray.origin, ray.direction);
        // A negative value would mean that the ray starts beyond the point or runs the wrong way.
        EXPECT_GT(along, 0);
        ExpectNear(ray.GetPoint(along), c.point);
        world.Destroy(camera->gameObject());
        // Destruction is finished by the step, so cameras do not pile up from case to case.
        world.Step(1.0f / 60);
    }
}

TEST_F(CameraTest, ScreenCentreRayRunsAlongForwardFromTheNearPlane) {
    for (bool isOrthographic : {false, true}) {
        SCOPED_TRACE(isOrthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera(isOrthographic, {1, 2, 3}, {30, 60, 0});
        // This is the centre only because the default screen is 540 by 960.
        engine::Ray ray = camera->ScreenPointToRay({270, 480, 0});
        Vec3 forward = camera->transform().forward();
        ExpectNear(ray.direction, forward);
        ExpectNear(ray.origin, Vec3{1, 2, 3} + forward * camera->nearClipPlane);
    }
}

TEST_F(CameraTest, ScreenCornersAtADepthSpanTheView) {
    world.input().screenWidth = 500;
    world.input().screenHeight = 1000;
    Camera* perspective = MakeCamera(false, {}, {});
    perspective->fieldOfView = 90;  // half height equals the depth
    // At 90 degrees the half height at depth 4 is 4 * tan(45) = 4. The aspect is 500 / 1000 = 0.5,
    // so the half width is 2.
    ExpectNear(perspective->ScreenToWorldPoint({500, 1000, 4}), {2, 4, 4});
    ExpectNear(perspective->ScreenToWorldPoint({0, 0, 4}), {-2, -4, 4});

    Camera* orthographic = MakeCamera(true, {}, {});
    orthographic->orthographicSize = 5;
    // The size is the half height, 5, and the aspect of 0.5 makes the half width 2.5. Depth does
    // not change either.
    ExpectNear(orthographic->ScreenToWorldPoint({500, 1000, 4}), {2.5f, 5, 4});
    ExpectNear(orthographic->WorldToViewportPoint({-2.5f, -5, 9}), {0, 0, 9});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera(false, {}, {});
    untagged->gameObject().tag = "Untagged";
    Camera* disabled = MakeCamera(false, {}, {});
    disabled->SetEnabled(false);
    Camera* first = MakeCamera(false, {}, {});
    MakeCamera(false, {}, {});
    EXPECT_EQ(Camera::main(), first);

    // An inactive object takes its camera out of the running even though the component is still
    // enabled, so the fourth camera is left to be found.
    first->gameObject().SetActive(false);
    EXPECT_NE(Camera::main(), first);
    EXPECT_NE(Camera::main(), nullptr);
}

}  // namespace
