// How much the on-device provider adds to a bare call of its engine.

#include "Figures.h"
#include "Linux/Engines/ApertiumEngine.h"
#include "Platform/Language/LanguageRecognizer.h"
#include "Translation/OnDevice/AppleTranslationService.h"
#include "support/BareCall.h"
#include "support/TestMain.h"
#include "support/Waiting.h"

#include <QCoreApplication>

using namespace quillory;

int main(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const QCoreApplication application(argc, argv);

    const QString sentence =
        "The children walked to the old library after school and read until the evening.";
    ApertiumEngine engine;
    AppleTranslationService service(AppleTranslationService::Capability::direct, engine,
                                    LanguageRecognizer::dominantLanguage);

    // In turns, so that both see the same load.
    std::vector<double> ratios;
    for (int run = 0; run < 11; ++run) {
        // The bare call names its language pair, while the service is given an automatic source,
        // so settling the language is part of what it may add.
        const double bare = medianMs(1, [&] { callBare("apertium", {"-u", "eng-spa"}, sentence.toUtf8()); });
        const double ours =
            medianMs(1, [&] { await(service.translate(sentence, LanguageCode::automatic(), {"es"}, {})); });
        // A ratio for each turn, rather than one of two medians, cancels load that slows both: 50
        // and 55 ms give 1.1, and so do 100 and 110 ms. The median then drops the odd turn in
        // which only one side was disturbed.
        ratios.push_back(ours / bare);
    }

    Figures figures;
    figures.atMost("On-device sentence, against a bare apertium call", median(ratios), 1.2, "x");
    return figures.exitStatus();
}
