/*
 * Checks how JSON text becomes prefabs, scenes and assets, and how settings are kept in a file.
 * Each sample type lists its fields in savedFields, which serves both for reading the text and for
 * making copies. The fixture registers those types and adds files in memory, so a test loads an
 * asset, instantiates it and compares the copy. The settings tests work on real files in the
 * engine's folder and restart the engine to make it read them again.
 */
#include "zel/platform/assets/built_in_resources.h"
#include "zel/platform/assets/folder_asset_source.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/templates/scene_asset.h"

#include "support/memory_resources.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zel::test::templates {

// The values have a gap, so a choice has to be found by its name: "Farthest" gives 5 and not its
// position, 1.
ZEL_ENUM(Aim, Nearest, Farthest = 5);

struct Wave {
    // A wave that omits the count keeps this 1, and the narrow type makes 256 the first number too
    // large.
    std::uint8_t count = 1;
    Vector2 spread{};

    void savedFields(SavedFields& fields) {
        fields("count", count);
        fields("spread", spread);
    }
};

struct Armour : Asset {
    float thickness = 0.0F;
    std::vector<std::shared_ptr<Asset>> plates;

    void savedFields(SavedFields& fields) { fields("thickness", thickness); }
    // The plates are not among the saved fields. They are reached through their owner, by a name
    // after a #.
    std::vector<std::shared_ptr<Asset>> subAssets() const override { return plates; }
};

// Shares its file extension with Armour, so the extension alone cannot tell which of them a file
// holds.
struct Paint : Asset {
    void savedFields(SavedFields&) {}
};

struct Gun : Component {
    float range = 7.0F;
    Aim aim = Aim::Nearest;
    Color tint;
    // The default is not empty, so a null in the file has to clear it, which differs from leaving
    // the field out.
    std::optional<std::string> motto = "none";
    std::vector<Wave> waves;
    Ref<Transform> muzzle;
    Ref<SceneObject> owner;
    Ref<Gun> twin;
    std::shared_ptr<Armour> armour;
    std::shared_ptr<Prefab> bullet;

    // What `awake` found.
    float twinRange = 0.0F;
    Vector3 place{};
    bool sawBeacon = false;

    void savedFields(SavedFields& fields) {
        fields("range", range);
        fields("aim", aim);
        fields("tint", tint);
        fields("motto", motto);
        fields("waves", waves);
        fields("muzzle", muzzle);
        fields("owner", owner);
        fields("twin", twin);
        fields("armour", armour);
        fields("bullet", bullet);
        // A rule that spans no single field's format. It is listed after the range so that it sees
        // the value just read, and a range of -1 fails it.
        fields.expect(range > 0.0F, "the range must be positive");
    }

    void awake() override {
        // Right only if the twin's fields were filled before this component woke.
        twinRange = twin ? twin->range : 0.0F;
        place = transform().position();
        sawBeacon = static_cast<bool>(SceneObject::find("Beacon"));
    }
};

/// Lists its saved fields in one of several ways, as a class that was changed in between would.
struct Fickle : Component {
    // Static, so one assignment changes the listing of every copy, including those made from a
    // prefab that is already loaded.
    static inline int listing = 0;

    float range = 0.0F;
    bool extra = false;
    std::shared_ptr<Asset> coat;
    std::shared_ptr<Armour> armour;

    // Listing 0 gives range and coat. 1 adds a field at the end, 2 puts a bool where the number
    // was, and 3 ties "coat" to a pointer of another asset type.
    void savedFields(SavedFields& fields) {
        if (listing == 2) {
            fields("extra", extra);
        } else {
            fields("range", range);
        }
        if (listing == 3) {
            fields("coat", armour);
        } else {
            fields("coat", coat);
        }
        if (listing == 1) {
            fields("extra", extra);
        }
    }
};

