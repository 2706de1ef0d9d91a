/*
 * Checks the geometry behind hit tests and two ways of making shapes visible. Angles go through
 * integer lookup tables, whose truncation shows in the helper functions; other helpers answer
 * point, segment, box and sector questions, and PlacedShape joins a shape, a position and a
 * heading into one hit test. The drawing tests compare debug lines and filled meshes with
 * coordinates worked out by hand. Hit tests use the XZ plane and drawing a local XY plane, so
 * expected values differ in their axes.
 */
#include "zel/base/format.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/collision/debug/gizmo_utils.h"
#include "zel/battle/collision/debug/mesh_drawer.h"
#include "zel/battle/collision/shapes/collision_utils.h"
#include "zel/battle/collision/shapes/lookup_tables.h"
#include "zel/battle/collision/shapes/placed_shape.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/renderers/mesh_filter.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/shapes/debug_lines.h"
#include "zel/platform/scene/scene_object.h"

#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using Utils = CollisionUtils;
using enum CollideType;

constexpr Vector3 kOrigin{};
constexpr Vector3 kEast{1, 0, 0};

// Sine and cosine are stored times 10000 in steps of 0.05°: entry 1 is sin 0.05° = 0.00087, kept
// as 8. Values are cut toward zero, so one that falls just short of a round number loses a whole
// unit, as entry 6600 (330°) does with -4999.
TEST(LookupTables, TruncateAndKeepTheirPinnedEntries) {
    const auto& sine = BattleCore::LUTSin::table();
    const auto& cosine = BattleCore::LUTCos::table();
    const auto& arcCosine = BattleCore::LUTAcos::table();
    EXPECT_EQ((std::array{sine[1], sine[600], sine[1800], sine[3600], sine[5400], sine[6600]}),
              (std::array<std::int16_t, 6>{8, 5000, 10000, 0, -10000, -4999}));
    EXPECT_EQ((std::array{cosine[0], cosine[1200], cosine[2400], cosine[3600]}),
              (std::array<std::int16_t, 4>{10000, 4999, -5000, -10000}));
    // The arc cosine runs from cosine -1 at entry 0 to 1 at entry 4000 and holds radians times
    // 10000. Entry 3999 is acos 0.9995 = 0.0316, hence 316.
    EXPECT_EQ((std::array{arcCosine[0], arcCosine[2000], arcCosine[3999], arcCosine[4000]}),
              (std::array<std::int16_t, 4>{31415, 15707, 316, 0}));
}

