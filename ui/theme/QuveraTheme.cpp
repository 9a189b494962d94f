/*
 * Keeps the current colour scheme, works out which one applies and tells the views when it
 * changes, and holds the process-wide font sizes, font registration and contrast arithmetic. A
 * change of the user's choice, the system's appearance or the switch between them updates its own
 * field and emits its own signal. The handlers connected in initController() turn these signals
 * into one setTheme() call, which stores the scheme and emits themeChanged. The colour getters and
 * the palette follow m_theme, so that field is set before the signal goes out. The default scheme
 * and the font scale are file-level variables shared by the static methods.
 */
#include "ui/theme/QuveraTheme.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "platform/ColorScheme.h"
#include "platform/FontFamilies.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/SettingsKeys.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QResource>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Used when the settings name no scheme, and by resetTheme(). Both setDefaultTheme() and a change
// in setSystemTheme() overwrite it.
QuveraTheme::Theme s_defaultTheme = QuveraTheme::Light;
double s_fontScaleFactor = 1.0;

// These two strings are written to the settings and compared on reading. With a changed spelling,
// values stored earlier would match neither and the default scheme would apply.
const QString LIGHT = QStringLiteral("Light");
const QString DARK = QStringLiteral("Dark");

} // namespace

// The light and dark tables are paired by name: each LIGHT_ colour has a DARK_ counterpart that a
// getter hands to pick(). They are built during static initialisation, so a static initialiser in
// another source file must not rely on them being ready.
const QColor QuveraTheme::LIGHT_BACKGROUND1 { QStringLiteral("#f5f5f5") };
const QColor QuveraTheme::LIGHT_BACKGROUND2 { QStringLiteral("#ffffff") };
const QColor QuveraTheme::LIGHT_BACKGROUND3 { QStringLiteral("#e6e6e6") };
const QColor QuveraTheme::LIGHT_TEXT1 { QStringLiteral("#3b3b3b") };
const QColor QuveraTheme::LIGHT_TEXT2 { QStringLiteral("#62666f") };
const QColor QuveraTheme::LIGHT_TEXT3 { QStringLiteral("#ffffff") };
const QColor QuveraTheme::LIGHT_TEXT4 { QStringLiteral("#3b3b3b") };
const QColor QuveraTheme::LIGHT_TEXT_PLACEHOLDER { QStringLiteral("#7a7a7a") };
const QColor QuveraTheme::LIGHT_TEXT_LINK { QStringLiteral("#0000EE") };
const QColor QuveraTheme::LIGHT_HIGHLIGHT_HOVER { QStringLiteral("#dddddd") };
const QColor QuveraTheme::LIGHT_SHADOW { QStringLiteral("#adadad") };
const QColor QuveraTheme::LIGHT_HIGHLIGHT_GREY { QStringLiteral("#868a95") };
const QColor QuveraTheme::LIGHT_HIGHLIGHT_BORDER { QStringLiteral("#dadada") };
const QColor QuveraTheme::LIGHT_HIGHLIGHT_PURPLE { QStringLiteral("#6a0dad") };

const QColor QuveraTheme::DARK_BACKGROUND1 { QStringLiteral("#2d2d2d") };
const QColor QuveraTheme::DARK_BACKGROUND2 { QStringLiteral("#191919") };
const QColor QuveraTheme::DARK_BACKGROUND3 { QStringLiteral("#232323") };
const QColor QuveraTheme::DARK_TEXT1 { QStringLiteral("#ffffff") };
const QColor QuveraTheme::DARK_TEXT2 { QStringLiteral("#969696") };
const QColor QuveraTheme::DARK_TEXT3 { QStringLiteral("#ffffff") };
const QColor QuveraTheme::DARK_TEXT4 { QStringLiteral("#3b3b3b") };
const QColor QuveraTheme::DARK_TEXT_PLACEHOLDER { QStringLiteral("#adadad") };
const QColor QuveraTheme::DARK_TEXT_LINK { QStringLiteral("#bcdcf5") };
const QColor QuveraTheme::DARK_HIGHLIGHT_HOVER { QStringLiteral("#434343") };
const QColor QuveraTheme::DARK_SHADOW { QStringLiteral("#232323") };
const QColor QuveraTheme::DARK_HIGHLIGHT_GREY { QStringLiteral("#646464") };
const QColor QuveraTheme::DARK_HIGHLIGHT_BORDER { QStringLiteral("#444444") };
const QColor QuveraTheme::DARK_HIGHLIGHT_PURPLE { QStringLiteral("#ac6fd6") };

