/*
 * Gives static access to the framework's components and passes launch progress, version and
 * questions on to the user interface. Waking publishes the instance, and starting copies the
 * component references into a cache that the static getters read. Messages and progress go to the
 * version layer, while questions go to the dialog of the start scene. The getters therefore depend
 * on `start` having run, and the display methods on the saved references being set.
 */
#include "zel/launch/entry/game_main_entry.h"

#include "zel/launch/entry/popup_dialog_params.h"
#include "zel/launch/screen/start_scene.h"
#include "zel/launch/screen/version_layer.h"
#include "zel/launch/screen/version_tip_dlg.h"
#include "zel/launch/version/game_version_verify_util.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/framework/base_component.h"
#include "zel/platform/framework/event_component.h"
#include "zel/platform/framework/passive_components.h"
#include "zel/platform/framework/pools/object_pool_component.h"
#include "zel/platform/framework/procedures/fsm_component.h"
#include "zel/platform/framework/procedures/procedure_component.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/framework/resources/scene_component.h"
#include "zel/platform/framework/setting_component.h"
#include "zel/platform/net/network_component.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/product/resource_constant.h"

#include <tuple>

namespace zel {
namespace {

// Holds one reference for each kind, found by its type at compile time. The kinds must differ,
// since `std::get` by type refuses a tuple that holds the same type twice.
template <class... Kinds>
class ComponentCache {
public:
    // Expands to one registry lookup for each kind, in the order of the list, and replaces all the
    // references at once.
    void fill() { m_components = {FrameworkRegistry::get<Kinds>()...}; }

    template <class Kind>
    [[nodiscard]] Ref<Kind> get() const {
        return std::get<Ref<Kind>>(m_components);
    }

private:
    std::tuple<Ref<Kinds>...> m_components;
};

EngineLocal<Ref<GameMainEntry>> instance;
// A getter for a kind that is not in this list does not compile, so a new getter needs its kind
// added here.
EngineLocal<ComponentCache<BaseComponent, DebuggerComponent, DownloadComponent, EntityComponent,
                           EventComponent, FileSystemComponent, FsmComponent, NetworkComponent,
                           ObjectPoolComponent, ProcedureComponent, ResourceComponent,
                           SceneComponent, SettingComponent>>
    framework;

} // namespace

Ref<GameMainEntry> GameMainEntry::Instance() {
    return *instance;
}

Ref<BaseComponent> GameMainEntry::Base() {
    return framework->get<BaseComponent>();
}

Ref<DebuggerComponent> GameMainEntry::Debugger() {
    return framework->get<DebuggerComponent>();
}

Ref<DownloadComponent> GameMainEntry::Download() {
    return framework->get<DownloadComponent>();
}

Ref<EntityComponent> GameMainEntry::Entity() {
    return framework->get<EntityComponent>();
}

Ref<EventComponent> GameMainEntry::Event() {
    return framework->get<EventComponent>();
}

Ref<FileSystemComponent> GameMainEntry::FileSystem() {
    return framework->get<FileSystemComponent>();
}

Ref<FsmComponent> GameMainEntry::Fsm() {
    return framework->get<FsmComponent>();
}

Ref<NetworkComponent> GameMainEntry::Network() {
    return framework->get<NetworkComponent>();
}

Ref<ObjectPoolComponent> GameMainEntry::ObjectPool() {
    return framework->get<ObjectPoolComponent>();
}

Ref<ProcedureComponent> GameMainEntry::Procedure() {
    return framework->get<ProcedureComponent>();
}

Ref<ResourceComponent> GameMainEntry::Resource() {
    return framework->get<ResourceComponent>();
}

Ref<SceneComponent> GameMainEntry::Scene() {
    return framework->get<SceneComponent>();
}

Ref<SettingComponent> GameMainEntry::Setting() {
    return framework->get<SettingComponent>();
}

// The strings are the names under which the references are saved. They have to match the stored
// data, even if the members are renamed.
void GameMainEntry::savedFields(SavedFields& fields) {
    fields("versionLayer", versionLayer);
    fields("versionTipDlg", versionTipDlg);
}

// Done on waking, so the instance can be reached before `start` has filled the component cache.
void GameMainEntry::awake() {
    *instance = this;
}

void GameMainEntry::start() {
    InitBuiltinComponents();
    InitUI();
}

// Takes a snapshot: a component registered later is not seen by the getters unless this runs
// again.
void GameMainEntry::InitBuiltinComponents() {
    framework->fill();
}

// Both references are used without a check, so the scene has to supply them.
void GameMainEntry::InitUI() const {
    versionLayer->sceneObject().setActive(true);
    versionTipDlg->sceneObject().setActive(false);
}

void GameMainEntry::ResetProgressTip(std::string_view text) const {
    SetMsg(text);
    UpdateProgress(0.0F);
}

void GameMainEntry::SetMsg(std::string_view text) const {
    versionLayer->SetMsg(text);
}

void GameMainEntry::UpdateProgress(float progress) const {
    versionLayer->UpdateProgress(progress);
}

// Only the display gets the prefix. For "1.2.3" the layer shows "V1.2.3", while the current
// version and the stored setting keep "1.2.3", the form to compare against.
void GameMainEntry::SaveAndUpdateVersionShow(std::string_view version) const {
    versionLayer->SetVersion("V" + std::string(version));
    ResourceConstant::CurrentGameVersion() = version;
    SettingsStore::setString(GameVersionVerifyUtil::kStoredVersionKey, version);
}

void GameMainEntry::OpenPopupDialog(std::shared_ptr<const PopupDialogParams> params) const {
    // This is the start scene's dialog, not `versionTipDlg`, so the start scene must exist by now.
    const Ref<VersionTipDlg> dialog = StartScene::Instance()->tipDlg();
    const bool canCancel = deref(params).Mode == PopupDialogMode::OkCancel;
    VersionTipCfg tip;
    // Only `OkCancel` gives two buttons; any other mode gets one.
    tip.btnType = canCancel ? TipBtnType::Two : TipBtnType::One;
    tip.title = params->Title;
    tip.content = params->Message;
    // The callbacks share ownership of the record, which keeps it alive for as long as the dialog
    // holds them.
    tip.sureCallBack = [params] { params->OnClickConfirm({}); };
    // The last use of `params`, so it can be moved. Anything that reads it has to stay above this
    // line, where it is not yet empty.
    tip.cancelCallBack = [params = std::move(params)] { params->OnClickCancel({}); };
    dialog->showTip(tip);
}

} // namespace zel
