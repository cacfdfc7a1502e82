// F_PROCESADOR_DOC: job folders and the file-mode page writer.
#include "F_PROCESADOR_DOC.h"

#include "ClsProcesadorImpresion.h"
#include "GIIX.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace giix {

namespace {

// The private base of this process's job folders: made for this user only, removed at exit.
QString strBaseTrabajos()
{
    static QTemporaryDir base(QDir::tempPath() + QStringLiteral("/ZEL-XXXXXX"));
    return base.isValid() ? base.path() : QString();
}

} // namespace

QString strCrearCarpetaTrabajo()
{
    const QString base = strBaseTrabajos();
    auto candidata = [&](int intento) {
        const int r = static_cast<int>(QRandomGenerator::global()->bounded(1, 1000));
        return kun::strComponerRuta(kun::strComponerRuta(base, QStringLiteral("ZEL")),
                                    QStringLiteral("P%1%2").arg(r, 3, 10, QLatin1Char('0')).arg(intento, 3, 10, QLatin1Char('0')));
    };
    int intento = 0;
    QString carpeta = candidata(intento);
    while (kun::booExisteCarpeta(carpeta) && intento <= 999)
        carpeta = candidata(++intento);
    if (base.isEmpty() || kun::booExisteCarpeta(carpeta)) {
        MsgBoxGIIX(QStringLiteral("Iniciar impresión a fichero: No se pudo crear la carpeta temporal."));
        return {};
    }
    if (!kun::booCrearRuta(carpeta)) {
        MsgBoxGIIX(QStringLiteral("No se pudo crear '") + carpeta + QStringLiteral("'."));
        return {};
    }
    return carpeta;
}

QString F_PROCESADOR_DOC::strFicheroDOC() const
{
    return m_pi ? kun::strComponerRuta(m_carpetaDOC, m_pi->strCodigoAplicacion() + QStringLiteral(".TXT")) : QString();
}

bool F_PROCESADOR_DOC::booIniciarDOC(const QString& carpetaTMP, const QString& tipoEjemplar, const QString& referencia,
                                     qint32 modoSalida, ClsProcesadorImpresion& pi, const QString& ficheroXML,
                                     const kv::CollectionPtr& valores)
{
    Q_UNUSED(modoSalida);
    m_paginas = 0;
    m_paginaActual.reset();
    m_hayContenido = false;
    bool ok = true;
    if (!kun::booExisteCarpeta(carpetaTMP)) {
        MsgBoxGIIX(QStringLiteral("No se encuentra la carpeta '") + carpetaTMP + QStringLiteral("'."), platform::vbOKOnly);
        return false;
    }
    booPaso(QStringLiteral("IniciarDOC"), [&] {
        m_doc = colPropiedadesDOC();
        const QDateTime ahora = QDateTime::currentDateTime();
        strPropiedadObjeto(m_doc, QStringLiteral("VERSION_LIBRERIA"),
                           QStringLiteral("%1.%2.%3").arg(kLibreriaMajor).arg(kLibreriaMinor).arg(TERCIO_REVISION));
        strPropiedadObjeto(m_doc, QStringLiteral("FECHA"), ahora.toString(QStringLiteral("dd/MM/yyyy")));
        strPropiedadObjeto(m_doc, QStringLiteral("HORA"), ahora.toString(QStringLiteral("HH:mm:ss")));
        strPropiedadObjeto(m_doc, QStringLiteral("CODIGO_APLICACION"), pi.strCodigoAplicacion());
        strPropiedadObjeto(m_doc, QStringLiteral("VERSION_APLICACION"), pi.strVersionAplicacion());
        strPropiedadObjeto(m_doc, QStringLiteral("TIPO_EJEMPLAR"), tipoEjemplar);
        strPropiedadObjeto(m_doc, QStringLiteral("REFERENCIA"), referencia);
        m_carpetaDOC = carpetaTMP;
        m_pi = &pi;
        if (!booIniciarFicheroDOC(m_canal, strFicheroDOC(), m_doc)) {
            ok = false;
            return;
        }
        if (!ficheroXML.isEmpty()) {
            m_ficXML = std::make_shared<clsFicFC_XML>();
            m_ficXML->strBD(pi.objDtbImpresos() ? pi.objDtbImpresos()->path() : QString());
            if (!m_ficXML->booCrear(ficheroXML, valores)) {
                m_ficXML.reset();
                ok = false;
            }
        }
    }) || (ok = false);
    if (ok)
        NuevaPagina();
    return ok;
}

void F_PROCESADOR_DOC::NuevaPagina()
{
    booPaso(QStringLiteral("NuevaPagina"), [&] {
        if (!m_hayContenido && m_paginas > 0)
            return;
        if (m_paginaActual && m_hayContenido)
            booGuardarPagina();
        ++m_paginas;
        m_paginaActual = colPropiedadesPAG();
        m_camposActuales.clear();
    });
}

