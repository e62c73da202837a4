/*
 * Draws known text into images, has VisionOCREngine read it through TesseractRecognizer and the
 * Hunspell dictionaries, and compares the result with the exact string. The engine is given no
 * language, so the choice is its own. For failures and cancellation, the tesseract command is made
 * unreachable or replaced by a shell script, while the engine under test stays the same.
 */
#include "Linux/Engines/HunspellChecker.h"
#include "Linux/Engines/TesseractRecognizer.h"
#include "System/OCR/VisionOCREngine.h"
#include "support/RenderedText.h"
#include "support/ScriptedCommand.h"
#include "support/Testing.h"

#include <QPainter>

namespace quillory {
namespace {

class TextRecognition : public testing::Test {
protected:
    QString read(const QStringList& lines, const TextStyle& style = {})
    {
        return await(engine.recognizeText(renderText(lines, style), {})).text;
    }

    /// Stands in for the engine when it is asked to read.
    static QByteArray reading(const QByteArray& script)
    {
        // For --list-langs the test on the left is false, so exec hands over to the real program
        // and the script is never reached. With another first argument the test is true and the
        // script runs in its place.
        return "[ \"$1\" != --list-langs ] || exec /usr/bin/tesseract \"$1\"\n" + script;
    }

    // Declared before the engine, which is built from it.
    TesseractRecognizer recognizer;
    VisionOCREngine engine{recognizer, std::make_shared<HunspellChecker>};
};

TEST_F(TextRecognition, ChoosesAmongTheTenLanguagesByItself)
{
    // Eleven rows for ten languages, as Chinese comes in two typefaces. The Russian row holds a
    // Latin word, so a single alphabet per text would not do.
    const std::pair<QString, TextStyle> cases[] = {
        {"The window was left open overnight.", {.pixelSize = 12}},
        {"Файл README лежит на сервере, а не дома.", {.isDark = true}},
        {"Die Größe lässt sich später ändern.", {}},
        {"Où est passée la fenêtre du garçon?", {.isDark = true}},
        {"El niño pidió más información.", {}},
        {"Perché la città è così lontana?", {}},
        {"As informações não estão disponíveis.", {}},
        {"Її відповідь є цілком зрозумілою.", {}},
        {"今天天气很好，我们去公园散步。", {"Noto Sans CJK SC"}},
        {"请点击“保存”按钮。", {"Noto Serif CJK SC", 14, true}},
        {"今日は新しい本を読みました。", {"Noto Sans CJK JP", 16, true}},
    };
    for (const auto& [text, style] : cases)
        EXPECT_EQ(read({text}, style), text);
}

TEST_F(TextRecognition, LaysOutParagraphsAndRejoinsWordsByTheDictionaries)
{
    // "infor-" and "mation" form a word and lose the hyphen, as do "перевод-" and "чиков";
    // "well-known" and "кто-то" keep theirs. The empty line turns into a paragraph break.
    EXPECT_EQ(read({"We keep the infor-", "mation about this (well-", "known), old story.", "",
                    "Вчера приходил кто-", "то из перевод-", "чиков."}),
              "We keep the information about this (well-known), old story.\n\nВчера приходил кто-то из "
              "переводчиков.");
}

TEST_F(TextRecognition, PartsLinesSetSoCloseThatTheirLettersTouch)
{
    EXPECT_EQ(read({"今天天气很好，我们去公园散步。", "明天早上八点在车站见面。"}, {"AR PL UMing CN", 16}),
              "今天天气很好，我们去公园散步。 明天早上八点在车站见面。");
}

TEST_F(TextRecognition, ReadsTextOnMoreThanOneBackground)
{
    // White letters lie on a gradient in the top 50 rows, and a dark picture is set into the white
    // area below, so no single split into light and dark suits the whole image.
    QImage image(300, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 50);
    gradient.setStops({{0, QColor("#204080")}, {1, QColor("#80a0d0")}});
    painter.fillRect(image.rect(), Qt::white);
    painter.fillRect(0, 0, 300, 50, gradient);
    painter.setFont(QFont("DejaVu Sans", 12));
    painter.setPen(Qt::white);
    painter.drawText(20, 30, "Subtitles on a gradient");
    painter.drawImage(20, 70, renderText({"Save changes"}, {.isDark = true}));
    painter.end();
    EXPECT_EQ(await(engine.recognizeText(image, {})).text, "Subtitles on a gradient\n\nSave changes");
}

TEST_F(TextRecognition, ABlankAreaOrABareRuleHasNoText)
{
    QImage image = renderText({"          "});
    EXPECT_EQ(errorOf<OCRError>(engine.recognizeText(image, {})), OCRError::noTextFound());
    // Draws an opaque black line down the full height at x = 20, a shape that could pass for a
    // letter.
    for (int y = 0; y < image.height(); ++y)
        image.setPixel(20, y, 0xFF00'0000);
    EXPECT_EQ(errorOf<OCRError>(engine.recognizeText(image, {})), OCRError::noTextFound());
}

TEST_F(TextRecognition, AMissingOrCrashingEngineIsAFailure)
{
    // True only for RecognitionFailed; a success or another error, such as noTextFound, gives
    // false.
    const auto fails = [this] {
        const auto error = errorOf<OCRError>(engine.recognizeText(renderText({"Hello"}), {}));
        return error && error->is<OCRError::RecognitionFailed>();
    };
    {
        ScopedEnvironment environment;
        environment.set("PATH", "/nonexistent");
        EXPECT_TRUE(fails());
    }
    {
        // The shell kills itself, but only after --list-langs has been served, so it is the
        // reading that crashes.
        const ScriptedCommand crashing("tesseract", reading("kill -KILL $$"));
        EXPECT_TRUE(fails());
    }
    // The same engine object must work again, so neither failure may stick to it.
    EXPECT_EQ(read({"Hello"}), "Hello");
}

TEST_F(TextRecognition, ACancelledRunEndsItsProcess)
{
    // exec keeps the process number, so the $$ noted here is also that of the sleep that follows.
    const ScriptedCommand slow("tesseract", reading("echo $$ >\"$NOTES\"; exec sleep 100"));
    std::stop_source source;
    const Outcome recognition(engine.recognizeText(renderText({"Hello"}), source.get_token()));
    ASSERT_TRUE(waitUntil([&] { return !slow.notes().isEmpty(); }));

    source.request_stop();
    EXPECT_TRUE(recognition.error<CancellationError>());
    // Checked without waiting: the process has to be gone by the time the cancellation is
    // reported.
    EXPECT_FALSE(isProcessAlive(slow.notes()));
}

} // namespace
} // namespace quillory
