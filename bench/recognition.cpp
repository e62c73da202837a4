// Text recognition on rendered screen text: character errors, and time against a bare call of the engine.
//   bench-recognition            the figures, on the measured sentences
//   bench-recognition --tuning   the same on the sentences that the rules are worked out on
//   ... --misses                 also each wrong reading, and the errors of each face
//   ... --only LANGUAGE          one language

#include "Figures.h"
#include "Linux/Engines/HunspellChecker.h"
#include "Linux/Engines/TesseractRecognizer.h"
#include "RecognitionSamples.h"
#include "System/OCR/VisionOCREngine.h"
#include "support/BareCall.h"
#include "support/RenderedText.h"
#include "support/TestMain.h"
#include "support/Waiting.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMap>
#include <cstdio>
#include <numeric>

using namespace quillory;

namespace {

struct Options {
    bool isTuning = false;
    bool showsMisses = false;
    QString only;
};

/// Lines per image: enough for the layout to matter, few enough to keep a run short.
constexpr int linesPerImage = 2;
constexpr int smallest = 12;
constexpr int largest = 18;
/// Of each timing, whose median counts: the machine may be busy.
constexpr int timedRuns = 3;

struct Case {
    TextStyle style;
    QStringList lines;
    QString reading;

    QString expected() const { return lines.join(' '); }
};

qsizetype editDistance(const QString& from, const QString& to)
{
    QList<qsizetype> costs(to.size() + 1);
    std::iota(costs.begin(), costs.end(), 0);
    for (const QChar character : from) {
        qsizetype diagonal = costs[0]++;
        for (qsizetype index = 0; index < to.size(); ++index) {
            const qsizetype replaced = std::exchange(diagonal, costs[index + 1]) + (character != to[index]);
            costs[index + 1] = std::min({replaced, costs[index] + 1, diagonal + 1});
        }
    }
    return costs.last();
}

/// Every face at every size, on light and on dark by turns, each with other lines of the sample.
QList<Case> casesOf(const QStringList& sentences, const Faces& faces)
{
    QList<Case> cases;
    for (qsizetype face = 0; face < faces.families.size(); ++face) {
        for (int size = smallest; size <= largest; ++size) {
            Case next{.style = {faces.families[face], size, (size + face) % 2 == 1}};
            for (int line = 0; line < linesPerImage; ++line)
                next.lines.append(sentences[(cases.size() + line) % sentences.size()]);
            cases.append(next);
        }
    }
    return cases;
}

Task<> readEach(QList<Case>& cases)
{
    TesseractRecognizer recognizer;
    VisionOCREngine engine(recognizer, std::make_shared<HunspellChecker>);
    for (Case& current : cases) {
        try {
            current.reading =
                (co_await engine.recognizeText(renderText(current.lines, current.style), {})).text;
        } catch (const OCRError&) {
            current.reading.clear();
        }
    }
}

/// One image at a time, as a recognition of Chinese or Japanese already runs five engines side by side.
void readAll(QList<Case>& cases)
{
    const Outcome<> run(readEach(cases));
    if (!waitUntil([&run] { return run.isDone(); }, 1h))
        throw std::runtime_error("recognition never finished");
    run.get();
}

double errorPercent(const QList<Case>& cases)
{
    qsizetype errors = 0;
    qsizetype length = 0;
    for (const Case& each : cases) {
        errors += editDistance(each.expected(), each.reading);
        length += each.expected().size();
    }
    return 100.0 * double(errors) / double(length);
}

void showMisses(const QList<Case>& cases)
{
    QMap<QString, QList<Case>> byFace;
    for (const Case& each : cases) {
        byFace[each.style.family].append(each);
        if (each.reading == each.expected())
            continue;

        std::printf("  %s %d px %s, %lld errors:\n    %s\n    %s\n", qPrintable(each.style.family),
                    each.style.pixelSize, each.style.isDark ? "dark" : "light",
                    qlonglong(editDistance(each.expected(), each.reading)), qPrintable(each.expected()),
                    qPrintable(QString(each.reading).replace('\n', "\\n")));
    }
    for (auto face = byFace.cbegin(); face != byFace.cend(); ++face)
        std::printf("  %-40s %6.2f %%\n", qPrintable(face.key()), errorPercent(face.value()));
}

double bareMs(const QImage& image)
{
    QBuffer png;
    image.save(&png, "PNG");
    return medianMs(timedRuns, [&] { callBare("tesseract", {"-", "-", "-l", "eng+rus"}, png.data()); });
}

/// One line at each size, against the engine reading the same image with the first models alone.
double lineTimeRatio(const QStringList& sentences, const Faces& faces)
{
    TesseractRecognizer recognizer;
    VisionOCREngine engine(recognizer, std::make_shared<HunspellChecker>);
    std::vector<double> ratios;
    for (int size = smallest; size <= largest; ++size) {
        const QImage image = renderText({sentences[size % sentences.size()]},
                                        {faces.families[size % faces.families.size()], size, size % 2 == 0});
        // A copy, which the engine has not read yet.
        const double ms = medianMs(timedRuns, [&] { await(engine.recognizeText(image.copy(), {})); });
        ratios.push_back(ms / bareMs(image));
    }
    return median(ratios);
}

Options parse(const QStringList& arguments)
{
    Options options;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        if (arguments[index] == "--tuning")
            options.isTuning = true;
        else if (arguments[index] == "--misses")
            options.showsMisses = true;
        else if (arguments[index] == "--only" && index + 1 < arguments.size())
            options.only = arguments[++index];
        else
            throw std::invalid_argument("unknown argument: " + arguments[index].toStdString());
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const QGuiApplication application(argc, argv);
    const Options options = parse(QGuiApplication::arguments());

    // For the bare call too: its threads would only slow it down on a busy machine.
    qputenv("OMP_THREAD_LIMIT", "1");

    Figures figures;
    for (const Sample& sample : samples) {
        if (!options.only.isEmpty() && options.only != sample.language)
            continue;
        for (const QString& family : sample.faces.families) {
            // Qt would quietly draw another face.
            if (!QFontDatabase::hasFamily(family))
                throw std::runtime_error("the typeface " + family.toStdString() + " is not installed");
        }
        const QStringList& sentences = options.isTuning ? sample.tuning : sample.measured;
        QList<Case> cases = casesOf(sentences, sample.faces);
        readAll(cases);

        const QString name = QString("Recognition of ") + sample.language;
        figures.atMost(name + ", character errors", errorPercent(cases), 1.5, "%");
        if (options.showsMisses)
            showMisses(cases);
        figures.atMost(name + ", a line against a bare call", lineTimeRatio(sentences, sample.faces),
                       sample.timeTarget, "x");
    }
    return figures.exitStatus();
}