// From here on one value serves both schemes, so the getters return it without pick().
const QColor QuveraTheme::HIGHLIGHT_RED { QStringLiteral("#d20134") };
const QColor QuveraTheme::HIGHLIGHT_BLUE1 { QStringLiteral("#bcdcf5") };
const QColor QuveraTheme::HIGHLIGHT_BLUE2 { QStringLiteral("#7ac0f5") };
const QColor QuveraTheme::HIGHLIGHT_GREEN { QStringLiteral("#54d074") };
const QColor QuveraTheme::HIGHLIGHT_YELLOW { QStringLiteral("#fbbe2f") };
const QColor QuveraTheme::DARK_GREY { QStringLiteral("#444444") };
// With eight digits QColor reads the alpha first: 0x50 is 80 of 255, about 31 % opaque, over the
// grey #505050.
const QColor QuveraTheme::HIGHLIGHT_TRANSPARENT { QStringLiteral("#50505050") };
const QColor QuveraTheme::AI_LABEL { QStringLiteral("#6172EB") };
const QColor QuveraTheme::USER_LABEL { QStringLiteral("#C97F6A") };

QuveraTheme::QuveraTheme(QObject* parent)
    : AbstractController(parent)
{ }

QuveraTheme::~QuveraTheme() = default;

void QuveraTheme::initController()
{
    // Without a settings store (a registry of a test of other services) the defaults apply.
    if (getRegistry()->has<service::SettingsStore>())
        m_settings = getRegistry()->get<service::SettingsStore>();
    // Connected before the first themeChanged below, so that the palette gets its link colour from
    // that emission too.
    connect(this, &QuveraTheme::themeChanged, this, &QuveraTheme::updatePalette);

    const Theme stored = readStoredTheme();
    m_theme = stored;
    m_userTheme = stored;
    // Emitted even if the stored scheme equals the field's initial Light, since the palette has
    // not been set from this theme yet.
    Q_EMIT themeChanged();

    // The settings table is readable only once the store is ready.
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        if (account()->storeState() != data::Account::StoreReady)
            return;
        const Theme stored = readStoredTheme();
        // The first read may already have given the right scheme; the comparison spares the views
        // a second refresh.
        if (stored != m_theme) {
            m_theme = stored;
            Q_EMIT themeChanged();
        }
    });
    // A change of the system's appearance is remembered in any case but becomes current only while
    // the system is followed.
    connect(this, &QuveraTheme::systemThemeChanged, this, [this] {
        if (m_useSystemTheme)
            setTheme(m_systemTheme);
    });
    connect(this, &QuveraTheme::userThemeChanged, this, [this] { setTheme(m_userTheme); });
    // Switching the source applies the scheme last known for it. setTheme() emits neither of the
    // choice signals, so these handlers cannot trigger each other in a loop.
    connect(this, &QuveraTheme::useSystemThemeChanged, this,
        [this] { setTheme(m_useSystemTheme ? m_systemTheme : m_userTheme); });
}

// Decides in this order: the system's scheme if it is followed, then the stored name, then the
// default. The flag is assigned directly and not through setUseSystemTheme(), so reading does not
// write the setting back.
QuveraTheme::Theme QuveraTheme::readStoredTheme()
{
    // The fallback for the flag: until the user has chosen, the system is followed just where the
    // environment says it has a theme to follow.
    const bool systemThemeAvailable = account()->environment()->systemThemeAvailable();
    const QString stored
        = m_settings ? m_settings->getValueAsString(service::keys::clientTheme, QString()) : QString();
    m_useSystemTheme = m_settings
        ? m_settings->getValueAsBool(service::keys::clientUseSystemTheme, systemThemeAvailable)
        : systemThemeAvailable;
    if (m_useSystemTheme)
        return m_systemTheme;
    if (stored == LIGHT)
        return Light;
    if (stored == DARK)
        return Dark;
    // Reached for a missing or unknown name, and without a settings store.
    return s_defaultTheme;
}