// Object paths start at the object that holds the component, so "." is the turret itself. The
// armour's path starts at the folder of the prefab, which leads from Assets/Units to Assets/Parts.
// The tint ends with its alpha, so this one is red and fully transparent. Name and range are left
// out on purpose: the name comes from the file and the range keeps its default.
constexpr std::string_view kTurret = R"({
    "position": [1, 2, 3], "layer": 9,
    "components": [{"type": "Gun", "aim": "Farthest", "tint": "#FF000000", "motto": null,
                    "waves": [{"count": 3}, {"spread": [4, 5]}], "muzzle": "Arm/Tip", "owner": ".",
                    "twin": "Arm", "armour": "../Parts/steel.asset"}],
    "children": [{"name": "Arm", "rotation": [0, 0, 90],
                  "components": [{"type": "Gun", "range": 20, "enabled": false}],
                  "children": [{"name": "Tip", "active": false}]}]})";

class Templates : public ::testing::Test {
protected:
    Templates() {
        // The members are built before this body runs, so the engine exists and its registry is
        // the current one.
        TypeRegistry& types = TypeRegistry::current();
        types.addComponent<Gun>();
        types.addSavedAsset<Armour>({".asset"});
        types.addSavedAsset<Paint>({".asset"});
        addAsset("Assets/Parts/steel.asset", R"({"type": "Armour", "thickness": 2.5})");
        addAsset("Assets/Units/Turret.prefab", kTurret);
    }

    // Leaves out the range and the twin's owner, which some tests change before they call it.
    static void expectTurret(SceneObject& root) {
        const Gun& gun = *root.getComponent<Gun>();
        EXPECT_EQ(root.name(), "Turret");
        EXPECT_EQ(root.layer(), 9);
        EXPECT_EQ(gun.aim, Aim::Farthest);
        EXPECT_EQ(gun.tint, (Color{1.0F, 0.0F, 0.0F, 0.0F}));
        EXPECT_FALSE(gun.motto);
        // Ends only this helper on failure, but that is enough to guard the indexing below.
        ASSERT_EQ(gun.waves.size(), 2U);
        EXPECT_EQ(gun.waves[0].count, 3);
        EXPECT_EQ(gun.waves[1].count, 1);
        EXPECT_EQ(gun.waves[1].spread, Vector2(4.0F, 5.0F));
        EXPECT_EQ(gun.armour->thickness, 2.5F);
        EXPECT_EQ(gun.owner.get(), &root);
        // Compared with a search under this very root, so a reference into the prefab or into
        // another copy would fail.
        EXPECT_EQ(gun.muzzle, root.transform().find("Arm/Tip"));
        EXPECT_FALSE(gun.muzzle->sceneObject().activeSelf());
        EXPECT_EQ(gun.twin->transform().parent().get(), &root.transform());
        EXPECT_EQ(gun.twin->transform().localEulerAngles().z, 90.0F);
        EXPECT_FALSE(gun.twin->enabled());
        // Filled in awake, so 20 shows that the child's fields were read before the root's
        // component woke.
        EXPECT_EQ(gun.twinRange, 20.0F);
    }

    std::shared_ptr<Prefab> turret() {
        return resources.load<Prefab>("Assets/Units/Turret.prefab");
    }

    TestEngine engine;
    // Declared after the engine because the current resources can be asked for only once it
    // exists.
    MemoryResources& resources = MemoryResources::current();
};

TEST_F(Templates, EachCopyRefersToItsOwnPartsAndSharesAssets) {
    const Ref<SceneObject> first = turret()->instantiate();
    const Ref<SceneObject> second = turret()->instantiate();
    expectTurret(*first);
    expectTurret(*second);
    EXPECT_EQ(first->getComponent<Gun>()->range, 7.0F);
    // Both copies and the cache hold one and the same asset: only objects are copied, not what
    // they share.
    EXPECT_EQ(first->getComponent<Gun>()->armour,
              resources.load<Asset>("Assets/Parts/steel.asset"));
}

