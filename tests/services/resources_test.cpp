/*
 * Exercises loading through ResourceMgr, the linking of built-in resources into prefabs, and the
 * pooling of scene objects through UiUtil and ObjectPoolMgr. Content comes from two places that
 * tests fill themselves: packaged assets added with addAsset, and built-in resources written as
 * files below the engine's folder. The managers are singletons that remember answers and tables,
 * so a test that changes what they read at creation has to dispose of them first. Failures mostly
 * show up as empty results plus logged errors, which the engine collects in order.
 */
#include "zel/platform/animation/animator.h"
#include "zel/platform/animation/animator_controller.h"
#include "zel/platform/assets/built_in_resources.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/textures/image_codec.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/skeleton/skeleton_data.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/text/font.h"
#include "zel/platform/ui/controls/input_field.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/product/version.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/object_pool_mgr.h"
#include "zel/services/resources/resource_mgr.h"
#include "zel/services/resources/ui_util.h"

#include "support/memory_resources.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;

// The pool names an object's holder after the file name without its extension, so the tests expect
// a parent called "Shot".
constexpr std::string_view kShot = "Assets/Effects/Shot.prefab";

// The engine is declared before the manager reference because members are initialised in that
// order, and the manager is created in a running engine. The reference stays bound to that first
// manager, so a test that calls Dispose must ask Instance() again.
class Resources : public ::testing::Test {
protected:
    // The distinct coordinates let a test tell a position taken from the template from a reset
    // one.
    Resources() { addAsset(kShot, R"({"position": [1, 2, 3]})"); }

    // Files written here are later loaded without their extension: Art/a.ttf is asked for as
    // Art/a.
    void addBuiltIn(const std::string& path, std::string_view content) {
        engine.folder().write("data/Resources/" + path, content);
    }

    // Copying into a string keeps the bytes after the encoder's temporary result is gone.
    static std::string picture() { return std::string(asText(encodePng(Bitmap(2, 2)))); }

    TestEngine engine;
    ResourceMgr& resources = ResourceMgr::Instance();
};

TEST_F(Resources, OnlyPicturesGetTheAssetsFolderInFront) {
    addAsset("Assets/Art/coin.png", picture());
    // The short path is completed to Assets/Art/coin.png, while a path that already starts with
    // Assets/ isn't prefixed twice. The skeleton loader accepts a short path as well; the prefab
    // loader doesn't, and gives an empty result instead of throwing.
    EXPECT_TRUE(resources.loadSprite("Art/coin.png"));
    EXPECT_TRUE(resources.loadTexture2D("Assets/Art/coin.png"));
    addAsset("Assets/Art/hero.skeleton", R"({"bones": [{"name": "root"}]})");
    EXPECT_TRUE(resources.loadSkeletonData("Art/hero.skeleton"));
    EXPECT_FALSE(resources.loadPrefab("Effects/Shot.prefab"));
    EXPECT_FALSE(resources.loadPrefab(""));
}

TEST_F(Resources, OnlyPositiveAnswersAreRemembered) {
    // A remembered "no" would hide an asset that arrives later, so it is looked up afresh. A "yes"
    // outlasts even the asset's removal and goes away with the manager.
    EXPECT_FALSE(resources.hasAsset("late"));
    addAsset("late", "");
    EXPECT_TRUE(resources.hasAsset("late"));
    MemoryResources::current().remove("late");
    EXPECT_TRUE(resources.hasAsset("late"));
    ResourceMgr::Dispose();
    EXPECT_FALSE(ResourceMgr::Instance().hasAsset("late"));
}

TEST_F(Resources, TextComesFromBuiltInResourcesThePackageOrTheDisk) {
    addBuiltIn("Config/a.json", "built in");
    addAsset("Assets/Resources/Config/a.txt", "packed a");
    addAsset("Assets/Resources/Config/b.txt", "packed b");
    // For text, Assets/Resources/Config/a.txt is matched with the built-in Config/a whatever the
    // extension, here a.json, and that wins over the package. The package answers for b, which has
    // no built-in twin. loadJson gives the packaged text even where a built-in one exists.
    EXPECT_EQ(resources.loadTextAsset("Assets/Resources/Config/a.txt")->text(), "built in");
    EXPECT_EQ(resources.loadTextAsset("Assets/Resources/Config/b.txt")->text(), "packed b");
    EXPECT_EQ(resources.loadJson("Assets/Resources/Config/a.txt"), "packed a");
    EXPECT_FALSE(resources.loadTextAsset("Assets/Resources"));

    // The run mode is changed in place and the existing manager follows at once: packaged assets
    // disappear, built-in text remains, and loadJson reads a file straight from disk.
    Version::RunModeData()->ResourceMode = ResourceType::LocalFiles;
    EXPECT_FALSE(resources.hasAsset(kShot) || resources.loadPrefab(kShot));
    EXPECT_EQ(resources.loadTextAsset("Config/a")->text(), "built in");
    EXPECT_EQ(resources.loadJson(engine.folder().write("loose.json", "loose")), "loose");
}

