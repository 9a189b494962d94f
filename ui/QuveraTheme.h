#pragma once

#include "ui/AbstractController.h"

#include <QColor>

class QGuiApplication;

namespace ui {

// Minimal stand-in until the client shell lands: the theme controller that the QML engine holds,
// the application fonts, the font sizes and the link colour of the light and the dark theme.
class QuveraTheme : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool darkTheme READ isDarkTheme WRITE setDarkTheme NOTIFY themeChanged)
    Q_PROPERTY(QColor textLink READ textLink NOTIFY themeChanged)

public:
    explicit QuveraTheme(QObject* parent = nullptr);

    void initController() override;

    // Adds the fonts of the built-in resources that are present to the font database.
    static void configureApplicationFonts(QGuiApplication* application);

    // The scale factor of every font size; 1 unless the user chose another.
    static qreal fontScaleFactor();
    static void setFontScaleFactor(qreal factor);
    // The base font size in points.
    static qreal fontBasePointSize();
    // The big font size in points, used for messages made of emoji only.
    static qreal fontBig();

    bool isDarkTheme() const { return m_darkTheme; }
    void setDarkTheme(bool dark);

    // The colour of links in text, of the current theme.
    QColor textLink() const;

Q_SIGNALS:
    void themeChanged();

private:
    bool m_darkTheme = false;
};

} // namespace ui
