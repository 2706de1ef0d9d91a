/*
 * Plays pointer gestures and frames against small scenes and checks the positions, colours, texts
 * and tweens that result. Most handlers append to one diary string, so a single comparison covers
 * which events came and in what order. The fixtures build on each other: the base one supplies
 * engine, finger and canvas, and the pager, touch and colour fixtures add their objects through
 * member initialisers that run before their constructor bodies. Every test ends with a check that
 * no error was logged, so a test that provokes one has to clear the log itself.
 */
#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/skeleton/skeleton_graphic.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/controls/input_field.h"
#include "zel/platform/ui/controls/scroll_rect.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/outline.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/platform/ui/layout/line_layout_group.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/presentation/images/extend_image.h"
#include "zel/presentation/listeners/input_field_cursor_fix.h"
#include "zel/presentation/listeners/parent_size_listener.h"
#include "zel/presentation/listeners/particle_event_listener.h"
#include "zel/presentation/listeners/touch_event_listener.h"
#include "zel/presentation/overlays/fps_monitor.h"
#include "zel/presentation/pager/list_page_event.h"
#include "zel/presentation/pager/page_list_event.h"
#include "zel/presentation/pager/page_view.h"
#include "zel/presentation/tweens/tween_extend.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/ui_util.h"

#include "support/memory_resources.h"
#include "support/recording_backend.h"
#include "support/test_interface.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using test::addElement;
using test::addImage;
using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : public testing::Test {
protected:
    // Printing has to be on for warnings and errors to reach the log that the tests read.
    WidgetTest() { LogUtil::isPrint() = true; }
    // Runs while the engine member still exists. A test that expects an error must call clearLog()
    // after checking it, or it fails here.
    ~WidgetTest() override { EXPECT_THAT(engine.errors(), IsEmpty()); }

    // Hands the diary out and leaves it empty, so each check covers just what happened since the
    // last one.
    std::string takeDiary() { return std::exchange(diary, {}); }

    // The order matters: the finger works on the engine, and the canvas can be added only once the
    // engine exists.
    test::TestEngine engine;
    test::Finger finger{engine};
    SceneObject& root = test::addCanvas()->sceneObject();
    std::string diary;
};

/// A pager 500 pixels wide and high, in the lower left corner of the screen.
class PagerTest : public WidgetTest {
protected:
    // With its pivot at zero the content keeps its left edge and grows to the right as pages are
    // added, so position 0 is the first page.
    PagerTest() {
        scroll->vertical = false;
        scroll->content = pager->content = RectTransform::of(content);
        pager->content->pivot({});
        pager->content->anchoredPosition({});
        content.addComponent<HorizontalLayoutGroup>();
        pager->pageTouchEvent = [this](int page) { appendFormatted(diary, "touch{0} ", page); };
        pager->pageEndEvent = [this](int page) { appendFormatted(diary, "end{0} ", page); };
        pager->pageTurnEvent = [this](int page) { appendFormatted(diary, "turn{0} ", page); };
    }

    // Pages are named by their number, which shownPage() reads back. The step comes last so that
    // the pager starts with its pages in place.
    void startWithPages(int count) {
        for (int page = 0; page < count; ++page) {
            addImage(content, toText(page), {0, 0, 500, 500});
        }
        engine.step();
    }

    /// Moves the content by that many pixels; the first move only starts the drag.
    void drag(float pixels) { finger.press({250, 250}).moveBy({0, 10}).moveBy({pixels, 0}); }

    // Half a second is long enough for a snap to arrive and for its turn event to fire.
    void settle() { engine.stepSeconds(0.5F); }
    // Runs from 0 at the first page to 1 at the last. With three pages the content is 1500 wide in
    // a view of 500, so 1000 pixels are the whole range.
    float position() const { return scroll->horizontalNormalizedPosition(); }

    // Asks what is hit in the middle of the view, independent of the pager's own index. at(0)
    // throws when nothing is there.
    std::string shownPage() const {
        return EventSystem::raycastAll({250, 250}).at(0).sceneObject->name();
    }

    // Each of these initialisers uses the ones above it, so their order must stay.
    SceneObject& view = addImage(root, "view", {0, 0, 500, 500})->sceneObject();
    SceneObject& content = *addElement(view, "content", {0, 0, 500, 500});
    Ref<ScrollRect> scroll = view.addComponent<ScrollRect>();
    Ref<PageView> pager = view.addComponent<PageView>();
};

