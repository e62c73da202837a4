// The least that a Qt program does to show a window like the settings: what the launch is measured against.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel window("General");
    window.setAlignment(Qt::AlignTop);
    window.setContentsMargins(250, 35, 0, 0);
    window.setFixedSize(800, 740);
    window.show();
    return QApplication::exec();
}
