// The engine's classes by name, for headers that only hold handles to them.
#pragma once

namespace gorvanth::engine {

// Scene
class Component;
class Node;
class Template;

// Physics
class BoxCollider;
class CircleCollider;
class Collider;
class EdgeCollider;
class RigidBody;
struct Collision;
struct PhysicsMaterial;
struct RayHit;

// Paths, animation and tiles
class Animator;
class Path;
class PathArea;
class PathGrid;
class Seeker;
class TileMap;

// Drawing
class Camera;
class Light;
class LightObstacle;
class ParticleSystem;
class Sprite;
class SpriteCollection;
class SpriteRenderer;
class Texture;

// Sound and input
class AudioClip;
class AudioSource;
class VideoPlayer;
class InputPlayer;

// Interface
class Button;
class Canvas;
class CanvasGroup;
class Font;
class Graphic;
class Image;
class InputField;
class Label;
class ListCell;
class RectNode;
class RecyclingList;
class ScrollBar;
class ScrollView;
class Selectable;
class SizeFitter;
class Slider;
class Toggle;
class ToggleGroup;
class Widget;
struct PointerEvent;

}  // namespace gorvanth::engine

namespace gorvanth {

using namespace engine;

}  // namespace gorvanth
