// clsGestor_XML: the online-filing envelope of an XML filing file.
#include "clsGestor_XML.h"

#include "CopiaSobre.h"
#include "DeflateBloques.h"
#include "KUN_FIC.h"
#include "SalidaXML.h"
#include "clsCompresorZip.h"
#include "clsZelMD5.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <thread>
#include <utility>

namespace gxml {

namespace {

// CopiarFichero of the envelope, from its bytes in memory: the destination is replaced (as a
// whole, or not at all); failures are ignored.
void copiarSobre(const QString& destino, std::initializer_list<const QByteArray*> partes)
{
    QFile::remove(destino);
    QSaveFile copia(destino);
    if (!copia.open(QIODevice::WriteOnly))
        return;
    for (const QByteArray* parte : partes)
        if (copia.write(*parte) != parte->size())
            return;
    copia.commit();
}

} // namespace

bool clsGestor_XML::booCrearFicNet(const QString& p_strFic, const QString& p_strFicNet, bool p_booComprimir)
{
    // The filing file is read whole; the envelope is made from its bytes.
    QByteArray fichero;
    bool leido = false;
    {
        QFile f(p_strFic);
        if (QFileInfo(p_strFic).isFile() && f.open(QIODevice::ReadOnly)) {
            fichero = f.readAll();
            leido = fichero.size() == f.size();
        }
    }
    if (!leido) {
        platform::MsgBox(QStringLiteral("Error al generar el MD5"), platform::vbCritical, QStringLiteral("Generar fichero"));
        return false;
    }
    return booCrearFicNetDatos(fichero, p_strFicNet, p_booComprimir);
}

QByteArray clsGestor_XML::cabezaSobre(const QString& p_strMarca)
{
    QByteArray cabeza;
    {
        salida::SalidaCp1252 s(cabeza);
        salida::linea(s, salida::Forma::Apertura, salida::Texto(u"ENVIO"));
        s.marca(QLatin1StringView("\r\n"));
    }
    EscribirSeccion(QStringLiteral("RC"), cabeza, nullptr, nullptr, true, p_strMarca, 1);
    return cabeza;
}

qsizetype clsGestor_XML::lngCabezaPrevista()
{
    // The head made with a mark of the mark's length (32 hexadecimal digits) and a clock of its own
    // (the client's is not asked an extra time): the envelope checks its length against the real
    // head's. A head that would show a box is made only once, in the open.
    const auto reloj = std::exchange(ahora, [] { return QDateTime(QDate(2000, 1, 1), QTime(0, 0)); });
    const auto devolver = qScopeGuard([&] { ahora = reloj; });
    platform::CajasSilenciadas cajas;
    const QByteArray prueba = cabezaSobre(QString(32, QLatin1Char('0')));
    return cajas.pedidas() == 0 ? prueba.size() : -1;
}

std::unique_ptr<CopiaSobre> clsGestor_XML::copiaAnticipada(const QString& p_strFicNet, qsizetype p_lngCabeza,
                                                           qint64 p_lngPrevisto)
{
    if (p_lngCabeza < 0 || strZELNET.isEmpty() || p_strFicNet.isEmpty()
        || QFileInfo(strZELNET).absoluteFilePath() == QFileInfo(p_strFicNet).absoluteFilePath())
        return nullptr;
    auto copia = std::make_unique<CopiaSobre>(strZELNET, p_lngCabeza, p_lngCabeza + p_lngPrevisto + 64);
    if (!copia->valida())
        return nullptr;
    return copia;
}

bool clsGestor_XML::booCrearFicNetDatos(const QByteArray& fichero, const QString& p_strFicNet, bool p_booComprimir,
                                        giix::clsZelMD5* p_MarcaEmpezada, CopiaSobre* p_Copia,
                                        gdll::deflate_bloques::Adelanto* p_Adelanto)
{
    // The keyed mark of the unchanged filing file, as sealing a copy of it would give it.
    QString marca;
    {
        giix::clsZelMD5 propia;
        giix::clsZelMD5& md5 = p_MarcaEmpezada ? *p_MarcaEmpezada : propia;
        if (!md5.booCalcularMD5Datos(fichero)) {
            platform::MsgBox(QStringLiteral("Error al generar el MD5"), platform::vbCritical,
                             QStringLiteral("Generar fichero"));
            return false;
        }
        marca = md5.strMD5();
    }

    vb::Trap t(QStringLiteral("Crear fichero"));
    // The envelope, made once in memory: its opening line and control section, the filing file
    // as it is, an empty line and its closing line. Its name is the output's file name without
    // extension, "_", the extension and ".tmp": the zip's member is named so.
    const QByteArray cabeza = cabezaSobre(marca);
    QByteArray cola("\r\n");
    {
        salida::SalidaCp1252 s(cola);
        salida::linea(s, salida::Forma::Cierre, salida::Texto(u"ENVIO"));
        s.marca(QLatin1StringView("\r\n"));
    }
    const QString envio = kun::strExtraerNombreSinExtension(p_strFicNet) + QLatin1Char('_')
                          + kun::strExtraerExtension(p_strFicNet) + QStringLiteral(".tmp");

    if (p_booComprimir) {
        // The plain copy is written (or finished, when it was begun ahead) while the envelope is
        // zipped: both only read the same bytes (one after the other should both name the same
        // file).
        std::jthread copia;
        if (QFileInfo(strZELNET).absoluteFilePath() == QFileInfo(p_strFicNet).absoluteFilePath())
            copiarSobre(strZELNET, {&cabeza, &fichero, &cola});
        else
            copia = std::jthread([&] {
                // Its failures are ignored, as the copy's own are.
                try {
                    if (!p_Copia || !p_Copia->booTerminar(cabeza, fichero, cola))
                        copiarSobre(strZELNET, {&cabeza, &fichero, &cola});
                } catch (...) {
                }
            });
        gdll::clsCompresorZip zip;
        zip.intNivelCompresion = intNivelCompresion;
        // Blocks deflated ahead hold the envelope's bytes only when the head took the room kept.
        zip.AddDatos(envio, {cabeza, fichero, cola},
                     p_Adelanto && p_Adelanto->inicio() == cabeza.size() ? p_Adelanto : nullptr);
        if (!zip.booComprimir(p_strFicNet)) {
            platform::MsgBox(QStringLiteral("Error al comprimir fichero"), platform::vbInformation,
                             QStringLiteral("Crear Fichero"));
            t.fail();
        }
    } else {
        copiarSobre(strZELNET, {&cabeza, &fichero, &cola});
        copiarSobre(p_strFicNet, {&cabeza, &fichero, &cola});
    }

    t.step([&] {
        const QFileInfo salidaNet(p_strFicNet);
        if (!salidaNet.isFile())
            throw vb::Error(vb::errFileNotFound);
        if (salidaNet.size() > lngMaxTamano) {
            strCodigoError = QStringLiteral("E2");
            kun::booEliminarFichero(p_strFicNet);
            t.fail();
        }
    });
    return t.ok();
}

} // namespace gxml
