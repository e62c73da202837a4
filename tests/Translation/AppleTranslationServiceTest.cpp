/*
 * Exercises on-device translation against a fake engine under three capabilities. With direct the
 * service calls the engine itself; with hosted it leaves the request in pending() until an
 * AppleTranslationHost carries it to the engine; with none it refuses. Tests that set
 * engine.answer get that reply, while the others settle or cancel the call recorded in
 * engine.translations.
 */
#include "Presentation/Panel/AppleTranslationHost.h"
#include "support/FakeOnDeviceEngine.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using Capability = AppleTranslationService::Capability;
using Status = LanguageAvailability::Status;

// Knows one installed pair, en>es, and one that is supported but not installed, en>it. Detection
// recognises just "Hello"; other text has no detected language.
struct OnDevice {
    explicit OnDevice(Capability capability)
        : service(capability, engine, [](const QString& text) {
            return text == "Hello" ? std::optional(LanguageCode{"en"}) : std::nullopt;
        })
    {
        engine.statuses = {{"en>es", Status::installed}, {"en>it", Status::supported}};
    }

    // Runs the request as far as it goes without an answer, then hands back the open outcome for
    // the test to settle.
    Outcome<TranslationResult> start(const QString& text, std::stop_token stop = {})
    {
        Outcome outcome(service.translate(text, {"en"}, {"es"}, std::move(stop)));
        drainEvents();
        return outcome;
    }

    // Declared before the service, whose constructor is given it; the other order would pass an
    // engine not yet constructed.
    FakeOnDeviceEngine engine;
    AppleTranslationService service;
};

TEST(AppleTranslationService, TranslatesDirectlyFromTheDetectedLanguage)
{
    OnDevice device(Capability::direct);
    device.engine.answer = " Hola ";
    EXPECT_EQ(await(device.service.translate("Hello", LanguageCode::automatic(), {"es"}, {})),
              (TranslationResult{"apple", "Hello", " Hola ", LanguageCode{"en"}, {"es"}}));
}

TEST(AppleTranslationService, SaysWhyItCannotTranslate)
{
    using Error = TranslationError;
    // The language in the error tells what was refused: undetected text reports auto, English into
    // English reports en, and en to ru, a pair without a status, names the source. The Italian
    // pair fails for not being installed, and the last row meets the blank answer.
    const struct {
        const char *text, *from, *to;
        Error error;
    } cases[] = {
        {" \n", "en", "es", Error::emptyInput()},
        {"123", "auto", "es", Error::unsupportedLanguage({"auto"})},
        {"Hello", "auto", "en", Error::unsupportedLanguage({"en"})},
        {"Hello", "ru", "auto", Error::unsupportedLanguage({"auto"})},
        {"Hello", "auto", "ru", Error::unsupportedLanguage({"en"})},
        {"Hello", "en", "it", Error::unavailableProvider("apple")},
        {"Hello", "en", "es", Error::emptyResponse()},
    };
    OnDevice device(Capability::direct);
    device.engine.answer = "  ";
    for (const auto& [text, from, to, error] : cases)
        EXPECT_EQ(errorOf<Error>(device.service.translate(text, {from}, {to}, {})), error)
            << from << '>' << to;
    EXPECT_TRUE(device.engine.preparations.isEmpty());

    EXPECT_EQ(OnDevice(Capability::none).start("Hello").error<Error>(), Error::unavailableProvider("apple"));
}

TEST(AppleTranslationService, AnEngineFailureMakesTheProviderUnavailable)
{
    for (const Capability capability : {Capability::direct, Capability::hosted}) {
        OnDevice device(capability);
        const AppleTranslationHost host(device.service);
        const auto translation = device.start("Hello");
        ASSERT_EQ(device.engine.translations.size(), 1);
        device.engine.translations[0].outcome.fail(OnDeviceTranslationError{"crashed"});
        EXPECT_EQ(translation.error<TranslationError>(), TranslationError::unavailableProvider("apple"));
    }
}

TEST(AppleTranslationService, AHandOffWaitsForTheHostAndGivesWayToANewerOne)
{
    OnDevice device(Capability::hosted);
    const auto first = device.start("one");
    ASSERT_TRUE(device.service.pending());
    const QUuid firstID = device.service.pending()->id;
    EXPECT_TRUE(device.engine.translations.isEmpty());

    const AppleTranslationHost host(device.service);
    // Lets the host take the first request to the engine before the second replaces it.
    drainEvents();
    const auto second = device.start("two");
    EXPECT_TRUE(first.error<CancellationError>());
    ASSERT_EQ(device.engine.translations.size(), 2);
    EXPECT_TRUE(device.engine.translations[0].stop.stop_requested());

    // A late result under the old id must not complete the newer request, which still ends with
    // "dos".
    device.service.finish(firstID, QString("uno"));
    device.engine.translations[1].outcome.resume("dos");
    EXPECT_EQ(second.get().translatedText, "dos");
    EXPECT_FALSE(device.service.pending());
}

TEST(AppleTranslationService, AHandOffEndsWithItsCallerOrItsHost)
{
    for (const bool hostLeaves : {false, true}) {
        OnDevice device(Capability::hosted);
        // Optional so that it can be destroyed while the engine call is still open.
        std::optional<AppleTranslationHost> host(device.service);
        std::stop_source caller;
        const auto translation = device.start("Hello", caller.get_token());
        if (hostLeaves)
            host.reset();
        else
            caller.request_stop();

        EXPECT_TRUE(translation.error<CancellationError>());
        EXPECT_FALSE(device.service.pending());
        EXPECT_TRUE(device.engine.translations.at(0).stop.stop_requested());
    }
}

} // namespace
} // namespace quillory
