/*
 * Holds the dark theme flag with the link colour that depends on it, and a process-wide scale from
 * which the font sizes are computed. The scale is static, so it can be set and read without a
 * controller instance.
 */
#include "ui/QuveraTheme.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

namespace ui {

namespace {

qreal s_fontScaleFactor = 1.0;

} // namespace

QuveraTheme::QuveraTheme(QObject* parent)
    : AbstractController(parent)
{ }

void QuveraTheme::initController()
{
    // QML can refer to the type but not instantiate it; trying to do so reports this text.
    qmlRegisterUncreatableType<QuveraTheme>("net.quvera.theme", 1, 0, "Quvera",
        QStringLiteral(
            "Can't create Instance from Quvera Theme. Please use 'QuveraTheme' or 'Quvera' instances"));
}

void QuveraTheme::configureApplicationFonts(QGuiApplication* application)
{
    Q_UNUSED(application);
    const QDir fonts(QStringLiteral(":/misc/source sans"));
    const QStringList files = fonts.entryList(QDir::Files);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    if (QFile::exists(QStringLiteral(":/misc/MaterialIcons.ttf")))
        QFontDatabase::addApplicationFont(QStringLiteral(":/misc/MaterialIcons.ttf"));
}

qreal QuveraTheme::fontScaleFactor()
{
    return s_fontScaleFactor;
}

void QuveraTheme::setFontScaleFactor(qreal factor)
{
    // Zero and negative factors leave the previous scale in place, so the sizes stay positive.
    if (factor > 0)
        s_fontScaleFactor = factor;
}

qreal QuveraTheme::fontBasePointSize()
{
    // A factor of 1.25 gives 20 points.
    return s_fontScaleFactor * 16;
}

qreal QuveraTheme::fontBig()
{
    // This is 1.8 times the base size: 36 points at a factor of 1.25.
    return s_fontScaleFactor * 28.8;
}

void QuveraTheme::setDarkTheme(bool dark)
{
    if (m_darkTheme == dark)
        return;
    m_darkTheme = dark;
    Q_EMIT themeChanged();
}

QColor QuveraTheme::textLink() const
{
    return m_darkTheme ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x1a, 0x5f, 0xb4);
}

} // namespace ui
