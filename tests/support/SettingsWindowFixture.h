#pragma once

#include "Platform/Appearance.h"
#include "Presentation/Settings/SettingsWindowController.h"
#include "Settings/Configuration/OllamaConfiguration.h"
#include "Settings/Configuration/ProviderConfiguration.h"
#include "System/LoginItem/LoginItemService.h"
#include "support/FakeAppUpdateChecker.h"
#include "support/FakeApplicationCatalog.h"
#include "support/FakeCredentialStore.h"
#include "support/FakeHotKeyManager.h"
#include "support/FakeKeyValidator.h"
#include "support/FakeLoginItemBridge.h"
#include "support/FakeOllamaValidator.h"
#include "support/FakeOnDeviceEngine.h"
#include "support/FakePermissions.h"
#include "support/FakeWorkspace.h"
#include "support/SettingsFixture.h"

#include <QWidget>

namespace quillory {

/// The settings window over real models and fake services, driven as its user drives it. Controls are named
/// by their identifiers; one that is not on the screen throws.
struct SettingsWindowFixture : SettingsFixture {
    SettingsWindowFixture();

    Appearance appearance;
    FakePermissions permissions;
    FakeLoginItemBridge loginItemBridge;
    LoginItemService loginItem{loginItemBridge, preferences};
    FakeHotKeyManager hotKeys;
    FakeAppUpdateChecker updates;
    FakeWorkspace workspace;
    FakeApplicationCatalog applications;
    FakeOnDeviceEngine engine;
    PlatformCapabilities capabilities{PlatformCapabilities::OnDeviceTranslation::direct};

    TranslationServiceRegistry registry;
    std::shared_ptr<FakeCredentialStore> keyring = std::make_shared<FakeCredentialStore>();
    std::shared_ptr<FakeKeyValidator> keyCheck = std::make_shared<FakeKeyValidator>();
    std::shared_ptr<FakeOllamaValidator> ollamaCheck = std::make_shared<FakeOllamaValidator>();
    /// What the About page finds when it is made.
    QList<InstallationFault> installationFaults;
    ProviderConfiguration deepL;
    ProviderConfiguration openAI;
    ProviderConfiguration claude;
    OllamaConfiguration ollama;

    /// Made by the first show().
    std::optional<SettingsWindowController> controller;

    /// Waits until the window has the keyboard.
    void show(std::optional<SettingsSection> section);
    QWidget& window() const;
    bool shows(const QString& identifier) const;
    QWidget& control(const QString& identifier) const;
    /// What assistive technology calls the control, and its value.
    QString nameOf(const QString& identifier) const;
    QString valueOf(const QString& identifier) const;
    /// Whether some label on the screen reads `text`.
    bool showsText(const QString& text) const;
    QString focusedIdentifier() const;

    /// With the mouse, so that whatever covers the control gets the click.
    void click(const QString& identifier) const;
    void choose(const QString& popup, const QString& title) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, quint32 scanCode = 0) const;
    void type(const QString& text) const;
    /// Accepts the open file dialog with `path`.
    void chooseFile(const QString& path) const;

private:
    ProviderConfiguration keyed(ProviderID provider);
};

} // namespace quillory
