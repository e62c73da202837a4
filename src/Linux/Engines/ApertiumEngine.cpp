/*
 * Translates by running a command once for each text, with a mode named after the two languages. A
 * fixed table maps a pair of languages to its package and mode, and the mode's file on disk tells
 * whether the pair is ready. Status only checks for that file; a session is made for any pair, and
 * its prepareTranslation installs the package when the file is missing. An unsupported pair
 * surfaces as an exception once the session is used.
 */
#include "Linux/Engines/ApertiumEngine.h"

#include "Linux/Desktop/ChildProcess.h"
#include "Linux/Desktop/PackageKit.h"
#include "Support/Unicode.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace quillory {

namespace {

constexpr auto program = "apertium";

// Spanish, for one, is es in apertium-es-pt but spa in apertium-spa-ita, so the mode name belongs
// to the pack's entry and not to the language.
struct Language {
    const char* code;
    /// As it is written in the name of a mode, which differs between packages.
    const char* modeName;
};

struct Pack {
    const char* package;
    Language first;
    Language second;
};

/// The packages that join two of our languages. Each translates both ways.
constexpr Pack packs[] = {
    {"apertium-eng-spa", {"en", "eng"}, {"es", "spa"}}, {"apertium-es-pt", {"es", "es"}, {"pt", "pt"}},
    {"apertium-fr-es", {"fr", "fr"}, {"es", "es"}},     {"apertium-spa-ita", {"es", "spa"}, {"it", "ita"}},
    {"apertium-rus-ukr", {"ru", "rus"}, {"uk", "ukr"}}, {"apertium-ind-zlm", {"id", "ind"}, {"ms", "zlm"}},
    {"apertium-swe-dan", {"sv", "swe"}, {"da", "dan"}}, {"apertium-swe-nor", {"sv", "swe"}, {"nb", "nob"}},
    {"apertium-dan-nor", {"da", "dan"}, {"nb", "nob"}},
};

struct Direction {
    QString package;
    QString mode;
};

// Tries each pack forwards and then backwards. English to Spanish matches the first pack as it
// stands and gives the mode eng-spa; Spanish to English matches it reversed and gives spa-eng.
// French to English finds nothing, since no third language is put in between.
std::optional<Direction> findDirection(const LanguageCode& source, const LanguageCode& target)
{
    for (const Pack& pack : packs) {
        for (const auto& [from, to] :
             {std::pair(pack.first, pack.second), std::pair(pack.second, pack.first)}) {
            if (source.rawValue == from.code && target.rawValue == to.code)
                return Direction{pack.package, QString(from.modeName) + '-' + to.modeName};
        }
    }
    return std::nullopt;
}

bool hasMode(const QString& mode)
{
    // The command looks in the same place.
    const QString folder = qEnvironmentVariable("APERTIUM_DATADIR", "/usr/share/apertium");
    return QFileInfo::exists(folder + "/modes/" + mode + ".mode");
}

class ApertiumSession final : public TranslationSession {
public:
    explicit ApertiumSession(std::optional<Direction> direction) : m_direction(std::move(direction)) {}

    Task<QString> translate(QString text, std::stop_token stop) override
    {
        // The command makes a scratch file, which it cannot remove when it is killed.
        const QTemporaryDir scratch;
        // -u leaves unknown words unmarked. Without pipefail, a
        // stage that crashes halfway would pass for a short translation.
        const ChildProcess engine{.program = program,
                                  .arguments = {"-u", direction().mode},
                                  .input = text.toUtf8(),
                                  .environment = {{"TMPDIR", scratch.path()}, {"SHELLOPTS", "pipefail"}}};
        const ChildProcess::Result result = co_await engine.run(stop);

        const QString translated = QString::fromUtf8(result.output);
        // Blank output counts as a failure even when the command exits well, so the caller never
        // gets an empty translation.
        if (!result.succeeded() || unicode::isBlank(translated))
            throw OnDeviceTranslationError{QString::fromUtf8(result.errors)};
        co_return QString(translated);
    }

    Task<> prepareTranslation(std::stop_token stop) override
    {
        const Direction wanted = direction();
        if (hasMode(wanted.mode))
            co_return;
        try {
            co_await installPackage(wanted.package, stop);
        } catch (const PackageKitError& error) {
            throw OnDeviceTranslationError{error.message};
        }
        // A finished installation does not prove that the mode is there: the package may name it
        // otherwise, or APERTIUM_DATADIR may point elsewhere.
        if (!hasMode(wanted.mode))
            throw OnDeviceTranslationError{wanted.package + " has no mode " + wanted.mode};
    }

private:
    const Direction& direction() const
    {
        if (!m_direction)
            throw OnDeviceTranslationError{"No package offers this direction"};
        return *m_direction;
    }

    std::optional<Direction> m_direction;
};

} // namespace

bool ApertiumEngine::isInstalled()
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

Task<LanguageAvailability::Status> ApertiumEngine::status(LanguageCode source, LanguageCode target,
                                                          std::stop_token)
{
    const std::optional<Direction> direction = findDirection(source, target);
    if (!direction)
        co_return Status::unsupported;
    // Here supported means that a listed package should provide the mode, but its file is not
    // there yet.
    co_return hasMode(direction->mode) ? Status::installed : Status::supported;
}

std::unique_ptr<TranslationSession> ApertiumEngine::makeSession(const LanguageCode& source,
                                                                const LanguageCode& target)
{
    return std::make_unique<ApertiumSession>(findDirection(source, target));
}

} // namespace quillory
