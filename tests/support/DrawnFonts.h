#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

// The fonts in which text is drawn in font, as a view lays it out: each font once, in the order of
// the text. The emoji variation selector, which the colour emoji fonts draw with the character
// before it, comes from any font and adds nothing to see: it is left out.
inline QStringList drawnFonts(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList fonts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar(0xFE0F) || text.at(i).isLowSurrogate())
            continue;
        const int length = text.at(i).isHighSurrogate() ? 2 : 1;
        for (const QGlyphRun& run : layout.glyphRuns(int(i), length)) {
            if (!fonts.contains(run.rawFont().familyName()))
                fonts << run.rawFont().familyName();
        }
    }
    return fonts;
}
