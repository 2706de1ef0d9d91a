/*
 * Declares the graphics classes by name, so that a header which only points or refers to them need
 * not include their definitions.
 */
#pragma once

namespace zel {

class Bitmap;
class Camera;
class Drawable;
class DrawList;
class GraphicsBackend;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class ParticleSystemRenderer;
class PropertyBlock;
class Renderer;
class RenderTexture;
class SortingGroup;
class Sprite;
class SpriteMask;
class SpriteRenderer;
class Texture;
class Texture2D;
class Texture2DArray;
class TrailRenderer;

} // namespace zel
