#pragma once

#include "Diagnostics/DiagnosticEvent.h"
#include "Model/HUDState.h"
#include "Platform/Appearance.h"
#include "Platform/Workspace.h"
#include "Presentation/Display/DisplayGeometryController.h"
#include "Presentation/Panel/AppleTranslationHost.h"
#include "Presentation/Panel/HUDPanelAction.h"
#include "Presentation/Panel/HUDPanelFocus.h"
#include "Presentation/Panel/NotchPanel.h"
#include "Settings/SettingsStore.h"
#include "Support/Clock.h"
#include "Support/TaskSlot.h"

namespace quillory {

/// Presents and retracts the HUD's panel, and handles its keyboard and the clicks around it.
class NotchPanelController final : public QObject {
public:
    NotchPanelController(DisplayGeometryController& displayGeometry, SettingsStore& settings,
                         Workspace& workspace, WindowSystem& windows, const Appearance& appearance,
                         Clock& clock);
    ~NotchPanelController() override;

    std::function<void(HUDPanelAction)> onAction;
    std::function<void(bool isKey)> onFocusChange;
    /// An animated retraction has begun.
    std::function<void()> onRetract;
    /// The panel has left the screen.
    std::function<void()> onClose;

    NotchPanel& panel() { return m_panel; }
    const HUDState& state() const { return m_state; }
    /// From show() until hide() begins; the panel may stay on screen a little longer, to retract.
    bool isPresented() const { return m_isPresented; }

    /// Updates in place for the same mode and request; anything else starts a new presentation.
    void show(HUDPanelContent& content, HUDState state, HUDPresentationSize size,
              HUDScreenPlacement placement, HUDPanelFocus focus);
    void updateState(const HUDState& state) { m_state = state; }
    void claimKeyboardFocus();
    /// The keyboard goes back where it came from either way. `restoreFocus` also brings the application or
    /// the window that it came from to the front, should ours have replaced it meanwhile.
    void hide(bool restoreFocus, bool animated);
    void closeOnOutsideClick();
    void shutdown();

private:
    using PanelAction = DiagnosticEvent::PanelAction;

    /// Where the user was when the presentation began.
    struct FocusContext {
        std::optional<RunningApplication> previousApp;
        QPointer<QWidget> previousWindow;
        QPointer<QWidget> previousResponder;
        bool claimedKeyboard = false;
        /// The user has gone elsewhere since.
        bool contextChanged = false;
    };

    /// What a diagnostic snapshot has to ask of the window system.
    struct Surroundings {
        std::optional<RunningApplication> frontmost;
        QPointF cursor;
    };

    void beginPresentation(const HUDPresentationSize& size);
    void placePanel(bool bringsToFront);
    void giveUpFocus(bool restore);
    void finishHide();

    // NotchPanelMonitors.cpp
    void installMonitors();
    void removeMonitors();
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool handleKeyEvent(const QWidget& receiver, const QKeyEvent& event);
    void handleOwnClick(const QWindow& window, const QMouseEvent& event);
    bool isInsideIsland(QPoint globalPosition) const;
    void handleKeyChange(bool isKey);
    void dispatch(HUDPanelAction action);

    // NotchPanelDiagnostics.cpp
    void recordPanel(PanelAction action) { recordPanel(action, m_state); }
    void recordPanel(PanelAction action, const HUDState& state);
    Surroundings surroundings() const;
    PanelSnapshot snapshot() const;
    void scheduleSettledDiagnostic();

    DisplayGeometryController& m_displayGeometry;
    SettingsStore& m_settings;
    Workspace& m_workspace;
    WindowSystem& m_windows;
    const Appearance& m_appearance;
    Clock& m_clock;

    NotchPanel m_panel;
    HUDState m_state;
    bool m_isPresented = false;
    HUDScreenPlacement m_placement = HUDScreenPlacement::withCursor;
    FocusContext m_focus;
    /// Asked once for the six events of a show(), which would otherwise spend most of its time asking.
    std::optional<Surroundings> m_surroundingsDuringShow;
    /// The timestamp of the last press that went to the island or to one of its pop-ups.
    std::optional<quint64> m_lastInsideClick;
    /// The context of the connections that last as long as a presentation.
    std::unique_ptr<QObject> m_monitors;
    std::optional<AppleTranslationHost> m_translationHost;
    Observation m_geometryObservation;
    TaskSlot m_retraction;
    TaskSlot m_settledDiagnostic;
};

} // namespace quillory
