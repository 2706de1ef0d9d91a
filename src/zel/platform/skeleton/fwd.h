/*
 * Declares the skeleton classes by name, for code that needs no definitions.
 */
#pragma once

namespace zel {

class AnimationState;
class Bone;
class Skeleton;
class SkeletonAnimation;
class SkeletonData;
class SkeletonGraphic;
class SkeletonPlayer;

} // namespace zel
