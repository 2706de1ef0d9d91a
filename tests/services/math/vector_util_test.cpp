/*
 * Checks the plane geometry helpers, which work on X and Z and mostly ignore Y: headings in
 * degrees, stepwise turning, rays against a rectangle and points in a sector. Most cases sit
 * exactly on a limit or just past it.
 */
#include "zel/services/math/vector_util.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace zel {
namespace {

TEST(VectorUtil, HeadingsAndDirectionsAgree) {
    const Vector3 from(3.0F, 9.0F, -2.0F);
    for (const float angle : {0.0F, 30.0F, 90.0F, 135.0F, 180.0F, 270.0F, 359.0F}) {
        const Vector3 direction = VectorUtil::angleToVector3(angle);
        EXPECT_NEAR(VectorUtil::getAngle(from, from + direction * 100.0F), angle, 1e-3);
        EXPECT_NEAR(VectorUtil::getVector2Angle(direction), angle, 1e-2);
        // At angle 0 this demands that angleToVector2(90) is (0, 1).
        EXPECT_TRUE(math::approximately(VectorUtil::rotateVector2({0.0F, 1.0F}, angle),
                                        VectorUtil::angleToVector2(angle + 90.0F)));
    }
    EXPECT_EQ(VectorUtil::getAngle({}, {0.0F, 5.0F, 0.0009F}), 0.0F);
    EXPECT_EQ(VectorUtil::getVector2Angle({0.0F, 0.0F, -9e-6F}), 0.0F);
    EXPECT_EQ(VectorUtil::getVector2Angle({0.0F, 1.0F, 0.0F}), 90.0F);
    // The offsets 3 in X and 4 in Z give 5; the 9 in Y is ignored.
    EXPECT_EQ(VectorUtil::getDistanceXZ(from, {0.0F, 0.0F, 2.0F}), 5.0F);
    // The two directions lie about 0.115 degrees apart, within 0.2. Below, a difference equal to
    // the tolerance no longer counts as equal.
    EXPECT_TRUE(VectorUtil::isAngleEqual({1.0F, 0.0F, -0.001F}, {1.0F, 0.0F, 0.001F}, 0.2F));
    EXPECT_FALSE(VectorUtil::isAngleEqual({1.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.0F}, 90.0F));
}

TEST(VectorUtil, TurnsWithoutWrappingFully) {
    // Whole turns are dropped and the sign kept: -400 becomes -40. Exactly 360 stays.
    EXPECT_EQ(VectorUtil::angleF2Z(-400.0F), -40.0F);
    EXPECT_EQ(VectorUtil::angleF2Z(360.0F), 360.0F);
    EXPECT_EQ(VectorUtil::angleF2Z(370.0F), 10.0F);
    // Turning takes the shorter way and stops at the target: 350 to 10 is 20 degrees, less than
    // the step of 30, and ends at 370 rather than wrapping to 10. A half turn follows the sign of
    // the plain difference, up from 0 and down from 180.
    EXPECT_EQ(VectorUtil::getRotaAngle(350.0F, 10.0F, 30.0F), 370.0F);
    EXPECT_EQ(VectorUtil::getRotaAngle(10.0F, 350.0F, 5.0F), 5.0F);
    EXPECT_EQ(VectorUtil::getRotaAngle(0.0F, 180.0F, 10.0F), 10.0F);
    EXPECT_EQ(VectorUtil::getRotaAngle(180.0F, 0.0F, 10.0F), 170.0F);
}

TEST(VectorUtil, BothRayTestsHitTheClosedRectangle) {
    const Rect box{0.0F, 0.0F, 2.0F, 2.0F};
    // Both tests must agree on each ray. The corner case runs from (-1, 1) to (0, 2); the last ray
    // is steeper and is already at Z = 3 when it reaches X = 0.
    for (const auto& [ray, hits] :
         std::vector<std::pair<Ray, bool>>{{{{1, 7, 1}, {0, 0, 3}}, true},  // from inside
                                           {{{-1, 0, 1}, {1, 0, 1}}, true}, // through a corner only
                                           {{{2, 0, -1}, {0, 0, 1}}, true}, // along an edge
                                           {{{0, 0, 1}, {-1, 0, 0}}, true}, // away from an edge
                                           {{{3, 0, -1}, {0, 0, 1}}, false}, // beside it
                                           {{{-1, 0, 1}, {-1, 0, 0}}, false},
                                           {{{-1, 0, 1}, {1, 0, 2}}, false}}) {
        EXPECT_EQ(VectorUtil::IsRayHitXZ(ray, box), hits) << ray.origin.x << " " << ray.direction.z;
        EXPECT_EQ(VectorUtil::isRayHit(ray, box), hits) << ray.origin.x << " " << ray.direction.z;
    }
    // A segment lying along the ray does not count as crossed.
    EXPECT_FALSE(VectorUtil::IsRayIntersectingLine({{0, 0, 0}, {1, 0, 0}}, {1, 0, 0}, {2, 0, 0}));
    // So short a direction counts as none, although it points at the box.
    EXPECT_FALSE(VectorUtil::IsRayHitXZ({{-1, 0, 1}, {1e-7F, 0, 0}}, box));
}

TEST(VectorUtil, ASectorIncludesItsRimButNotItsApexOrSides) {
    // The apex is (1, 1), forward is +Z and 25 is the squared radius. Offset (2, 2) has a forward
    // part of 2, and 2 * 2 equals 0.5 * 8, so it is just inside; (2.01, 2) is not. With a cosine
    // of 0, a point straight to the side stays out.
    for (const auto& [x, z, cosSqr, isInside] :
         std::vector<std::tuple<float, float, float, bool>>{{1, 6, 0.5F, true},
                                                            {1, 6.01F, 0.5F, false},
                                                            {3, 3, 0.5F, true},
                                                            {3.01F, 3, 0.5F, false},
                                                            {1, 1, 0.5F, false},
                                                            {2, 1, 0.0F, false}}) {
        EXPECT_EQ(VectorUtil::IsPointInSectorXZ(1, 1, 0, 1, 0, cosSqr, 25, x, z), isInside)
            << x << " " << z;
    }
    Vector2 forward{};
    EXPECT_TRUE(VectorUtil::TryGetNormalizedForwardXZ({{}, {3, 9, -4}}, forward.x, forward.y));
    EXPECT_TRUE(math::approximately(forward, Vector2(0.6F, -0.8F)));
    // On failure the outputs are overwritten with zero.
    EXPECT_FALSE(VectorUtil::TryGetNormalizedForwardXZ({{}, {9e-4F, 1, 0}}, forward.x, forward.y));
    EXPECT_EQ(forward, Vector2(0.0F));
}

} // namespace
} // namespace zel