TEST_F(PagerTest, DragsSnapByTheFlickRule) {
    // held is the position before the release, page the one it settles on. With three pages at 0,
    // 0.5 and 1, scaling 80 and 90 the way 200 is scaled gives 0.24 and 0.27, on either side of
    // the midpoint 0.25. 250 would also move a whole page, so it snaps from 0.25 itself and the
    // tie goes to page 0. 900 is held at 0.5, one page from the start.
    struct Case {
        float pixels;
        float held;
        int page;
    };
    startWithPages(3);
    // 200 is projected to 0.6; 300 would be projected a whole page and so snaps from 0.3.
    for (const Case& c : {Case{-80, 0.08F, 0},
                          {-90, 0.09F, 1},
                          {-200, 0.2F, 1},
                          {-250, 0.25F, 0},
                          {-300, 0.3F, 1},
                          {-900, 0.5F, 1}}) {
        SCOPED_TRACE(c.pixels);
        // Returns to the first page without animation; the events of that jump are thrown away by
        // the next line.
        pager->PageTo(0, false);
        takeDiary();
        drag(c.pixels);
        EXPECT_NEAR(position(), c.held, 1e-6);
        finger.release();
        settle();
        // The end event comes when a new page is chosen, the turn event on arrival. Snapping back
        // to the same page gives a turn without an end.
        EXPECT_EQ(takeDiary(), c.page == 0 ? "touch0 turn0 " : "touch0 end1 turn1 ");
        // The tolerance is three quarters of a pixel in a range of 1000.
        EXPECT_NEAR(position(), c.page * 0.5, 0.00075);
    }
}

TEST_F(PagerTest, ALoopingPagerComesRoundThroughItsCopies) {
    pager->openLoop = true;
    // Sends a copy to its original and leaves other pages where they are: index 0 gives 3 % 4 + 1
    // = 4, index 5 gives 8 % 4 + 1 = 1, and index 2 gives 5 % 4 + 1 = 2.
    pager->pageTurnEvent = [this](int page) { pager->PageTo((page + 3) % 4 + 1, false); };
    startWithPages(4);
    // Four pages and a copy at each end: 3 0 1 2 3 0. Page 0 therefore has index 1 and stands at
    // 1/5 of the range.
    EXPECT_EQ(content.transform().childCount(), 6);
    EXPECT_EQ(pager->GetPageIndex(), 1);
    EXPECT_FLOAT_EQ(position(), 0.2F);

    std::string shown = shownPage();
    for (const float pixels : {400.0F, 400.0F, -400.0F, -400.0F, -400.0F}) {
        drag(pixels);
        finger.release();
        settle();
        shown += shownPage();
    }
    // Starts at 0, goes back over the front copy to 3 and on to 2, then forward to 3, over the
    // rear copy to 0, and to 1.
    EXPECT_EQ(shown, "032301");
}

TEST_F(PagerTest, AJumpDuringASnapKeepsTheViewAndTheIndexTogether) {
    startWithPages(3);
    pager->PageTo(2, true);
    // Three frames leave the animated move to page 2 under way when the next jump comes.
    engine.stepFrames(3);
    pager->PageTo(1, false);
    settle();
    // Page 2 was chosen but not reached, so it has an end and no turn. Position 0.5 after settling
    // shows that the abandoned move does not go on pulling the content.
    EXPECT_EQ(takeDiary(), "end2 end1 turn1 ");
    EXPECT_FLOAT_EQ(position(), 0.5F);

    // With three pages the last index is 2. An index beyond it is refused with a warning that
    // names it.
    pager->PageTo(3, true);
    EXPECT_THAT(engine.messages(LogLevel::Warning),
                ElementsAre(testing::HasSubstr("页码不存在:3")));
}

