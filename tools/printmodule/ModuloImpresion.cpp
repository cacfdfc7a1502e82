#include "ModuloImpresion.h"

#include "ClsGestorErrores.h"
#include "ComprobadorDatos.h"
#include "ImpresionPapel.h"
#include "SuperficieImpresora.h"
#include "clsGestorProgreso.h"
#include "DaoDatabase.h"
#include "FicheroInternet.h"
#include "HojaInformativa.h"
#include "clsInspectorFicheros.h"
#include "clsMarcasEspeciales.h"
#include "Impresoras.h"
#include "clsCompresorZip.h"
#include "clsFicherosSalida.h"
#include "clsGestorMarImpMI.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "frmCargarParametros.h"
#include "F_SELECDIRECT.h"
#include "clsProcesadorFicheros.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/DesktopServices.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

namespace kvm {

namespace {

const QString kTablaParametros = QStringLiteral("MI_PARAMETROS");
const QString kTablaMensajes = QStringLiteral("MI_MENSAJES_MODIMP");
const QString kTablaErrores = QStringLiteral("MI_FORMATO_ERRORES");
const QString kTablaEntrada = QStringLiteral("MI_FORMATO_ENTRADA");

// The module's own log: steps, counts, timings and every message box; never record contents.
class Registro {
public:
    explicit Registro(const QString& ruta) : m_fichero(ruta)
    {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        if (m_fichero.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            m_fichero.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_reloj.start();
    }
    void operator()(const QString& texto)
    {
        if (!m_fichero.isOpen())
            return;
        QTextStream s(&m_fichero);
        s << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")) << QStringLiteral(" [")
          << m_reloj.elapsed() << QStringLiteral(" ms] ") << texto << '\n';
        s.flush();
    }

private:
    QFile m_fichero;
    QElapsedTimer m_reloj;
};

// Every box of the libraries goes to the log; with KVM_BATCH=1 it is not shown and its default
// button answers.
class CajasRegistradas : public platform::IMessageBoxHandler {
public:
    CajasRegistradas(Registro& registro, std::shared_ptr<platform::IMessageBoxHandler> interior)
        : m_registro(registro), m_interior(std::move(interior))
    {
    }
    int show(const QString& text, int style, const QString& title) override
    {
        ++m_cajas;
        const int respuesta = m_interior ? m_interior->show(text, style, title) : platform::defaultAnswer(style);
        m_registro(QStringLiteral("caja \"") + title + QStringLiteral("\": ") + text +
                   QStringLiteral(" -> ") + QString::number(respuesta));
        return respuesta;
    }

    int cajas() const { return m_cajas; }

private:
    Registro& m_registro;
    std::shared_ptr<platform::IMessageBoxHandler> m_interior;
    int m_cajas = 0;
};

class InstalarCajas {
public:
    explicit InstalarCajas(std::shared_ptr<CajasRegistradas> h)
        : m_cajas(h), m_anterior(platform::setMessageBoxHandler(std::move(h)))
    {
    }
    ~InstalarCajas() { platform::setMessageBoxHandler(m_anterior); }
    int cajas() const { return m_cajas->cajas(); }

private:
    std::shared_ptr<CajasRegistradas> m_cajas;
    std::shared_ptr<platform::IMessageBoxHandler> m_anterior;
};

// The libraries' temporary files (symbols, compressed data) go to the run's private folder for
// as long as the run lasts.
class TemporalesPrivados {
public:
    explicit TemporalesPrivados(const QString& carpeta) : m_anterior(platform::folder(platform::Folder::Temp))
    {
        platform::setFolder(platform::Folder::Temp, carpeta);
    }
    ~TemporalesPrivados() { platform::setFolder(platform::Folder::Temp, m_anterior); }
    TemporalesPrivados(const TemporalesPrivados&) = delete;
    TemporalesPrivados& operator=(const TemporalesPrivados&) = delete;

private:
    QString m_anterior;
};

// The private temporary folder of a run holds this file locked (an open-file-description lock)
// for the life of the process: the lock goes with the process however it ends, so a folder whose
// file nobody holds belongs to a run that died.
const QString kVivo = QStringLiteral(".vivo");

bool booBloquearVivo(int fd)
{
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Holds the folder's lock until the run ends (or the process dies).
class MarcaVivo {
public:
    explicit MarcaVivo(const QString& carpeta)
        : m_fd(::open(QFile::encodeName(carpeta + QLatin1Char('/') + kVivo).constData(),
                      O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (m_fd >= 0 && !booBloquearVivo(m_fd)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~MarcaVivo()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MarcaVivo(const MarcaVivo&) = delete;
    MarcaVivo& operator=(const MarcaVivo&) = delete;
    bool ok() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Removes the temporary folders of earlier runs that died: their lock is free, or (a folder that
// never got its lock file) it is more than a minute old.
void LimpiarTemporalesMuertos(const QString& base, Registro& registro)
{
    const QFileInfoList carpetas = QDir(base).entryInfoList({QStringLiteral("kvm34710-*")},
                                                            QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& c : carpetas) {
        if (c.isSymLink())
            continue;
        bool muerta = false;
        const int fd = ::open(QFile::encodeName(c.absoluteFilePath() + QLatin1Char('/') + kVivo).constData(),
                              O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0) {
            muerta = booBloquearVivo(fd);
            ::close(fd);
        } else {
            muerta = errno == ENOENT && c.lastModified().secsTo(QDateTime::currentDateTime()) > 60;
        }
        if (muerta && QDir(c.absoluteFilePath()).removeRecursively())
            registro(QStringLiteral("carpeta temporal de una ejecución anterior borrada: ") + c.absoluteFilePath());
    }
}

// A test hook: KVM_TEST_ABORT names the point where the run stops dead, as a crash would.
void puntoDeParada(const char* punto)
{
    if (qEnvironmentVariable("KVM_TEST_ABORT") == QLatin1String(punto))
        std::_Exit(3);
}

QString ruta(const QString& valor)
{
    return vb::Trim(valor).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Copies as the parameter file gives them: a whole number from 0 to 99, or nothing.
bool copiasValidas(const QString& texto, long& copias)
{
    const QString t = vb::Trim(texto);
    bool ok = true;
    copias = t.isEmpty() ? 0 : t.toLong(&ok);
    return ok && copias >= 0 && copias <= 99;
}

struct Ejecucion {
    const EntornoModulo& entorno;
    Registro& registro;
    pm::clsGestorMensajes mensajes;
    pm::clsGestorParametros parametros;
    pm::ClsGestorErrores errores;
    kv::Collection coleccion;
    QString idioma = QStringLiteral("C");

    QString texto(const QString& codigo, const QString& tipo, const QStringList& argumentos = {}) const
    {
        QString t = mensajes.strMensaje(codigo, tipo, idioma);
        if (t.isEmpty())
            t = tipo + QLatin1Char(' ') + codigo;
        for (int i = 0; i < argumentos.size(); ++i)
            t.replace(QStringLiteral("{%1}").arg(i + 1), argumentos.at(i));
        return t;
    }
    void anotar(const QString& tipo, const QString& codigo, const QStringList& argumentos = {}, long correlativo = 0,
                const QString& referencia = {})
    {
        registro(tipo + QLatin1Char(' ') + codigo + QStringLiteral(" declaración ") + QString::number(correlativo));
        errores.booActualizarColeccionErrores(correlativo, codigo, tipo, texto(codigo, tipo, argumentos), referencia,
                                              coleccion);
    }
};

// The electronic run's output: the filing file built in the private temporary folder, then moved
// to FICHEROINTERNET (its folder made when missing). An earlier file of that name stays as it was
// unless the new one is complete.
// What the information sheet needs beside the filing file.
struct Hoja {
    QString impresora; // "" when none is available: no sheet
    QString marcas;
    // Made ready from the run's start on; null without a printer.
    HojaInformativa* preparada = nullptr;
};

// The information sheet of an online run, made ready (its definitions read, its page image
// rendered) on the printer the run names; its preparation then runs beside the data check and the
// filing file. A run that ends before printing it drops it.
void prepararHoja(std::optional<HojaInformativa>& hoja, const dao::DatabasePtr& db, const QString& idioma,
                  const QString& carpetaImagenes, const QString& impresora, qint32 revision,
                  std::function<int()> cajas)
{
    if (!giix::superficieImpresora())
        giix::InstalarSuperficieImpresoras();
    ImpresionHoja impresion;
    impresion.db = db;
    impresion.idioma = idioma;
    impresion.carpetaImagenes = carpetaImagenes;
    impresion.impresora = impresora;
    impresion.versionMayor = TERCIO_VERSION_MAJOR;
    impresion.versionMenor = TERCIO_VERSION_MINOR;
    impresion.revision = revision;
    impresion.cajas = std::move(cajas);
    hoja.emplace(std::move(impresion));
}

bool salidaInternet(Ejecucion& r, gfic::clsProcesadorFicheros& motor, const ComprobadorDatos& datos,
                    const dao::DatabasePtr& db, pm::clsGestorProgreso& progreso, const QString& temporal,
                    const QString& destino, const Hoja& hoja)
{
    const QFileInfo fin(destino);
    // The name tells one declaration ("i" + tax id) from several ("c" + number).
    const QString nombre = fin.fileName();
    const long declaraciones = static_cast<long>(datos.declaraciones().size());
    if (nombre.size() > 7 && (nombre.at(7) == QLatin1Char('i') || nombre.at(7) == QLatin1Char('c')) &&
        (nombre.at(7) == QLatin1Char('i')) != (declaraciones == 1))
        r.anotar(QStringLiteral("AVI"), QStringLiteral("336"), {nombre, QString::number(declaraciones)});

    FicheroInternet xml(motor, db);
    xml.strZELNET = r.entorno.carpetaDatos + QStringLiteral("/ZELNET.TXT");
    xml.strMajor = QString::number(TERCIO_VERSION_MAJOR);
    xml.strMinor = QString::number(TERCIO_VERSION_MINOR);
    xml.strRevision = QString::number(r.entorno.revision);
    const QString generado = temporal + QLatin1Char('/') + nombre;
    HojaInformativa* const hojaInformativa = hoja.preparada;
    // The zip library, and the print system's for a sheet on a system printer, are loaded on a
    // thread while the file is made: the archive and the sheet's printer then find them loaded. The
    // PDF printer needs nothing of the print system.
    const bool sistema = hojaInformativa && !kvw::booEsImpresoraPdf(hoja.impresora);
    std::jthread precarga([sistema] {
        gdll::clsCompresorZip::CargarBiblioteca();
        if (sistema)
            giix::CargarSistemaImpresion();
    });
    QString motivo;
    QElapsedTimer reloj;
    reloj.start();
    if (!xml.booGenerar(datos, generado, motivo)) {
        r.anotar(QStringLiteral("GRV"), QStringLiteral("320"), {motivo});
        return false;
    }
    const qint64 bytes = QFileInfo(generado).size();
    r.registro(QStringLiteral("fichero telemático generado: ") + QString::number(bytes) + QStringLiteral(" bytes en ") +
               QString::number(reloj.elapsed()) + QStringLiteral(" ms"));

    QDir().mkpath(fin.absolutePath());
    pm::clsFicherosSalida salida;
    salida.GestorMensajes = &r.mensajes;
    salida.GestorProgreso = &progreso;
    salida.GestorErrores = &r.errores;
    salida.strFicheroDisco = generado;
    salida.strFicheroSalida = nombre;
    salida.strIdioma = r.idioma;
    salida.FabricaSelector = [&salida] { return pm::crearSelectorDestino(salida.Unidades); };
    if (!salida.booMostrar(fin.absolutePath(), &r.coleccion) || !salida.BooAceptar) {
        r.anotar(QStringLiteral("GRV"), QStringLiteral("321"), {destino});
        return false;
    }
    r.anotar(QStringLiteral("MEN"), QStringLiteral("343"), {destino, QString::number(bytes)});

    // The information sheet; a sheet that cannot print is a warning.
    if (!hojaInformativa)
        return true;
    DatosHoja d;
    d.fichero = QDir::toNativeSeparators(fin.absoluteFilePath());
    d.bytes = bytes;
    d.momento = QFileInfo(destino).lastModified();
    d.marcas = hoja.marcas;
    d.hash = xml.strHash();
    for (const Declaracion& decl : datos.declaraciones())
        d.declaraciones.push_back({decl.nif, decl.nombre, decl.declarados, decl.inmuebles, decl.importeDeclarados});
    QString motivo2, pdf;
    if (hojaInformativa->booImprimir(d, motivo2, pdf))
        r.anotar(QStringLiteral("MEN"), QStringLiteral("344"), {pdf.isEmpty() ? hoja.impresora : pdf});
    else
        r.anotar(QStringLiteral("AVI"), QStringLiteral("337"), {motivo2});
    return true;
}

} // namespace

EntornoModulo entornoPorDefecto()
{
    EntornoModulo e;
    const QString programa = qEnvironmentVariable(platform::folderEnvironmentVariable(platform::Folder::Program));
    e.carpetaModulo = programa.isEmpty() ? QCoreApplication::applicationDirPath() : programa + QStringLiteral("/MODIMP");
    e.carpetaDatos = platform::folder(platform::Folder::Data) + QStringLiteral("/MODIMP");
    // A test hook: KVM_TEST_CANCELAR=n presses the progress window's Cancel at the n-th test for
    // Cancel (its question is answered as any box of the run).
    if (const int n = qEnvironmentVariableIntValue("KVM_TEST_CANCELAR"); n > 0)
        e.alComprobarCancelacion = [n, k = 0](pm::clsGestorProgreso& p) mutable {
            if (++k == n)
                p.ventana().cmdCancelar->click();
        };
    return e;
}

int Ejecutar(const QStringList& argumentos, const EntornoModulo& entorno)
{
    const bool lotes = qEnvironmentVariable("KVM_BATCH") == QLatin1String("1");
    // Without an argument a user types the parameters in the editor (manual mode); a batch run
    // has nobody to ask.
    const bool manual = argumentos.isEmpty() && !lotes;
    if (!manual && (argumentos.size() != 1 || vb::Trim(argumentos.first()).isEmpty())) {
        std::fprintf(stderr, "uso: kvm34710 <fichero de parámetros>\n");
        return SalidaSinArrancar;
    }
    Registro registro(entorno.carpetaDatos + QStringLiteral("/kvm34710.log"));
    registro(QStringLiteral("inicio; parámetros: ") + (manual ? QStringLiteral("(editor)") : argumentos.first()));
    std::shared_ptr<platform::IMessageBoxHandler> pantalla = platform::setMessageBoxHandler(nullptr);
    platform::setMessageBoxHandler(pantalla);
    InstalarCajas cajas(std::make_shared<CajasRegistradas>(registro, lotes ? nullptr : pantalla));
    const auto sinArrancar = [&](const QString& motivo) {
        registro(QStringLiteral("no se puede empezar: ") + motivo);
        std::fprintf(stderr, "kvm34710: %s\n", qPrintable(motivo));
        return SalidaSinArrancar;
    };

    // Step 0: the own database, read-only, and a private temporary folder.
    const QString rutaBase = entorno.carpetaModulo + QStringLiteral("/KVM34710.MDB");
    if (!QFileInfo::exists(rutaBase))
        return sinArrancar(QStringLiteral("falta la base de datos ") + rutaBase);
    dao::DatabasePtr db;
    try {
        db = dao::Database::open(rutaBase, false, true);
    } catch (const vb::Error& e) {
        return sinArrancar(rutaBase + QStringLiteral(": ") + e.description());
    }
    LimpiarTemporalesMuertos(platform::folder(platform::Folder::Temp), registro);
    QTemporaryDir temporal(platform::folder(platform::Folder::Temp) + QStringLiteral("/kvm34710-XXXXXX"));
    if (!temporal.isValid())
        return sinArrancar(QStringLiteral("no se puede crear la carpeta temporal"));
    const MarcaVivo vivo(temporal.path());
    if (!vivo.ok())
        return sinArrancar(QStringLiteral("no se puede crear la carpeta temporal"));
    QFile::setPermissions(temporal.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    TemporalesPrivados temporales(temporal.path());

    Ejecucion r{entorno, registro, {}, {}, {}, {}, QStringLiteral("C")};
    // The PDF a paper run printed to, opened for the user at the end of an interactive run.
    QString pdfImpreso;

    // Steps 1 and 2: messages, parameters, the error file and its sentinel.
    if (!r.mensajes.booCargarMensajes(db, kTablaMensajes))
        registro(QStringLiteral("mensajes cargados con errores"));
    if (!r.parametros.booCargarConfiguracion(db, kTablaParametros))
        return sinArrancar(QStringLiteral("definiciones de parámetros incorrectas"));
    r.parametros.FicheroLOGDefecto(entorno.carpetaDatos + QStringLiteral("/KVM34710.ERR"),
                                   QStringLiteral("FICHEROERRORES"));
    bool aceptado = true;
    if (manual) {
        r.parametros.setFabricaEditor([&entorno] {
            auto editor = std::make_unique<pm::frmCargarParametros>();
            editor->setStrFicheroINI(entorno.carpetaDatos + QStringLiteral("/~FicPar.ini"));
            return editor;
        });
    }
    // An absolute path: the INI layer looks for a bare file name in the client folder.
    if (!r.parametros.booCargar_FicParametros(
            manual ? QString() : QFileInfo(ruta(argumentos.first())).absoluteFilePath(), aceptado, manual))
        return sinArrancar(QStringLiteral("no se pueden leer los parámetros"));
    if (!aceptado)
        return sinArrancar(QStringLiteral("parámetros cancelados en el editor"));
    {
        const QString idioma = vb::UCase(vb::Trim(r.parametros.strParametro(QStringLiteral("IDIOMA"))));
        if (idioma == QLatin1String("E"))
            r.idioma = idioma;
    }
    const QString ficheroErrores = ruta(r.parametros.strParametro(QStringLiteral("FICHEROERRORES")));
    QDir().mkpath(QFileInfo(ficheroErrores).absolutePath());
    r.errores.setStrFicheroErrores(ficheroErrores);
    r.errores.setStrCodigoErroresEjecucion(QStringLiteral("399"));
    if (!r.errores.booInicializar(db, kTablaErrores))
        return sinArrancar(QStringLiteral("formato del fichero de errores"));
    if (!r.errores.booGrabarErrorEjGrave(r.texto(QStringLiteral("399"), QStringLiteral("GRV")), QString()))
        return sinArrancar(QStringLiteral("no se puede escribir el fichero de errores ") + ficheroErrores);
    registro(QStringLiteral("fichero de errores: ") + ficheroErrores);
    puntoDeParada("inicio");

    QString error;
    if (!r.parametros.booValidarParametros(error)) {
        r.anotar(QStringLiteral("GRV"), QStringLiteral("310"), {error});
    } else {
        // Step 3: run type, copies, printer, language.
        const bool internet = !vb::Trim(r.parametros.strParametro(QStringLiteral("FICHEROINTERNET"))).isEmpty();
        const QString impresora = vb::Trim(r.parametros.strParametro(QStringLiteral("IMPRESORA")));
        // The program's own PDF printer is always in the list: the print system need not be asked.
        const bool hayImpresora = !impresora.isEmpty() &&
                                  (impresora == kvw::strImpresoraPdf() || kvw::ImpresorasDisponibles().contains(impresora));
        long interesado = 0, administracion = 0;
        const bool copiasBien =
            copiasValidas(r.parametros.strParametro(QStringLiteral("COPIASINTERESADO")), interesado) &&
            copiasValidas(r.parametros.strParametro(QStringLiteral("COPIASADMINISTRACION")), administracion);
        registro(QStringLiteral("tipo ") + (internet ? QStringLiteral("I") : QStringLiteral("P")) +
                 QStringLiteral(", copias ") + QString::number(interesado) + QLatin1Char('+') +
                 QString::number(administracion) + QStringLiteral(", impresora ") + impresora);
        if (internet) {
            if (interesado != 0 || administracion != 0 || !copiasBien)
                r.anotar(QStringLiteral("AVI"), QStringLiteral("331"));
            if (!hayImpresora)
                r.anotar(QStringLiteral("AVI"), QStringLiteral("330"), {impresora});
        } else if (!copiasBien || interesado + administracion <= 0 || !hayImpresora) {
            r.anotar(QStringLiteral("GRV"), QStringLiteral("315"), {impresora});
        }
        const QString idioma = vb::UCase(vb::Trim(r.parametros.strParametro(QStringLiteral("IDIOMA"))));
        if (idioma != QLatin1String("C") && idioma != QLatin1String("E"))
            r.anotar(QStringLiteral("AVI"), QStringLiteral("334"), {idioma});
        if (vb::UCase(vb::Trim(r.parametros.strParametro(QStringLiteral("PREVISUALIZAR")))) == QLatin1String("X"))
            r.anotar(QStringLiteral("AVI"), QStringLiteral("332"));
        registro(QStringLiteral("cliente ") + (r.parametros.BooZel() ? QStringLiteral("S") : QStringLiteral("N")) +
                 QStringLiteral(", origen ") + r.parametros.strParametro(QStringLiteral("TIPO_ORIGEN")));

        // An online run's information sheet is made ready from here on.
        std::optional<HojaInformativa> hojaPreparada;
        if (internet && hayImpresora)
            prepararHoja(hojaPreparada, db, r.idioma, entorno.carpetaModulo + QStringLiteral("/IMAGENES"), impresora,
                         entorno.revision, [&cajas] { return cajas.cajas(); });

        // Step 4: the progress window.
        pm::clsGestorProgreso progreso;
        progreso.strIdioma(r.idioma);
        progreso.strTituloProceso(r.texto(QStringLiteral("350"), QStringLiteral("TXT")));
        progreso.strMensajeCancelacion(r.texto(QStringLiteral("359"), QStringLiteral("TXT")));
        progreso.strProcesoEnCurso(r.texto(QStringLiteral("351"), QStringLiteral("TXT")));
        progreso.Mostrar();
        QCoreApplication::processEvents();

        // Step 5: the import marks.
        gdll::clsGestorMarImpMI marcas;
        if (!marcas.booCargarFicheroMarcas(r.parametros.strFicheroParametros))
            r.anotar(QStringLiteral("AVI"), QStringLiteral("333"));

        // Step 6: the whole data file read and checked.
        gfic::clsProcesadorFicheros motor;
        const QString ficheroDatos = ruta(r.parametros.strParametro(QStringLiteral("FICHERODATOS")));
        if (!motor.booFormatos_Cargar(db, kTablaEntrada)) {
            r.anotar(QStringLiteral("GRV"), QStringLiteral("311"), {kTablaEntrada});
        } else {
            QElapsedTimer reloj;
            reloj.start();
            auto lineasComprobadas = std::make_unique<ComprobadorDatos>(motor);
            ComprobadorDatos& comprobador = *lineasComprobadas;
            comprobador.booComprobar(ficheroDatos);
            for (const Problema& p : comprobador.problemas())
                r.anotar(QStringLiteral("GRV"), p.codigo, p.argumentos, p.correlativo, p.referencia);
            long declarados = 0, inmuebles = 0;
            for (const Declaracion& d : comprobador.declaraciones()) {
                declarados += d.declarados;
                inmuebles += d.inmuebles;
            }
            registro(QStringLiteral("datos comprobados: ") + QString::number(comprobador.declaraciones().size()) +
                     QStringLiteral(" declaraciones, ") + QString::number(declarados) + QStringLiteral(" declarados, ") +
                     QString::number(inmuebles) + QStringLiteral(" inmuebles, ") +
                     QString::number(comprobador.problemas().size()) + QStringLiteral(" problemas en ") +
                     QString::number(reloj.elapsed()) + QStringLiteral(" ms"));
            puntoDeParada("comprobado");
            bool impreso = true;
            long paginas = 0;
            QString destino;
            if (r.errores.lngErroresGraves() == 0 && !internet) {
                // Steps 7 to 9, paper: every filer prepared, then one print job.
                if (!giix::superficieImpresora())
                    giix::InstalarSuperficieImpresoras();
                ParametrosPapel p;
                p.db = db;
                p.carpetaImagenes = entorno.carpetaModulo + QStringLiteral("/IMAGENES");
                p.carpetaTemporal = temporal.path();
                p.ficheroDatos = ficheroDatos;
                p.idioma = r.idioma;
                p.impresora = impresora;
                p.copiasAdministracion = administracion;
                p.copiasInteresado = interesado;
                p.zel = r.parametros.BooZel();
                p.tipoOrigen = r.parametros.strParametro(QStringLiteral("TIPO_ORIGEN"));
                {
                    // The symbol limit: a whole number from 1 to the encoder's 16-bit range.
                    bool ok = false;
                    const long maximo = vb::Trim(r.parametros.strParametro(QStringLiteral("MAXIMOSIMBOLOS"))).toLong(&ok);
                    p.maximoSimbolos = ok && maximo >= 1 && maximo <= 32000 ? static_cast<int>(maximo) : 200;
                }
                p.versionMayor = TERCIO_VERSION_MAJOR;
                p.versionMenor = TERCIO_VERSION_MINOR;
                p.revision = entorno.revision;
                InformePapel informe;
                informe.texto = [&r](const QString& codigo, const QString& tipo, const QStringList& a) {
                    return r.texto(codigo, tipo, a);
                };
                informe.anotar = [&r](const QString& tipo, const QString& codigo, const QStringList& a, long c,
                                      const QString& ref) { r.anotar(tipo, codigo, a, c, ref); };
                informe.registro = [&registro](const QString& t) { registro(t); };
                informe.cajas = [&cajas] { return cajas.cajas(); };
                informe.alComprobar = entorno.alComprobarCancelacion;
                ImpresionPapel papel(p, motor, marcas, progreso, informe);
                impreso = papel.booImprimir(comprobador);
                paginas = papel.lngPaginas();
                pdfImpreso = papel.strFicheroPdf();
                destino = pdfImpreso.isEmpty() ? impresora : pdfImpreso;
            }
            if (r.errores.lngErroresGraves() == 0 && impreso) {
                r.anotar(QStringLiteral("MEN"), QStringLiteral("340"),
                         {QString::number(comprobador.declaraciones().size()), QString::number(declarados),
                          QString::number(inmuebles)});
                if (!internet)
                    r.anotar(QStringLiteral("MEN"), QStringLiteral("341"),
                             {QString::number(comprobador.declaraciones().size()), QString::number(paginas), destino});
                r.anotar(QStringLiteral("MEN"), QStringLiteral("342"),
                         {ficheroDatos, QString::number(QFileInfo(ficheroDatos).size())});
                // Output: the electronic filing file.
                if (internet) {
                    Hoja hoja;
                    hoja.impresora = hayImpresora ? impresora : QString();
                    hoja.preparada = hojaPreparada ? &*hojaPreparada : nullptr;
                    bool importado = false;
                    for (const Declaracion& d : comprobador.declaraciones())
                        importado = importado || marcas.booMarcado(d.nif);
                    hoja.marcas = pm::clsMarcasEspeciales().strMarcaEstadistica(
                                      r.parametros.BooZel(), r.parametros.strParametro(QStringLiteral("TIPO_ORIGEN")),
                                      importado) +
                                  (pm::clsInspectorFicheros().booCalculoGeneral_MarcaH(comprobador.lineas()) ? QStringLiteral(" H")
                                                                                                       : QString());
                    salidaInternet(r, motor, comprobador, db, progreso, temporal.path(),
                                   ruta(r.parametros.strParametro(QStringLiteral("FICHEROINTERNET"))), hoja);
                }
            }
            // The lines and what the check found are not needed past here; a process that ends
            // right after the run leaves their memory to its end instead of freeing it piece by piece.
            if (entorno.procesoTermina)
                (void)lineasComprobadas.release();
        }
    }

    // A user at the screen sees the printed PDF; a batch run leaves it where MEN 341 says. When the
    // desktop cannot open it, the run's summary says so (MEN 345), with the file's path.
    if (r.errores.lngErroresGraves() == 0 && !lotes && !pdfImpreso.isEmpty() && QFileInfo::exists(pdfImpreso)) {
        const bool abierto = platform::desktopServices().openUrl(QUrl::fromLocalFile(pdfImpreso));
        registro(abierto ? QStringLiteral("PDF entregado al escritorio para abrirlo")
                         : QStringLiteral("el escritorio no pudo abrir el PDF"));
        if (!abierto)
            r.anotar(QStringLiteral("MEN"), QStringLiteral("345"), {pdfImpreso});
    }

    // Step 10: the collected lines replace the sentinel.
    puntoDeParada("final");
    bool escrito = r.errores.booAbrirFicErrores();
    escrito = r.errores.booCerrarFicErrores() && escrito;
    escrito = escrito && r.errores.booGrabarListaErrores(r.coleccion);
    if (!escrito) {
        // Whatever happened to the file, it must not end without a grave error.
        r.errores.booGrabarErrorEjGrave(r.texto(QStringLiteral("399"), QStringLiteral("GRV")), QString());
        registro(QStringLiteral("fin con error: no se pudo escribir el fichero de errores"));
        return SalidaErrorGrave;
    }
    const long graves = r.errores.lngErroresGraves();
    registro(QStringLiteral("fin: ") + QString::number(graves) + QStringLiteral(" errores graves, ") +
             QString::number(r.errores.lngAvisos()) + QStringLiteral(" avisos"));
    return graves > 0 ? SalidaErrorGrave : SalidaCorrecta;
}

} // namespace kvm