TEST(CollisionUtils, AnglesWrapIntoTheTables) {
    EXPECT_EQ(Utils::GetLUTIndex(-math::kPi / 2), 5400);
    EXPECT_EQ(Utils::GetLUTIndex(Utils::LUT_PI2), 0);
    // Adding a full turn to so small a negative angle rounds to 2π in float, which would scale to
    // 7200, one past the last index.
    EXPECT_EQ(Utils::GetLUTIndex(-1e-10F), 7199);
    EXPECT_EQ(Utils::GetLUTIndex(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(Utils::FastRotateVector2({1, 0}, 90), Vector2(0, 1));
    EXPECT_EQ(Utils::RotatePointXZ({11, 7, 20}, {10, 0, 20}, 90), Vector3(10, 7, 21));
    // The rectangle turns about its centre (20, 10). Its size becomes 20 by 40, so the corner
    // moves to (20 - 10, 10 - 20).
    EXPECT_EQ(Utils::RotateRect({0, 0, 40, 20}, 90), (Rect{10, -10, 20, 40}));
    EXPECT_EQ(Utils::FastLUTSin(-math::kPi / 2), -1);
    EXPECT_EQ(Utils::FastLUTCos(-math::kPi / 2), 0);

    // Equal directions do not give 0: the lookup ends at entry 3999, and 0.0316 rad is 1.81°.
    // Thresholds on this angle have to allow for that.
    EXPECT_NEAR(Utils::FastAngle(kEast, kEast), 1.81, 0.01);
    EXPECT_NEAR(Utils::FastAngle(kEast, -kEast), 179.995, 0.001);
    EXPECT_EQ(Utils::FastAngle(kEast, kOrigin), 0);
    // The cosine −0.7071068 gives the index 2000 − 1414.2135 = 585.79, which truncates to 585.
    const float entry585 = BattleCore::LUTAcos::table()[585] / 10000.0F;
    EXPECT_EQ(Utils::FastAngle(kEast, {-1, 1, 0}), entry585 * Utils::LUT_RAD_TO_DEG);
}

// Boxes are given by centre and size. At 45° a 10 by 10 box reaches 7.07 along x, so from a centre
// at 12 it still meets the other's edge at 5.
TEST(CollisionUtils, BoxesThatTouchOverlap) {
    const AABB box({0, 0}, {10, 10});
    EXPECT_TRUE(Utils::Check(box, AABB({10, 0}, {10, 10})));
    EXPECT_FALSE(Utils::Check(box, AABB({0, 10.1F}, {10, 10})));
    EXPECT_TRUE(Utils::Check(OBB({10, 0}, {10, 10}, 0), box));
    EXPECT_TRUE(Utils::Check(OBB({12, 0}, {10, 10}, 45), box));
    // On the upright axes the boxes overlap, with centres 10 apart against 5 + 7.07. On the
    // diagonal they are 14.14 apart against 7.07 + 5, so checking the upright axes alone would
    // report a hit.
    EXPECT_FALSE(Utils::Check(OBB({10, 10}, {10, 10}, 45), box)) << "only its own axis separates";
}

// A segment inside the circle misses it, and so does one of zero length lying on the outline.
// Segments may meet at an endpoint, but overlapping parallel ones do not count.
TEST(CollisionUtils, SegmentsMeetOutlinesOnly) {
    EXPECT_TRUE(Utils::LineIntersectsLineXZ(kOrigin, {2, 0, 0}, {2, 0, -1}, {2, 0, 1}));
    EXPECT_FALSE(Utils::LineIntersectsLineXZ(kOrigin, {2, 0, 0}, kEast, {3, 0, 0}));
    EXPECT_FALSE(Utils::LineIntersectsCircleXZ(kOrigin, kEast, kOrigin, 5));
    EXPECT_FALSE(Utils::LineIntersectsCircleXZ(kEast, kEast, kOrigin, 1));

    // In XZ the segment touches the circle once, at x 0. That single point comes back twice, with
    // its height taken from the segment, halfway between 0 and 2.
    const auto tangent = Utils::GetLineCircleIntersectPointsXZ({-4, 0, 5}, {4, 2, 5}, kOrigin, 5);
    EXPECT_EQ(std::vector(tangent.begin(), tangent.end()), std::vector(2, Vector3(0, 1, 5)));
}

TEST(CollisionUtils, AQuadrilateralHoldsEveryInnerPointAndItsOutline) {
    const std::array<Vector3, 4> diamond{{{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}}};
    for (int x = -11; x <= 11; ++x) {
        for (int z = -11; z <= 11; ++z) {
            EXPECT_EQ(Utils::IsPointInPolygon(Vector3(x, 0, z), diamond),
                      std::abs(x) + std::abs(z) <= 10)
                << x << ", " << z;
        }
    }
}

// A direction between 0° and 360° is compared with the axis plus and minus half the opening.
// Around axis 0 that span is -30° to 30°, which takes 10° and refuses 350°; around axis 360 it is
// 330° to 390°, and the answers swap.
TEST(CollisionUtils, SectorsAreNotWrappedAcrossZero) {
    const auto at = [](float degrees, float distance) {
        const float radians = degrees * Utils::LUT_DEG_TO_RAD;
        return Vector3(math::cos(radians) * distance, 0, math::sin(radians) * distance);
    };
    EXPECT_TRUE(Utils::IsPointInAngleXZ(at(10, 50), kOrigin, 0, 60));
    EXPECT_FALSE(Utils::IsPointInAngleXZ(at(350, 50), kOrigin, 0, 60));
    EXPECT_TRUE(Utils::IsPointInAngleXZ(at(350, 50), kOrigin, 360, 60));
    EXPECT_FALSE(Utils::IsPointInAngleXZ(at(10, 50), kOrigin, 360, 60));
    EXPECT_FALSE(Utils::IsPointInSectorXZ(at(350, 50), kOrigin, 100, 0, 60));
    EXPECT_TRUE(Utils::IsPointInSectorXZ(at(10, 50), kOrigin, 100, 0, 60));

    // Each segment crosses the arc at 10° from the axis, on one side or the other.
    const float side = at(10, 100).z;
    EXPECT_TRUE(Utils::LineIntersectsSectorXZ({0, 0, side}, {200, 0, side}, kOrigin, 100, 0, 60));
    // This segment also crosses the sector's lower straight side, near x 30, and is still refused,
    // so that side does not count here.
    EXPECT_FALSE(
        Utils::LineIntersectsSectorXZ({0, 0, -side}, {200, 0, -side}, kOrigin, 100, 0, 60));

    // A small rectangle in the sector's lower half, clear of its sides and its arc, and the same
    // rectangle mirrored into the upper half. The total angle is 0 either way.
    const Vector2 small{4, 4};
    for (const auto& [affectAngle, centerAngle] : {std::pair(0.0F, 0.0F), {30.0F, -30.0F}}) {
        EXPECT_FALSE(Utils::CheckSectorRectangle(kOrigin, {}, affectAngle, centerAngle, 60, 100,
                                                 {60, 0, -15}, {}, small));
        EXPECT_TRUE(Utils::CheckSectorRectangle(kOrigin, {}, affectAngle, centerAngle, 60, 100,
                                                {60, 0, 15}, {}, small));
    }
}

// Each unit is one rectangle centred on its position, and the tested shape stands at the origin.
// In the circle cases the unit at (5, 6) has its nearest corner at (3, 4), exactly 5 away, while
// at (6, 6) the corner is 5.66 away.
TEST(PlacedShape, HitsWhatItsKindCovers) {
    struct Case {
        const char* what;
        CollideConfig shape;
        float heading;
        Vector2 unit;
        Vector2 unitSize;
        bool hits;
    };
    const CollideConfig ray{.type = RectRay, .size = {100, 10}};
    const CollideConfig sector{.type = Sector, .radius = 100, .sectorAngle = 60};
    // This offset is far from every unit in the cases, so the expected ring hits depend on it
    // being ignored.
    const CollideConfig ring{.type = Ring, .offset = {500, 500}, .radius = 50};
    // At heading 90 the line's offset turns with it, so it runs from (0, 10) to (0, 110). The
    // plank turns about its own centre, which stays at (200, 0), and then covers z -50 to 50.
    const CollideConfig line{.type = Line, .offset = {10, 0}, .length = 100};
    const CollideConfig plank{.type = Rectangle, .offset = {200, 0}, .size = {100, 10}};
    const Vector2 small{4, 4};
    const std::vector<Case> cases{
        {"point on an edge", {}, 0, {2, 0}, small, true},
        {"point outside", {}, 0, {2.1F, 0}, small, false},
        {"circle at a corner", {.type = Circle, .radius = 5}, 0, {5, 6}, small, true},
        {"circle short of a corner", {.type = Circle, .radius = 5}, 0, {6, 6}, small, false},
        {"rectangle turns in place", plank, 90, {200, 45}, small, true},
        {"rectangle's offset stays", plank, 90, {0, 200}, small, false},
        {"rect-ray ahead", ray, 90, {0, 95}, small, true},
        {"rect-ray behind", ray, 90, {0, -10}, small, false},
        {"sector above 0", sector, 0, {60, 15}, small, true},
        {"sector below 0 is not wrapped", sector, 0, {60, -15}, small, false},
        {"sector short of 360", sector, 350, {60, -10}, small, true},
        {"sector past 360 is not wrapped", sector, 350, {60, 10}, small, false},
        {"sector beside", sector, 0, {40, -40}, small, false},
        {"sector by a side", sector, 90, {0, 20}, {400, 2}, true},
        {"sector by its arc", sector, 90, {0, 148}, {400, 100}, true},
        {"sector only touched", sector, 0, {102, 0}, small, false},
        {"ring around a unit", ring, 0, {10, 0}, small, false},
        {"ring through a unit", ring, 0, {50, 0}, small, true},
        {"ring inside a unit", ring, 0, {0, 0}, {200, 200}, true},
        {"line's offset turns", line, 90, {0, 109}, small, true},
        {"line starts at its offset", line, 90, {0, 5}, small, false},
        {"line along an edge", line, 0, {50, -2}, small, true},
    };
    for (const Case& test : cases) {
        const std::array body{CollideConfig{.type = Rectangle, .size = test.unitSize}};
        EXPECT_EQ(PlacedShape(test.shape, kOrigin, test.heading).hits(worldOf(test.unit), body),
                  test.hits)
            << test.what;
    }
}

// A quarter turn about x carries local y to world z, so (0, 5, 0) lands at (100, 0, 5); the scale
// of 3 would have made it z 15. The sector opens 45° either side of 45°, so it starts along x and
// ends along local y.
TEST(GizmoUtils, DrawsInTheFramesPlaneWithoutItsScale) {
    const test::TestEngine engine;
    std::vector<DebugLine> lines;
    DebugLines::drawn().add([&](const DebugLine& line) { lines.push_back(line); });
    Transform& frame = SceneObject::create()->transform();
    frame.position({100, 0, 0});
    frame.eulerAngles({90, 0, 0});
    frame.localScale(Vector3(3));

    GizmoUtils::DrawSector(frame, {0, 5, 0}, 45, 90, 10);

    ASSERT_EQ(lines.size(), 3 + 36);
    EXPECT_EQ(lines.front().from, Vector3(100, 0, 5));
    EXPECT_EQ(lines.front().to, Vector3(110, 0, 5));
    EXPECT_EQ(lines.back().to, Vector3(100, 0, 15));
}

// Round shapes are drawn in 36 steps of 10°, which gives the second point: 100 + 20 cos 10° =
// 119.696 and 20 sin 10° = 3.473. A Point is drawn as a circle of radius 10. A Rectangle lies
// about its position, while a RectRay begins there.
TEST(GizmoUtils, AColliderOutlinesEachOfItsShapes) {
    const test::TestEngine engine;
    std::vector<DebugLine> lines;
    DebugLines::drawn().add([&](const DebugLine& line) { lines.push_back(line); });
    const Ref<SceneObject> object = SceneObject::create();
    object->transform().position({100, 0, 0});
    const Ref<CollideController> collider = object->addComponent<CollideController>();
    struct Case {
        CollideConfig shape;
        std::size_t lineCount;
        Vector3 firstFrom, firstTo;
    };
    const std::vector<Case> cases{
        {{.type = Point, .offset = {0, 5}}, 36, {110, 5, 0}, {109.848F, 6.736F, 0}},
        {{.type = Circle, .radius = 20}, 36, {120, 0, 0}, {119.696F, 3.473F, 0}},
        {{.type = Ring, .offset = {1, 0}, .radius = 20}, 36, {121, 0, 0}, {120.696F, 3.473F, 0}},
        {{.type = Rectangle, .size = {40, 20}}, 4, {120, 10, 0}, {80, 10, 0}},
        {{.type = RectRay, .size = {40, 20}}, 4, {100, 10, 0}, {140, 10, 0}},
        {{.type = Line, .offset = {0, 2}, .length = 30}, 1, {100, 2, 0}, {130, 2, 0}},
    };
    for (const Case& test : cases) {
        collider->collideConfigs = {test.shape};
        lines.clear();
        collider->drawGizmos();
        ASSERT_EQ(lines.size(), test.lineCount) << toText(test.shape.type);
        for (const auto& [actual, expected] :
             {std::pair(lines.front().from, test.firstFrom), {lines.front().to, test.firstTo}}) {
            EXPECT_NEAR(math::distance(actual, expected), 0, 0.001F) << toText(test.shape.type);
        }
        if (test.lineCount > 1) {
            EXPECT_NEAR(math::distance(lines.back().to, lines.front().from), 0, 0.001F);
        }
        EXPECT_EQ(lines.front().color, Color(0, 1, 0, 1));
    }

    lines.clear();
    // After this turn local x points along world y, so both the offset and the direction go up.
    // The overload with an angle draws a ray of length 1; 90° is local y, now world -x.
    object->transform().eulerAngles({0, 0, 90});
    GizmoUtils::DrawRay(object->transform(), {10, 0, 0}, Vector3(2, 0, 0));
    GizmoUtils::DrawRay(object->transform(), {10, 0, 0}, 90.0F);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_NEAR(math::distance(lines[0].from, {100, 10, 0}), 0, 0.001F);
    EXPECT_NEAR(math::distance(lines[0].to, {100, 12, 0}), 0, 0.001F);
    EXPECT_NEAR(math::distance(lines[1].to, {99, 10, 0}), 0, 0.001F);
}

// The last argument of a draw call decides whether the mesh starts again. With false the new
// vertices are appended and their indices shifted, so 4 + 4 make 8; with true the point leaves
// only its own 101.
TEST(MeshDrawer, FillsEachShapeFromItsFirstVertex) {
    const test::TestEngine engine;
    const Ref<MeshDrawer> drawer = SceneObject::create()->addComponent<MeshDrawer>();
    const Mesh& mesh = *drawer->meshFilter().sharedMesh;
    const Color red{1, 0, 0, 1};
    using Triangle = std::array<int, 3>;
    const auto triangle = [&](std::size_t index) {
        const std::span<const int> indices = mesh.triangles();
        EXPECT_LT(3 * index + 2, indices.size());
        return Triangle{indices[3 * index], indices[3 * index + 1], indices[3 * index + 2]};
    };

    drawer->DrawRectangle({1, 0, 0}, {40, 20}, red, true);
    drawer->DrawRectRay({0, 1, 0}, {40, 20}, red, false);
    ASSERT_EQ(mesh.vertexCount(), 8);
    EXPECT_EQ(mesh.vertices()[0].position, Vector3(-19, -10, 0));
    EXPECT_EQ(mesh.vertices()[2].position, Vector3(21, 10, 0));
    EXPECT_EQ(mesh.vertices()[4].position, Vector3(0, 11, 0));
    EXPECT_EQ(mesh.vertices()[6].position, Vector3(40, -9, 0));
    EXPECT_EQ(
        (std::array{triangle(0), triangle(1), triangle(2), triangle(3)}),
        (std::array{Triangle{0, 1, 2}, Triangle{0, 2, 3}, Triangle{4, 5, 6}, Triangle{4, 6, 7}}));

    drawer->DrawPoint({0, 5, 0}, red, true);
    ASSERT_EQ(mesh.vertexCount(), 101);
    EXPECT_EQ(mesh.vertices()[0].position, Vector3(10, 5, 0));
    EXPECT_EQ(mesh.triangles().size(), 300);
    // The fan has no centre vertex: every triangle starts at the shape's first rim vertex, so the
    // first triangle repeats it and covers no area.
    EXPECT_EQ(triangle(0), (Triangle{0, 0, 1}));
    drawer->DrawCircle({}, 20, red, false);
    ASSERT_EQ(mesh.vertexCount(), 202);
    EXPECT_EQ(mesh.vertices()[101].position, Vector3(20, 0, 0));
    EXPECT_EQ(triangle(199), (Triangle{101, 200, 201}));
    EXPECT_EQ(drawer->sceneObject().getComponent<MeshRenderer>()->sharedMaterial()->color(), red);
}

// The material takes the colour of the latest call, though the line was drawn in white. The
// sector's centre is vertex 4, after the line's four vertices, and 101 rim vertices follow it.
TEST(MeshDrawer, ShapesAccumulateUnderOneMaterial) {
    const test::TestEngine engine;
    const Ref<SceneObject> object = SceneObject::create();
    const Ref<MeshDrawer> drawer = object->addComponent<MeshDrawer>();
    const Color blue{0, 0, 1, 1};

    drawer->DrawLine({0, 0}, 10.0F, 4, Color::white(), true);
    drawer->DrawSector(kOrigin, 45, 90, 10, blue, false);
    const Mesh& mesh = *drawer->meshFilter().sharedMesh;
    const Material& material = *object->getComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_EQ(mesh.vertexCount(), 4 + 102);
    EXPECT_EQ(mesh.vertices()[1].position, Vector3(10, 2, 0));
    EXPECT_EQ(mesh.vertices().back().position, Vector3(0, 10, 0));
    EXPECT_EQ(std::vector(mesh.triangles().end() - 3, mesh.triangles().end()),
              (std::vector{4, 104, 105}));
    EXPECT_EQ(material.color(), blue);

    // The ring has 101 groups of three vertices, the middle one at radius (10 + 20) / 2 = 15. Two
    // bands of two triangles over 100 segments give 400 triangles, or 1200 indices.
    drawer->DrawRing(kOrigin, 10, 20, Color::white(), true);
    ASSERT_EQ(mesh.vertexCount(), 303);
    EXPECT_EQ(mesh.triangles().size(), 1200);
    EXPECT_EQ(mesh.vertices()[0].color.a, 0);
    EXPECT_EQ(mesh.vertices()[1].position, Vector3(15, 0, 0));
    EXPECT_TRUE(material.shader().isAdditive);
}

} // namespace
} // namespace zel