TEST_F(PagerTest, DragsWithoutPagesDoNoHarm) {
    const auto dragEveryWay = [&] {
        drag(-100);
        // Hands the pager a drag from outside while the finger's own drag is still in progress.
        pager->OnDragList({.delta = {5, 0}});
        finger.release();
        settle();
    };
    // The first round runs with no Init at all, the second after an Init that found no pages.
    pager->autoInit = false;
    dragEveryWay();
    pager->openLoop = true;
    pager->Init();
    dragEveryWay();

    startWithPages(2);
    pager->Init();
    // Disposes of the pager from inside the event that PageTo raises, so the rest of that call and
    // the drag after it run on a pager without pages.
    pager->pageEndEvent = [this](int) { pager->Dispose(); };
    pager->PageTo(2, true);
    dragEveryWay();
    // The index is -1 before Init, 0 after an Init without pages, and -1 again after Dispose. The
    // drags handed in through OnDragList add no touch of their own.
    EXPECT_EQ(takeDiary(), "touch-1 touch0 touch-1 ");
    EXPECT_THAT(engine.messages(LogLevel::Warning), IsEmpty());
}

TEST_F(PagerTest, ADragFromAnIndexOutsideThePagesSnapsToARealOne) {
    startWithPages(3);
    // One step down from the smallest int or up from the largest would overflow, so a snap that
    // goes by the index has to bring it into range first.
    for (const int index : {std::numeric_limits<int>::min(), 7, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(index);
        pager->PageTo(0, false);
        pager->SetPageIndex(index);
        // 400 of 1000 pixels holds the content at 0.4, nearest to page 1 at 0.5, so the result
        // depends on the position and not on the false index.
        drag(-400);
        finger.release();
        settle();
        EXPECT_EQ(pager->GetPageIndex(), 1);
        EXPECT_EQ(shownPage(), "1");
    }
}

TEST_F(PagerTest, AnEntrySplitsDragsBetweenThePagerAndTheListBelow) {
    startWithPages(3);
    SceneObject& list = content.transform().child(0).sceneObject();
    const Ref<ScrollRect> listScroll = list.addComponent<ScrollRect>();
    listScroll->horizontal = false;
    // Without inertia the list stays where the finger left it, and the checks can expect exact
    // values.
    listScroll->inertia = false;
    SceneObject& entry = addImage(list, "entry", {0, 0, 500, 1500})->sceneObject();
    listScroll->content = RectTransform::of(entry);
    // The entry gets both relays: this one leads to the pager, the next one to the list.
    entry.addComponent<PageListEvent>()->setPageView(pager);
    entry.addComponent<ListPageEvent>()->receiver = list;

    // These two gestures start at slopes of 20 to 10 and 10 to 10, neither clearly sideways nor
    // clearly upright. Neither view moves, even though a long straight move follows.
    finger.press({250, 250}).moveBy({-20, -10}).moveBy({-300, 0}).release();
    finger.press({250, 250}).moveBy({-10, -10}).moveBy({0, -100}).release();
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(listScroll->verticalNormalizedPosition(), 0);

    // A start straight down gives the whole gesture to the list. The 300 sideways are ignored, and
    // 100 of the 1000 pixels by which the entry overhangs the list make 0.1.
    finger.press({250, 250}).moveBy({0, -10}).moveBy({-300, -100}).release();
    EXPECT_EQ(position(), 0);
    EXPECT_FLOAT_EQ(listScroll->verticalNormalizedPosition(), 0.1F);

    takeDiary();
    // The relayed drag is measured against the full content width, so 150 of 1500 gives 0.1. The
    // same distance dragged on the view itself would give 150 of 1000, or 0.15.
    finger.press({250, 250}).moveBy({-150, -10});
    EXPECT_FLOAT_EQ(position(), 0.1F) << "150 of the content's 1500";
    finger.release();
    settle();
    EXPECT_EQ(takeDiary(), "touch0 end1 turn1 ");
    EXPECT_FLOAT_EQ(listScroll->verticalNormalizedPosition(), 0.1F);
}

class TouchTest : public WidgetTest {
protected:
    /// Each lies over the earlier ones, and writes its mark down when it is clicked.
    Ref<TouchEventListener> addListener(std::string name, char mark, bool swallows) {
        const auto listener = TouchEventListener::AddOn(
            addImage(root, std::move(name), {0, 0, 100, 100})->sceneObject());
        listener->swallowTouches = swallows;
        listener->onClick = [this, mark](auto...) { diary += mark; };
        return listener;
    }

    // Fits onTouch as well as the single events, and records the tag that the listener passes
    // along with them.
    TouchEventListener::VoidDelegate writeTag = [this](auto, std::string_view tag, auto) {
        appendFormatted(diary, "{0} ", tag);
    };
};

TEST_F(TouchTest, EveryEventIsTaggedAndHeardByOnTouchFirst) {
    addListener("below", 'b', true);
    const Ref<TouchEventListener> top = addListener("top", 't', true);
    // Adding a listener to an object that has one returns the existing one, so handlers do not end
    // up on two components.
    EXPECT_EQ(TouchEventListener::AddOn(top->sceneObject()), top);
    top->onTouch = writeTag;
    finger.press({50, 50}).moveBy({20, 0}).release();
    // The letter t after "onClick " comes from the listener's own click handler, which runs after
    // onTouch. There is no b, because the upper listener swallows the click.
    EXPECT_EQ(takeDiary(), "onDown onBeginDrag onDrag onUp onClick tonEndDrag ");

    top->swallowTouches = false;
    // The first event of the tap clears the delegate that is being called and then destroys its
    // object. The listener has to finish that event without either, and neither click mark is
    // written.
    top->onTouch = [&](Ref<SceneObject> object, auto, auto) {
        top->onTouch = nullptr;
        object->destroyImmediate();
    };
    finger.tap({50, 50});
    EXPECT_EQ(takeDiary(), "");
}

TEST_F(TouchTest, PassingOnSkipsNamesakesAndNeverGoesRound) {
    // A click that is passed on goes to the nearest object with another name below the topmost
    // namesake. From bottom to top the names are b, a, b, a, a. 5 therefore skips 4 and reaches 3,
    // and 3 skips to 2.
    addListener("b", '1', false);
    addListener("a", '2', false);
    addListener("b", '3', false);
    addListener("a", '4', false);
    const Ref<TouchEventListener> top = addListener("a", '5', false);
    finger.tap({50, 50});
    // Below the topmost "a", 2 passes the click back up to 3, which is passing it on already.
    EXPECT_EQ(takeDiary(), "5323");

    SceneObject& aside = addImage(root, "aside", {200, 0, 100, 100})->sceneObject();
    TouchEventListener::AddOn(aside)->onDrag = writeTag;
    // This closes a circle: the drag starts on the top listener, which passes it to what lies
    // under the finger, and from there it is sent back to the top listener.
    aside.addComponent<ListPageEvent>()->receiver = top->sceneObject();
    // The move ends at x = 250, over the aside object. A single entry shows that the drag goes
    // round once and stops.
    finger.press({50, 50}).moveBy({200, 0}).release();
    EXPECT_EQ(takeDiary(), "onDrag ");
}

TEST_F(TouchTest, TheWalkStartsAtTheTopmostNamesakeEvenAboveTheListener) {
    addListener("PanelD", 'P', true);
    const Ref<TouchEventListener> listener = addListener("BtnD", 'L', false);
    addListener("Mid", 'M', true);
    addListener("BtnD", 'O', true);
    engine.step();
    // Called directly, because a real tap at this point would hit the upper BtnD and not this one.
    listener->OnPointerClick({.position = {50, 50}});
    // The walk starts at the upper BtnD and goes down, so Mid is the first other name it meets
    // although it lies above the listener. Mid swallows the click, and PanelD hears nothing.
    EXPECT_EQ(takeDiary(), "LM");
}

TEST_F(TouchTest, OnlyWhatLiesBelowTheTopmostNamesakeHearsOfIt) {
    const Ref<TouchEventListener> listener = addListener("BtnD", 'L', false);
    addListener("BtnD", 'O', true);
    engine.step();
    // There is no object of another name below the upper BtnD, so the click ends with the listener
    // itself.
    listener->OnPointerClick({.position = {50, 50}});
    EXPECT_EQ(takeDiary(), "L");

    // Mid now lies above both namesakes and is outside the part of the stack that the walk covers.
    addListener("Mid", 'M', true);
    engine.step();
    listener->OnPointerClick({.position = {50, 50}});
    EXPECT_EQ(takeDiary(), "L") << "the topmost object is passed over with the namesakes";
}

TEST_F(WidgetTest, AParticleEventStartsEveryMatch) {
    // Event names and particles pair up by index, so "hit" stands for a and c and "miss" for b. a
    // starts inactive and c active, and the event has to start both.
    const Ref<ParticleEventListener> listener = test::instantiate(R"({"components": [
        {"type": "ParticleEventListener", "particleEventString": ["hit", "miss", "hit"], "particles": ["a", "b", "c"]}],
        "children": [{"name": "a", "active": false, "components": [{"type": "ParticleSystem"}]},
                     {"name": "b", "active": false, "components": [{"type": "ParticleSystem"}]},
                     {"name": "c", "components": [{"type": "ParticleSystem"}]}]})")
                                                    ->getComponent<ParticleEventListener>();
    // c is active from the beginning and could be playing already. Once stopped, it can only be
    // playing later because of the event.
    listener->particles[2]->stop();
    listener->callAnimationEvent("onParticleEvent", "hit");
    EXPECT_TRUE(listener->particles[0]->isPlaying());
    EXPECT_FALSE(listener->particles[1]->isPlaying());
    EXPECT_TRUE(listener->particles[2]->isPlaying());
}

