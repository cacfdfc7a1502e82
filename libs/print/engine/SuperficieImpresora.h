// The printer the print engine draws on: one process-wide surface with its installed printers,
// current printer, orientation, font and drawing operations, in twips from the top-left corner of
// the printable area. A document begins at the first drawing after an end; a page break only takes
// effect at the next drawing, so a break followed by the end leaves no empty sheet.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

class QPainter;
class QSvgRenderer;

namespace giix {

// A picture loaded by its content, whatever its name says: SVG (rendered once at 300 dpi and kept,
// so a background repeated on many pages is not laid out again), PNG, BMP and the other raster
// formats at their resolution (96 dpi when the file gives none).
class ImagenImpresion {
public:
    ImagenImpresion();
    ~ImagenImpresion();
    ImagenImpresion(const ImagenImpresion&) = delete;
    ImagenImpresion& operator=(const ImagenImpresion&) = delete;
    static std::shared_ptr<ImagenImpresion> cargar(const QString& ruta);
    static std::shared_ptr<ImagenImpresion> desdeImagen(const QImage& imagen);
    // Forgets the pictures kept by content (a later load reads and renders its file again). Those
    // nobody else holds are released on the thread returned, joined when it is destroyed: a page
    // image rendered at 300 dpi is tens of megabytes, whose release then overlaps other work.
    static std::jthread soltarGuardadas();

    bool esNula() const;
    // Own size in twips.
    double anchoTwips() const { return m_ancho; }
    double altoTwips() const { return m_alto; }
    // Renders an SVG at 300 dpi now, as the first drawing would (nothing for other pictures). It
    // may run on another thread than the drawing, which must wait for it: a page image can so be
    // rendered while other work goes on.
    void preparar() const;
    // Draws into the rectangle (painter units); with blancoTransparente the white parts leave
    // what is below unchanged (the AND raster operation of a printer).
    void dibujar(QPainter& p, const QRectF& destino, bool blancoTransparente) const;

private:
    static std::shared_ptr<ImagenImpresion> desdeDatos(const QByteArray& datos);

    QImage m_raster;
    std::unique_ptr<QSvgRenderer> m_svg;
    mutable QImage m_svgRaster; // the SVG rendered once at 300 dpi, drawn on every page
    mutable QImage m_transparente; // the picture with white made transparent, made once
    double m_ancho = 0;
    double m_alto = 0;
};

class ISuperficieImpresora {
public:
    virtual ~ISuperficieImpresora() = default;
    virtual QStringList impresoras() const = 0;
    virtual QString impresoraActual() const = 0;
    virtual void seleccionarImpresora(const QString& nombre) = 0;
    // Selects the named printer (its name as the user gives it: any case, spaces around) when the
    // surface has it without asking the system for its printers, as the PDF printer always is;
    // false, selecting nothing, when only the system's list can tell.
    virtual bool seleccionarSinBuscar(const QString&) { return false; }
    virtual qint32 orientacion() const = 0;
    // 1 portrait, 2 landscape: takes effect from the next page drawn.
    virtual void establecerOrientacion(qint32 orientacion) = 0;
    virtual void establecerFuente(const QString& nombre, double puntos) = 0;
    // The family the surface really uses for the font set.
    virtual QString fuenteUsada() const = 0;
    virtual void establecerColorTexto(QRgb color) = 0;
    // Height of the text's cell in the current font, twips.
    virtual double altoTexto(const QString& texto) const = 0;
    // Draws a text whose cell's top-left corner is at (x, y).
    virtual void dibujarTexto(double x, double y, const QString& texto) = 0;
    // Draws a picture at (x, y); a width or height of 0 means its own size.
    virtual void dibujarImagen(const ImagenImpresion& imagen, double x, double y, double ancho, double alto,
                               bool blancoTransparente) = 0;
    virtual void nuevaPagina() = 0;
    virtual void finDocumento() = 0;
    virtual void tituloDocumento(const QString& titulo) = 0;
};

// The process-wide surface; none means no printer is installed.
void EstablecerSuperficieImpresora(std::shared_ptr<ISuperficieImpresora> superficie);
ISuperficieImpresora* superficieImpresora();

// A surface printing to PDF files and system printers. With one name it is a PDF printer of that
// name; with a list it offers those printers, the named PDF one among them. A document printed on
// the PDF printer goes to the file the namer gives when it begins, written by a PDF writer without
// the print system; on any other, to that system printer through QPrinter. A printer selected while
// a document is open takes over from the next document.
class SuperficiePDF : public ISuperficieImpresora {
public:
    explicit SuperficiePDF(QString nombreImpresora, std::function<QString()> nombrarFichero);
    SuperficiePDF(QStringList impresoras, QString actual, QString nombrePdf, std::function<QString()> nombrarFichero);
    // The printers and the current one are asked of the function when they are first needed.
    SuperficiePDF(std::function<std::pair<QStringList, QString>()> buscarImpresoras, QString nombrePdf,
                  std::function<QString()> nombrarFichero);
    ~SuperficiePDF() override;