TEST_F(Templates, ACopyIsInPlaceBeforeItWakes) {
    const Ref<Transform> parent = SceneObject::create()->transform();
    parent->position({10.0F, 0.0F, 0.0F});
    const auto placeOf = [](Ref<SceneObject> copy) { return copy->getComponent<Gun>()->place; };
    // The plain form keeps the local position, so 1 along x under a parent at 10 becomes 11. With
    // true, the prefab's position counts as a world position.
    EXPECT_EQ(placeOf(turret()->instantiate(parent)), Vector3(11.0F, 2.0F, 3.0F));
    EXPECT_EQ(placeOf(turret()->instantiate(parent, true)), Vector3(1.0F, 2.0F, 3.0F));
    // A position passed in is a world position too, so the parent's 10 is not added.
    EXPECT_EQ(placeOf(turret()->instantiate(Vector3(5.0F), Rotation(), parent)), Vector3(5.0F));
}

TEST_F(Templates, ACloneTakesLiveValuesAndKeepsReferencesThatLeaveIt) {
    const Ref<SceneObject> outsider = SceneObject::create();
    const Ref<SceneObject> original = turret()->instantiate();
    original->getComponent<Gun>()->range = 99.0F;
    // The outsider is not part of the tree to be cloned, so the clone must go on pointing to it,
    // while references inside the tree are turned to the clone's own parts.
    original->getComponent<Gun>()->twin->owner = outsider;

    const Ref<SceneObject> clone = Prefab::clone(*original);
    expectTurret(*clone);
    EXPECT_EQ(clone->getComponent<Gun>()->range, 99.0F);
    EXPECT_EQ(clone->getComponent<Gun>()->twin->owner, outsider);
}