TEST_F(WidgetTest, TheCaretStaysAtTheEndOfACorrectedText) {
    const Ref<InputField> field = root.addComponent<InputField>();
    root.addComponent<InputFieldCursorFix>();
    // Cuts the text to two decimals from inside the change event, so the field's text is replaced
    // while it is still reporting the first change.
    field->onValueChanged.add(
        [&](std::string_view value) { UiUtil::limitDecimal(*field, 2, value, 0, 0); });
    engine.step();
    field->text("12.345");
    EXPECT_EQ(field->text(), "12.34");
    // "12.34" has five characters, so 5 is the end of the corrected text and not of the six
    // characters that were set.
    EXPECT_EQ(field->caretPosition(), 5);
}

TEST_F(WidgetTest, AChildTakesItsShareOnlyWhenTheParentChanges) {
    SceneObject& child = *addElement(root, "child", {0, 0, 10, 20});
    child.addComponent<ParentSizeListener>()->widthPercent = 0.5F;
    // The parent keeps its size during these frames, so the child keeps its own 10 by 20 although
    // a share is set.
    engine.stepFrames(2);
    EXPECT_EQ(RectTransform::of(child).sizeDelta(), Vector2(10, 20));
    // Changing the screen resizes the canvas, and that is what makes the child take its share:
    // half of 1080 is 540. The height stays at 20, as no share was set for it.
    engine.host().screenHeight = 2400;
    engine.step();
    EXPECT_EQ(RectTransform::of(child).sizeDelta(), Vector2(540, 20));
}

