/*
 * Builds small interfaces on one canvas and checks them from end to end: rectangles and layout
 * groups, raycasts, pointer and keyboard input, the meshes of the graphics, and what is finally
 * drawn. Input is queued or played by a scripted finger and takes effect as the engine steps; the
 * results are read from events, areas and recorded draw calls. Layout numbers assume a screen of
 * 1080 by 1920 with the origin at the lower left, unless a test resizes it. The fixture also fails
 * any test that leaves an error in the engine's log.
 */
#include "zel/base/format.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/canvas_group.h"
#include "zel/platform/ui/canvas_scaler.h"
#include "zel/platform/ui/controls/button.h"
#include "zel/platform/ui/controls/input_field.h"
#include "zel/platform/ui/controls/scroll_rect.h"
#include "zel/platform/ui/events/event_system.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/outline.h"
#include "zel/platform/ui/graphics/raw_image.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/platform/ui/layout/grid_layout_group.h"
#include "zel/platform/ui/layout/line_layout_group.h"
#include "zel/platform/ui/mask.h"
#include "zel/platform/ui/rect_transform.h"

#include "support/memory_resources.h"
#include "support/recording_backend.h"
#include "support/test_interface.h"

#include <gmock/gmock.h>

namespace zel {

/// Writes down the pointer events of its object.
class PointerDiary final : public Component, public IPointerHandlers {
public:
    void OnPointerDown(const PointerEventData&) override { entries += "down "; }
    void OnPointerUp(const PointerEventData&) override { entries += "up "; }
    void OnPointerClick(const PointerEventData&) override { entries += "click "; }
    void OnBeginDrag(const PointerEventData&) override { entries += "begin "; }
    // Only the sideways movement is noted.
    void OnDrag(const PointerEventData& e) override { appendFormatted(entries, "{0} ", e.delta.x); }
    void OnEndDrag(const PointerEventData&) override { entries += "end "; }

    // Hands over the entries and clears them, so each check sees only what happened since the one
    // before.
    std::string take() { return std::exchange(entries, {}); }

    std::string entries;
};

namespace {

using test::addElement;
using test::addImage;
using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the engine and its log can still be read.
    ~UiTest() override { EXPECT_THAT(engine.errors(), IsEmpty()); }

    // Names keep the order of the raycast, topmost first.
    static std::vector<std::string> namesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : EventSystem::raycastAll(point)) {
            names.push_back(hit.sceneObject->name());
        }
        return names;
    }

    const Mesh& meshOf(Graphic& graphic) {
        // Rebuilds at once instead of waiting for a frame. The mesh belongs to the graphic's
        // renderer, so the next rebuild changes what an earlier reference shows.
        graphic.rebuild(*canvas);
        return graphic.canvasRenderer().mesh;
    }

    Rect areaOf(SceneObject& element) {
        // Sends the corners through the transform into world space, which on an overlay canvas is
        // the same as screen pixels, and takes the box around them.
        return RectTransform::of(element).boundsOf(
            [&](Vector3 corner) { return Vector2(element.transform().transformPoint(corner)); });
    }

    test::TestEngine engine;
    test::Finger finger{engine};
    Ref<Canvas> canvas = test::addCanvas();
    // A reference into the canvas's object, so the canvas has to be declared first.
    SceneObject& root = canvas->sceneObject();
};