TEST_F(Templates, AFaultNamesTheFileAndTheField) {
    // Each complaint is only the start of the expected message, so some break off early. The last
    // fault is a prefab that refers to itself, which has to end in an error and not in endless
    // loading.
    const std::pair<std::string, std::string> faults[] = {
        {R"("range": "far")", R"(field "range": expected a number)"},
        {R"("range": 1e60)", R"(field "range": the number is too large)"},
        {R"("range": -1)", "the range must be positive"},
        {R"("rnage": 1)", R"(there is no field "rnage")"},
        {R"("enabled": 1)", R"(field "enabled": expected true or false)"},
        {R"("aim": "Best")", R"(field "aim": there is no choice "Best")"},
        {R"("tint": "#12345")", R"(field "tint": expected "#RRGGBB")"},
        {R"("waves": [{}, {"count": 256}])", R"(field "waves[1].count": expected an integer from)"},
        {R"("waves": [{"spread": [1]}])", R"(field "waves[0].spread": expected 2 items)"},
        {R"("waves": [3])", R"(field "waves[0]": expected an object)"},
        {R"("muzzle": "Leg")", R"(field "muzzle": there is no object "Leg")"},
        {R"("twin": ".")", R"(field "twin": "." has no Gun)"},
        {R"("armour": "gone.asset")", R"(field "armour": there is no Armour at "gone.asset")"},
        {R"("bullet": "./Bad.prefab")", R"(field "bullet": Assets/Bad.prefab)"},
    };
    for (const auto& [member, complaint] : faults) {
        // Each round puts a new file at the same path, so a failed load must leave nothing behind
        // that the next would get.
        addAsset("Assets/Bad.prefab",
                 R"({"children": [{"name": "Arm", "components": [{"type": "Gun", )" + member +
                     "}]}]}");
        try {
            std::ignore = resources.load<Prefab>("Assets/Bad.prefab");
            // Reached only when the load did not throw, and names the member that was wrongly
            // accepted.
            ADD_FAILURE() << member;
        } catch (const FormatError& error) {
            // The root has no name of its own, so it takes "Bad" from the file.
            const std::string start = R"(Assets/Bad.prefab: object "Bad/Arm": component "Gun": )";
            EXPECT_TRUE(std::string(error.what()).starts_with(start + complaint)) << error.what();
        }
    }
    for (const char* const json :
         {"", "[]", R"({"layer": 64})", R"({"children": [1]})", R"({"components": [{}]})",
          R"({"components": [{"type": "X"}]})"}) {
        EXPECT_THROW(instantiate(json), FormatError) << json;
    }
}

TEST_F(Templates, AClassMustListTheSameFieldsForItsCopies) {
    TypeRegistry::current().addComponent<Fickle>();
    addAsset("Assets/Parts/red.asset", R"({"type": "Paint"})");
    addAsset("Assets/Fickle.prefab",
             R"({"components": [{"type": "Fickle", "range": 2, "coat": "./Parts/red.asset"}]})");
    // Read while the listing is 0, and that is the order of fields which later copies have to
    // match.
    const std::shared_ptr<Prefab> fickle = resources.load<Prefab>("Assets/Fickle.prefab");
    EXPECT_EQ(fickle->instantiate()->getComponent<Fickle>()->range, 2.0F);
    // One field more, a field of another kind, an asset of another kind.
    for (const int listing : {1, 2, 3}) {
        Fickle::listing = listing;
        // The change has to be refused, as going on would put saved values into the wrong fields.
        EXPECT_THROW(std::ignore = fickle->instantiate(), InvalidOperationError) << listing;
    }
    // The static outlives this test, so it is set back for whatever runs next.
    Fickle::listing = 0;
}

TEST_F(Templates, ScenesWakeAsAWholeAndSingleLoadsReplaceTheOthers) {
    // The tower refers to an object listed after it, so references can be resolved only once all
    // objects exist.
    addAsset("Assets/Field.scene", R"({"objects": [
        {"name": "Tower", "components": [{"type": "Gun", "owner": "Beacon"}]},
        {"name": "Beacon"}, {"name": "Spare", "active": false}]})");
    const auto asset = resources.load<SceneAsset>("Assets/Field.scene");
    const Ref<SceneObject> old = SceneObject::create("Old");

    const Ref<Scene> added = asset->load(LoadSceneMode::Additive);
    const auto roots = added->roots();
    ASSERT_EQ(roots.size(), 3U);
    // The beacon could be found from the tower's awake, so no object wakes until the whole scene
    // is built.
    EXPECT_TRUE(roots[0]->getComponent<Gun>()->sawBeacon);
    EXPECT_EQ(roots[0]->getComponent<Gun>()->owner, roots[1]);
    EXPECT_FALSE(roots[2]->activeSelf());
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(&Scene::active(), &old->scene());

    const Ref<Scene> single = asset->load(LoadSceneMode::Single);
    // The single load removes both the older scene and the first copy of this same asset.
    EXPECT_FALSE(old || added || roots[0]);
    EXPECT_EQ(&Scene::active(), single.get());
    EXPECT_EQ(single->name(), "Field");
    EXPECT_TRUE(SceneObject::find("Framework"));
}