    // The files of the documents begun so far.
    const QStringList& documentos() const { return m_documentos; }

    // Begins the next document now, on a thread of its own, in the hidden file `parcial` (beside the
    // PDF printer's files), with the picture `imagen` gives (loaded on that thread) drawn at (0, 0)
    // in its own size, as a page's pre-printed image is: the encoding of a large page image then
    // overlaps other work. The next document's first drawing takes it over when it is that same
    // picture drawn so, on the PDF printer, with the orientation and title the document was begun
    // with; its file is then named as any other's. Any other first drawing drops it (its file
    // removed) and begins the document as usual. Nothing when a document is open or begun ahead.
    void adelantarDocumento(std::function<std::shared_ptr<ImagenImpresion>()> imagen, const QString& parcial);
    // Drops a document begun ahead that no drawing took over.
    void descartarAdelanto();

    QStringList impresoras() const override;
    QString impresoraActual() const override;
    void seleccionarImpresora(const QString& nombre) override;
    // The PDF printer is selected without the system's printers being asked for; they are asked
    // for when the list is, and the selection then stays.
    bool seleccionarSinBuscar(const QString& nombre) override;
    qint32 orientacion() const override { return m_orientacion; }
    void establecerOrientacion(qint32 orientacion) override { m_orientacion = orientacion; }
    void establecerFuente(const QString& nombre, double puntos) override;
    QString fuenteUsada() const override;
    void establecerColorTexto(QRgb color) override { m_color = color; }
    double altoTexto(const QString& texto) const override;
    void dibujarTexto(double x, double y, const QString& texto) override;
    void dibujarImagen(const ImagenImpresion& imagen, double x, double y, double ancho, double alto,
                       bool blancoTransparente) override;
    void nuevaPagina() override { m_saltoPendiente = true; }
    void finDocumento() override;
    void tituloDocumento(const QString& titulo) override { m_titulo = titulo; }

private:
    QPainter& pintor();
    void asegurarImpresoras() const;
    // The current printer known: asked of the system unless one was selected.
    void asegurarActual() const;
    // The document begun ahead becomes the current one when this first drawing is its picture.
    bool booTomarAdelanto(const ImagenImpresion& imagen, double x, double y, double ancho, double alto,
                          bool blancoTransparente);

    struct Estado;
    std::unique_ptr<Estado> m_e;
    struct Adelanto;
    std::unique_ptr<Adelanto> m_adelanto;
    mutable std::function<std::pair<QStringList, QString>()> m_buscarImpresoras;
    mutable QStringList m_impresoras;
    mutable QString m_nombre;
    // A printer was selected: the system's default no longer decides the current one.
    mutable bool m_elegida = false;
    QString m_nombrePdf;
    std::function<QString()> m_nombrar;
    QStringList m_documentos;
    qint32 m_orientacion = 1;
    QString m_fuente = QStringLiteral("Courier New");
    double m_puntos = 8;
    QRgb m_color = qRgb(0, 0, 0);
    bool m_saltoPendiente = false;
    QString m_titulo;
};

// Installs the program's surface: the installed printers and the pseudo-printer "PDF", whose jobs
// go to new files in the PDF folder; the system's default printer is current, else "PDF".
void InstalarSuperficieImpresoras();

// Loads the platform's printer-support plugins and the libraries they stand on, on the calling
// thread, without asking the print system anything: the first printer question or printer made
// later (on the GUI thread) then finds them loaded instead of loading them itself.
void CargarSistemaImpresion();

} // namespace giix