TEST_F(UiTest, AnchoredRectanglesFollowTheirParentAndTheirTransform) {
    const Ref<SceneObject> bar = test::instantiate(R"({"components": [{"type": "RectTransform",
        "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-80, 100], "anchoredPosition": [0, -20]}],
        "children": [{"name": "icon", "active": false, "components": [{"type": "RectTransform",
        "anchorMin": [1, 0], "anchorMax": [1, 1], "sizeDelta": [50, 0], "anchoredPosition": [-25, 0]}]}]})");
    SceneObject& icon = bar->transform().child(0).sceneObject();
    bar->transform().setParent(root.transform(), false);
    // Stretched across the parent, the bar is 1080 - 80 = 1000 wide, and its top hangs 20 below
    // 1920, so it spans 1800 to 1900.
    EXPECT_EQ(areaOf(*bar), (Rect{40, 1800, 1000, 100}));
    // The icon is inactive but placed all the same: its centre is 25 left of the bar's right edge
    // at 1040, and its height is the bar's.
    EXPECT_EQ(areaOf(icon), (Rect{990, 1800, 50, 100}));

    bar->transform().localPosition({10, 900, 0});
    // The local position counts from the parent's centre and the anchored one from the anchor at
    // the top: 900 - 960 = -60.
    EXPECT_EQ(RectTransform::of(*bar).anchoredPosition(), Vector2(10, -60));
    EXPECT_EQ(areaOf(*Prefab::clone(*bar, root.transform())), (Rect{50, 1760, 1000, 100}));

    engine.host().screenWidth = 580;
    engine.host().screenHeight = 1000;
    engine.step();
    // The bar shrinks to 580 - 80 = 500 and spans 50 to 550, so the icon in it starts at 500. The
    // top is now 1000 - 60 = 940.
    EXPECT_EQ(areaOf(icon), (Rect{500, 840, 50, 100}));

    const Ref<SceneObject> box = addElement(root, "box", {100, 100, 40, 40});
    // Keeping the world position means that the anchored position is worked out anew: the box's
    // centre at (120, 120) is (70, -720) from the bar's lower left corner at (50, 840).
    box->transform().setParent(bar->transform(), true);
    EXPECT_EQ(areaOf(*box), (Rect{100, 100, 40, 40}));
    EXPECT_EQ(RectTransform::of(*box).anchoredPosition(), Vector2(70, -720));

    // Bounds in a space further up turn and scale with every transform in between.
    const RectTransform& boxArea = RectTransform::of(*box);
    // Counted from the root's centre at (290, 500).
    EXPECT_EQ(boxArea.boundsIn(root.transform()), (Rect{-190, -400, 40, 40}));
    bar->transform().localEulerAngles({0, 0, 90});
    bar->transform().localScale({2, 1, 1});
    // From the bar's pivot the box spans x -200 to -160 and y -840 to -800. Doubling x gives -400
    // to -320, and the quarter turn maps (x, y) to (-y, x), so it now spans 800 to 840 by -400 to
    // -320. The pivot at (10, 440) is added last. Scaling after turning would stretch the other
    // side.
    EXPECT_EQ(boxArea.boundsIn(root.transform()), (Rect{810, 40, 40, 80}));
}

TEST_F(UiTest, AScaledCanvasKeepsItsReferenceSide) {
    struct Case {
        ScreenMatchMode mode;
        float match;
        Vector2 size;
    };
    engine.host().screenWidth = 720;
    engine.host().screenHeight = 1600;
    const Ref<CanvasScaler> scaler = root.addComponent<CanvasScaler>();
    using enum ScreenMatchMode;
    // The reference is 1080 by 1920. Matching the width scales by 720 / 1080 and makes the canvas
    // 2400 high; matching the height scales by 1600 / 1920 and makes it 864 wide. Expand takes the
    // smaller scale and Shrink the larger, and each is given the match value that would lead to
    // the other result if it were not ignored.
    for (const Case& c : {Case{MatchWidthOrHeight, 0, {1080, 2400}},
                          {MatchWidthOrHeight, 1, {864, 1920}},
                          {Expand, 1, {1080, 2400}},
                          {Shrink, 0, {864, 1920}}}) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        engine.step();
        EXPECT_EQ(canvas->rectTransform().rect().size(), c.size);
        EXPECT_FLOAT_EQ(root.transform().localScale().x, 720 / c.size.x);
    }
}

TEST_F(UiTest, ACamerasCanvasIsHitThroughThatCameraAndBelowAnOverlay) {
    const Ref<Camera> camera = SceneObject::create()->addComponent<Camera>();
    // Turned away from the default direction, so a hit test that left out the camera's rotation
    // would miss.
    camera->transform().localEulerAngles({90, 0, 0});
    const Ref<Canvas> ground = test::addCanvas();
    ground->renderMode = RenderMode::ScreenSpaceCamera;
    ground->worldCamera = camera;
    // Higher than the overlay's order, yet the overlay must still be hit first.
    ground->sortingOrder = 5;
    addImage(ground->sceneObject(), "ground", {100, 200, 50, 50});
    addImage(root, "overlay", {0, 0, 120, 220});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        engine.step();
        EXPECT_THAT(namesAt({101, 201}), ElementsAre("overlay", "ground"));
        EXPECT_THAT(namesAt({149, 249}), ElementsAre("ground"));
        // One pixel past the image's right edge at 150.
        EXPECT_THAT(namesAt({151, 249}), IsEmpty());
    }
}

