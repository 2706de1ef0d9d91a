/*
 * Declares the UI types by name, so that headers can refer to them without including their
 * definitions.
 */
#pragma once

namespace zel {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class HorizontalLayoutGroup;
class Image;
class InputField;
class LayoutGroup;
class Outline;
class RawImage;
class RectTransform;
class ScrollRect;
class Shadow;
class SkeletonGraphic;
class Text;
class VerticalLayoutGroup;
struct PointerEventData;

} // namespace zel
