// clsGestor_XML: the declarations of a filing, the XML filing file and its printed-forms block.
#include "clsGestor_XML.h"

#include "KUN_FIC.h"
#include "RegistroImpresion.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFileInfo>

namespace gxml {

namespace {

// The marker of "no group open": no real page group has this value.
const QString kSinGrupo = QStringLiteral("911-@@##ZEL_A_LEZ##@@-119");

lineas::Atributos atributo(const char* nombre, qint64 numero)
{
    return {{QString::fromLatin1(nombre), QString::number(numero)}};
}

// The lines of a text file as the runtime reads them: cp1252, each ended by CR LF or CR (a final
// line without end counts too).
QStringList lineasFichero(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw vb::Error(vb::errFileNotFound);
    const QString texto = cp1252::decode(f.readAll());
    QStringList out;
    QString linea;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r')) {
            out.append(linea);
            linea.clear();
            if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            linea += c;
        }
    }
    if (!linea.isEmpty())
        out.append(linea);
    return out;
}

} // namespace

// ---- Declarations -------------------------------------------------------------------------------

void clsGestor_XML::AgregarMAC_RP(const kv::CollectionPtr& p_Datos, bool p_booPresentador)
{
    vb::Trap t(QStringLiteral("AgregarMAC_RP"));
    t.step([&] {
        if (!m_colMAC_RP) {
            m_colMAC_RP = kv::Collection::create();
            m_colMAC_RP->add(kv::Collection::create(), QStringLiteral("COL_PRESENTADOR"));
            m_colMAC_RP->add(kv::Collection::create(), QStringLiteral("COL_DECLARANTES"));
        }
        if (!p_Datos)
            throw vb::Error(vb::errObjectNotSet);
        m_colMAC_RP->collection(p_booPresentador ? QStringLiteral("COL_PRESENTADOR") : QStringLiteral("COL_DECLARANTES"))
            ->add(p_Datos);
    });
}

void clsGestor_XML::AddDeclaracion(const kv::CollectionPtr& p_Datos, const kv::CollectionPtr& p_colDatosTablas,
                                   const kv::CollectionPtr& p_colPDF, bool p_booPresentador,
                                   const QString& p_strFicheroCoordenadas, std::int32_t p_lngComienzo)
{
    vb::Trap t(QStringLiteral("Añadir declaración"));
    QFile fichero;
    AbrirFichero(m_strFicheroDeclaraciones, fichero);
    t.step([&] { EscribirLinea(fichero, lineas::apertura(QStringLiteral("DECLAR"), atributo("NAME", m_colRegistrosPDF->count() + 1)), true); });
    EscribirSeccion(QStringLiteral("RI"), fichero, p_Datos, nullptr, true, std::nullopt, 1);
    EscribirSeccion(strNomRegistroP, fichero, p_Datos, p_colDatosTablas, false, std::nullopt, p_lngComienzo);
    EscribirLinea(fichero, lineas::cierre(QStringLiteral("DECLAR")), true);
    CerrarFichero(fichero);
    t.step([&] { m_colRegistrosPDF->add(p_colPDF ? p_colPDF : kv::Collection::create()); });
    AgregarMAC_RP(p_Datos, p_booPresentador);
    t.step([&] { m_colFicherosImpresos->add(p_strFicheroCoordenadas); });
}

kv::CollectionPtr clsGestor_XML::colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante)
{
    kv::CollectionPtr resultado;
    vb::Trap t(QStringLiteral("colObtenerMAC_RP"));
    t.step([&] {
        if (!m_colMAC_RP) {
            platform::MsgBox(QStringLiteral("No se ha agregado ningún MAC_RP al objeto"), platform::vbOKOnly);
            return;
        }
        const kv::CollectionPtr grupo = m_colMAC_RP->collection(
            p_booPresentador ? QStringLiteral("COL_PRESENTADOR") : QStringLiteral("COL_DECLARANTES"));
        const std::int32_t posicion = p_booPresentador ? 1 : p_lngDeclarante;
        if (posicion < 1 || posicion > grupo->count()) {
            platform::MsgBox(QStringLiteral("No se encuentra el MAC_RC número ") + QString::number(posicion)
                                 + QStringLiteral(". (Número de MAC_RP cargados= ") + QString::number(grupo->count())
                                 + QStringLiteral(" )."),
                             platform::vbInformation);
            return;
        }
        resultado = grupo->collection(posicion);
    });
    return resultado;
}

// ---- XML filing file ----------------------------------------------------------------------------