TEST_F(UiTest, TheRaycastIsTopmostFirstAndRespectsMasksAndGroups) {
    SceneObject& back = addImage(root, "back", {0, 0, 100, 100})->sceneObject();
    addImage(back, "child", {50, 0, 100, 100});
    const Ref<Image> front = addImage(root, "front", {0, 0, 200, 100});
    // Scaled to no width, it covers no point and must never be hit, although it is the last
    // sibling.
    addImage(root, "flat", {0, 0, 200, 100})->transform().localScale({0, 1, 1});
    // What is drawn later lies on top: a sibling added later comes before the earlier one, and a
    // child before its parent.
    EXPECT_THAT(namesAt({60, 10}), ElementsAre("front", "child", "back"));
    // The child spans 50 to 150 and so reaches out of its parent.
    EXPECT_THAT(namesAt({120, 10}), ElementsAre("front", "child"));

    front->raycastTarget(false);
    back.addComponent<Mask>();
    // The mask cuts the child off at 100, the parent's edge.
    EXPECT_THAT(namesAt({120, 10}), IsEmpty());
    back.addComponent<CanvasGroup>()->blocksRaycasts = false;
    // The group silences its own object and the child under it.
    EXPECT_THAT(namesAt({60, 10}), IsEmpty());
}

TEST_F(UiTest, PressesBubbleUpAndADragOfAnotherObjectEndsThem) {
    SceneObject& panel = addImage(root, "panel", {0, 0, 500, 500})->sceneObject();
    const Ref<PointerDiary> diary = panel.addComponent<PointerDiary>();
    // It handles no events itself, so a press on it goes up to the panel.
    addImage(panel, "decor", {0, 0, 100, 100});
    const Ref<Button> button =
        addImage(panel, "ok", {200, 0, 100, 100})->sceneObject().addComponent<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });

    // A move of 9 is still a click.
    finger.press({50, 50}).moveBy({9, 0}).release();
    EXPECT_EQ(diary->take(), "down up click ");
    finger.press({50, 50}).moveBy({6, 0}).moveBy({4, 0}).moveBy({600, 0}).release();
    // The drag begins when 6 + 4 reaches 10. It reports the 4 of that move but not the 6 before
    // it, and the release gives no click.
    EXPECT_EQ(diary->take(), "down begin 4 600 up end ");
    finger.press({50, 50});
    Input::send({PointerInput::Phase::Cancel, {50, 50}});
    engine.step();
    // A cancelled press is let go without a click.
    EXPECT_EQ(diary->take(), "down up ");

    finger.tap(button->sceneObject());
    finger.press({250, 50}).moveBy({20, 0}).release();
    EXPECT_EQ(clicks, 1);
    // The button takes the press but no drags, so the drag goes to the panel and the button loses
    // its click. The panel sees nothing of the presses, not even of the tap.
    EXPECT_EQ(diary->take(), "begin 20 end ");

    const Ref<CanvasGroup> group = panel.addComponent<CanvasGroup>();
    group->interactable = false;
    finger.tap(button->sceneObject());
    group->interactable = true;
    // The second listener destroys the button in the middle of its own click, which must neither
    // fail nor stop the count.
    button->onClick.add([&] { panel.destroyImmediate(); });
    finger.tap(button->sceneObject());
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, OnlyTheFirstFingerIsThePrimaryPointer) {
    // Down and Move arrive in one frame; the position stays at the press for that frame, so that a
    // reader sees where it began, and moves on in the next.
    Input::send({PointerInput::Phase::Down, {5, 6}, 3});
    Input::send({PointerInput::Phase::Move, {50, 60}, 3});
    engine.step();
    EXPECT_TRUE(Input::primaryPointerWentDown());
    EXPECT_EQ(Input::primaryPointerPosition(), Vector2(5, 6));
    // Another finger, put down while the first is still held, changes neither the primary's state
    // nor its position.
    test::Finger(engine, 4).press({7, 8});
    EXPECT_FALSE(Input::primaryPointerWentDown());
    EXPECT_EQ(Input::primaryPointerPosition(), Vector2(50, 60));
}

