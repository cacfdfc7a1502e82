// The hidden host of the barcode control.
#include "F_BARCODE.h"

#include "KUN_FIC.h"
#include "core/Error.h"

namespace gdll {

namespace {

// Height of the control on the form: 1244 HIMETRIC, 705 twips (47 pixels).
constexpr std::int32_t kAltoTwips = 705;
// The size for drawing is set apart from these extents, in twips: the height by the constructor,
// the width by each call of booObtenerCodigoBarras.
constexpr int kExtensionX = 31036;
constexpr int kExtensionY = 1244;

} // namespace

PropertyBag F_BARCODE::propiedadesGuardadas()
{
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPointSizeF(8.25);
    fuente.setWeight(QFont::Normal);

    PropertyBag b;
    b.write(QStringLiteral("_extentx"), kExtensionX);
    b.write(QStringLiteral("_extenty"), kExtensionY);
    // Only a starting text: booObtenerCodigoBarras replaces it with the record before it paints.
    b.write(QStringLiteral("barcode"), QStringLiteral("123456789012"));
    b.write(QStringLiteral("barheight"), 35);
    b.write(QStringLiteral("barleftmargin"), 10);
    b.write(QStringLiteral("bartopmargin"), 2);
    b.write(QStringLiteral("barbackcolor"), 0xFFFFFF);
    // In an OLE colour the high bit marks a system colour instead of an RGB value. The number is
    // above the largest positive 32-bit integer, so the cast keeps its bits as a negative one.
    b.write(QStringLiteral("barforecolor"), static_cast<std::int32_t>(0x80000012u));
    b.write(QStringLiteral("barfontcolor"), 0);
    b.write(QStringLiteral("barfont"), fuente);
    b.write(QStringLiteral("barguardbars"), true);
    b.write(QStringLiteral("barcodabarstopchar"), QStringLiteral("B"));
    b.write(QStringLiteral("barcodabarstartchar"), QStringLiteral("A"));
    b.write(QStringLiteral("barcheckcharacter"), true);
    b.write(QStringLiteral("barsupheight"), 1);
    b.write(QStringLiteral("barcode128set"), 2);
    b.write(QStringLiteral("bardrawtext"), false);
    b.write(QStringLiteral("barsuplementtopmargin"), 0);
    b.write(QStringLiteral("barextraheight"), 10);
    b.write(QStringLiteral("xsize"), 2);
    b.write(QStringLiteral("hsize"), 1.0);
    b.write(QStringLiteral("isize"), 1);
    b.write(QStringLiteral("nsize"), 2);
    b.write(QStringLiteral("barsupseparation"), 5);
    b.write(QStringLiteral("bartextontop"), false);
    b.write(QStringLiteral("bartype"), static_cast<int>(bcEAN128));
    // Both supplement entries hold the text "Falso", unlike barguardbars, which holds a bool; the
    // reader of the bag gets a string here.
    b.write(QStringLiteral("barupceansupplement2"), QStringLiteral("Falso"));
    b.write(QStringLiteral("barupceansupplement5"), QStringLiteral("Falso"));
    b.write(QStringLiteral("barupcesytem"), 1);
    b.write(QStringLiteral("barpostnetheightshortbar"), 10);
    b.write(QStringLiteral("barpostnetheighttallbar"), 20);
    return b;
}

F_BARCODE::F_BARCODE()
{
    zelBarCode.setHeight(kAltoTwips);
    zelBarCode.ReadProperties(propiedadesGuardadas());
}

bool F_BARCODE::booObtenerCodigoBarras(const QString& p_strRegistro, const QString& p_strRuta, std::int32_t p_lngAncho)
{
    vb::Trap trap(QStringLiteral("booObtenerCodigoBarras"));
    QString carpeta;
    QString nombre;
    trap.step([&] {
        // The earlier file goes before painting starts, so that an old image is not taken for this
        // record's when a later step fails.
        kun::booEliminarFichero(p_strRuta);
        carpeta = kun::strExtraerRuta(p_strRuta, false);
        nombre = kun::strExtraerNombreSinExtension(p_strRuta);
    });
    trap.step([&] {
        // Width and text have to be in place before paintBarcode, which draws from the control's
        // current state.
        zelBarCode.setWidth(p_lngAncho);
        zelBarCode.setBarcode(p_strRegistro);
        zelBarCode.paintBarcode();
    });
    if (trap.ok()) {
        // A bitmap that could not be written fails the drawing, so no label counts as made
        // without its file.
        trap.step([&] {
            // The control adds ".bmp"; names differ in case here, so a path asked with another
            // spelling of that extension (".BMP") is written under its own name.
            const QString base = kun::strComponerRuta(carpeta, nombre);
            // The extension comes without its dot. A path ending in "a.BMP" is saved as "a.BMP"
            // through saveToFile, while "a.png" takes the other branch and becomes "a.bmp".
            const QString extension = kun::strExtraerExtension(p_strRuta);
            const std::int16_t r = extension.compare(QStringLiteral("bmp"), Qt::CaseInsensitive) == 0
                                       ? zelBarCode.saveToFile(base + QLatin1Char('.') + extension)
                                       : zelBarCode.saveToBMP(base);
            // Both save calls report failure by a non-zero code; throwing it inside the step lets
            // the trap record it, which makes the returned ok() false.
            if (r != 0)
                throw vb::Error(r);
        });
    }
    return trap.ok();
}

} // namespace gdll
