#pragma once

#include <QImage>
#include <QString>

namespace ui {

// The picture of a pairing code for the views. The PBX sends the code as text (drawn here as a QR
// code) or as a PNG data image; the views get a PNG data image made or checked here, never an
// address to load or markup of the PBX's.
class PairingCodeImage
{
public:
    // Modules of the quiet zone around the code.
    static constexpr int quietZone = 4;

    // The PNG data image for the code; empty for an empty code, a data address that is not a PNG
    // image, or a text too long for a QR code.
    static QString imageSource(const QString& code);
    // The code as a black-on-white QR code, moduleSize pixels per module, with the quiet zone;
    // a null image when the text does not fit into one.
    static QImage render(const QString& text, int moduleSize = 8);
    static QString pngDataUrl(const QImage& image);
};

} // namespace ui