bool clsGestor_XML::booGenerarFichero(const QString& p_strFichero, const kv::CollectionPtr& p_colDatos,
                                      bool p_booGenerarUnRegPorPag, std::int32_t p_lngNumDeclaraciones,
                                      const QString& p_strMajor, const QString& p_strMinor,
                                      const QString& p_strRevision, bool p_booComprimir)
{
    const qint64 declaraciones = m_colRegistrosPDF->count();
    if (declaraciones > lngMaxDeclaraciones) {
        strCodigoError = QStringLiteral("E1");
        kun::booEliminarFichero(m_strFicheroDeclaraciones);
        return false;
    }

    vb::Trap t(QStringLiteral("Generar fichero"));
    QString temporal;
    t.step([&] {
        temporal = kun::strNuevoFicheroTemporal(QStringLiteral("ZEL"));
        if (temporal.isEmpty())
            throw vb::Error(vb::errPathFileAccess);
    });
    const QString version = p_strMajor + QLatin1Char('.') + p_strMinor + QLatin1Char('.') + p_strRevision;

    QFile fichero;
    AbrirFichero(temporal, fichero);
    EscribirSeccion(QStringLiteral("R0"), fichero, p_colDatos, nullptr, true, version, 1);
    EscribirLinea(fichero, lineas::apertura(QStringLiteral("RD"), atributo("NUMERO", declaraciones)), true);
    CerrarFichero(fichero);

    if (!ConcatenarFicheros(temporal, m_strFicheroDeclaraciones)) {
        kun::booEliminarFichero(temporal);
        return false;
    }

    AbrirFichero(temporal, fichero);
    EscribirLinea(fichero, lineas::cierre(QStringLiteral("RD")), true);
    EscribirLinea(fichero, lineas::apertura(QStringLiteral("DATOS")), true);
    for (qint64 d = 1; d <= declaraciones; ++d) {
        t.step([&] {
            const kv::CollectionPtr registros = m_colRegistrosPDF->collection(static_cast<int>(d));
            EscribirLinea(fichero, lineas::apertura(QStringLiteral("REG"), atributo("NAME", d)), true);
            for (int j = 1; j <= registros->count(); ++j)
                EscribirLinea(fichero,
                              lineas::valor(QStringLiteral("SUBREG"), vb::CStr(registros->item(j)), atributo("ORDEN", j)),
                              true);
            EscribirLinea(fichero, lineas::cierre(QStringLiteral("REG")), true);
        });
    }
    EscribirLinea(fichero, lineas::cierre(QStringLiteral("DATOS")), !p_strFichero.isEmpty());

    const qint64 ficheros = m_colFicherosImpresos->count();
    if (ficheros != p_lngNumDeclaraciones) {
        t.fail();
        strCodigoError = QStringLiteral("E3");
    }
    if (ficheros > 0 && t.ok()) {
        EscribirLinea(fichero, lineas::apertura(QStringLiteral("IMPRESOS")), true);
        for (qint64 k = 1; k <= ficheros; ++k) {
            const QString ruta = vb::CStr(m_colFicherosImpresos->item(static_cast<int>(k)));
            if (vb::Trim(ruta).isEmpty())
                continue;
            if (!booAgregarInfoImpresos(fichero, ruta, k, p_booGenerarUnRegPorPag))
                t.fail();
        }
        EscribirLinea(fichero, lineas::cierre(QStringLiteral("IMPRESOS")), false);
        BorrarFicherosImpresos();
    }
    CerrarFichero(fichero);

    if (!booCrearFicNet(temporal, p_strFichero, p_booComprimir))
        t.fail();
    kun::booEliminarFichero(temporal);
    return t.ok();
}

// ---- Printed-forms block ------------------------------------------------------------------------

bool clsGestor_XML::booAgregarInfoImpresos(QFile& fichero, const QString& strFicheroImpresos, std::int64_t lngIndice,
                                           bool booUnRegPorPag)
{
    if (!kun::booExisteFichero(strFicheroImpresos)) {
        platform::MsgBox(QStringLiteral("Error al agregar la generación de información de los impresos al fichero "
                                        "XML: No se encuentra '")
                             + strFicheroImpresos + QStringLiteral("'."),
                         platform::vbInformation);
        return false;
    }
    vb::Trap t(QStringLiteral("booAgregarInfoImpresos"));
    std::int64_t grupo = booUnRegPorPag ? 1 : lngIndice;
    std::int64_t registro = 0;
    QString anterior = kSinGrupo;
    QString lineaDOC;
    bool visto = false;
    bool abierto = false;

    auto escribirRegistro = [&](const QString& linea) {
        ++registro;
        EscribirLinea(fichero, lineas::valor(QStringLiteral("SUBREG"), linea, atributo("ORDEN", registro)), true);
    };

    QStringList lineasImpresos;
    if (!t.step([&] { lineasImpresos = lineasFichero(strFicheroImpresos); }))
        return false;
    for (const QString& linea : lineasImpresos) {
        QString tipo, contenido;
        if (!giix::booDescomponerRegistroImpresion(linea, tipo, contenido)) {
            platform::MsgBox(QStringLiteral("Error al descomponer el registro '") + linea + QStringLiteral("'."),
                             platform::vbInformation);
            t.fail();
            break;
        }
        if (tipo == QLatin1String("DOC")) {
            lineaDOC = linea;
            visto = true;
        } else if (tipo == QLatin1String("PAG")) {
            visto = true;
            const kv::CollectionPtr propiedades = giix::colObtenerValoresRegistro(contenido);
            if (!propiedades) {
                platform::MsgBox(QStringLiteral("Error en el fichero de impresos: No se pudieron obtener los valores '")
                                     + contenido + QStringLiteral("'."),
                                 platform::vbInformation);
                t.fail();
                break;
            }
            const QString suGrupo = booUnRegPorPag
                                        ? QString::number(grupo)
                                        : vb::Trim(vb::UCase(giix::strPropiedadObjeto(propiedades, QStringLiteral("GRUPO"))));
            if (suGrupo != anterior) {
                if (abierto)
                    EscribirLinea(fichero, lineas::cierre(QStringLiteral("REG")), true);
                EscribirLinea(fichero, lineas::apertura(QStringLiteral("REG"), atributo("NAME", grupo)), true);
                abierto = true;
                anterior = suGrupo;
                ++grupo;
                registro = 0;
                escribirRegistro(lineaDOC);
            }
            escribirRegistro(linea);
        } else {
            escribirRegistro(linea);
        }
    }
    if (abierto)
        EscribirLinea(fichero, lineas::cierre(QStringLiteral("REG")), true);
    if (!visto) {
        strCodigoError = QStringLiteral("E3");
        t.fail();
    }
    return t.ok();
}

} // namespace gxml
