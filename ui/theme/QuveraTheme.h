#pragma once

#include "ui/controller/AbstractController.h"

#include <QColor>
#include <QSharedPointer>

class QGuiApplication;

namespace platform {
class ColorScheme;
}

namespace service {
class SettingsStore;
}

namespace ui {

// The one theme of the client: the light and the dark colour table, the choice between them (the
// user's or the system's appearance), the fixed layout and font sizes and the application fonts.
// The views read values from the singleton QuveraTheme (module net.quvera.shell) and enum values
// from the uncreatable type Quvera (module net.quvera.theme).
class QuveraTheme : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(Theme theme READ theme WRITE setUserTheme NOTIFY themeChanged)
    Q_PROPERTY(bool useSystemTheme READ useSystemTheme WRITE setUseSystemTheme NOTIFY useSystemThemeChanged)
    Q_PROPERTY(QColor background1 READ background1 NOTIFY themeChanged)
    Q_PROPERTY(QColor background2 READ background2 NOTIFY themeChanged)
    Q_PROPERTY(QColor background3 READ background3 NOTIFY themeChanged)
    Q_PROPERTY(QColor text1 READ text1 NOTIFY themeChanged)
    Q_PROPERTY(QColor text2 READ text2 NOTIFY themeChanged)
    Q_PROPERTY(QColor text3 READ text3 NOTIFY themeChanged)
    Q_PROPERTY(QColor text4 READ text4 NOTIFY themeChanged)
    Q_PROPERTY(QColor textPlaceholder READ textPlaceholder NOTIFY themeChanged)
    Q_PROPERTY(QColor textLink READ textLink NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightHover READ highlightHover NOTIFY themeChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightGrey READ highlightGrey NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightBorder READ highlightBorder NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightPurple READ highlightPurple NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightRed READ highlightRed NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightBlue1 READ highlightBlue1 NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightBlue2 READ highlightBlue2 NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightGreen READ highlightGreen NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightYellow READ highlightYellow NOTIFY themeChanged)
    Q_PROPERTY(QColor darkGrey READ darkGrey NOTIFY themeChanged)
    Q_PROPERTY(QColor highlightTransparent READ highlightTransparent NOTIFY themeChanged)
    Q_PROPERTY(QColor aiLabel READ aiLabel CONSTANT)
    Q_PROPERTY(QColor userLabel READ userLabel CONSTANT)
    Q_PROPERTY(int menubarWidth READ menubarWidth CONSTANT)
    Q_PROPERTY(int menubarHeight READ menubarHeight CONSTANT)
    Q_PROPERTY(int columnWidth READ columnWidth CONSTANT)
    Q_PROPERTY(int scrollbarWidth READ scrollbarWidth CONSTANT)
    Q_PROPERTY(int minAppHeight READ minAppHeight CONSTANT)
    Q_PROPERTY(int appMiniWidth READ appMiniWidth CONSTANT)
    Q_PROPERTY(int appNormalWidth READ appNormalWidth CONSTANT)
    Q_PROPERTY(int appExpandedWidth READ appExpandedWidth CONSTANT)
    Q_PROPERTY(double fontBasePointSize READ fontBasePointSize CONSTANT)
    Q_PROPERTY(double fontSmaller READ fontSmaller CONSTANT)
    Q_PROPERTY(double fontBigger READ fontBigger CONSTANT)
    Q_PROPERTY(double fontBigger2 READ fontBigger2 CONSTANT)
    Q_PROPERTY(double fontBigger3 READ fontBigger3 CONSTANT)
    Q_PROPERTY(double fontBig READ fontBig CONSTANT)
    Q_PROPERTY(double fontHuge READ fontHuge CONSTANT)
    Q_PROPERTY(double fontScaleFactor READ fontScaleFactor CONSTANT)
    // The colour emoji font for what shows emoji alone (reactions, the emoji pane); empty without one.
    Q_PROPERTY(QString emojiFontFamily READ emojiFontFamily CONSTANT)

public:
    enum Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)

    enum ZOrder { ZBack = -1, ZToast = 9999, ZPopup = 10000, ZContextMenu = 10001, ZTooltip = 10003 };
    Q_ENUM(ZOrder)

    // The colour with its hue and saturation kept and its lightness moved away from the
    // background's (darker on a light background, lighter on a dark one) until text in it reads
    // there: a contrast ratio of at least 4.5:1. A colour that reads already is returned as it is.
    Q_INVOKABLE static QColor readableOn(const QColor& color, const QColor& background);
    // The contrast ratio of two colours (1 to 21).
    static double contrastRatio(const QColor& a, const QColor& b);

    explicit QuveraTheme(QObject* parent = nullptr);
    ~QuveraTheme() override;

    void initController() override;

    Theme theme() const { return m_theme; }
    Theme systemTheme() const { return m_systemTheme; }
    Theme userTheme() const { return m_userTheme; }
    bool useSystemTheme() const { return m_useSystemTheme; }

    // Makes a scheme current and stores it; nothing when it is current already.
    void setTheme(Theme theme);
    // The user's fixed choice; turns following the system off.
    void setUserTheme(Theme theme);
    void setUseSystemTheme(bool use);
    // The appearance the operating system reports, Dark or Light; also becomes the default scheme.
    void setSystemTheme(Theme theme);
    // Takes the desktop's appearance now, where it reports one, and each time it changes.
    void followColorScheme(platform::ColorScheme* scheme);
    void notifyThemeChange();

    // Class-wide values.
    static Theme defaultTheme();
    static void setDefaultTheme(Theme theme);
    static double fontScaleFactor();
    static void setFontScaleFactor(double factor);
    static double fontBasePointSize();
    static double fontSmaller();
    static double fontBigger();
    static double fontBigger2();
    static double fontBigger3();
    static double fontBig();
    static double fontHuge();
    // The first colour emoji font the system has; empty without one.
    static QString emojiFontFamily();
    // Registers the text and icon fonts of the resources and makes the text font the default.
    static void configureApplicationFonts(QGuiApplication* application);
    // Its two halves: the fonts registered and the font database filled, which any thread may do
    // (the start does it on a worker while the services start), then the default font set on the
    // GUI thread.
    static void loadApplicationFonts();
    static void applyApplicationFont(QGuiApplication* application);

    QColor background1() const;
    QColor background2() const;
    QColor background3() const;
    QColor text1() const;
    QColor text2() const;
    QColor text3() const;
    QColor text4() const;
    QColor textPlaceholder() const;
    QColor textLink() const;
    QColor highlightHover() const;
    QColor shadow() const;
    QColor highlightGrey() const;
    QColor highlightBorder() const;
    QColor highlightPurple() const;
    QColor highlightRed() const;
    QColor highlightBlue1() const;
    QColor highlightBlue2() const;
    QColor highlightGreen() const;
    QColor highlightYellow() const;
    QColor darkGrey() const;
    QColor highlightTransparent() const;
    QColor aiLabel() const;
    QColor userLabel() const;

    int menubarWidth() const { return 64; }
    int menubarHeight() const { return 66; }
    int columnWidth() const { return 332; }
    int scrollbarWidth() const { return 10; }
    int minAppHeight() const { return 620; }
    int appMiniWidth() const { return 332; }
    int appNormalWidth() const { return 728; }
    int appExpandedWidth() const { return 1195; }

    static const QColor LIGHT_BACKGROUND1, LIGHT_BACKGROUND2, LIGHT_BACKGROUND3, LIGHT_TEXT1, LIGHT_TEXT2,
        LIGHT_TEXT3, LIGHT_TEXT4, LIGHT_TEXT_PLACEHOLDER, LIGHT_TEXT_LINK, LIGHT_HIGHLIGHT_HOVER,
        LIGHT_SHADOW, LIGHT_HIGHLIGHT_GREY, LIGHT_HIGHLIGHT_BORDER, LIGHT_HIGHLIGHT_PURPLE;
    static const QColor DARK_BACKGROUND1, DARK_BACKGROUND2, DARK_BACKGROUND3, DARK_TEXT1, DARK_TEXT2,
        DARK_TEXT3, DARK_TEXT4, DARK_TEXT_PLACEHOLDER, DARK_TEXT_LINK, DARK_HIGHLIGHT_HOVER, DARK_SHADOW,
        DARK_HIGHLIGHT_GREY, DARK_HIGHLIGHT_BORDER, DARK_HIGHLIGHT_PURPLE;
    static const QColor HIGHLIGHT_RED, HIGHLIGHT_BLUE1, HIGHLIGHT_BLUE2, HIGHLIGHT_GREEN, HIGHLIGHT_YELLOW,
        DARK_GREY, HIGHLIGHT_TRANSPARENT, AI_LABEL, USER_LABEL;

public Q_SLOTS:
    // Makes the default scheme current without changing either choice.
    void resetTheme();

Q_SIGNALS:
    void themeChanged();
    void systemThemeChanged();
    void userThemeChanged();
    void useSystemThemeChanged();

private:
    // The scheme that the stored settings ask for; refreshes the use-system-theme field.
    Theme readStoredTheme();
    void updatePalette();
    QColor pick(const QColor& light, const QColor& dark) const { return m_theme == Light ? light : dark; }

    Theme m_theme = Light;
    Theme m_systemTheme = Light;
    Theme m_userTheme = Light;
    bool m_useSystemTheme = true;
    QSharedPointer<service::SettingsStore> m_settings;
};

} // namespace ui
