#pragma once

#include "zel/platform/scene/component.h"

#include <memory>

namespace zel {

class BaseComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class SavedFields;
class VersionLayer;
class VersionTipDlg;
struct PopupDialogParams;

/// The root of the launcher scene. Through it the procedures and the logic module reach the
/// application framework, and the procedures show their progress and ask their questions.
class GameMainEntry final : public Component {
public:
    /// Null until the component has woken.
    [[nodiscard]] static Ref<GameMainEntry> Instance();

    // Null until the component has started, and for a kind that the scene lacks.
    [[nodiscard]] static Ref<BaseComponent> Base();
    [[nodiscard]] static Ref<DebuggerComponent> Debugger();
    [[nodiscard]] static Ref<DownloadComponent> Download();
    [[nodiscard]] static Ref<EntityComponent> Entity();
    [[nodiscard]] static Ref<EventComponent> Event();
    [[nodiscard]] static Ref<FileSystemComponent> FileSystem();
    [[nodiscard]] static Ref<FsmComponent> Fsm();
    [[nodiscard]] static Ref<NetworkComponent> Network();
    [[nodiscard]] static Ref<ObjectPoolComponent> ObjectPool();
    [[nodiscard]] static Ref<ProcedureComponent> Procedure();
    [[nodiscard]] static Ref<ResourceComponent> Resource();
    [[nodiscard]] static Ref<SceneComponent> Scene();
    [[nodiscard]] static Ref<SettingComponent> Setting();

    /// Always null: sound goes through `AudioMgr`.
    [[nodiscard]] static Ref<SoundComponent> Sound() { return nullptr; }

    /// Sets the message and empties the bar.
    void ResetProgressTip(std::string_view text) const;
    void SetMsg(std::string_view text) const;

    /// From 0 to 1.
    void UpdateProgress(float progress) const;

    /// Shows the version, makes it the current one and stores it for the next launch.
    void SaveAndUpdateVersionShow(std::string_view version) const;

    /// Opens the start screen's dialog, in place of any question that it shows. The actions are
    /// read from the record when a button is pressed.
    void OpenPopupDialog(std::shared_ptr<const PopupDialogParams> params) const;

    void InitCustomComponents() {}

    void savedFields(SavedFields& fields);

    Ref<VersionLayer> versionLayer;
    Ref<VersionTipDlg> versionTipDlg; ///< Only hidden at the start.

private:
    void awake() override;
    void start() override;

    static void InitBuiltinComponents();
    void InitUI() const;
};

} // namespace zel
