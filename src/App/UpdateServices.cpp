/*
 * Connects the update checker to the dialogs, the download page and the updater that does the
 * work. The checker receives functions for these, so an updater is made only when it asks for one.
 * Its configuration is put together at that moment, from the running program and the stored
 * preferences.
 */
#include "App/UpdateServices.h"

#include "Linux/Desktop/OwnInstallation.h"
#include "Linux/Updater/Relaunch.h"
#include "Linux/Updater/SystemUpdater.h"
#include "Platform/AppEndpoints.h"

#include <QCoreApplication>

namespace quillory {

namespace {

// The last check date is read on each call, so every new updater starts from the date stored by
// then.
SystemUpdater::Configuration updaterConfiguration(Preferences& preferences)
{
    return {.running = BundleInfo::main(),
            .installation = OwnInstallation::folder(),
            .feedURL = AppEndpoints::updateFeed(),
            .lastCheckDate = LastUpdateCheckDate(preferences)(),
            .relaunch = [](const QString& executable) {
                // The program quits only if the launch of its successor could be arranged;
                // otherwise it keeps running. Leaving the event loop lets AppDelegate shut
                // everything down in order.
                if (launchAfterExit(executable))
                    QCoreApplication::exit();
            }};
}

} // namespace

// The checker is given the driver and the page opener, and the driver the opener, so the header
// must declare them in that order: opener, driver, checker.
UpdateServices::UpdateServices(Preferences& preferences, Clock& clock, Workspace& workspace,
                               const Appearance& appearance, const LanguageStore& language)
    : openDownloadPage([&workspace] { workspace.openURL(AppEndpoints::downloadPage()); })
    , driver(language, appearance, BundleInfo::main().version, openDownloadPage)
    , checker(preferences, clock, driver,
              {.distributionChannel = BundleInfo::main().distributionChannel,
               .openDownloadPage = openDownloadPage,
               .prompt = std::bind_front(&StandardUpdateUserDriver::askToInstallNow, &driver),
               .makeUpdater = [&preferences, &clock](UpdateUserDriver& interface, UpdaterDelegate& delegate) {
                   // Runs after this constructor has returned, so the preferences and the clock
                   // that it captures by reference must outlive the checker.
                   return std::make_unique<SystemUpdater>(updaterConfiguration(preferences), clock, interface,
                                                          delegate);
               }})
{}

} // namespace quillory
