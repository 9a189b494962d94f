#include "support/DrawnFonts.h"
#include "support/StoreFixture.h"
#include "ui/theme/QuveraTheme.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Theme = ui::QuveraTheme::Theme;

// The theme: which scheme is in force (the user's choice, the desktop's appearance, the stored
// settings), what it stores, and the colours, sizes and fonts the views read.
class TestQuveraTheme : public QObject
{
    Q_OBJECT

private:
    // A theme initialised after the desktop reported its appearance (none when reported is false).
    ui::QuveraTheme* newTheme(bool reported = false, Theme system = ui::QuveraTheme::Light)
    {
        auto* theme = new ui::QuveraTheme;
        m_fixture->registry.add(theme);
        theme->setRegistry(&m_fixture->registry);
        if (reported)
            theme->setSystemTheme(system);
        theme->initController();
        return theme;
    }

    QString stored(const QString& key) const
    {
        return m_fixture->settings->getValueAsString(key, u"<none>"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = new StoreFixture;
        m_fixture->start();
    }

    void cleanupTestCase() { delete m_fixture; }

    void init()
    {
        m_fixture->settings->deleteAny(u"client~"_s);
        ui::QuveraTheme::setDefaultTheme(ui::QuveraTheme::Light);
        m_fixture->account()->environment()->setSystemThemeAvailable(true);
    }

    // The scheme in force right after start-up.
    void startUp_data()
    {
        QTest::addColumn<bool>("systemAvailable");
        QTest::addColumn<QString>("storedTheme");
        QTest::addColumn<QString>("storedUseSystem");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("expected");
        const int light = ui::QuveraTheme::Light;
        const int dark = ui::QuveraTheme::Dark;
        QTest::newRow("nothing stored, desktop dark") << true << QString() << QString() << dark << dark;
        QTest::newRow("nothing stored, no desktop") << false << QString() << QString() << dark << light;
        QTest::newRow("stored Dark, following off") << true << u"Dark"_s << u"false"_s << light << dark;
        QTest::newRow("stored Dark, following on") << true << u"Dark"_s << u"true"_s << light << light;
        QTest::newRow("stored dark is not a scheme") << false << u"dark"_s << QString() << dark << light;
        QTest::newRow("no desktop, stored Dark") << false << u"Dark"_s << QString() << light << dark;
    }

    void startUp()
    {
        QFETCH(bool, systemAvailable);
        QFETCH(QString, storedTheme);
        QFETCH(QString, storedUseSystem);
        QFETCH(int, system);
        QFETCH(int, expected);
        m_fixture->account()->environment()->setSystemThemeAvailable(systemAvailable);
        if (!storedTheme.isEmpty())
            m_fixture->settings->setString(u"client~theme"_s, storedTheme);
        if (!storedUseSystem.isEmpty())
            m_fixture->settings->setBool(u"client~useSystemTheme"_s, storedUseSystem == u"true"_s);
        // The desktop reports only when it has an appearance to report.
        ui::QuveraTheme* theme = newTheme(systemAvailable, Theme(system));
        QCOMPARE(int(theme->theme()), expected);
        QCOMPARE(int(theme->userTheme()), expected);
        QCOMPARE(theme->useSystemTheme(),
            storedUseSystem.isEmpty() ? systemAvailable : storedUseSystem == u"true"_s);
    }

    void userChoiceStopsFollowingTheDesktop()
    {
        ui::QuveraTheme* theme = newTheme(true, ui::QuveraTheme::Light);
        QVERIFY(theme->useSystemTheme());
        QSignalSpy themeChanged(theme, &ui::QuveraTheme::themeChanged);

        QVERIFY(theme->setProperty("theme", int(ui::QuveraTheme::Dark)));
        QCOMPARE(theme->theme(), ui::QuveraTheme::Dark);
        QVERIFY(!theme->useSystemTheme());
        QCOMPARE(m_fixture->settings->getValueAsBool(u"client~useSystemTheme"_s, true), false);
        QCOMPARE(stored(u"client~theme"_s), u"Dark"_s);
        QCOMPARE(themeChanged.count(), 1);

        // The desktop turns light, then dark, then light: the user's choice stays.
        theme->setSystemTheme(ui::QuveraTheme::Dark);
        theme->setSystemTheme(ui::QuveraTheme::Light);
        QCOMPARE(theme->theme(), ui::QuveraTheme::Dark);

        // Following again takes the desktop's last appearance at once.
        theme->setUseSystemTheme(true);
        QCOMPARE(theme->theme(), ui::QuveraTheme::Light);
        QCOMPARE(m_fixture->settings->getValueAsBool(u"client~useSystemTheme"_s, false), true);
        QCOMPARE(stored(u"client~theme"_s), u"Light"_s);
        theme->setSystemTheme(ui::QuveraTheme::Dark);
        QCOMPARE(theme->theme(), ui::QuveraTheme::Dark);
    }

    void setThemeWithTheCurrentValueDoesNothing()
    {
        ui::QuveraTheme* theme = newTheme();
        QSignalSpy themeChanged(theme, &ui::QuveraTheme::themeChanged);
        theme->setTheme(theme->theme());
        QCOMPARE(themeChanged.count(), 0);
        QCOMPARE(stored(u"client~theme"_s), u"<none>"_s);
    }

    void resetTakesTheDesktopsLastAppearance_data()
    {
        QTest::addColumn<bool>("reported");
        QTest::addColumn<int>("expected");
        QTest::newRow("desktop reported dark") << true << int(ui::QuveraTheme::Dark);
        QTest::newRow("no report") << false << int(ui::QuveraTheme::Light);
    }

    void resetTakesTheDesktopsLastAppearance()
    {
        QFETCH(bool, reported);
        QFETCH(int, expected);
        ui::QuveraTheme* theme = newTheme();
        theme->setUserTheme(ui::QuveraTheme::Light);
        if (reported)
            theme->setSystemTheme(ui::QuveraTheme::Dark);
        QCOMPARE(theme->theme(), ui::QuveraTheme::Light);
        theme->resetTheme();
        QCOMPARE(int(theme->theme()), expected);
        QVERIFY(!theme->useSystemTheme());
    }

    void storeReadyReloadsTheChoice()
    {
        m_fixture->account()->environment()->setSystemThemeAvailable(false);
        ui::QuveraTheme* theme = newTheme();
        QCOMPARE(theme->theme(), ui::QuveraTheme::Light);
        m_fixture->settings->setString(u"client~theme"_s, u"Dark"_s);
        QSignalSpy themeChanged(theme, &ui::QuveraTheme::themeChanged);
        m_fixture->account()->setStoreState(data::Account::StoreMigrating);
        QCOMPARE(themeChanged.count(), 0);
        m_fixture->account()->setStoreState(data::Account::StoreReady);
        QCOMPARE(theme->theme(), ui::QuveraTheme::Dark);
        QCOMPARE(theme->userTheme(), ui::QuveraTheme::Light);
        QCOMPARE(themeChanged.count(), 1);
    }

    void coloursFollowTheScheme()
    {
        ui::QuveraTheme* theme = newTheme();
        theme->setUserTheme(ui::QuveraTheme::Light);
        // The properties that name a colour, with their light and dark values.
        const QList<std::tuple<const char*, QString, QString>> colours {
            { "background1", u"#f5f5f5"_s, u"#2d2d2d"_s },
            { "background2", u"#ffffff"_s, u"#191919"_s },
            { "background3", u"#e6e6e6"_s, u"#232323"_s },
            { "text1", u"#3b3b3b"_s, u"#ffffff"_s },
            { "text2", u"#62666f"_s, u"#969696"_s },
            { "text3", u"#ffffff"_s, u"#ffffff"_s },
            { "text4", u"#3b3b3b"_s, u"#3b3b3b"_s },
            { "textPlaceholder", u"#7a7a7a"_s, u"#adadad"_s },
            { "textLink", u"#0000ee"_s, u"#bcdcf5"_s },
            { "highlightHover", u"#dddddd"_s, u"#434343"_s },
            { "shadow", u"#adadad"_s, u"#232323"_s },
            { "highlightGrey", u"#868a95"_s, u"#646464"_s },
            { "highlightBorder", u"#dadada"_s, u"#444444"_s },
            { "highlightPurple", u"#6a0dad"_s, u"#ac6fd6"_s },
            { "highlightRed", u"#d20134"_s, u"#d20134"_s },
            { "highlightBlue1", u"#bcdcf5"_s, u"#bcdcf5"_s },
            { "highlightBlue2", u"#7ac0f5"_s, u"#7ac0f5"_s },
            { "highlightGreen", u"#54d074"_s, u"#54d074"_s },
            { "highlightYellow", u"#fbbe2f"_s, u"#fbbe2f"_s },
            { "darkGrey", u"#444444"_s, u"#444444"_s },
            { "aiLabel", u"#6172eb"_s, u"#6172eb"_s },
            { "userLabel", u"#c97f6a"_s, u"#c97f6a"_s },
        };
        const auto check = [&](bool dark) {
            for (const auto& [name, light, darkValue] : colours)
                QCOMPARE(theme->property(name).value<QColor>().name(), dark ? darkValue : light);
            QCOMPARE(theme->property("highlightTransparent").value<QColor>().name(QColor::HexArgb),
                u"#50505050"_s);
            QCOMPARE(
                QGuiApplication::palette().color(QPalette::Link).name(), dark ? u"#bcdcf5"_s : u"#0000ee"_s);
        };
        check(false);
        theme->setUserTheme(ui::QuveraTheme::Dark);
        check(true);

        // The two label colours are constants; every other colour notifies with the theme.
        const QMetaObject* meta = theme->metaObject();
        for (const char* name : { "aiLabel", "userLabel" })
            QVERIFY(meta->property(meta->indexOfProperty(name)).isConstant());
        QCOMPARE(meta->property(meta->indexOfProperty("shadow")).notifySignal().name(),
            QByteArray("themeChanged"));
    }

    void sizesAndFonts()
    {
        ui::QuveraTheme* theme = newTheme();
        const QList<QPair<const char*, QVariant>> values {
            { "menubarWidth", 64 },
            { "menubarHeight", 66 },
            { "columnWidth", 332 },
            { "scrollbarWidth", 10 },
            { "minAppHeight", 620 },
            { "appMiniWidth", 332 },
            { "appNormalWidth", 728 },
            { "appExpandedWidth", 1195 },
            { "fontBasePointSize", 16.0 },
            { "fontSmaller", 12.8 },
            { "fontBigger", 19.2 },
            { "fontBigger2", 22.4 },
            { "fontBigger3", 25.6 },
            { "fontBig", 28.8 },
            { "fontHuge", 51.2 },
            { "fontScaleFactor", 1.0 },
        };
        for (const auto& [name, value] : values)
            QCOMPARE(theme->property(name), value);
    }

    void applicationFont()
    {
        ui::QuveraTheme::configureApplicationFonts(qGuiApp);
        QCOMPARE(QGuiApplication::font().family(), u"Source Sans Pro"_s);
        QCOMPARE(QGuiApplication::font().pointSizeF(), 16.0);
    }

    // Emoji come from the colour emoji font where the system has one: in the views' text those that
    // the text font lacks, also where a text font of the system has black outlines of them (faces,
    // suns, hands), in bold and beside words; in what shows emoji alone (reactions, the emoji pane)
    // also those that the text font has itself (a heart, a smile).
    void emojiAreInColour_data()
    {
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<bool>("alone");
        QTest::addColumn<bool>("bold");
        QTest::newRow("grinning face, which DejaVu Sans also has") << u"\U0001F600"_s << false << false;
        QTest::newRow("sun") << u"\u2600"_s << false << false;
        QTest::newRow("victory hand, in bold") << u"\u270C"_s << false << true;
        QTest::newRow("thumbs up with a skin tone") << u"\U0001F44D\U0001F3FD"_s << false << false;
        QTest::newRow("red heart with its emoji selector, alone") << u"\u2764\uFE0F"_s << true << false;
        QTest::newRow("smiling face, alone in bold") << u"\u263A\uFE0F"_s << true << true;
    }
    void emojiAreInColour()
    {
        QFETCH(QString, emoji);
        QFETCH(bool, alone);
        QFETCH(bool, bold);
        ui::QuveraTheme::configureApplicationFonts(qGuiApp);
        const QString colourFont = ui::QuveraTheme::emojiFontFamily();
        if (colourFont.isEmpty())
            QSKIP("The system has no colour emoji font");
        QFont font = alone ? QFont(colourFont) : QGuiApplication::font();
        font.setBold(bold);
        // Beside a word, or alone.
        const QString text = alone ? emoji : u"Thanks "_s + emoji;
        QStringList emojiFonts = drawnFonts(text, font);
        if (!alone)
            emojiFonts.removeFirst();
        QCOMPARE(emojiFonts, QStringList { colourFont });
    }

private:
    StoreFixture* m_fixture = nullptr;
};

QTEST_MAIN(TestQuveraTheme)
#include "tst_quveratheme.moc"