TEST_F(WidgetTest, NativeSizeFollowsTheShownSpriteExceptForSlicedImages) {
    const Ref<Image> image = addImage(root, "icon", {});
    image->rectTransform().stretchOverParent();
    image->sprite(Sprite::create(std::make_shared<Texture2D>(8, 8)));
    // The override is the sprite on display. At 200 pixels per unit, twice the usual 100, its 64
    // by 32 pixels give a native size of 32 by 16.
    image->overrideSprite(Sprite::create(std::make_shared<Texture2D>(64, 32), {}, 200));
    image->type(ImageType::Sliced);
    ExtendImage::SetImgNativeSize(image);
    // A sliced image is refused with an error that names the object, and its rectangle keeps the
    // stretched width.
    EXPECT_THAT(engine.errors(),
                ElementsAre("图片已使用九宫格拉伸，无法使用SetNativeSize设置为原始大小：icon"));
    EXPECT_EQ(image->rectTransform().rect().width, 1080);
    // The expected error has to go, because the fixture's destructor accepts none.
    engine.clearLog();

    image->type(ImageType::Tiled);
    ExtendImage::SetImgNativeSize(image);
    // The image was stretched over its parent, so the size is checked on the resulting rectangle
    // and not on sizeDelta, which depends on the anchors.
    EXPECT_EQ(image->rectTransform().rect().size(), Vector2(32, 16));
}

class GroupTest : public WidgetTest {
protected:
    // The objects exist by now, as the member initialisers run first. The late text starts
    // inactive, so that a test can switch it on after the group's colours were recorded.
    GroupTest() {
        image->color(kTint);
        text->color(kTint);
        outline->effectColor(kTint);
        late->color(kTint);
        late->sceneObject().setActive(false);
    }

    // Red, green and blue differ and alpha is not 1, so a change to any channel shows up in the
    // comparisons.
    static constexpr Color kTint{1.0F, 0.5F, 0.0F, 0.5F};

