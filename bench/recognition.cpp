// Text recognition on rendered screen text: character errors, and time against a bare call of the engine.

#include "Figures.h"
#include "Linux/Engines/HunspellChecker.h"
#include "Linux/Engines/TesseractRecognizer.h"
#include "System/OCR/VisionOCREngine.h"
#include "support/BareCall.h"
#include "support/RenderedText.h"
#include "support/TestMain.h"
#include "support/Waiting.h"

#include <QBuffer>
#include <QGuiApplication>
#include <numeric>

using namespace quillory;

namespace {

struct Sample {
    const char* language;
    /// Read singly, and together as a paragraph.
    QStringList lines;
    double timeTarget = 4;
    QStringList families{"DejaVu Sans", "Inter", "Noto Sans", "Noto Serif"};
};

const Sample samples[] = {
    {"English",
     {"The morning train was delayed by heavy snow.", "Please save your changes before closing the window.",
      "She ordered 24 books, but only half of them arrived.", "Where did you leave the keys to the garage?"},
     1.25},
    {"Russian",
     {"Утренний поезд задержался из-за сильного снега.", "Сохраните изменения, прежде чем закрыть окно.",
      "Она заказала 24 книги, но пришла только половина.", "Где вы оставили ключи от гаража?"},
     1.25},
    {"German",
     {"Der Frühzug hatte wegen des Schnees Verspätung.",
      "Bitte speichern Sie die Änderungen vor dem Schließen.",
      "Sie bestellte 24 Bücher, doch nur die Hälfte kam an.",
      "Wo hast du die Schlüssel für die Garage gelassen?"}},
    {"French",
     {"Le train du matin a été retardé par la neige.",
      "Enregistrez vos modifications avant de fermer la fenêtre.",
      "Elle a commandé 24 livres, mais la moitié est arrivée.",
      "Le garçon a laissé les clés près de la forêt."}},
    {"Spanish",
     {"El tren de la mañana se retrasó por la nieve.", "Guarde los cambios antes de cerrar la aplicación.",
      "Pidió 24 libros, pero solo llegó la mitad.", "¿Dónde dejaste las llaves del garaje?"}},
    {"Italian",
     {"Il treno del mattino è in ritardo per la neve.", "Salva le modifiche prima di chiudere la finestra.",
      "Ha ordinato 24 libri, però ne è arrivata solo la metà.",
      "Perché non hai lasciato le chiavi in città?"}},
    {"Portuguese",
     {"O trem da manhã atrasou por causa da neve.", "Salve as alterações antes de fechar a janela.",
      "Ela encomendou 24 livros, mas só metade chegou.", "Onde você deixou as chaves do portão?"}},
    {"Ukrainian",
     {"Ранковий потяг запізнився через сильний сніг.", "Збережіть зміни, перш ніж закрити вікно.",
      "Вона замовила 24 книжки, але є лише половина.", "Де ви залишили її ключі від гаража?"}},
    {"Chinese",
     {"早上的火车因为大雪晚点了。", "关闭窗口之前，请先保存您的更改。", "她订了很多书，但是只收到了一半。",
      "你把车库的钥匙放在哪里了？"},
     4,
     {"Noto Sans CJK SC", "Noto Sans CJK SC", "Noto Serif CJK SC"}},
    {"Japanese",
     {"朝の電車は大雪のために遅れました。", "ウィンドウを閉じる前に、変更を保存してください。",
      "彼女は本を注文しましたが、半分しか届きませんでした。", "車庫の鍵はどこに置きましたか。"},
     4,
     {"Noto Sans CJK JP", "Noto Sans CJK JP", "Noto Serif CJK JP"}},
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

double bareMs(const QImage& image)
{
    QBuffer png;
    image.save(&png, "PNG");
    return medianMs(1, [&] { callBare("tesseract", {"-", "-", "-l", "eng+rus"}, png.data()); });
}

void measure(const Sample& sample, OCRService& engine, Figures& figures)
{
    qsizetype errors = 0;
    qsizetype length = 0;
    const auto read = [&](const QImage& image, const QString& text) {
        const Outcome outcome(engine.recognizeText(image, {}));
        errors += editDistance(text, outcome.error<OCRError>() ? QString() : outcome.get().text);
        length += text.size();
    };

    std::vector<double> ratios;
    for (int size = 12; size <= 18; ++size) {
        const TextStyle style{sample.families[size % sample.families.size()], size, size % 2 == 1};
        read(renderText(sample.lines, style), sample.lines.join(' '));

        const QString& line = sample.lines[size % sample.lines.size()];
        const QImage image = renderText({line}, {style.family, size, !style.isDark});
        ratios.push_back(medianMs(1, [&] { read(image, line); }) / bareMs(image));
    }
    const QString name = QString("Recognition of ") + sample.language;
    figures.atMost(name + ", character errors", 100.0 * double(errors) / double(length), 1.5, "%");
    figures.atMost(name + ", a line against a bare call", median(ratios), sample.timeTarget, "x");
}

} // namespace

int main(int argc, char** argv)
{
    const IsolatedEnvironment environment;
    const QGuiApplication application(argc, argv);

    // For the bare call too: its threads would only slow it down on a busy machine.
    qputenv("OMP_THREAD_LIMIT", "1");

    TesseractRecognizer recognizer;
    VisionOCREngine engine(recognizer, std::make_shared<HunspellChecker>);
    Figures figures;
    for (const Sample& sample : samples)
        measure(sample, engine, figures);
    return figures.exitStatus();
}
