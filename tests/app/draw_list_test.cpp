/*
 * Checks the draw list built from a world: mesh shapes and their paint order, scene text, rings,
 * particles and interface elements. The fixture starts each test with a fresh world holding one
 * tagged camera at z = -10; a test adds its objects, builds the list and picks out commands by
 * shape type. Expected places and sizes of scene objects come from projecting world points through
 * that same camera, so they follow its settings, while the interface tests compare exact pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "app/draw_list.h"
#include "app/gear_outline.h"
#include "app/picture_catalog.h"
#include "engine/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/visual/mesh_filter.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/particle_effect.h"
#include "engine/visual/ring_shape.h"
#include "engine/visual/text_mesh.h"
#include "engine/world.h"

namespace {

using app::DrawCommand;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Half of it, (270, 480), is the middle from which the canvas elements below are placed.
constexpr app::ScreenSize kScreen{540, 960};
constexpr engine::Color kRed{1, 0, 0, 1};

// Keeps the order of the list, so an earlier element is painted before a later one. The shapes are
// copied, so the result outlives a temporary list such as the one Draw() returns.
template <class T>
std::vector<T> All(const app::DrawList& list) {
    std::vector<T> found;
    for (const DrawCommand& command : list.commands) {
        if (auto* shape = std::get_if<T>(&command.shape)) found.push_back(*shape);
    }
    return found;
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        GameObject* eye = world_.activeScene().CreateObject("Main Camera");
        // The tag, not the name, makes this the main camera; one test below takes it away to see
        // the scene vanish.
        eye->tag = "MainCamera";
        eye->transform().localPosition = {0, 0, -10};
        camera_ = eye->AddComponent<engine::Camera>();
    }

    // The kind also serves as the object's name. The angles are in degrees.
    GameObject* AddMesh(const std::string& kind, Vec3 position, Vec3 euler = {},
                        Vec3 scale = Vec3::One()) {
        GameObject* object = world_.activeScene().CreateObject(kind);
        object->transform().localPosition = position;
        object->transform().SetLocalEulerAngles(euler);
        object->transform().localScale = scale;
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->meshKind = kind;
        renderer->SetMaterial({"m", kRed, {}});
        return object;
    }
    // Where the camera shows a world point, in draw-list pixels.
    Vec2 Seen(Vec3 world) const {
        // Screen points count y upward from the bottom, the draw list downward from the top: y =
        // 700 on the 960-high screen becomes 260.
        Vec3 p = camera_->WorldToScreenPoint(world);
        return {p.x, static_cast<float>(kScreen.height) - p.y};
    }
    // The projected length of one unit upward from the point. It holds only at that depth, as
    // farther things look smaller.
    float PixelsPerUnit(Vec3 at) const { return Distance(Seen(at), Seen(at + Vec3::Up())); }

    GameObject* AddCanvas() {
        GameObject* object = world_.activeScene().CreateObject("Canvas");
        object->AddComponent<engine::Canvas>();
        return object;
    }
    // Under the canvas the position is the offset of the element's centre from the middle of the
    // screen, with y upward.
    template <class T>
    T* AddElement(GameObject* parent, Vec2 position, Vec2 size) {
        GameObject* object = world_.activeScene().CreateObject("Element", parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->sizeDelta = size;
        return object->AddComponent<T>();
    }
    // The catalog is empty by default, so images are drawn as coloured rectangles unless a test
    // passes pictures.
    app::DrawList Draw(const app::PictureCatalog& pictures = {}) {
        return app::BuildDrawList(world_, kScreen, pictures);
    }

    engine::World world_;
    // Belongs to an object of the world above, so it is never freed here.
    engine::Camera* camera_ = nullptr;
};

TEST_F(DrawListTest, GearIsAToothedWheelOfItsMaterialAtItsScreenPoint) {
    const Vec3 at{1, 2, 0};
    // Tilted by -90 degrees about x, the wheel turns its flat face to the camera.
    AddMesh("gear_a", at, {-90, 0, 0}, {1.6f, 1, 1.6f});

    std::vector<app::PolygonCommand> polygons = All<app::PolygonCommand>(Draw());
    // An assertion rather than an expectation, since the next line indexes the list and must not
    // run on an empty one.
    ASSERT_EQ(polygons.size(), 1u);
    const app::PolygonCommand& wheel = polygons[0];
    // Each tooth takes four outline points.
    EXPECT_EQ(wheel.points.size(), 4u * app::kDefaultGearTeeth);
    EXPECT_LT(Distance(wheel.center, Seen(at)), 1.0f);
    float farthest = 0;
    for (Vec2 p : wheel.points)
        farthest = std::max(farthest, Distance(p, Seen(at)));
    EXPECT_NEAR(farthest, 0.8f * PixelsPerUnit(at), 1.0f);  // outer radius 0.5 x scale 1.6
    EXPECT_EQ(wheel.fill, (app::Rgba{255, 0, 0, 255}));
    EXPECT_LT(wheel.stroke.r, wheel.fill.r);  // a darker rim
    EXPECT_GT(wheel.strokeWidth, 0);
}

TEST_F(DrawListTest, GearTurnsWithItsObject) {
    GameObject* gear = AddMesh("gear", {0, 0, 0}, {-90, 0, 0});
    // Follows one fixed outline point, so the symmetry of the teeth cannot hide the turn.
    Vec2 before = All<app::PolygonCommand>(Draw())[0].points[1];
    // The local y axis is the wheel's own axle, which the tilt points along the view.
    gear->transform().Rotate({0, 9, 0});
    Vec2 after = All<app::PolygonCommand>(Draw())[0].points[1];
    EXPECT_GT(Distance(before, after), 1.0f);
}

TEST(GearTeeth, FromTheNumberTheKindEndsWith) {
    struct Case {
        const char* kind;
        int teeth;
    };
    // Digits count with or without an underscore. A count of 1 is raised to 3, and a number too
    // large for an int gives the default, just as no number does.
    for (Case c : {Case{"gear_12", 12}, Case{"gear16", 16}, Case{"gear_a", app::kDefaultGearTeeth},
                   Case{"gear", app::kDefaultGearTeeth}, Case{"gear_1", 3},
                   Case{"gear_99999999999", app::kDefaultGearTeeth}}) {
        EXPECT_EQ(app::GearTeeth(c.kind), c.teeth) << c.kind;
        // The outline must agree with the count: 12 teeth make 48 points.
        EXPECT_EQ(app::GearOutline(app::GearTeeth(c.kind)).size(),
                  4u * static_cast<unsigned>(app::GearTeeth(c.kind)))
            << c.kind;
    }
}

TEST_F(DrawListTest, MeshFilterShapeWinsOverTheRendererKind) {
    GameObject* object = AddMesh("cube", {0, 0, 0}, {-90, 0, 0});
    object->AddComponent<engine::MeshFilter>()->shape = "gear_8";
    std::vector<app::PolygonCommand> polygons = All<app::PolygonCommand>(Draw());
    ASSERT_FALSE(polygons.empty());
    // Eight teeth of four points each, so the filter's shape was drawn and not the cube.
    EXPECT_EQ(polygons[0].points.size(), 32u);
}

TEST_F(DrawListTest, NearerObjectsPaintOverFartherOnesWhateverTheHierarchyOrder) {
    // Neither name is a known mesh kind, so each is drawn as one quad. The near one is created
    // first, so that painting in creation order would fail the test.
    AddMesh("near", {0, 0, -2});
    AddMesh("far", {0, 0, 3});
    std::vector<app::PolygonCommand> quads = All<app::PolygonCommand>(Draw());
    ASSERT_EQ(quads.size(), 2u);
    // The far quad looks smaller.
    EXPECT_LT(Distance(quads[0].points[0], quads[0].center),
              Distance(quads[1].points[0], quads[1].center));
}

TEST_F(DrawListTest, CubeShowsOnlyTheFacesTurnedToTheCamera) {
    AddMesh("cube", {0, 3, 0});  // above the camera: front and bottom are seen
    std::vector<app::PolygonCommand> faces = All<app::PolygonCommand>(Draw());
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_NE(faces[0].fill, faces[1].fill);  // shaded by the light
}

TEST_F(DrawListTest, CylinderSeenFaceOnIsACircle) {
    AddMesh("cylinder", {-1, 0, 0}, {-90, 0, 0}, {2, 1, 2});
    std::vector<app::CircleCommand> circles = All<app::CircleCommand>(Draw());
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_LT(Distance(circles[0].center, Seen({-1, 0, 0})), 0.5f);
    // A radius of 0.5 scaled by 2 is one world unit.
    EXPECT_NEAR(circles[0].radius, PixelsPerUnit({-1, 0, 0}), 0.5f);
}

TEST_F(DrawListTest, BeltStripesScrollWithTheBaseMapOffset) {
    GameObject* belt = AddMesh("belt", {0, 0, 0}, {}, {6, 1, 0.2f});
    auto* renderer = belt->GetComponent<engine::MeshRenderer>();
    // Changes only the offset of the one belt and draws again, so a difference between two results
    // comes from the scroll alone.
    auto stripes = [&](float offset) {
        renderer->SetTextureOffset(engine::MeshRenderer::kBaseMap, {offset, 0});
        return All<app::PolygonCommand>(Draw());
    };
    std::vector<app::PolygonCommand> still = stripes(0);
    std::vector<app::PolygonCommand> moved = stripes(0.25f);
    std::vector<app::PolygonCommand> round = stripes(1);
    ASSERT_GT(still.size(), 3u);  // faces and stripes
    // The last polygon is a stripe, painted over the belt's faces, which stay where they are.
    EXPECT_NE(still.back().points[0], moved.back().points[0]);
    ASSERT_EQ(still.size(), round.size());  // one whole period later it looks the same
    for (std::size_t i = 0; i < still.size(); ++i) {
        EXPECT_LT(Distance(still[i].points[0], round[i].points[0]), 0.01f);
    }
}

TEST_F(DrawListTest, EveryMeshKindDrawsItsShapeAndUnknownOnesAQuad) {
    struct Case {
        const char* kind;
        std::size_t index;  // of the shape the kind starts with
    };
    // The index is the place of the command type in the shape variant, 0 for polygons and 1 for
    // circles, so reordering the variant's types breaks these cases.
    for (Case c : {Case{"gear_b", 0}, Case{"cube", 0}, Case{"box_long", 0}, Case{"cylinder", 1},
                   Case{"disc", 1}, Case{"coin_gold", 1}, Case{"sphere", 1}, Case{"belt", 0},
                   Case{"pipe", 0}}) {
        GameObject* object = AddMesh(c.kind, {0, 1, 0}, {-90, 0, 0});
        std::vector<DrawCommand> commands = Draw().commands;
        ASSERT_FALSE(commands.empty()) << c.kind;
        EXPECT_EQ(commands[0].shape.index(), c.index) << c.kind;
        // Destroyed and then stepped, so that the object is gone before the next kind is drawn and
        // the first command belongs to that one.
        world_.Destroy(*object);
        world_.Step(0.02f);
    }
}

// The loot and the line's hardware carry marks over the plain shape they are built on, so
// that coins, notes, bars, gems, pipes and banks look apart.
TEST_F(DrawListTest, LootAndLineHardwareDrawMoreThanTheirPlainShapes) {
    struct Case {
        const char* kind;
        const char* plain;
    };
    // Draws the kind alone and removes it again, so the count belongs to that kind only.
    auto countOf = [this](const char* kind) {
        GameObject* object = AddMesh(kind, {0, 1, 0}, {-90, 0, 0});
        const std::size_t count = Draw().commands.size();
        world_.Destroy(*object);
        world_.Step(0.02f);
        return count;
    };
    // Each kind is set against its base shape. The gem has an unknown kind as its partner, which
    // draws a plain quad.
    for (Case c : {Case{"coin", "disc"}, Case{"note", "box"}, Case{"bar", "box"},
                   Case{"gem", "unknown"}, Case{"pipe", "cube"}, Case{"piggy", "cube"}}) {
        EXPECT_GT(countOf(c.kind), countOf(c.plain)) << c.kind;
    }
}

TEST_F(DrawListTest, BehindTheCameraNothingIsDrawn) {
    // The camera stands at z = -10 and looks toward larger z, so z = -20 lies behind it.
    AddMesh("gear", {0, 0, -20}, {-90, 0, 0});
    EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(DrawListTest, WithoutAMainCameraOnlyTheUIIsDrawn) {
    AddMesh("gear", {0, 0, 0});
    camera_->gameObject().tag = "Untagged";
    // This world has no canvas, so leaving out the scene leaves nothing at all.
    EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(DrawListTest, TextMeshIsUprightTextOfItsSizeAtItsPointAboveTheShapes) {
    GameObject* gear = AddMesh("gear", {0.5f, -1, 0}, {-90, 30, 0});
    GameObject* label = world_.activeScene().CreateObject("Level", gear);
    label->transform().localPosition = {0, -0.1f, 0};  // a little behind the wheel
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = "12";
    text->fontSize = 0.5f;

    std::vector<DrawCommand> commands = Draw().commands;
    ASSERT_FALSE(commands.empty());
    // The last command is painted last, so finding the text here means it lies over the wheel
    // although its point is farther away.
    const auto* drawn = std::get_if<app::TextCommand>(&commands.back().shape);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->text, "12");
    Vec3 at = label->transform().position();
    // For scene text the x and y of the box are the projected point itself.
    EXPECT_LT(Distance({drawn->box.x, drawn->box.y}, Seen(at)), 0.5f);
    // The font size is in world units here, so it shrinks with distance.
    EXPECT_NEAR(drawn->lineHeight, 0.5f * PixelsPerUnit(at), 0.5f);
}

struct RingCase {
    const char* name;
    // Degrees, unlike the sweep angles below, which are radians.
    Vec3 euler;
    float start, end;
    float seenStart, seenEnd;  // on the screen, counter-clockwise as seen
};

class RingTest : public DrawListTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingTest, TimerRingKeepsItsRadiiAndSweep) {
    const RingCase& c = GetParam();
    GameObject* object = world_.activeScene().CreateObject("Timer");
    object->transform().SetLocalEulerAngles(c.euler);
    auto* ring = object->AddComponent<engine::RingShape>();
    ring->radius = 1;
    ring->thickness = 0.2f;
    ring->angleRadiansStart = c.start;
    ring->angleRadiansEnd = c.end;

    std::vector<app::RingCommand> rings = All<app::RingCommand>(Draw());
    ASSERT_EQ(rings.size(), 1u);
    float unit = PixelsPerUnit({});
    // The thickness is centred on the radius: 1 ± 0.2 / 2 gives 0.9 and 1.1.
    EXPECT_NEAR(rings[0].innerRadius, 0.9f * unit, 0.5f);
    EXPECT_NEAR(rings[0].outerRadius, 1.1f * unit, 0.5f);
    EXPECT_NEAR(rings[0].startAngle, c.seenStart, 1e-3f);
    EXPECT_NEAR(rings[0].endAngle, c.seenEnd, 1e-3f);
}

constexpr float kQuarter = engine::kPi / 2;
// A quarter turn about z adds π/2 to both ends. From behind the sweep is mirrored, an angle a
// being seen at π − a, so 0 to π/2 becomes π/2 to π with the ends swapped to keep start below end.
// A sweep of 7 radians exceeds 2π, about 6.28, and is held to one full turn.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, RingTest,
    ::testing::Values(RingCase{"Square", {0, 0, 0}, 0, kQuarter, 0, kQuarter},
                      RingCase{"TurnedOnItsAxis", {0, 0, 90}, 0, kQuarter, kQuarter, 2 * kQuarter},
                      RingCase{"SeenFromBehind", {0, 180, 0}, 0, kQuarter, kQuarter, 2 * kQuarter},
                      RingCase{"MoreThanATurnIsOne", {0, 0, 0}, 0, 7, 0, 4 * kQuarter}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(DrawListTest, PlayingParticlesAreTheSameBurstEveryRun) {
    GameObject* object = world_.activeScene().CreateObject("Sparks");
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    // An effect that has not been played draws nothing.
    EXPECT_TRUE(All<app::CircleCommand>(Draw()).empty());

    effect->Play();
    std::vector<app::CircleCommand> first = All<app::CircleCommand>(Draw());
    // The world is not stepped between the two draws, so any difference would come from the
    // drawing itself.
    std::vector<app::CircleCommand> again = All<app::CircleCommand>(Draw());
    ASSERT_GT(first.size(), 3u);
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].center, again[i].center);
}

TEST_F(DrawListTest, UILabelIsTextInItsRectangleAboveTheScene) {
    // Gives the label something in the scene to be painted over.
    AddMesh("gear", {0, 0, 0}, {-90, 0, 0});
    auto* label = AddElement<engine::Label>(AddCanvas(), {0, 300}, {200, 60});
    label->text = "1.5K";
    label->fontSize = 40;
    label->alignment = engine::TextAlignment::Left;

    app::DrawList list = Draw();
    ASSERT_FALSE(list.commands.empty());
    const auto* text = std::get_if<app::TextCommand>(&list.commands.back().shape);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "1.5K");
    // Centred 300 units above the middle of a 960-high screen, so its top is 150 px from the top.
    EXPECT_EQ(text->box, (app::PixelRect{170, 150, 200, 60}));
    EXPECT_FLOAT_EQ(text->lineHeight, 40);
    EXPECT_EQ(text->alignment, engine::TextAlignment::Left);
}

TEST_F(DrawListTest, ImageWithoutItsPictureIsItsColourWithTheNameAndFillsFromTheLeft) {
    auto* image = AddElement<engine::Image>(AddCanvas(), {0, 0}, {200, 100});
    image->sprite = "coin";
    image->color = {0, 0, 1, 1};
    image->fillAmount = 0.5f;

    app::DrawList list = Draw();
    std::vector<app::RectCommand> rects = All<app::RectCommand>(list);
    ASSERT_EQ(rects.size(), 1u);
    // The full image would span x from 170 to 370; half the fill keeps the left 100 pixels.
    EXPECT_EQ(rects[0].rect, (app::PixelRect{170, 430, 100, 100}));
    EXPECT_EQ(rects[0].fill, (app::Rgba{0, 0, 255, 255}));
    std::vector<app::TextCommand> names = All<app::TextCommand>(list);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].text, "coin");

    app::PictureCatalog pictures;
    pictures.Add("coin", "coin.png");
    // Once the catalog knows the name, the fill fraction travels in the picture command, where the
    // plain rectangle was narrowed instead.
    std::vector<app::PictureCommand> shown = All<app::PictureCommand>(Draw(pictures));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "coin");
    EXPECT_FLOAT_EQ(shown[0].fillAmount, 0.5f);
}

TEST_F(DrawListTest, LockedButtonIsDimmedAndScrolledContentIsClipped) {
    auto* view = AddElement<engine::ScrollRect>(AddCanvas(), {0, 0}, {100, 100});
    auto* image = AddElement<engine::Image>(&view->gameObject(), {0, 0}, {100, 300});
    image->gameObject().AddComponent<engine::Button>()->isInteractable = false;

    std::vector<DrawCommand> commands = Draw().commands;
    // The image has no sprite name, so its rectangle is the only command.
    ASSERT_EQ(commands.size(), 1u);
    const auto& rect = std::get<app::RectCommand>(commands[0].shape);
    EXPECT_LT(rect.fill.r, 255);
    EXPECT_LT(rect.fill.a, 255);
    // The clip is the view, not the 300-high image: 270 − 50 = 220 and 480 − 50 = 430.
    EXPECT_EQ(commands[0].clip, (app::PixelRect{220, 430, 100, 100}));
}

TEST_F(DrawListTest, FieldBeingEditedShowsItsTextWithACaret) {
    GameObject* canvas = AddCanvas();
    auto* shown = AddElement<engine::Label>(canvas, {0, 0}, {300, 50});
    auto* field = AddElement<engine::InputField>(canvas, {0, 0}, {300, 50});
    field->textComponent = shown;
    field->SetText("Ann");
    shown->text = field->DisplayedText();

    EXPECT_EQ(All<app::TextCommand>(Draw())[0].text, "Ann");
    field->Focus();
    // The caret appears without the test writing to the label again after focusing.
    EXPECT_EQ(All<app::TextCommand>(Draw())[0].text, "Ann|");
}

}  // namespace