TEST_F(UiTest, ImagesAreFilledSlicedTiledAndOutlined) {
    const Ref<Image> image = addImage(root, "bar", {0, 0, 100, 40});
    // The sprite is the right half of the texture, so its u runs from 0.5 to 1, with a border of 8
    // on each side.
    image->sprite(
        std::make_shared<Sprite>(std::make_shared<Texture2D>(64, 32),
                                 Sprite::Layout{.rect = {32, 0, 32, 32}, .border = Vector4(8)}));
    image->type(ImageType::Filled);
    image->fillAmount(0.25F);
    // Coordinates count from the centre: a quarter of 100 from the left edge is -50 + 25 = -25,
    // and u is 0.5 + 0.25 * 0.5 = 0.625.
    EXPECT_EQ(meshOf(*image).vertices()[2].position, Vector3(-25, 20, 0));
    EXPECT_EQ(meshOf(*image).vertices()[2].uv, Vector2(0.625F, 1));
    image->fillAmount(-1);
    // An amount below 0 draws nothing, rather than a quad turned inside out.
    EXPECT_TRUE(meshOf(*image).isEmpty());

    image->type(ImageType::Sliced);
    // The first slice is the lower left corner, which keeps its border size: -50 + 8 and -20 + 8.
    EXPECT_EQ(meshOf(*image).vertices()[2].position, Vector3(-42, -12, 0));
    image->type(ImageType::Tiled);
    // Tiles of 32 over 100 by 40 need 4 columns and 2 rows, the last of them cut off, with 4
    // vertices for each tile.
    EXPECT_EQ(meshOf(*image).vertexCount(), 4 * 2 * 4);
    image->rectTransform().sizeDelta({32, 32});
    EXPECT_EQ(meshOf(*image).vertexCount(), 4);

    image->color({1, 0, 0, 0.5F});
    image->sceneObject().addComponent<Outline>();
    const std::span<const Vertex> vertices = meshOf(*image).vertices();
    // Four shifted copies and the original, each with 4 vertices.
    ASSERT_EQ(vertices.size(), 20U);
    // The corner at (-16, -16), shifted by (1, -1).
    EXPECT_EQ(vertices.front().position, Vector3(-15, -17, 0));
    // The outline's own half alpha is multiplied by the image's: 0.5 * 0.5.
    EXPECT_EQ(vertices.front().color, (Color{0, 0, 0, 0.25F}));
    // The original comes last, so it is drawn over its outline.
    EXPECT_EQ(vertices.back().color, image->color());
}

TEST_F(UiTest, ARawImageShowsThePartOfItsTextureThatItIsGiven) {
    const Ref<RawImage> picture =
        addElement(root, "picture", {0, 0, 100, 40})->addComponent<RawImage>();
    const auto texture = std::make_shared<Texture2D>(64, 32);
    picture->texture(texture);
    picture->color({1, 0, 0, 1});
    EXPECT_EQ(meshOf(*picture).vertices()[2].position, Vector3(50, 20, 0));
    EXPECT_EQ(meshOf(*picture).vertices()[2].uv, Vector2(1, 1));
    EXPECT_EQ(picture->canvasRenderer().texture, texture);

    picture->uvRect({0.5F, 0.25F, 0.5F, 0.5F});
    const std::span<const Vertex> vertices = meshOf(*picture).vertices();
    ASSERT_EQ(vertices.size(), 4U);
    EXPECT_EQ(vertices[0].uv, Vector2(0.5F, 0.25F));
    // The far corner is the start plus the size: 0.5 + 0.5 and 0.25 + 0.5.
    EXPECT_EQ(vertices[2].uv, Vector2(1, 0.75F));
    EXPECT_EQ(vertices[0].color, (Color{1, 0, 0, 1}));

    picture->texture(nullptr);
    EXPECT_EQ(meshOf(*picture).vertexCount(), 4) << "without a texture the material's shows";
    EXPECT_EQ(picture->canvasRenderer().texture, nullptr);
}