TEST_F(Templates, TheWantedTypeAndTheFileChooseTheDecoder) {
    addAsset("red.asset", R"({"type": "Paint"})");
    addAsset("notes.xyz", "\xEF\xBB\xBFhello");
    EXPECT_TRUE(std::dynamic_pointer_cast<Paint>(resources.load<Asset>("red.asset")));
    // An asset of another type gives an empty pointer and not an error.
    EXPECT_FALSE(resources.load<Armour>("red.asset"));
    EXPECT_FALSE(resources.load<Prefab>("red.asset"));
    // Asked for as text, the file is not decoded, and its 17 bytes come back as they are.
    EXPECT_EQ(resources.load<TextAsset>("red.asset")->bytes().size(), 17U);
    // An extension that no type claims is read as text. The cast to a reference throws if it was
    // read as anything else.
    EXPECT_EQ(dynamic_cast<TextAsset&>(*resources.load<Asset>("notes.xyz")).text(), "hello");
    EXPECT_THROW(TypeRegistry::current().addComponent<Gun>("BaseComponent"), ArgumentError);

    const auto suit = std::make_shared<Armour>();
    suit->plates = {std::make_shared<Armour>()};
    suit->plates[0]->name("chest");
    addAsset("suit", suit);
    const auto wearer = instantiate(R"({"components": [{"type": "Gun", "armour": "suit#chest"}]})");
    EXPECT_EQ(wearer->getComponent<Gun>()->armour, suit->plates[0]);
}

TEST_F(Templates, FoldersServeOnlyWhatLiesInsideThem) {
    // This file names no type, so the type that the caller or the field wants decides how it is
    // read.
    engine.folder().write("data/Resources/Parts/iron.asset", R"({"thickness": 4})");
    const std::string secret = engine.folder().write("data/secret.txt", "x");
    // A built-in path leaves out the extension and is looked up in the Resources folder of the
    // engine's data.
    const auto wearer =
        instantiate(R"({"components": [{"type": "Gun", "armour": "builtin:Parts/iron"}]})");
    EXPECT_EQ(wearer->getComponent<Gun>()->armour, BuiltInResources::load<Armour>("Parts/iron"));
    EXPECT_FALSE(BuiltInResources::load<TextAsset>("../secret"));

    FolderAssetSource folder(engine.folder().path("data/Resources"));
    // Two ways out are tried: climbing up through a folder that does exist, and an absolute path
    // to a real file.
    EXPECT_FALSE(folder.readFile("Parts/../../secret.txt") || folder.readFile(secret));
    const int firstId = folder.load<Armour>("Parts/iron.asset")->instanceId();
    // Ids only rise, so a greater one shows that the folder decoded the file again and kept no
    // copy of the first.
    EXPECT_GT(folder.load<Armour>("Parts/iron.asset")->instanceId(), firstId);
}

TEST(Settings, KeepTheirKindsAcrossARestart) {
    TestEngine engine;
    SettingsStore::setInt("level", -3);
    SettingsStore::setFloat("volume", 0.1F);
    SettingsStore::setString("name", "城墙");
    SettingsStore::setInt("gone", 1);
    SettingsStore::deleteKey("gone");
    // Makes the values come from the file and not from memory.
    engine.restart();
    EXPECT_EQ(SettingsStore::getInt("level"), -3);
    EXPECT_EQ(SettingsStore::getFloat("volume"), 0.1F);
    EXPECT_EQ(SettingsStore::getString("name"), "城墙");
    // A value saved as a float is not converted: asked for as an int, it counts as missing and the
    // default is returned.
    EXPECT_EQ(SettingsStore::getInt("volume", 8), 8);
    EXPECT_FALSE(SettingsStore::hasKey("gone"));
}

TEST(Settings, SurviveAFailedWriteAndADamagedFile) {
    TestEngine engine;
    SettingsStore::setInt("level", 1);
    // Writing a file below this path makes the draft itself a folder, so the store cannot write
    // its draft there.
    engine.folder().write("persistent/settings.json.draft/obstacle", "");
    SettingsStore::setInt("level", 2);
    // The new value holds in memory for this run although saving it failed.
    EXPECT_EQ(SettingsStore::getInt("level"), 2);
    EXPECT_EQ(engine.errors().size(), 1U);
    engine.restart();
    // The failed write left the earlier file whole, so its 1 comes back and not the 2.
    EXPECT_EQ(SettingsStore::getInt("level"), 1);

    // The first entry is well formed and the second is not, and one bad entry is enough to make
    // the whole file be dropped.
    engine.folder().write("persistent/settings.json", R"({"level": {"int": 5}, "name": 3})");
    engine.restart();
    // Cleared after the restart, yet one error is counted below, because the file is read at the
    // first use of the settings.
    engine.clearLog();
    EXPECT_FALSE(SettingsStore::hasKey("level"));
    EXPECT_EQ(engine.errors().size(), 1U);
}

} // namespace zel::test::templates