TEST_F(Resources, ReferencesAreLinkedRecordByRecord) {
    addBuiltIn("Art/coin.png", picture());
    addBuiltIn("Art/note.txt", "no sprite");
    addAsset("Assets/Panel.prefab", R"({"components": [{"type": "Image"}], "children": [
        {"name": "Icon", "components": [{"type": "Image", "sprite": "builtin:Art/coin"}]}]})");
    const std::shared_ptr<Prefab> panel = resources.loadPrefab("Assets/Panel.prefab");
    // The first two rows and the fourth fail with one error each, and the rest still run. The
    // third is cut down to Art/coin and gives the panel its sprite, which the failing fourth row
    // leaves alone. The fifth finds a resource that isn't a sprite, so Icon loses the one it had,
    // without an error.
    const PrefabResourceReference references[] = {
        {"Panel/Gone", "Image", "Art/coin"},
        {"Panel", "Text", "Art/coin"},
        {"Panel", "Image", "Assets/Resources/Art/coin.prefab"},
        {"Panel", "Image", "Assets/Resources/Art/gone"},
        {"Panel/Icon", "Image", "Art/note"},
    };
    ResourceMgr::SetPrefabResourceReferences(*panel, references);

    // Linking edits the template itself, so a copy made afterwards shows the result. The parent's
    // image comes first, then Icon's.
    const auto images = panel->instantiate()->getComponentsInChildren<Image>();
    EXPECT_TRUE(images.at(0)->sprite());
    EXPECT_FALSE(images.at(1)->sprite());
    EXPECT_EQ(engine.errors(), (Lines{"Failed to find object with path: Gone",
                                      "Failed to find component with name: Text",
                                      "Failed to load resource from path: Art/gone"}));
}

TEST_F(Resources, TextsAnimatorsAndParticlesAreLinkedToo) {
    // A real font is read from the system, so this path must exist on the machine that runs the
    // test.
    addBuiltIn("Art/a.ttf",
               asText(files::read("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf")));
    addBuiltIn("Art/run.animator", R"({"clips": []})");
    addBuiltIn("Art/glow.mat", R"({"shader": "Particles/Additive"})");
    addAsset("Assets/Hud.prefab", R"({"children": [
        {"name": "Label", "components": [{"type": "Text"}]},
        {"name": "Motion", "components": [{"type": "Animator"}]},
        {"name": "Sparks", "components": [{"type": "ParticleSystemRenderer"}]}]})");
    const std::shared_ptr<Prefab> hud = resources.loadPrefab("Assets/Hud.prefab");
    const PrefabResourceReference references[] = {
        {"Hud/Label", "Text", "Art/a"},
        {"Hud/Motion", "Animator", "Art/run"},
        {"Hud/Sparks", "ParticleSystemRenderer", "Art/glow"},
    };
    ResourceMgr::SetPrefabResourceReferences(*hud, references);

    const Ref<SceneObject> copy = hud->instantiate();
    // Comparing with what BuiltInResources::load returns shows that the right resource was linked,
    // not merely that some value was set.
    EXPECT_EQ(copy->getComponentInChildren<Text>()->font(), BuiltInResources::load<Font>("Art/a"));
    EXPECT_EQ(copy->getComponentInChildren<Animator>()->controller(),
              BuiltInResources::load<AnimatorController>("Art/run"));
    EXPECT_EQ(copy->getComponentInChildren<ParticleSystemRenderer>()->sharedMaterial(),
              BuiltInResources::load<Material>("Art/glow"));
    EXPECT_TRUE(engine.errors().empty());
}

TEST_F(Resources, TheReferenceTableIsReadWhenTheManagerIsMade) {
    // The "Bad" row has two fields where three are needed. An empty list, as for "Panel", is fine.
    addBuiltIn(
        "PrefabResRefs.json",
        R"({"Hud": [["Hud/Label", "Text", "Art/a"]], "Panel": [], "Bad": [["Bad", "Image"]]})");
    // The fixture has already made a manager, so it must go before the new table can be read. A
    // failed creation doesn't block the next attempt, which succeeds once the file is corrected.
    ResourceMgr::Dispose();
    EXPECT_THROW(std::ignore = ResourceMgr::Instance(), OutOfRangeError);
    addBuiltIn("PrefabResRefs.json", R"({"Hud": [["Hud/Label", "Text", "Art/a"]], "Panel": []})");
    EXPECT_NO_THROW(std::ignore = ResourceMgr::Instance());
}

