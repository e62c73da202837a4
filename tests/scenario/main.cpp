// Runs a shell script against the real program on a private desktop, to try something by hand:
//
//     bin/scenario --compositor --set settings.uiLanguage=ru --answer hello=привет
//         'xdotool key alt+a type "hello"; xdotool key Return; sleep 1; import -window root /tmp/result.png'

#include "support/RunningProgram.h"
#include "support/TestMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

using namespace quillory;

// The try block spans the whole function, so the desktop and the program are already torn down
// when an error is printed.
int main(int argc, char** argv)
try {
    // Comes first so that it is in place before Qt starts, and is destroyed last.
    const IsolatedEnvironment environment;
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addPositionalArgument("script", "What to run on the desktop; $QUILLORY_PID is the program.");
    arguments.addOptions({{"xfwm", "Use Xfwm instead of Openbox."},
                          {"compositor", "Run a compositor."},
                          {"settings", "Leave the settings window open."},
                          {"stall", "The providers never answer."},
                          {"set", "A preference.", "key=value"},
                          {"env", "A variable of the program's.", "name=value"},
                          {"answer", "What the providers answer.", "text=translation"}});
    // Exits by itself after --help or an unknown option.
    arguments.process(application);
    // Splits at the first '=' only, so "name=a=b" gives "name" and "a=b". An option may be
    // repeated, and for the same key the last value wins.
    const auto forEachPair = [&](const QString& option, auto use) {
        for (const QString& pair : arguments.values(option))
            use(pair.section('=', 0, 0), pair.section('=', 1));
    };

    RunningProgram program(
        {.windowManager = arguments.isSet("xfwm") ? WindowManager::xfwm : WindowManager::openbox,
         .hasCompositor = arguments.isSet("compositor")});
    // Only "true" and "false" become booleans; everything else stays a string, so "size=3" stores
    // "3" and not a number.
    forEachPair("set", [&](const QString& key, const QString& value) {
        program.preferences[key] =
            value == "true" || value == "false" ? QJsonValue(value == "true") : QJsonValue(value);
    });
    forEachPair("env", [&](const QString& name, const QString& value) { program.variables[name] = value; });
    forEachPair("answer", [&](const QString& text, const QString& answer) {
        program.providers.translations[text] = answer;
    });
    // This and the pairs above are set before the launch, so that the program has them from its
    // start.
    if (arguments.isSet("stall"))
        program.providers.delivery = ServerReply::Delivery::stalled;
    if (arguments.isSet("settings"))
        program.launchWithSettings();
    else
        program.launch();

    // Several arguments are joined by spaces into one script. It starts after the launch, because
    // it is given the program's process id.
    TestProcess& script = program.desktop.start("bash", {"-c", arguments.positionalArguments().join(' ')},
                                                {{"QUILLORY_PID", QString::number(program.process().pid())}});
    // A script that yields no status within the hour counts as failed, with status 1.
    const int status = script.wait(1h).value_or(1);
    // Nothing is shown while the script runs: its output, its errors and then the program's errors
    // are printed together at the end.
    std::fputs((script.output() + script.errors() + program.process().errors()).constData(), stdout);
    return status;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
