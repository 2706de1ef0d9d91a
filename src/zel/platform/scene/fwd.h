/*
 * Lets headers name the scene classes without including one another.
 */
#pragma once

namespace zel {

class Component;
class Scene;
class SceneObject;
class Transform;

} // namespace zel