TEST_F(UiTest, DrawingInheritsAlphaAndMasksAndBuildsOnlyWhatChanged) {
    test::useNotoFonts();
    SceneObject& window = addImage(root, "window", {0, 0, 540, 960})->sceneObject();
    // The window still masks its children but is not drawn itself, which leaves the text as the
    // one draw call.
    window.addComponent<Mask>()->showMaskGraphic = false;
    const Ref<CanvasGroup> group = window.addComponent<CanvasGroup>();
    group->alpha = 0.5F;
    SceneObject& inner = *addElement(window, "inner", {270, 480, 1000, 1000});
    inner.addComponent<Mask>();
    const Ref<Text> text = addElement(inner, "text", {0, 0, 200, 50})->addComponent<Text>();
    text->text("ab");
    // A reference kept through the frames, to see when the text is built again.
    const Mesh& mesh = text->canvasRenderer().mesh;
    engine.step();
    EXPECT_TRUE(mesh.isEmpty()) << "nothing is built without a back end";

    const auto backend = test::RecordingBackend::attach();
    engine.step();
    ASSERT_EQ(backend->drawCount(), 1);
    const DrawList& pass = backend->passes()[0];
    const DrawCall& call = pass.calls()[0];
    EXPECT_EQ(call.state.mesh->vertexCount(), 8);
    // As fractions of the screen: the overlap of both masks starts at 270 / 1080 and is 960 - 480
    // = 480 of 1920 high.
    EXPECT_NEAR(call.state.clip.value().x, 0.25, 1e-5);
    EXPECT_NEAR(call.state.clip.value().height, 0.25, 1e-5);
    // Two masks but one shape, as only the window has an image.
    EXPECT_EQ(pass.maskShapes(call.state.masking).size(), 1U);
    // The group's alpha reaches the text through the colour of the draw call, not through its
    // vertices.
    EXPECT_EQ(pass.instance(call, 0)[DrawCall::kColorSlot].w, 0.5F);

    const auto revision = mesh.revision();
    text->text("ab");
    text->rectTransform().anchoredPosition({5, 5});
    engine.step();
    // Setting an equal text or only moving the element must not build the mesh again.
    EXPECT_EQ(mesh.revision(), revision);
    group->alpha = 0;
    engine.step();
    // What has become fully transparent is not drawn at all.
    EXPECT_EQ(backend->drawCount(), 0);
}

TEST_F(UiTest, AScrollViewFollowsGlidesAndComesToRestInsideItsEnds) {
    SceneObject& view = addImage(root, "view", {0, 0, 400, 400})->sceneObject();
    const Ref<ScrollRect> scroll = view.addComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->content = RectTransform::of(*addElement(view, "content", {0, 0, 400, 1400}));

    finger.press({200, 390}).moveBy({0, -10}).moveBy({30, -100});
    // The content is 1400 - 400 = 1000 longer than the view. The first 10 only start the drag, so
    // the next 100 downwards make 0.1.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.1F);
    // The 30 sideways are ignored, as horizontal scrolling is off.
    EXPECT_EQ(scroll->content->anchoredPosition().x, 200);
    finger.release();
    engine.stepSeconds(5);
    // Let go in motion, the content glides on well past the 0.1 it was dragged to, then stops.
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.3F);
    EXPECT_EQ(scroll->velocity(), Vector2(0));

    for (const ScrollMovement movement : {ScrollMovement::Elastic, ScrollMovement::Clamped}) {
        scroll->movementType = movement;
        scroll->verticalNormalizedPosition(0);
        finger.press({200, 10}).moveBy({0, 10}).moveBy({0, 300});
        EXPECT_EQ(scroll->verticalNormalizedPosition() < 0, movement == ScrollMovement::Elastic);
        // An elastic view gives way past its end but lags behind the finger; following it fully
        // would give about -0.3.
        EXPECT_GT(scroll->verticalNormalizedPosition(), -0.2F);
        finger.release();
        engine.stepSeconds(2);
        // Both kinds end at the edge itself, the elastic one by springing back.
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-6);
        EXPECT_EQ(scroll->velocity(), Vector2(0));
    }
}

