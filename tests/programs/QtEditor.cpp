// qt-editor MODE TEXT: a Qt program for the tests to read from.
//   edit       an editor with TEXT in it
//   password   a password field with TEXT in it
//   login      a field with "user name" in it, which has the keyboard, and a password field with TEXT
//   vault      the editor, but what it copies or selects is marked as a password manager's secret
//   clipboard  no window: it owns the clipboard with TEXT as text, HTML and a file, and a large image

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QUrl>
#include <QVBoxLayout>

namespace {

class Vault : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(textCursor().selectedText());
        data->setData("x-kde-passwordManagerHint", "secret");
        return data;
    }
};

void fillClipboard(const QString& text)
{
    // Noise, so that no encoding of it fits in one request.
    QImage image(400, 400, QImage::Format_RGB32);
    QRandomGenerator noise(1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromRgb(noise.generate()));
    }
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml("<b>" + text + "</b>");
    data->setUrls({QUrl::fromLocalFile('/' + text)});
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);
}

QLineEdit* makePasswordField(const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QList<QWidget*> makeFields(const QString& mode, const QString& text)
{
    if (mode == "password")
        return {makePasswordField(text)};
    if (mode == "login")
        return {new QLineEdit("user name"), makePasswordField(text)};
    return {mode == "vault" ? new Vault(text) : new QPlainTextEdit(text)};
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QString mode = QApplication::arguments().value(1);
    const QString text = QApplication::arguments().value(2);

    QWidget window;
    if (mode == "clipboard") {
        fillClipboard(text);
    } else {
        window.setWindowTitle("qt-" + mode);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* field : makeFields(mode, text))
            layout->addWidget(field);
        window.show();
    }
    return QApplication::exec();
}