    Ref<Image> image = addImage(root, "image", {});
    Ref<Text> text = addElement(root, "text", {})->addComponent<Text>();
    Ref<Outline> outline = text->sceneObject().addComponent<Outline>();
    Ref<Text> late = addElement(root, "late", {})->addComponent<Text>();
};

TEST_F(GroupTest, DarkeningWorksFromTheColoursThatWereRecordedOnce) {
    // kTint with red, green and blue halved and alpha raised to 1.
    constexpr Color kDark{0.5F, 0.25F, 0.0F, 1.0F};
    const Ref<ParticleSystem> sparks = image->sceneObject().addComponent<ParticleSystem>();
    // Darkening replaces the pair by one colour worked out from the second, kTint; white would
    // have given 0.5 in all three channels. Going back to normal must bring the pair back.
    const StartColor twoColors(Color::white(), kTint);
    sparks->main.startColor = twoColors;
    const Ref<SkeletonGraphic> hero = addElement(root, "hero", {})->addComponent<SkeletonGraphic>();
    hero->color(kTint);
    SceneObject& doomed = addImage(root, "doomed", {})->sceneObject();

    UiUtil::setGroupDark(root);
    // Destroyed after its colour was recorded, so the second darkening and the return to normal
    // meet an entry without an object.
    doomed.destroyImmediate();
    late->sceneObject().setActive(true);
    // A second darkening that worked from the current colours would halve them again, to 0.25 for
    // red. The recorded colours give the same result each time.
    UiUtil::setGroupDark(root);
    EXPECT_THAT((std::array{image->color(), text->color(), outline->effectColor(), hero->color()}),
                testing::Each(kDark));
    EXPECT_EQ(sparks->main.startColor, StartColor(kDark));
    // The late text was inactive when the colours were recorded, and the second call does not add
    // it.
    EXPECT_EQ(late->color(), kTint);

    UiUtil::setGroupNormal(root);
    EXPECT_THAT((std::array{image->color(), text->color(), outline->effectColor(), hero->color()}),
                testing::Each(kTint));
    EXPECT_EQ(sparks->main.startColor, twoColors);
}

TEST_F(GroupTest, GreyingSwapsMaterialsAndReachesOnlyWhatIsActive) {
    // Red is 1, green 0.5 and blue 0, so the blue term drops out and the grey value is 0.299 +
    // 0.2935 = 0.5925.
    const float luma = 0.299F + 0.587F * 0.5F;
    // The image starts with a material of its own. Going back to normal clears the material and
    // does not bring this one back.
    image->material(Material::create(Shader::kSprite));
    UiUtil::setGroupGrey(root);
    late->sceneObject().setActive(true);
    const Ref<Image> added = addImage(root, "added", {0, 0, 1, 1});
    // The image added since the first call gets the grey material, while the text switched on
    // since then keeps its colour: texts go by the record, images are looked up each time.
    UiUtil::setGroupGrey(root);
    EXPECT_EQ(added->material()->shader().name, "Frame/UI/Grey");
    EXPECT_EQ(image->color(), kTint);
    // Outlines and texts are greyed by their colour, with alpha set to 1, whereas images keep
    // their colour and change the material.
    EXPECT_EQ(outline->effectColor(), (Color{luma, luma, luma, 1}));
    EXPECT_EQ(late->color(), kTint);

    // An inactive text is passed over and stays grey. Its recorded colour is kept, so a second
    // call restores it once it is active again.
    text->sceneObject().setActive(false);
    UiUtil::setGroupNormal(root);
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_EQ(text->color(), (Color{luma, luma, luma, 1}));
    text->sceneObject().setActive(true);
    UiUtil::setGroupNormal(root);
    EXPECT_EQ(text->color(), kTint);
}