bool F_PROCESADOR_DOC::booGuardarPagina()
{
    if (!m_paginaActual) {
        platform::MsgBox(QStringLiteral("Error de paginación"), platform::vbInformation, QStringLiteral("booGuardarPagina"));
        return false;
    }
    if (!m_hayContenido)
        return true;
    bool ok = false;
    booPaso(QStringLiteral("booGuardarPagina"),
            [&] { ok = booAgregarPagina(m_canal, m_paginaActual, m_camposActuales, m_ficXML.get(), m_pi); });
    m_hayContenido = false;
    return ok;
}

bool F_PROCESADOR_DOC::booCargarPreimpreso(const QString& fileImagen, const QString& numHoja, const QString& descripcion,
                                           const QString& orientacion, const QString& especial,
                                           const QString& identificativo, const QString& idPagFtoComun)
{
    if (!m_paginaActual) {
        platform::MsgBox(QStringLiteral("Error de Paginación"), platform::vbInformation,
                         QStringLiteral("booCargarPreimpreso"));
        return false;
    }
    m_hayContenido = true;
    return booPaso(QStringLiteral("booCargarPreimpreso"), [&] {
        auto poner = [&](const char* n, const QString& v) { strPropiedadObjeto(m_paginaActual, QString::fromLatin1(n), v); };
        poner("COD_PAGINA", kun::strExtraerNombreSinExtension(kun::strRutaLocal(fileImagen)));
        poner("PREIMPRESO_WMF", fileImagen);
        poner("DESCRIPCION", descripcion);
        poner("NUM_HOJA", numHoja);
        poner("GRUPO", m_pi ? m_pi->strGrupo : QString());
        poner("ID_CONTENIDO", m_pi ? m_pi->strIDContenido : QString());
        poner("ORIENTACION", orientacion);
        poner("ESPECIAL", especial);
        poner("IDENTIFICATIVO", identificativo);
        poner("ID_PAG_FTO_COMUN", idPagFtoComun);
    });
}

bool F_PROCESADOR_DOC::booImprimirValor(qint32 x, qint32 y, const QString& valor, const QString& tipo,
                                        const QString& contador, qint32 secuencia, qint32 partidaNumero,
                                        const QString& partidaTipo, const QString& listaMarca, const QString& listaID,
                                        const QString& listaTipo, const QString& listaFtoComun)
{
    if (!m_paginaActual) {
        platform::MsgBox(QStringLiteral("Error de paginación"), platform::vbInformation, QStringLiteral("booImprimirValor"));
        return false;
    }
    m_hayContenido = true;
    bool ok = true;
    booPaso(QStringLiteral("booImprimirValor"), [&] {
        const QString clase = tipo.isEmpty() ? QStringLiteral("TXT") : tipo;
        QString v = valor;
        if (clase == QLatin1String("BMP")) {
            v = strCrearImagenTemporal(valor);
            if (v.isEmpty()) {
                ok = false;
                return;
            }
        }
        m_camposActuales.push_back(valoresCAM(x, y, v, clase, contador, QString::number(partidaNumero), secuencia,
                                              partidaTipo, listaMarca, listaID, listaTipo, listaFtoComun));
    }) || (ok = false);
    return ok;
}

bool F_PROCESADOR_DOC::booImprimirValor(const ValorPaginaFichero& c)
{
    return booImprimirValor(c.x, c.y, c.valor, c.tipo, c.contador, c.secuencia, c.partidaNumero, c.partidaTipo,
                            c.listaMarca, c.listaID, c.listaTipo, c.listaFtoComun);
}

QString F_PROCESADOR_DOC::strCrearImagenTemporal(const QString& imagen)
{
    QString r;
    booPaso(QStringLiteral("strCrearImagenTemporal"), [&] {
        ++m_imagenes;
        const QString n = QStringLiteral("%1").arg(m_imagenes, 7, 10, QLatin1Char('0'));
        const QString local = kun::strRutaLocal(imagen);
        const QString nombre = kun::strExtraerNombreSinExtension(local);
        const QString ext = kun::strExtraerExtension(local);
        const QString copia = nombre.startsWith(QLatin1String("ZELBMP"))
            ? nombre + QStringLiteral("_T") + n + QLatin1Char('.') + ext
            : QStringLiteral("T") + n + QLatin1Char('_') + nombre + QLatin1Char('.') + ext;
        const QString destino = kun::strComponerRuta(m_carpetaDOC, copia);
        if (kun::booCopiarFichero(local, destino))
            r = destino;
    });
    return r;
}

void F_PROCESADOR_DOC::FinDocumento()
{
    try {
        if (m_paginaActual)
            booGuardarPagina();
    } catch (...) {
    }
    try {
        if (m_canal)
            m_canal->close();
    } catch (...) {
    }
    try {
        if (m_ficXML)
            m_ficXML->booCerrar();
    } catch (...) {
    }
}

void F_PROCESADOR_DOC::Cerrar()
{
    try {
        if (m_canal)
            m_canal->close();
        if (!m_carpetaDOC.isEmpty()) {
            kun::VaciarCarpeta(m_carpetaDOC);
            kun::EliminarCarpeta(m_carpetaDOC);
        }
    } catch (...) {
    }
}

} // namespace giix