TEST_F(UiTest, LayoutGroupsPlaceTheActiveChildren) {
    SceneObject& box = *addElement(root, "box", {0, 0, 400, 300});
    addElement(box, "first", {0, 0, 100, 50});
    addElement(box, "hidden", {0, 0, 100, 50})->setActive(false);
    addElement(box, "second", {0, 0, 20, 20});
    SceneObject& last = *addElement(box, "last", {0, 0, 60, 40});

    const Ref<HorizontalLayoutGroup> row = box.addComponent<HorizontalLayoutGroup>();
    row->padding = {.left = 10, .right = 30, .top = 5};
    row->spacing = 7;
    engine.step();
    // The hidden child takes no room: 10 + 100 + 7 + 20 + 7 = 144, and from the top 300 - 5 - 40 =
    // 255.
    EXPECT_EQ(areaOf(last), (Rect{144, 255, 60, 40}));
    row->childAlignment = TextAnchor::LowerRight;
    engine.step();
    // Now the right padding counts, 400 - 30 - 60 = 310, and the bottom one is 0.
    EXPECT_EQ(areaOf(last), (Rect{310, 0, 60, 40}));
    // Removed at once, so that two groups never place the same children.
    row->destroyImmediate();

    const Ref<VerticalLayoutGroup> column = box.addComponent<VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::MiddleCenter;
    engine.step();
    // The three heights make 110, which leaves (300 - 110) / 2 = 95 below the last child.
    EXPECT_EQ(areaOf(last), (Rect{170, 95, 60, 40}));
    column->destroyImmediate();

    const Ref<GridLayoutGroup> grid = box.addComponent<GridLayoutGroup>();
    grid->cellSize = {195, 100};
    grid->spacing = {10, 10};
    engine.step();
    // Two cells and their gap fill the width exactly, 195 + 10 + 195 = 400, so the third child
    // starts a second row at 300 - 100 - 10 - 100 = 90. The cell's size replaces the child's own.
    EXPECT_EQ(areaOf(last), (Rect{0, 90, 195, 100}));
}

TEST_F(UiTest, AnInputFieldTakesTextWhileItHasTheFocus) {
    test::useNotoFonts();
    const Ref<InputField> field = test::instantiate(R"({"components": [{"type": "Image"},
        {"type": "InputField", "textComponent": "text", "placeholder": "hint", "characterLimit": 4}],
        "children": [{"name": "text", "components": [{"type": "Text"}]},
                     {"name": "hint", "components": [{"type": "Text", "text": "Name"}]}]})",
                                                    root.transform())
                                      ->getComponent<InputField>();
    std::vector<std::string> values;
    field->onValueChanged.add([&](std::string_view value) { values.emplace_back(value); });
    // Sent before the field has the focus, so it must not turn up among the values.
    Input::sendText("early");
    finger.tap(field->sceneObject());
    EXPECT_TRUE(Input::wantsText());

    // These edits wait in the queue and are applied in order by the one step below.
    Input::sendText("a中\nc");
    Input::send(EditKey::Left);
    Input::send(EditKey::Backspace);
    Input::sendText("wxyz");
    Input::send(EditKey::Delete);
    Input::send(EditKey::Delete);
    engine.step();
    // The line break is dropped. Left and Backspace remove the middle character, and the limit of
    // 4 leaves room for only two of the next four. The first Delete removes the c after the caret;
    // the second has nothing to remove and so reports no change.
    EXPECT_THAT(values, ElementsAre("a中c", "ac", "awxc", "awx"));
    EXPECT_EQ(field->textComponent->text(), "awx");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_GT(field->textComponent->transform().child(0).localPosition().x, -30) << "the caret";

    finger.tap({1, 1});
    EXPECT_FALSE(Input::wantsText());
    // The caret is a child of the text and goes away with the focus.
    EXPECT_EQ(field->textComponent->transform().childCount(), 0);
}

} // namespace
} // namespace zel