// All the choice handlers end here. The stored name is therefore the scheme in effect, whether the
// user, the system or a reset led to it.
void QuveraTheme::setTheme(Theme theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    if (m_settings)
        m_settings->setString(service::keys::clientTheme, theme == Light ? LIGHT : DARK);
    Q_EMIT themeChanged();
}

void QuveraTheme::setUserTheme(Theme theme)
{
    // Comes before the comparison: if the system was followed, the signal of this call already
    // makes the present m_userTheme current, so choosing that same scheme again needs nothing
    // more. Example: system Dark, user Light, call with Light: the switch goes off, its handler
    // sets Light, and the next test returns.
    setUseSystemTheme(false);
    if (theme == m_userTheme)
        return;
    m_userTheme = theme;
    Q_EMIT userThemeChanged();
}

void QuveraTheme::setUseSystemTheme(bool use)
{
    if (use == m_useSystemTheme)
        return;
    m_useSystemTheme = use;
    if (m_settings)
        m_settings->setBool(service::keys::clientUseSystemTheme, use);
    Q_EMIT useSystemThemeChanged();
}

// Changes the current scheme only indirectly, through systemThemeChanged. Called before
// initController(), it just leaves the value for readStoredTheme() to pick up.
void QuveraTheme::setSystemTheme(Theme theme)
{
    if (theme == m_systemTheme)
        return;
    m_systemTheme = theme;
    s_defaultTheme = theme;
    Q_EMIT systemThemeChanged();
}

void QuveraTheme::followColorScheme(platform::ColorScheme* scheme)
{
    const auto report = [this, scheme] {
        // Anything but an explicit preference for dark counts as Light.
        setSystemTheme(scheme->scheme() == platform::ColorScheme::PreferDark ? Dark : Light);
    };
    if (scheme->isAvailable())
        report();
    // With this object as context, the connection ends when either the theme or the scheme is
    // destroyed, so the captured pointers are not used after that.
    connect(scheme, &platform::ColorScheme::schemeChanged, this, report);
}

// Makes the views read all scheme colours again and the palette be rebuilt although the scheme is
// the same.
void QuveraTheme::notifyThemeChange()
{
    Q_EMIT themeChanged();
}

void QuveraTheme::resetTheme()
{
    // Goes through setTheme(), so the default is also stored as the scheme name; m_userTheme and
    // m_useSystemTheme stay as they are.
    setTheme(s_defaultTheme);
}

void QuveraTheme::updatePalette()
{
    // Starts from the application's present palette so that only the link colour is replaced, in
    // all colour groups.
    QPalette palette = QGuiApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Link, QBrush(textLink()));
    QGuiApplication::setPalette(palette);
}

QuveraTheme::Theme QuveraTheme::defaultTheme()
{
    return s_defaultTheme;
}

// Does not switch a running theme; the value counts at the next read of the settings or reset.
void QuveraTheme::setDefaultTheme(Theme theme)
{
    s_defaultTheme = theme;
}

double QuveraTheme::fontScaleFactor()
{
    return s_fontScaleFactor;
}

void QuveraTheme::setFontScaleFactor(double factor)
{
    // Zero, negative and NaN factors are ignored and the previous one stays, which keeps the point
    // sizes positive. The font sizes are CONSTANT properties, so a factor must be set before the
    // views read them.
    if (factor > 0)
        s_fontScaleFactor = factor;
}

double QuveraTheme::fontBasePointSize()
{
    return s_fontScaleFactor * 16;
}

double QuveraTheme::fontSmaller()
{
    return s_fontScaleFactor * 12.8;
}

double QuveraTheme::fontBigger()
{
    return s_fontScaleFactor * 19.2;
}

double QuveraTheme::fontBigger2()
{
    return s_fontScaleFactor * 22.4;
}

double QuveraTheme::fontBigger3()
{
    return s_fontScaleFactor * 25.6;
}

