// clsGeneradorFtoComun: wraps a common-format data file into the final file of the common XML
// transmission format: the XML declaration, ENVIO with its header E_CABECERA and an empty
// E_PRIVADO, one DECLAR with D_CABECERA, an empty D_PRIVADO and D_DATOS holding the data file's
// lines. The header values come from a built-in format definition whose fields are fixed texts,
// date and time codes, or object:property references into a value collection set by the caller.
// It also offers the two box number conversions of its own table.
#pragma once

#include "clsConversorPartidas.h"
#include "core/Collection.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace giix {

class clsGeneradorFtoComun : public kv::Object {
public:
    clsGeneradorFtoComun();

    // Held for callers only; the file's year comes from CABECERA:EJERCICIO.
    QString strEjercicio = QStringLiteral("2008");
    QString strPeriodo = QStringLiteral("Anual");
    QString strIdioma = QStringLiteral("C");
    QString strHash = QStringLiteral("TEST");
    // Objects keyed by name, each a collection of values keyed by property name.
    kv::CollectionPtr colValoresObjetoPropiedad;

    // Settings read when the format definition is built (at creation): the administration's
    // one-letter code written in ADMON and the model number written in MODELO.
    static QString strAdministracionPorDefecto();
    static void EstablecerAdministracion(const QString& letra);
    static QString strModeloPorDefecto();
    static void EstablecerModelo(const QString& modelo);

    // The clock of the date and time codes; the current time unless set.
    std::function<QDateTime()> ahora;

    void ConversionOrvalia_Comun(qint32 numParOrvalia, qint32 numSecOrvalia, qint32& numParComun,
                                 qint32& numSecComun, QString& tipoComun, QString& valorErrorConversion) const;
    void ConversionComun_Orvalia(qint32 numParComun, qint32 numSecComun, qint32& numParOrvalia,
                                 qint32& numSecOrvalia, QString& tipoOrvalia) const;

    // Stores a section (never written unless it is one of the layout's four).
    bool booAgregarSeccion(const QString& nombre, const QString& descripcion);
    // Replaces the data file by the final file; on any failure the data file is left as it was.
    bool booGenerarFichero(const QString& ficheroDatos);

private:
    bool booDefinirFormato();
    bool booAgregarCampo(const QString& seccion, const QString& campo, const QString& descripcion, qint32 tipo,
                         const QString& definicion);
    kv::CollectionPtr objObtenerSeccion(const QString& nombre) const;
    static QString strSangria(int nivel);
    bool booGenerarSeccion(const QString& nombre, QStringList& lineas, int nivel);
    static bool booGenerarSeccionVacia(const QString& nombre, QStringList& lineas, int nivel);
    bool booGenerarCampo(const kv::CollectionPtr& campo, QStringList& lineas, int nivel);
    bool booObtenerValorCodificado(const QString& codigo, QString& valor) const;
    static bool booSepararObjetoPropiedad(const QString& referencia, QString& objeto, QString& propiedad);
    bool booObtenerValorObjetoPropiedad(const QString& referencia, QString& valor) const;

    kv::CollectionPtr colSecciones = kv::Collection::create();
    clsConversorPartidas objConversorPartidas;
};

} // namespace giix