TEST_F(WidgetTest, EveryPathPassesThroughItsPointsOnUnscaledTime) {
    const Ref<SceneObject> parent = SceneObject::create();
    // The offset tells the two kinds of curve apart: the local ones come out 100 further along x,
    // the others at the points as given.
    parent->transform().position({100, 0, 0});
    const Ref<SceneObject> object = SceneObject::create("", parent->transform());
    // Each point has its own z, which shows that the Bézier curves set z to 0 while the
    // Catmull-Rom path follows it. Bezier3 takes just the first three of the four points, so it
    // ends at (8, 8). A quarter of the way its x is 0.375 * 4 + 0.0625 * 8 = 2.
    const std::vector<Vector3> p{{0, 0, 1}, {4, 8, 2}, {8, 8, 3}, {16, 0, 4}};
    // Expected world positions after 0.25, 0.5 and 1 second of a tween that lasts one second.
    struct Case {
        Delegate<Tween()> start;
        Vector3 quarter, half, end;
    };
    using T = TweenExtend;
    // Archimedes shrinks the radius from 10 to 0 at 36 degrees per unit, one full turn.
    // ArchimedesOutXZ grows it to 8 from an angle of 90 degrees and keeps y: after a quarter it is
    // 2 at 180 degrees, so x is 1 - 2 = -1. The Catmull-Rom modes differ in the point assumed
    // before the first. Mode 0 repeats the first point, so x is (36 - 8) / 16 = 1.75; mode 1 goes
    // back by the step from the second to the third, to -4, and x is (4 + 36 - 8) / 16 = 2.
    const std::vector<Case> cases{
        {[&] { return T::Bezier3(object, p, 1); }, {2, 3.5, 0}, {4, 6, 0}, {8, 8, 0}},
        {[&] { return T::LocalBezier3(object, p, 1); }, {102, 3.5, 0}, {104, 6, 0}, {108, 8, 0}},
        {[&] { return T::Bezier4(object, p, 1); }, {3.0625, 4.5, 0}, {6.5, 6, 0}, {16, 0, 0}},
        {[&] { return T::LocalBezier4(object, p, 1); },
         {103.0625, 4.5, 0},
         {106.5, 6, 0},
         {116, 0, 0}},
        {[&] { return T::Archimedes(object, {1, 0, 9}, 36, 1); },
         {8.5, 0, 0},
         {1, 5, 0},
         {1, 0, 0}},
        {[&] { return T::ArchimedesOutXZ(object, 90, 360, 1, 8); },
         {-1, -10, 5},
         {1, -10, 1},
         {1, -10, 13}},
        {[&] { return T::CatmullRom(object, std::span(p).first(3), 0, 1); },
         {1.75, 4, 1.4375},
         {4, 8, 2},
         {8, 8, 3}},
        {[&] { return T::CatmullRom(object, std::span(p).first(3), 1, 1); },
         {2, 4, 1.5},
         {4, 8, 2},
         {8, 8, 3}},
    };
    // With scaled time stopped, any movement below has to come from unscaled time.
    Time::timeScale(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        // The spirals take their start from where the object is: Archimedes gets its radius of 10
        // from it, the outward one its centre.
        object->transform().position({1, -10, 5});
        c.start().ease(Ease::Linear);
        // The steps add up: 0.25, 0.5 and then 1 second.
        for (const auto& [seconds, point] :
             {std::pair(0.25F, c.quarter), {0.25F, c.half}, {0.5F, c.end}}) {
            engine.step(seconds);
            EXPECT_LT(math::distance(object->transform().position(), point), 1e-4F);
        }
    }
}

TEST_F(WidgetTest, BadPathsNeverReachTheObject) {
    const Ref<SceneObject> object = SceneObject::create();
    // All points lie at 7, so a position that was applied would stand out against the object's 0.
    std::vector<Vector3> points(3, Vector3(7));
    // Each of these three calls has one point too few and throws before a tween exists.
    EXPECT_THROW(TweenExtend::Bezier4(object, points, 1), ArgumentError);
    EXPECT_THROW(TweenExtend::LocalBezier3(object, std::span(points).first(2), 1), ArgumentError);
    EXPECT_THROW(TweenExtend::CatmullRom(object, std::span(points).first(1), 0, 1), ArgumentError);
    // An infinite coordinate does not throw. The tween is created, but it must not write a
    // position to the object.
    points[1].x = std::numeric_limits<float>::infinity();
    const Tween tween = TweenExtend::CatmullRom(object, points, 0, 1);
    engine.step();
    EXPECT_EQ(object->transform().position(), Vector3(0));

    // Tied to root, so destroying the object does not end it. The frames that follow make it run
    // with its object gone, and the fixture would report an error from that.
    TweenExtend::ArchimedesOutXZ(object, 0, 1, 1, 1).target(root); // It outlives the object.
    object->destroyImmediate();
    engine.stepFrames(2);
    EXPECT_FALSE(tween);
}

