// A minimal Qt Quick program built like the client: the baseline of the start-up benchmark.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/yardstick/Main.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
