#include "platform/FontFamilies.h"

#include <QByteArray>
#include <QLoggingCategory>

#if QV_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

Q_LOGGING_CATEGORY(lcFontFamilies, "platform.FontFamilies")

bool hideSystemFontFamilies(const QStringList& families)
{
#if QV_FONTCONFIG
    if (families.isEmpty())
        return false;
    // The user's font configuration with one rule more, made the current one before the font
    // database first asks fontconfig for the system's fonts.
    QByteArray rules = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
                       "<fontconfig><selectfont><rejectfont>";
    for (const QString& family : families) {
        rules += "<pattern><patelt name=\"family\"><string>" + family.toHtmlEscaped().toUtf8()
            + "</string></patelt></pattern>";
    }
    rules += "</rejectfont></selectfont></fontconfig>";

    FcConfig* config = FcInitLoadConfig();
    if (!config) {
        qCWarning(lcFontFamilies) << "No font configuration to leave out the system's" << families;
        return false;
    }
    const bool made
        = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()), FcTrue)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
    if (!made)
        qCWarning(lcFontFamilies) << "Could not leave out the system's" << families;
    return made;
#else
    Q_UNUSED(families)
    return false;
#endif
}

} // namespace platform