TEST_F(Resources, AnObjectIsIdleOnceUnderItsHolder) {
    const Ref<Transform> layer = SceneObject::create()->transform();
    const Ref<SceneObject> shot = UiUtil::outPool(kShot, layer);
    EXPECT_EQ(shot->transform().localPosition(), Vector3(1.0F, 2.0F, 3.0F));
    // Returning the same object twice must store it once. Otherwise two later callers would share
    // it, which the outPool check below would reveal: after shot is taken out again, the next
    // object has to be a different one.
    UiUtil::enterPool(kShot, shot, true);
    UiUtil::enterPool(kShot, shot, true);
    EXPECT_EQ(shot->transform().parent()->name(), "Shot");
    EXPECT_EQ(shot->transform().root().name(), "UiPrefabPool");
    EXPECT_EQ(shot->transform().localPosition(), Vector3{});

    EXPECT_EQ(&UiUtil::outPoolAndSetParent<RectTransform>(kShot, layer)->sceneObject(), shot.get());
    EXPECT_TRUE(shot->activeInHierarchy());
    EXPECT_NE(UiUtil::outPool(kShot), shot);

    // With these flags the object keeps its own active flag and is hidden by an inactive ancestor,
    // while its position moves to 10000.
    ObjectPoolMgr::Instance().EnterPool(kShot, shot, false, true);
    EXPECT_TRUE(shot->activeSelf() && !shot->activeInHierarchy());
    EXPECT_EQ(shot->transform().position(), Vector3(10000.0F));
}

TEST_F(Resources, ADestroyedIdleObjectIsReplacedAndTheOneBelowItStays) {
    const Ref<SceneObject> below = UiUtil::outPool(kShot);
    const Ref<SceneObject> top = UiUtil::outPool(kShot);
    UiUtil::enterPool(kShot, below, false);
    UiUtil::enterPool(kShot, top, false);
    // The pool hands out the last object returned first. The dead top entry is used up and a new
    // object takes its place, so below is still there for the following call.
    top->destroyImmediate();
    const Ref<SceneObject> fresh = UiUtil::outPool(kShot);
    EXPECT_TRUE(fresh && fresh != below);
    EXPECT_EQ(UiUtil::outPool(kShot), below);
}

TEST_F(Resources, ReleasingThePoolSparesWhatIsOut) {
    const Ref<SceneObject> out = UiUtil::outPool(kShot);
    const Ref<SceneObject> idle = UiUtil::outPool(kShot);
    UiUtil::enterPool(kShot, idle, false);
    ObjectPoolMgr::Instance().releaseAll();
    // Released objects can't be handed out again, even before the frame step that completes their
    // destruction. An object that was out at the time can still be returned and reused.
    EXPECT_NE(UiUtil::outPool(kShot), idle);
    UiUtil::enterPool(kShot, out, true);
    engine.step();
    EXPECT_FALSE(idle);
    EXPECT_EQ(UiUtil::outPool(kShot), out);
}

TEST_F(Resources, AMissingTemplateIsReportedAndTheEditorChecksFirst) {
    LogUtil::isPrint() = true;
    EXPECT_THROW(UiUtil::outPool("gone"), ArgumentError);
    engine.host().isEditor = true;
    EXPECT_FALSE(UiUtil::loadPrefab<RectTransform>("gone", *SceneObject::create()));
    const Lines errors = engine.errors();
    // Stops here on a wrong count, since the lines below index into the list. The message from the
    // existence check must come before the one about the failed load.
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_NE(errors[1].find("loadPrefab _path is not exist : gone"), std::string::npos);
    EXPECT_NE(errors[2].find("load prefab error, _path = gone"), std::string::npos);
}

TEST_F(Resources, LimitDecimalCorrectsWhatWasTyped) {
    // The texts 12.345 and -1.234 come back five characters long, matching the 5 passed in, and
    // -1.23 isn't raised to the minimum. A plain -1 becomes 0, not 0.5, while 150 and 0.25 move to
    // the nearer bound. A multi-byte character is removed whole. Where "kept" is expected, the
    // field mustn't be written at all.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"12.345", "12.34"}, {"-1.234", "-1.23"}, {"-1", "0"},      {"150", "100"}, {"0.25", "0.5"},
        {"12a", "12"},       {"1墙", "1"},        {"12.3", "kept"}, {"", "kept"},
    };
    InputField& field = *SceneObject::create()->addComponent<InputField>();
    for (const auto& [typed, expected] : cases) {
        field.text("kept");
        UiUtil::limitDecimal(field, 5, typed, 0.5F, 100.0F);
        EXPECT_EQ(field.text(), expected) << typed;
    }
}

} // namespace
} // namespace zel::test
