// The baseline for the program's start: the least a Qt 6 Widgets program does to put a window of
// the same size on the screen. No fonts of its own, no theme, no sound.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(1200, 800);
    window.show();
    return application.exec();
}
