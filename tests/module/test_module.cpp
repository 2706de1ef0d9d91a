// A logic module as a game would ship it. It is linked into no test: they load it from a package.

#include "zel/config/config_manager.h"
#include "zel/config/tables.h"
#include "zel/launch/entry/game_main_entry.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/modules/dynamic_decryptor.h"
#include "zel/platform/modules/module_entry.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/templates/scene_asset.h"
#include "zel/services/bridge/service_bridge.h"
#include "zel/services/events/event_mgr.h"

#include "module_events.h"

namespace zel::test {
namespace {

// The comma expression logs first and then yields true, which gives the call a place in a static
// initialiser. It runs while the library is being loaded, before zelRegisterModule can be called.
[[maybe_unused]] const bool kHasBeenMapped = (EngineLog::info(kModuleWasMapped), true);

void say(std::string text) {
    EventMgr::Instance().dispatchEvent(ModuleSaid{std::move(text)});
}

void onSkillAsked(const SkillAsked& question) {
    // An id without a row gives a null pointer, so the host gets an answer for unknown skills too.
    const auto& skills = ServiceBridge::ConfigManager().GetTable<cfg::battle::TbSkill>();
    say(formatText("skill {0}: {1}", question.skillId,
                   skills.GetOrDefault(question.skillId) != nullptr));
}

} // namespace

/// Says its saved text when it starts.
class Herald final : public Component {
public:
    // Ties the saved field "text" to the member that start() reads.
    void savedFields(SavedFields& fields) { fields("text", m_text); }

private:
    void start() override { say(m_text); }

    std::string m_text;
};

class GameMgr {
public:
    // Announces itself before touching any resource, so the host hears from it even if a later
    // step fails. The skill listener comes last: questions sent before then go unanswered.
    static void gameStart() {
        say("gameStart");
        const Ref<ResourceComponent> resources = GameMainEntry::Resource();
        // Both the secret and the scene below are optional, so one module serves packages with and
        // without them.
        if (const DynamicDecryptor* const decryptor = DynamicDecryptor::findDefault()) {
            const auto secret = resources->LoadAssetSync<TextAsset>("Assets/Game/secret.bytes");
            say(std::string(asText(decryptor->decrypt(deref(secret).bytes()))));
        }
        if (resources->HasAsset("Assets/Game/Main.scene") != HasAssetResult::NotExist) {
            deref(resources->LoadAssetSync<SceneAsset>("Assets/Game/Main.scene"))
                .load(LoadSceneMode::Single);
        }
        // Made after the scene has been loaded, and without a check: the package must contain this
        // prefab.
        deref(resources->LoadAssetSync<Prefab>("Assets/Game/Herald.prefab")).instantiate();
        EventMgr::Instance().addEventListener<SkillAsked>(&onSkillAsked);
    }

    static void refuse(const std::string& what, int times) {
        // "jump" and 3 would give the message "jump x3".
        throw NotSupportedError(formatText("{0} x{1}", what, times));
    }
};

} // namespace zel::test

void zelRegisterModule(zel::Assembly& assembly, zel::TypeRegistry& types) {
    using zel::test::GameMgr;
    assembly.identify("HotModules", "1.0");
    // The host finds the methods by these strings, so they must stay in step with its calls.
    // Herald has to be registered for its prefab to be built.
    assembly.addType("GameMgr")
        .addMethod("gameStart", &GameMgr::gameStart)
        .addMethod("refuse", &GameMgr::refuse);
    types.addComponent<zel::test::Herald>();
}
