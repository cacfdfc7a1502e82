// Drawing a stored page of a print-record file on screen: its pre-printed image, then its fields,
// into a picture box; and the rule that finds a page's pre-printed image.
#pragma once

#include "SuperficieImpresora.h"
#include "core/Collection.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace giix {

// What the screen drawing needs of a picture box; positions in twips.
class IPictureBox {
public:
    virtual ~IPictureBox() = default;
    // Clears the box and makes the picture its background, the box taking the picture's size.
    virtual void CargarImagen(const ImagenImpresion& imagen) = 0;
    virtual void DibujarTexto(qint32 x, qint32 y, const QString& texto, const QString& fuente, double puntos,
                              QRgb color) = 0;
    // A width or height of 0 means the picture's own size.
    virtual void DibujarImagen(const ImagenImpresion& imagen, qint32 x, qint32 y, qint32 ancho, qint32 alto) = 0;
};

// A picture box drawn into an image at 15 twips per pixel (96 dpi).
class PictureBoxImagen : public IPictureBox {
public:
    const QImage& imagen() const { return m_imagen; }
    void CargarImagen(const ImagenImpresion& imagen) override;
    void DibujarTexto(qint32 x, qint32 y, const QString& texto, const QString& fuente, double puntos,
                      QRgb color) override;
    void DibujarImagen(const ImagenImpresion& imagen, qint32 x, qint32 y, qint32 ancho, qint32 alto) override;

private:
    QImage m_imagen;
};

// Where image paths read from a print-record file may be opened. Empty: anywhere (a document
// made here). Otherwise only inside one of the folders (the image folder, the job folder), so a
// document from outside cannot make the program open another local file.
struct CarpetasPermitidas {
    QStringList carpetas;
    bool booPermitida(const QString& ruta) const;
};

// "Impact" marks at (x, y - 40); other texts in Courier New 8 character by character 96 twips
// apart at y - 40, "#" drawn as an apostrophe.
void EscribirValorEnPicBox(IPictureBox& pic, qint32 x, qint32 y, const QString& valor, const QString& tipo);
// CODIGO_APLICACION/VERSION_APLICACION/<image file name>, trimmed and upper-cased.
QString strSubRutaFicheroImagen(const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina);
// The stored image path when it exists (unless soloCarpeta), else the folder joined with the
// sub-path, found without regard to case.
bool booObtenerPreimpreso(const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina, const QString& carpeta,
                          QString& encontrado, bool soloCarpeta, const CarpetasPermitidas& permitidas = {});
bool booEstablecerPreimpreso(const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina, const QString& carpeta,
                             const QString& alternativa, QString& elegida, bool& alternativaUsada, bool soloCarpeta,
                             const CarpetasPermitidas& permitidas = {});
bool booCargarImpresoEnPictureBox(IPictureBox& pic, const kv::CollectionPtr& doc, QString imagen,
                                  const kv::CollectionPtr& pagina, const QString& carpeta, const QString& alternativa,
                                  bool soloCarpeta, const CarpetasPermitidas& permitidas = {});
void CargarCamposPic(IPictureBox& pic, const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina,
                     bool alternativaUsada, const CarpetasPermitidas& permitidas = {});

// The file under the folder whose path matches the relative path without regard to case ("/"
// or "\" separated); "" when there is none.
QString strResolverSinMayusculas(const QString& carpeta, const QString& relativa);

} // namespace giix