TEST_F(WidgetTest, LayoutEntrancesStaggerColumnsAndOpenTheAlignedSide) {
    const Ref<HorizontalLayoutGroup> row =
        addElement(root, "", {})->addComponent<HorizontalLayoutGroup>();
    const Ref<VerticalLayoutGroup> column =
        addElement(root, "", {})->addComponent<VerticalLayoutGroup>();
    for (int index = 0; index < 4; ++index) {
        addElement(row->sceneObject(), "", {});
    }
    // These are the values the entrances run towards, taken from the groups as they are when the
    // animation starts.
    row->spacing = column->spacing = 10;
    row->padding = column->padding = {4, 4, 4, 4};
    row->childAlignment = column->childAlignment = TextAnchor::MiddleRight;
    // Four children in three columns: the fourth starts a new row and shares the timing of the
    // first. Each column begins 0.25 s after the one before, so after 0.5 s the scales are 0.5,
    // 0.25, 0 and 0.5.
    TweenExtend::playLayoutGroupAnim(row, 3, 1, 0, 0.25F, Ease::Linear);
    TweenExtend::playHorizontalLayoutGroupAnim(row, 110, 104, 0.25F, 1, 0.5F, Ease::Linear);
    TweenExtend::playVerticalLayoutGroupAnim(column, 110, 104, 1, 1, Ease::Linear);
    engine.step(0.5F);

    std::vector<float> scales;
    for (int index = 0; index < 4; ++index) {
        scales.push_back(row->transform().child(index).localScale().z);
    }
    EXPECT_THAT(scales, ElementsAre(0.5F, 0.25F, 0, 0.5F));
    // After the delay of 0.25 s another 0.25 s has run. That is a quarter of the spacing's one
    // second, 110 - 25 = 85, and half of the padding's 0.5 s, 104 - 50 = 54. The group is aligned
    // to the right, so the right padding is the one that opens.
    EXPECT_FLOAT_EQ(row->spacing, 85);
    EXPECT_THAT(row->padding, testing::FieldsAre(4, 54, 4, 4));
    EXPECT_NEAR(column->spacing, 68, 1e-4);
    // A column aligned to the middle has neither a top nor a bottom side to open, so its padding
    // stays as it was.
    EXPECT_THAT(column->padding, testing::FieldsAre(4, 4, 4, 4));

    column->childAlignment = TextAnchor::UpperCenter;
    TweenExtend::playVerticalLayoutGroupAnim(column, 0, 20, 1, 1, Ease::Linear);
    column->childAlignment = TextAnchor::LowerLeft;
    TweenExtend::playVerticalLayoutGroupAnim(column, 0, 30, 1, 1, Ease::Linear);
    // No frame has run since the two calls, so the start value is set at once: on top for an upper
    // alignment, at the bottom for a lower one.
    EXPECT_EQ(column->padding.top, 20);
    EXPECT_EQ(column->padding.bottom, 30);
}

TEST_F(WidgetTest, TheFrameRateIsSmoothedAndDrawnAtTheTopLeft) {
    test::useNotoFonts();
    const auto backend = test::RecordingBackend::attach();
    const Ref<FPSMonitor> monitor =
        test::instantiate(R"({"components": [{"type": "FPSMonitor", "fontSize": 5}]})")
            ->getComponent<FPSMonitor>();
    // The rate has to be measured from unscaled time, as scaled time stands still here.
    Time::timeScale(0);
    engine.step(1.0F / 60);
    engine.step(1.0F / 40);
    // 57 lies 0.15 of the way from 60 to 40, so a new frame shifts the displayed rate with that
    // weight instead of replacing it.
    EXPECT_NEAR(monitor->displayFPS(), 57, 1e-4);

    const Mesh& digits = *backend->passes()[0].calls()[0].state.mesh;
    // Two digits of four vertices each.
    EXPECT_EQ(digits.vertexCount(), 8);
    for (const Vertex& vertex : digits.vertices()) {
        EXPECT_TRUE((Rect{20, 1700, 400, 200}.contains(Vector2(vertex.position))));
        EXPECT_EQ(vertex.color, (Color{0, 1, 0, 1}));
    }
    // The size is 140 before OnValidate and 10 after it; neither is the 5 given in the component
    // data.
    EXPECT_EQ(monitor->style()->text.fontSize, 140);
    monitor->OnValidate();
    EXPECT_EQ(monitor->style()->text.fontSize, 10);
}

} // namespace
} // namespace zel