double QuveraTheme::fontBig()
{
    return s_fontScaleFactor * 28.8;
}

double QuveraTheme::fontHuge()
{
    return s_fontScaleFactor * 51.2;
}

QString QuveraTheme::emojiFontFamily()
{
    // Searched once, on the first call, and kept for the life of the process, an empty result
    // included; a font installed later is not noticed. The initialisation of a local static is
    // thread-safe, so a worker and the GUI thread may both ask.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        // The order is the preference: the first installed family wins.
        for (const QString& candidate : { QStringLiteral("Noto Color Emoji"), QStringLiteral("Twemoji"),
                 QStringLiteral("JoyPixels"), QStringLiteral("Apple Color Emoji") }) {
            if (installed.contains(candidate))
                return candidate;
        }
        return QString();
    }();
    return family;
}

void QuveraTheme::configureApplicationFonts(QGuiApplication* application)
{
    loadApplicationFonts();
    applyApplicationFont(application);
}

void QuveraTheme::loadApplicationFonts()
{
    // The faces the views draw with (regular, semi-bold, bold and their italics) and the icons;
    // each face read here costs start-up time, and the views use no lighter or heavier weight.
    static const char* const files[] = {
        ":/misc/source sans/SourceSansPro-Regular.ttf",
        ":/misc/source sans/SourceSansPro-Italic.ttf",
        ":/misc/source sans/SourceSansPro-SemiBold.ttf",
        ":/misc/source sans/SourceSansPro-SemiBoldItalic.ttf",
        ":/misc/source sans/SourceSansPro-Bold.ttf",
        ":/misc/source sans/SourceSansPro-BoldItalic.ttf",
        ":/misc/MaterialIcons.ttf",
    };
    // Only these faces carry the two families: a copy installed on the system (another version of
    // the icons, or their compressed web font) is not picked instead.
    platform::hideSystemFontFamilies({ QStringLiteral("Source Sans Pro"), QStringLiteral("Material Icons") });
    for (const char* file : files) {
        // Stored uncompressed, a face is read where it lies in the program; a compressed one (a
        // build that compresses every resource) is read into memory.
        const QResource resource(QString::fromLatin1(file));
        // The byte array only refers to the resource's bytes and does not copy them. They outlive
        // the local QResource, which merely points at them; decompressed data would not offer
        // that, hence the other branch.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
        else
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    // Reads the system's fonts into the database, which the first text would do otherwise.
    emojiFontFamily();
}

void QuveraTheme::applyApplicationFont(QGuiApplication* application)
{
    // A character that the text font lacks is drawn in the first font of the system's fallback list
    // that has it, which for many emoji (faces, suns, hands) is a text font with black outlines of
    // them: the colour emoji font comes first.
    const QString emojiFont = emojiFontFamily();
    // Clears earlier substitutes so that a repeated call starts from an empty list and the emoji
    // font stands first.
    QFont::removeSubstitutions(QStringLiteral("Source Sans Pro"));
    if (!emojiFont.isEmpty())
        QFont::insertSubstitution(QStringLiteral("Source Sans Pro"), emojiFont);
    QFont font(QStringLiteral("Source Sans Pro"));
    font.setPointSizeF(fontBasePointSize());
    application->setFont(font);
}

// This and the following getters choose by m_theme at each call and cache nothing, so a binding is
// right again once themeChanged makes it re-read.
QColor QuveraTheme::background1() const
{
    return pick(LIGHT_BACKGROUND1, DARK_BACKGROUND1);
}

QColor QuveraTheme::background2() const
{
    return pick(LIGHT_BACKGROUND2, DARK_BACKGROUND2);
}

QColor QuveraTheme::background3() const
{
    return pick(LIGHT_BACKGROUND3, DARK_BACKGROUND3);
}

QColor QuveraTheme::text1() const
{
    return pick(LIGHT_TEXT1, DARK_TEXT1);
}

QColor QuveraTheme::text2() const
{
    return pick(LIGHT_TEXT2, DARK_TEXT2);
}

// Both tables hold white here, and text4() likewise has one dark grey in both, so these two look
// the same in either scheme.
QColor QuveraTheme::text3() const
{
    return pick(LIGHT_TEXT3, DARK_TEXT3);
}

QColor QuveraTheme::text4() const
{
    return pick(LIGHT_TEXT4, DARK_TEXT4);
}

QColor QuveraTheme::textPlaceholder() const
{
    return pick(LIGHT_TEXT_PLACEHOLDER, DARK_TEXT_PLACEHOLDER);
}

QColor QuveraTheme::textLink() const
{
    return pick(LIGHT_TEXT_LINK, DARK_TEXT_LINK);
}

QColor QuveraTheme::highlightHover() const
{
    return pick(LIGHT_HIGHLIGHT_HOVER, DARK_HIGHLIGHT_HOVER);
}

QColor QuveraTheme::shadow() const
{
    return pick(LIGHT_SHADOW, DARK_SHADOW);
}

QColor QuveraTheme::highlightGrey() const
{
    return pick(LIGHT_HIGHLIGHT_GREY, DARK_HIGHLIGHT_GREY);
}

QColor QuveraTheme::highlightBorder() const
{
    return pick(LIGHT_HIGHLIGHT_BORDER, DARK_HIGHLIGHT_BORDER);
}

QColor QuveraTheme::highlightPurple() const
{
    return pick(LIGHT_HIGHLIGHT_PURPLE, DARK_HIGHLIGHT_PURPLE);
}

QColor QuveraTheme::highlightRed() const
{
    return HIGHLIGHT_RED;
}

QColor QuveraTheme::highlightBlue1() const
{
    return HIGHLIGHT_BLUE1;
}

QColor QuveraTheme::highlightBlue2() const
{
    return HIGHLIGHT_BLUE2;
}

QColor QuveraTheme::highlightGreen() const
{
    return HIGHLIGHT_GREEN;
}

QColor QuveraTheme::highlightYellow() const
{
    return HIGHLIGHT_YELLOW;
}

QColor QuveraTheme::darkGrey() const
{
    return DARK_GREY;
}

QColor QuveraTheme::highlightTransparent() const
{
    return HIGHLIGHT_TRANSPARENT;
}

QColor QuveraTheme::aiLabel() const
{
    return AI_LABEL;
}

QColor QuveraTheme::userLabel() const
{
    return USER_LABEL;
}

namespace {

// The relative luminance of a colour, as the contrast ratio of text reads it.
double luminance(const QColor& color)
{
    // Turns a gamma-encoded sRGB channel (0 to 1) into linear light; very dark values lie on the
    // straight part of the curve.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    // The weights add up to 1, so black gives 0 and white 1. Alpha plays no part.
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double QuveraTheme::contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The 0.05 keeps the
    // divisor above zero: white and black give 1.05 / 0.05 = 21, two equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor QuveraTheme::readableOn(const QColor& color, const QColor& background)
{
    constexpr double readable = 4.5;
    // An invalid colour on either side also returns the input, before any arithmetic on it.
    if (!color.isValid() || !background.isValid() || contrastRatio(color, background) >= readable)
        return color;
    // The side with room for the contrast: above 0.18 black has at least 0.23 / 0.05 = 4.6 against
    // the background, and up to 0.18 white has at least 1.05 / 0.23, about 4.57.
    const bool darken = luminance(background) > 0.18;
    QColor hsl = color.toHsl();
    // Taken once from the original colour, so the steps change nothing but the lightness. A grey
    // has the hue -1, which fromHsl() accepts.
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    int lightness = hsl.lightness();
    while (lightness > 0 && lightness < 255) {
        // Clamped to 0 and 255, where the loop ends. Example: #adadad on white starts at lightness
        // 173 and goes down by 8 to 125, still too pale, then 117, which is #757575 with about
        // 4.6.
        lightness = darken ? std::max(0, lightness - 8) : std::min(255, lightness + 8);
        hsl = QColor::fromHsl(hue, saturation, lightness, color.alpha());
        if (contrastRatio(hsl, background) >= readable)
            break;
    }
    // Handed back in the RGB model, with the alpha of the original.
    return hsl.toRgb();
}

} // namespace ui
