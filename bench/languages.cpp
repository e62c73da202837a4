// Language detection: its speed, or with a FILE its quality. Each line of the file holds a language code,
// a class (sentence, phrase or word) and a text, separated by tabs.

#include "Figures.h"
#include "Translation/NLLanguageDetector.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <cstdio>

using namespace quillory;

namespace {

// Handed to the detector with each text, even one in a third language, as a user's own choice of
// languages would be.
const QList<LanguageCode> userPair{{"ru"}, {"en"}};

/// One cell of the quality table. An undetermined text is neither right nor wrong.
struct Cell {
    // Restricts the cell to texts whose language is in userPair; otherwise it takes those of every
    // language.
    bool isPairOnly;
    QString textClass;
    // Both limits are percentages of all the cell's texts, so an undetermined text lowers the
    // right share without raising the wrong one. Of 200 texts with 180 right and 4 wrong, the
    // shares are 90 and 2.
    double leastRight;
    double mostWrong;
    int texts = 0;
    int right = 0;
    int wrong = 0;

    // A cell without texts gives 0 for both shares, so it misses its target for right answers.
    double percent(int count) const { return texts > 0 ? 100.0 * count / texts : 0; }
};

int measureQuality(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        // Differs from the 1 of a missed target, so a caller can tell an unreadable file from poor
        // quality.
        return 2;
    }

    std::array cells{Cell{false, "sentence", 93, 3.5}, Cell{false, "phrase", 72, 6},
                     Cell{false, "word", 48, 10},      Cell{true, "sentence", 99, 0.5},
                     Cell{true, "phrase", 86, 1.5},    Cell{true, "word", 70, 1.5}};
    const NLLanguageDetector detector;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const LanguageCode language{line.section('\t', 0, 0)};
        const QString textClass = line.section('\t', 1, 1);
        const DetectedLanguageResult detected = detector.detectLanguage(line.section('\t', 2), userPair);
        for (Cell& cell : cells) {
            // One text may count in two cells: a Russian sentence enters both sentence cells, a
            // German one only the cell for all languages.
            if (cell.textClass != textClass || (cell.isPairOnly && !userPair.contains(language)))
                continue;
            ++cell.texts;
            if (detected)
                ++(detected == language ? cell.right : cell.wrong);
        }
    }

    Figures figures;
    QStringList summary;
    for (const Cell& cell : cells) {
        const QString name = (cell.isPairOnly ? "ru+en " : "all ") + cell.textClass;
        figures.atLeast("language detection, " + name + ": right", cell.percent(cell.right), cell.leastRight,
                        "%");
        figures.atMost("language detection, " + name + ": wrong", cell.percent(cell.wrong), cell.mostWrong,
                       "%");
        summary.append(QString("%1 %2/%3")
                           .arg(name)
                           .arg(cell.percent(cell.right), 0, 'f', 1)
                           .arg(cell.percent(cell.wrong), 0, 'f', 1));
    }
    std::printf("percent right/wrong: %s\n", qPrintable(summary.join(", ")));
    return figures.exitStatus();
}

int measureSpeed()
{
    constexpr int scalars = 5000;
    const NLLanguageDetector detector;
    // The worst script decides, so that a slow one cannot hide behind the others.
    double slowest = 0;
    // The texts without spaces also go through the word tokenizer.
    for (const QString sentence :
         {"The committee postponed its decision until the weather improves. ",
          "Комитет отложил своё решение до тех пор, пока не улучшится погода. ",
          "Ủy ban đã hoãn quyết định cho đến khi thời tiết tốt hơn. ", "委员会把决定推迟到天气好转以后。",
          "委員会は天気が良くなるまで決定を延期した。", "คณะกรรมการเลื่อนการตัดสินใจจนกว่าอากาศจะดีขึ้น"}) {
        // One repeat more than the division gives, then cut to length: a sentence of 60 characters
        // is repeated 83 + 1 times to 5,040 and trimmed to 5,000.
        const QString text = sentence.repeated(scalars / sentence.size() + 1).left(scalars);
        // An odd number of runs has a true middle, here the 51st of the sorted times.
        slowest = std::max(slowest, medianMs(101, [&] { detector.assess(text, userPair); }));
    }
    Figures figures;
    figures.atMost("language detection, 5,000 scalars, slowest of six scripts", slowest, 2, "ms");
    return figures.exitStatus();
}

} // namespace

int main(int argc, char** argv)
{
    return argc > 1 ? measureQuality(QString::fromLocal8Bit(argv[1])) : measureSpeed();
}
