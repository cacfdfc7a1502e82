// The processing of an import file and the import run without the window: a fake application
// over small files made from the real record layouts; the rejected-lines file compared byte for
// byte.
#include "AppFalsa.h"
#include "F_AVANCE.h"
#include "ImportFixture.h"
#include "LineasImportacion.h"
#include "ProcesoImportacion.h"

#include "FuncionesBasicas.h"
#include "FuncionesBasicas_HOST.h"
#include "core/Error.h"
#include "core/cp1252.h"

#include <QFile>
#include <functional>
#include <algorithm>

namespace importtest {
namespace {

using gimp::IDestinoImportacion;
using gimp::ProcesoImportacion;

class AvancePrueba : public gimp::IAvanceImportacion {
public:
    QStringList registro;
    std::int64_t maximo = 0;
    std::int64_t avance = 0;
    int pasos = 0;
    int cancelarTras = -1; // Cancel pressed after that many steps
    bool habilitarCancelar = false;
    bool visibleCancelar = false;
    QString ultimoMensaje;
    QStringList mensajes; // every step's message, in order

    void Mostrar(const QString& p_strTitulo, std::int64_t p_lngMaximo, bool p_booHabilitarCancelar,
        bool p_booVisibleCancelar) override
    {
        registro << QStringLiteral("Mostrar ") + p_strTitulo;
        maximo = p_lngMaximo;
        habilitarCancelar = p_booHabilitarCancelar;
        visibleCancelar = p_booVisibleCancelar;
    }
    void Incrementar(std::int64_t p_lngPaso, const QString& p_strMensaje) override
    {
        ++pasos;
        avance += p_lngPaso;
        ultimoMensaje = p_strMensaje;
        mensajes << p_strMensaje;
    }
    bool booCancelarPulsado() override { return cancelarTras >= 0 && pasos >= cancelarTras; }
    void Descargar(bool p_booAvanceRapido) override
    {
        registro << (p_booAvanceRapido ? QStringLiteral("Descargar rapido") : QStringLiteral("Descargar"));
    }
};

class DestinoPrueba : public IDestinoImportacion {
public:
    QMap<QPair<int, int>, std::int64_t> contadores;
    QStringList aceptados; // "row type"
    QStringList lineasAceptadas;
    QStringList errores;
    double porcentaje = -1;
    int inicios = 0;

    void InicializarContadores() override
    {
        ++inicios;
        contadores.clear();
    }
    void Contador(int p_intFila, IDestinoImportacion::TipoContador p_contador, std::int64_t p_lngValor) override
    {
        contadores[{ p_intFila, p_contador }] = p_lngValor;
    }
    void Porcentaje(double p) override { porcentaje = p; }
    void RegistroAceptado(int p_intFila, const QString& p_strLinea, const QString& p_strFormato) override
    {
        lineasAceptadas << p_strLinea;
        aceptados << QString::number(p_intFila) + QLatin1Char(' ') + p_strFormato;
    }
    void ErrorListado(const QString& p_strError) override { errores << p_strError; }
    std::int64_t c(int fila, IDestinoImportacion::TipoContador k) const { return contadores.value({ fila, k }, 0); }
    // "processed correct erroneous rejected" of an entity row.
    QString fila(int f) const
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(c(f, Procesados))
            .arg(c(f, Correctos))
            .arg(c(f, Erroneos))
            .arg(c(f, Rechazados));
    }
};

class Proceso : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        ASSERT_TRUE(lineas.ok());
        gestor = gestorPrograma(QStringLiteral("C"), dir.file(QStringLiteral("TERCIO_2010.INI")), dir.path());
        ASSERT_TRUE(gestor);
        app = std::make_shared<AppFalsa>();
        gestor->objAppImportacion = app;
    }
    // Processes the bytes as an input file.
    ProcesoImportacion& procesar(const QByteArray& bytes, bool ascii = false)
    {
        proceso = std::make_unique<ProcesoImportacion>(*gestor);
        proceso->strFichero = dir.write(QStringLiteral("entrada.txt"), bytes);
        proceso->intFormato = 1;
        proceso->booAscii = ascii;
        proceso->strFicheroLog = dir.file(QStringLiteral("Importacion.Log"));
        proceso->strTitulo = QStringLiteral("Importación de Datos");
        destino = DestinoPrueba();
        EXPECT_TRUE(proceso->ProcesarFichero(destino, avance));
        return *proceso;
    }
    QString mensaje(const char* clave) { return gestor->objGestorMensajes->strMensaje(QString::fromLatin1(clave)); }
    QByteArray log() const { return kvtest::readAll(dir.file(QStringLiteral("Importacion.Log"))); }
    // One entry of the rejected-lines file.
    static QByteArray entrada(int numero, const QString& linea, const QStringList& mensajes)
    {
        QByteArray b
            = cp1252::encode(QString::number(numero).rightJustified(7) + QStringLiteral("  ") + linea) + "\r\n \r\n";
        for (const QString& m : mensajes)
            b += cp1252::encode(QString(10, QLatin1Char(' ')) + QStringLiteral("* ") + m) + "\r\n";
        return b + " \r\n";
    }
    QStringList claves() const
    {
        QStringList out;
        for (const kv::Variant& v : *proceso->colDatosImportacion) {
            const auto d = v.toObjectAs<gimp::clsDatoImp>();
            out << d->strClave + QLatin1Char('<') + d->strClavePadre;
        }
        return out;
    }

    kvtest::TempDir dir;
    Lineas lineas;
    std::unique_ptr<gimp::clsGesImportacion> gestor;
    std::shared_ptr<AppFalsa> app;
    std::unique_ptr<ProcesoImportacion> proceso;
    AvancePrueba avance;
    DestinoPrueba destino;

    const QString nifA = QStringLiteral("B95000004");
    const QString nifB = QStringLiteral("A48000000");
    QString filer(const QString& nif) { return lineas.declarante(nif, QStringLiteral("EMPRESA ") + nif); }
    QString party(const QString& dec, const QString& nombre)
    {
        return lineas.declarado(dec, QStringLiteral("12345678Z"), nombre, QStringLiteral("100000"));
    }
    QString rental(const QString& dec)
    {
        return lineas.arrendamiento(dec, QStringLiteral("12345678Z"), "INQUILINO", "50000");
    }
};

TEST_F(Proceso, ParentKeysFollowTheLatestParentLine)
{
    ProcesoImportacion& p = procesar(fichero(
        { filer(nifA), party(nifA, "UNO"), party(nifA, "DOS"), rental(nifA), filer(nifB), party(nifB, "TRES") }));
    EXPECT_FALSE(p.booFallo);
    EXPECT_EQ(p.lngLineas, 6);
    EXPECT_EQ(claves(), (QStringList { "K_1<", "K_2<K_1", "K_3<K_1", "K_4<K_3", "K_5<", "K_6<K_5" }));
    // What validation received: the line's values and its ancestors'.
    EXPECT_EQ(app->validados,
        (QStringList { "DECLARANTE K_1< DECLARANTE", "DECLARADO K_2<K_1 DECLARADO,DECLARANTE",
            "DECLARADO K_3<K_1 DECLARADO,DECLARANTE", "ARRENDAMIENTO K_4<K_3 ARRENDAMIENTO,DECLARADO,DECLARANTE",
            "DECLARANTE K_5< DECLARANTE", "DECLARADO K_6<K_5 DECLARADO,DECLARANTE" }));
    EXPECT_EQ(destino.fila(0), QStringLiteral("2 2 0 0"));
    EXPECT_EQ(destino.fila(1), QStringLiteral("3 3 0 0"));
    EXPECT_EQ(destino.fila(2), QStringLiteral("1 1 0 0"));
    EXPECT_EQ(destino.c(99, IDestinoImportacion::Rechazados), 0);
    EXPECT_EQ(destino.aceptados, (QStringList { "0 1", "1 2", "1 2", "2 3", "0 1", "1 2" }));
    EXPECT_TRUE(p.booHayRegistrosImportables);
    EXPECT_FALSE(p.booHayErrores);
    EXPECT_FALSE(p.booExistenEnPrograma);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("Importacion.Log"))));
    EXPECT_EQ(app->llamadas.value(0), QStringLiteral("CargarFormato MI_FORMATO_ENTRADA"));
    // Progress: every line counted with its length plus 2, up to the file's size.
    EXPECT_EQ(avance.maximo, 6 * 502);
    EXPECT_EQ(avance.avance, 6 * 502);
    EXPECT_EQ(avance.ultimoMensaje, QStringLiteral("3.012 / 3.012 Bytes."));
    EXPECT_TRUE(avance.habilitarCancelar);
    EXPECT_EQ(destino.porcentaje, 100.0);
    EXPECT_EQ(avance.registro, (QStringList { "Mostrar Importación de Datos", "Descargar" }));
}

TEST_F(Proceso, RejectedLinesAndTheirReasons)
{
    app->fnRechazar = [&](const QString& entidad, const kv::CollectionPtr& mac) {
        return entidad == QLatin1String("DECLARANTE") && vb::Trim(vb::CStr(mac->item(QStringLiteral("K_103")))) == nifB;
    };
    app->fnCorrecto
        = [](const QString& entidad, const kv::CollectionPtr&) { return entidad != QLatin1String("ARRENDAMIENTO"); };
    app->fnExiste = [&](const QString& entidad, const kv::CollectionPtr& mac) {
        return entidad == QLatin1String("DECLARANTE") && vb::Trim(vb::CStr(mac->item(QStringLiteral("K_103")))) == nifA;
    };
    // A declared party before any filer, a filer the application rejects with its party, a line
    // of an identified type that fails its checks, a line no format identifies.
    const QString invalida = filer(nifA).left(120); // a filer line cut short
    const QStringList entrada_ = { party(nifA, "HUERFANO"), filer(nifB), party(nifB, "DE B"), filer(nifA), rental(nifA),
        party(nifA, "UNO"), rental(nifA), invalida, QStringLiteral("linea cualquiera") };
    ProcesoImportacion& p = procesar(fichero(entrada_));
    EXPECT_EQ(claves(), (QStringList { "K_4<", "K_6<K_4", "K_7<K_6" }));
    EXPECT_EQ(destino.fila(0), QStringLiteral("2 1 0 1"));
    EXPECT_EQ(destino.fila(1), QStringLiteral("3 1 0 2"));
    // The rental before its party's line has no party to hang under.
    EXPECT_EQ(destino.fila(2), QStringLiteral("2 0 1 1"));
    EXPECT_EQ(destino.c(99, IDestinoImportacion::Rechazados), 6);
    EXPECT_EQ(p.lngRechazados, 6);
    EXPECT_TRUE(p.booExistenEnPrograma);
    EXPECT_TRUE(p.booHayErrores);
    const QString asociar = mensaje("M_ERROR_ASOCIAR");
    kv::Collection errores;
    kv::Collection modificaciones;
    QString tipo = lineas.motor().strFormato(invalida);
    EXPECT_EQ(tipo, QStringLiteral("1"));
    // The line is checked, and written, as the engine corrected it.
    const QString corregida = lineas.motor().strCorregirErroresFormato(invalida, tipo, modificaciones);
    EXPECT_FALSE(lineas.motor().booVerificarRegistro_Extendida(corregida, errores, tipo));
    QStringList mensajesInvalida;
    for (const kv::Variant& e : errores)
        mensajesInvalida << vb::CStr(e);
    mensajesInvalida << mensaje("M_FORMATO_NO_TRATABLE");
    QByteArray esperado = entrada(1, entrada_[0], { asociar }) + entrada(2, entrada_[1], { "Declarante rechazado" })
        + entrada(3, entrada_[2], { asociar }) + entrada(4, entrada_[4], { asociar })
        + entrada(5, corregida, mensajesInvalida)
        + entrada(6, QStringLiteral("LINEA CUALQUIERA"), { mensaje("M_FORMATO_NO_TRATABLE_BIS") });
    EXPECT_EQ(log(), esperado);
    EXPECT_GE(mensajesInvalida.size(), 2);
}

TEST_F(Proceso, RejectAllStopsTheRestOfTheFile)
{
    app->fnRechazarTodo = [](const QString& entidad, const kv::CollectionPtr& mac) {
        return entidad == QLatin1String("DECLARANTE")
            && vb::Trim(vb::CStr(mac->item(QStringLiteral("K_103")))) == QLatin1String("X0000000T");
    };
    app->fnRechazar = app->fnRechazarTodo;
    const QStringList entrada_ = { filer(nifA), filer(QStringLiteral("X0000000T")), party(nifA, "UNO"), filer(nifB) };
    procesar(fichero(entrada_));
    EXPECT_EQ(app->validados.size(), 2);
    EXPECT_EQ(claves(), QStringList { "K_1<" });
    const QString todo = QStringLiteral("No se tratan más registros debido un error graves en el fichero.");
    const QString bis = mensaje("M_FORMATO_NO_TRATABLE_BIS");
    EXPECT_EQ(log(),
        entrada(1, entrada_[1], { "Declarante rechazado" }) + entrada(2, entrada_[2], { todo, bis })
            + entrada(3, entrada_[3], { todo, bis }));
    // A new run starts afresh.
    app->fnRechazarTodo = nullptr;
    app->fnRechazar = nullptr;
    procesar(fichero({ filer(nifA), party(nifA, "UNO") }));
    EXPECT_EQ(claves(), (QStringList { "K_1<", "K_2<K_1" }));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("Importacion.Log"))));
}

TEST_F(Proceso, CorrectedLinesAreKeptCorrectedAndCountAsErrors)
{
    QString corregible = filer(nifA);
    corregible.replace(58, 9, QStringLiteral("ABCDEFGHI")); // a phone number that is no number
    kv::Collection modificaciones;
    const QString corregida = lineas.motor().strCorregirErroresFormato(corregible, QStringLiteral("1"), modificaciones);
    ASSERT_EQ(modificaciones.count(), 1);
    ASSERT_NE(corregida, corregible);
    QStringList vistas;
    app->fnCorrecto = [&](const QString&, const kv::CollectionPtr& mac) {
        vistas << vb::CStr(mac->item(QStringLiteral("K_107")));
        return true;
    };
    ProcesoImportacion& p = procesar(fichero({ corregible }));
    EXPECT_EQ(destino.fila(0), QStringLiteral("1 1 0 0"));
    EXPECT_TRUE(p.booHayErrores); // the modification enables the error list
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_NE(vistas[0], QStringLiteral("ABCDEFGHI"));
    // Rejected, the line is written corrected.
    app->fnRechazar = [](const QString&, const kv::CollectionPtr&) { return true; };
    procesar(fichero({ corregible }));
    EXPECT_EQ(log(), entrada(1, corregida, { "Declarante rechazado" }));
}

TEST_F(Proceso, FiveHundredEntriesInTheLogAndEveryLineCounted)
{
    QStringList basura;
    for (int i = 1; i <= 600; ++i)
        basura << QStringLiteral("z%1").arg(i);
    ProcesoImportacion& p = procesar(fichero(basura));
    EXPECT_EQ(destino.c(99, IDestinoImportacion::Rechazados), 600);
    EXPECT_FALSE(p.booHayRegistrosImportables);
    QByteArray esperado;
    for (int i = 1; i <= 500; ++i)
        esperado += entrada(i, QStringLiteral("Z%1").arg(i), { mensaje("M_FORMATO_NO_TRATABLE_BIS") });
    EXPECT_EQ(log(), esperado);
    EXPECT_TRUE(log().contains("\r\n     12  Z12\r\n"));
}

TEST_F(Proceso, CancelKeepsWhatWasAccepted)
{
    avance.cancelarTras = 3;
    ProcesoImportacion& p = procesar(fichero({ filer(nifA), party(nifA, "UNO"), party(nifA, "DOS"), filer(nifB) }));
    EXPECT_EQ(p.lngLineas, 3);
    EXPECT_EQ(claves(), (QStringList { "K_1<", "K_2<K_1", "K_3<K_1" }));
    EXPECT_TRUE(p.booHayRegistrosImportables);
}

TEST_F(Proceso, EmptyFileAndLineEnds)
{
    ProcesoImportacion& vacio = procesar(QByteArray());
    EXPECT_EQ(vacio.lngLineas, 0);
    EXPECT_FALSE(vacio.booHayRegistrosImportables);
    EXPECT_EQ(destino.inicios, 1);
    EXPECT_TRUE(destino.contadores.isEmpty());

    // LF, CR and CR LF end lines alike; a last line without an end counts too.
    const QStringList entrada_ = { filer(nifA), party(nifA, "UNO"), QStringLiteral("X"), rental(nifA) };
    procesar(fichero(entrada_));
    const QStringList validadosCrLf = app->validados;
    const QByteArray logCrLf = log();
    const QStringList clavesCrLf = claves();
    for (const QByteArray& fin : { QByteArray("\n"), QByteArray("\r") }) {
        SCOPED_TRACE(fin.toHex().toStdString());
        app->validados.clear();
        procesar(fichero(entrada_, fin));
        EXPECT_EQ(app->validados, validadosCrLf);
        EXPECT_EQ(log(), logCrLf);
        EXPECT_EQ(claves(), clavesCrLf);
    }
    app->validados.clear();
    QByteArray sinFinal = fichero(entrada_);
    sinFinal.chop(2);
    procesar(sinFinal);
    EXPECT_EQ(app->validados, validadosCrLf);
}

TEST_F(Proceso, OemFilesAgainstAnsiFiles)
{
    // "Ç" is 0x80 in the OEM code page and "€" in ANSI: a plain "C" or "E" after conversion.
    QByteArray bytes = fichero({ filer(nifA), party(nifA, "GARCIA") });
    const int desplazamiento = static_cast<int>(bytes.indexOf("GARCIA")) + 3;
    bytes[desplazamiento] = '\x80';
    QStringList nombres;
    app->fnCorrecto = [&](const QString& entidad, const kv::CollectionPtr& mac) {
        if (entidad == QLatin1String("DECLARADO"))
            nombres << vb::Trim(vb::CStr(mac->item(QStringLiteral("K_207"))));
        return true;
    };
    procesar(bytes, true);
    procesar(bytes, false);
    EXPECT_EQ(nombres, (QStringList { "GARCIA", "GAREIA" }));
}

// Every byte but the line ends, in ANSI and OEM files, reaches the processing as the code page's
// character put through the host conversion.
TEST_F(Proceso, EveryByteReadsAsItsCharacterConverted)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            todos += static_cast<char>(b);
    QByteArray al_reves = todos;
    std::reverse(al_reves.begin(), al_reves.end());
    QList<QByteArray> lineas_ = { todos, al_reves, todos.mid(100) + todos.left(100), "x", todos.mid(128) };
    // Lines of the usual bytes (widened sixteen at a time) with one other byte at the edges of
    // those blocks, and lines around a block's length.
    const QByteArray usual = "12345 ABCXYZ,-./:;@0789  GARCIA LOPEZ 000001.50";
    for (const char otro : { 'a', '*', '<', '#', '\xD1', '\x80', '\x1F', '\x7F', '[', '+', '?' })
        for (const int en : { 0, 15, 16, 17, 31, 32, 46 }) {
            QByteArray l = usual;
            l[en] = otro;
            lineas_ << l;
        }
    for (const int largo : { 15, 16, 17, 32, 33, 47 })
        lineas_ << usual.left(largo);
    QByteArray bytes;
    for (const QByteArray& l : lineas_)
        bytes += l + "\r\n";
    for (const bool ascii : { false, true }) {
        SCOPED_TRACE(ascii);
        QStringList esperadas;
        for (const QByteArray& l : lineas_) {
            QString t = cp1252::decode(l);
            if (ascii)
                t = eg41::FuncionesBasicas::strOemToAnsi(t);
            (void)fbas::booConvertirCadenaHOST(t);
            esperadas << t;
        }
        app->lineasLeidas.clear();
        procesar(bytes, ascii);
        EXPECT_EQ(app->lineasLeidas, esperadas);
    }
}

TEST_F(Proceso, NoApplicationNothingRead)
{
    gestor->objAppImportacion.reset();
    proceso = std::make_unique<ProcesoImportacion>(*gestor);
    proceso->strFichero = dir.write(QStringLiteral("entrada.txt"), fichero({ filer(nifA) }));
    proceso->intFormato = 1;
    proceso->strFicheroLog = dir.write(QStringLiteral("Importacion.Log"), "anterior");
    EXPECT_FALSE(proceso->ProcesarFichero(destino, avance));
    EXPECT_EQ(destino.inicios, 0);
    EXPECT_TRUE(avance.registro.isEmpty());
    EXPECT_EQ(log(), QByteArray("anterior"));
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Procesar Fichero"));
}

// The run over accepted records of a processed file.
// A record held as its line gives back the map the engine splits from that line, whatever the
// line's end and characters: trailing blanks dropped and given back, characters of one byte kept
// as bytes, others kept whole.
TEST_F(Proceso, ACompactRecordSplitsAgainAsItsLine)
{
    const QString base = party(nifA, "UNO");
    const auto conCola = [&](const QString& cola) { return base.left(base.size() - cola.size()) + cola; };
    const auto conNombre = [&](const QString& nombre) { return party(nifA, nombre); };
    const struct {
        const char* caso;
        QString linea;
        const char* formato;
    } casos[] = {
        { "blanks at the end", base, "2" },
        { "a filer line", filer(nifA), "1" },
        { "a rental line", rental(nifA), "3" },
        { "no blank at the end", conCola(QStringLiteral("9")), "2" },
        { "blanks, a character, blanks", conCola(QStringLiteral("   7      ")), "2" },
        { "one-byte letters", conNombre(QStringLiteral("ÑANDÚ MÜLLER ÇÉ")), "2" },
        { "characters beyond one byte", conNombre(QStringLiteral("ŁUKASZ € Ω")), "2" },
        { "a character beyond one byte at the end", conCola(QStringLiteral("€")), "2" },
        { "a blank line of the layout", lineas.linea(QStringLiteral("2"), { { 201, "2" } }), "2" },
    };
    const std::shared_ptr<gfic::clsProcesadorFicheros> motor(&lineas.motor(), [](gfic::clsProcesadorFicheros*) { });
    const auto volcar = [](const kv::Collection& m) {
        QStringList partes;
        for (int i = 1; i <= m.count(); ++i)
            partes << m.keyAt(i) + QLatin1Char('=') + (m.item(i).isString() ? QStringLiteral("s:") : QStringLiteral("o:"))
                    + vb::CStr(m.item(i)) + QLatin1Char(';');
        return partes.join(QLatin1Char('|'));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(c.linea.size(), base.size());
        // The layout named, as the processing names it once the line was identified.
        QString formato = QString::fromLatin1(c.formato);
        auto esperado = kv::Collection::create();
        ASSERT_TRUE(lineas.motor().booFTO_MAC(c.linea, *esperado, formato));
        gimp::clsDatoImp dato;
        dato.colMac = kv::Collection::create();
        QString tipo = formato;
        ASSERT_TRUE(lineas.motor().booFTO_MAC(c.linea, *dato.colMac, tipo));
        const int campos = dato.colMac->count();
        const QString ultima = dato.colMac->keyAt(campos);
        const std::uint64_t revision = dato.colMac->revision();
        dato.colMac->add(QStringLiteral("tras "), QStringLiteral("ANADIDO"));
        esperado->add(QStringLiteral("tras "), QStringLiteral("ANADIDO"));
        dato.Compactar(motor, c.linea, tipo, campos, ultima, revision);
        ASSERT_TRUE(dato.booCompacto());
        EXPECT_EQ(volcar(*dato.mac()), volcar(*esperado));
        // Asked again, the same.
        EXPECT_EQ(volcar(*dato.mac()), volcar(*esperado));
    }
}

// An item the application appended reads as the record's map holds it, in every state of the
// record (just read, held whole, kept as its line), without splitting a line kept as such.
TEST_F(Proceso, AnAppendedItemReadsAsTheMapHoldsIt)
{
    const std::shared_ptr<gfic::clsProcesadorFicheros> motor(&lineas.motor(), [](gfic::clsProcesadorFicheros*) { });
    const QString linea = party(nifA, "UNO");
    const QString formato = QStringLiteral("2");
    const std::vector<std::pair<QString, kv::Variant>> anadidos
        = { { QStringLiteral("CLAVE_DECLARADO"), QStringLiteral("7") }, { QStringLiteral("K_1032"), QStringLiteral("@") },
              { QStringLiteral("Clave_É"), 12 } };
    // A record in each state, with the items appended to its map.
    const auto registro = [&](int estado) {
        auto dato = std::make_shared<gimp::clsDatoImp>();
        dato->Leer(motor, linea, formato);
        if (estado > 0) {
            for (const auto& [clave, valor] : anadidos)
                dato->macRetenido()->add(valor, clave);
            if (estado == 2)
                dato->Compactar();
        }
        gimp::clsRegistroImp r;
        r.Agregar(dato, QStringLiteral("DECLARADO"));
        return std::make_pair(r, dato);
    };
    const QStringList claves = { QStringLiteral("CLAVE_DECLARADO"), QStringLiteral("clave_declarado"),
        QStringLiteral("K_1032"), QStringLiteral("k_1032"), QStringLiteral("K_203"), QStringLiteral("K_9999"),
        QStringLiteral("CLAVE_É"), QStringLiteral("clave_é"), QStringLiteral("NADA"), QString() };
    const char* const estados[] = { "just read", "held whole", "kept as its line" };
    for (int estado = 0; estado < 3; ++estado)
        for (const QString& entidad : { QStringLiteral("DECLARADO"), QStringLiteral("declarado"), QStringLiteral("OTRA") })
            for (const QString& clave : claves) {
                SCOPED_TRACE((QString::fromLatin1(estados[estado]) + QLatin1Char('/') + entidad + QLatin1Char('/') + clave)
                                 .toStdString());
                auto [r, dato] = registro(estado);
                ASSERT_EQ(dato->booCompacto(), estado == 2);
                kv::Variant valor;
                const bool hay = r.booAnadido(entidad, clave, valor);
                const kv::CollectionPtr m = r.mac(entidad);
                const kv::Variant* esperado = m ? m->find(clave) : nullptr;
                ASSERT_EQ(hay, esperado != nullptr);
                if (esperado) {
                    EXPECT_EQ(valor.type(), esperado->type());
                    EXPECT_EQ(vb::CStr(valor), vb::CStr(*esperado));
                }
            }
}

// A record map's count, told without splitting a line just read whose layout tells its fields,
// is the count of the map the record gives when asked for it: every layout, cut lines, items set
// aside (one of them set twice), a map made already, a record kept as its line; an entity the
// data does not have raises error 5 and a record without a map error 91, as mac() then count().
TEST_F(Proceso, ARecordMapsCountAsItsMapCounts)
{
    const std::shared_ptr<gfic::clsProcesadorFicheros> motor(&lineas.motor(), [](gfic::clsProcesadorFicheros*) { });
    const QString base = party(nifA, "UNO");
    const struct {
        const char* caso;
        QString linea;
        const char* formato;
    } lineasDe[] = {
        { "a party line", base, "2" },
        { "a filer line", filer(nifA), "1" },
        { "a rental line", rental(nifA), "3" },
        { "a party line cut inside its name", base.left(60), "2" },
        { "a party line cut after its tax ids", base.left(35), "2" },
        { "an empty line", QString(), "2" },
    };
    // 0 just read, 1 just read with items set aside, 2 its map made, 3 kept as its line.
    const char* const estados[] = { "just read", "items set aside", "map made", "kept as its line" };
    for (const auto& l : lineasDe)
        for (int estado = 0; estado < 4; ++estado) {
            SCOPED_TRACE(std::string(l.caso) + " / " + estados[estado]);
            const auto hacer = [&] {
                auto dato = std::make_shared<gimp::clsDatoImp>();
                dato->Leer(motor, l.linea, QString::fromLatin1(l.formato));
                if (estado >= 1) {
                    dato->Poner(QStringLiteral("CLAVE_DECLARADO"), QStringLiteral("7"));
                    dato->Poner(QStringLiteral("MARCA"), QStringLiteral("*"));
                    dato->Poner(QStringLiteral("CLAVE_DECLARADO"), QStringLiteral("8"));
                }
                if (estado >= 2)
                    (void)dato->macRetenido();
                if (estado == 3)
                    dato->Compactar();
                return dato;
            };
            gimp::clsRegistroImp contado;
            contado.Agregar(hacer(), QStringLiteral("DECLARADO"));
            gimp::clsRegistroImp partido;
            partido.Agregar(hacer(), QStringLiteral("DECLARADO"));
            const int n = contado.intElementosMac(QStringLiteral("declarado"));
            const kv::CollectionPtr m = partido.mac(QStringLiteral("DECLARADO"));
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(n, m->count());
            // Counting made no map: asked afterwards, it is the same map.
            EXPECT_EQ(contado.mac(QStringLiteral("DECLARADO"))->count(), m->count());
        }
    gimp::clsRegistroImp vacio;
    const auto error = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(error([&] { (void)vacio.intElementosMac(QStringLiteral("DECLARADO")); }), 5);
    gimp::clsRegistroImp sinMapa;
    sinMapa.Agregar(std::make_shared<gimp::clsDatoImp>(), QStringLiteral("DECLARADO"));
    EXPECT_EQ(error([&] { (void)sinMapa.intElementosMac(QStringLiteral("DECLARADO")); }), 91);
}

class Ejecucion : public Proceso {
protected:
    ProcesoImportacion& preparar(const QStringList& lineas_)
    {
        ProcesoImportacion& p = procesar(fichero(lineas_));
        kvtest::boxes().clear();
        avance = AvancePrueba();
        destino = DestinoPrueba();
        return p;
    }
};

// An application that does not read the next record's data is handed an empty one there, and
// everything else as to one that reads it: records, next entities, skipped records, calls, errors.
TEST_F(Ejecucion, WithoutTheNextRecordsDataEverythingElseIsTheSame)
{
    struct Vista {
        QStringList importados, entidades, llamadas, errores;
        int avance = 0;
    };
    const QStringList texto { filer(nifA), party(nifA, "UNO"), rental(nifA), party(nifA, "DOS"), filer(nifB),
        party(nifB, "TRES") };
    Vista vistas[2];
    for (const bool lee : { true, false }) {
        SCOPED_TRACE(lee ? "reads the next data" : "does not read it");
        ProcesoImportacion& p = preparar(texto);
        app->importados.clear();
        app->siguientes.clear();
        app->llamadas.clear();
        app->intImportar = 0;
        app->booLeeSiguiente = lee;
        app->intSiguienteTratadoEn = 2;
        app->fnErrores = [](int n) { return n == 3 ? QStringList { QStringLiteral("error 3") } : QStringList(); };
        EXPECT_TRUE(p.RealizarImportacion(false, destino, avance));
        Vista& v = vistas[lee];
        v.importados = app->importados;
        for (const QString& s : app->siguientes) {
            const qsizetype barra = s.lastIndexOf(QLatin1Char('/'));
            v.entidades << s.left(barra);
            // The next record's data: its record and its ancestors', or nothing at all.
            if (!lee || s.startsWith(QLatin1Char('/')))
                EXPECT_EQ(s.mid(barra), QStringLiteral("/0")) << s.toStdString();
            else
                EXPECT_NE(s.mid(barra), QStringLiteral("/0")) << s.toStdString();
        }
        v.llamadas = app->llamadas;
        v.errores = destino.errores;
        v.avance = avance.pasos;
    }
    EXPECT_EQ(vistas[0].importados, vistas[1].importados);
    EXPECT_EQ(vistas[0].entidades, vistas[1].entidades);
    EXPECT_EQ(vistas[0].llamadas, vistas[1].llamadas);
    EXPECT_EQ(vistas[0].errores, vistas[1].errores);
    EXPECT_EQ(vistas[0].avance, vistas[1].avance);
    // The record after the second call was skipped; the third call's error was listed.
    EXPECT_EQ(vistas[0].importados.size(), 5);
    EXPECT_EQ(vistas[0].errores, (QStringList { QStringLiteral("error 3") }));
}

TEST_F(Ejecucion, NextRecordTreatedAndTheLastCall)
{
    ProcesoImportacion& p = preparar({ filer(nifA), party(nifA, "UNO"), rental(nifA) });
    app->intSiguienteTratadoEn = 1;
    app->booTieneAntes = true;
    EXPECT_TRUE(p.RealizarImportacion(false, destino, avance));
    EXPECT_EQ(
        app->importados, (QStringList { "DECLARANTE DECLARANTE", "ARRENDAMIENTO ARRENDAMIENTO,DECLARADO,DECLARANTE" }));
    // The first call saw the second record as next; the last call an empty next record.
    EXPECT_EQ(app->siguientes, (QStringList { "DECLARADO/2", "/0" }));
    EXPECT_EQ(app->llamadas.mid(1), (QStringList { "Antes", "Importar", "Importar", "Despues 1" }));
    EXPECT_EQ(avance.maximo, 3);
    EXPECT_EQ(avance.pasos, 3);
    EXPECT_EQ(avance.ultimoMensaje, QStringLiteral("3/3"));
    EXPECT_FALSE(avance.habilitarCancelar);
    EXPECT_FALSE(avance.visibleCancelar);
    EXPECT_EQ(avance.registro, (QStringList { "Mostrar " + mensaje("M_IMPORTANDO"), "Descargar rapido" }));
    EXPECT_TRUE(destino.errores.isEmpty());
}

// Accepted records are held as their lines when validation only appended to their maps: the import
// run must hand in exactly the maps validation left, appended items, changes made by later lines
// and changes to a map the application kept included.
TEST_F(Ejecucion, RecordMapsReachTheImportAsValidationLeftThem)
{
    const QStringList entrada_
        = { filer(nifA), party(nifA, "UNO"), party(nifA, "DOS"), rental(nifA), filer(nifB), party(nifB, "TRES") };
    // What each line's validation does to the maps it is handed (the same is done below to the
    // engine's own split of the lines, for the expected maps).
    std::vector<kv::CollectionPtr> guardados;
    const auto tocar = [&](const QString& clave, const kv::CollectionPtr& propio, const kv::CollectionPtr& padre,
                           bool guardar) {
        if (clave == QLatin1String("K_1")) {
            propio->add(QStringLiteral("visto"), QStringLiteral("VISTO")); // appended
        } else if (clave == QLatin1String("K_2")) {
            padre->add(QStringLiteral("uno"), QStringLiteral("HIJO_K_2")); // appended to the filer's
        } else if (clave == QLatin1String("K_3")) {
            propio->set(QStringLiteral("K_207"), QStringLiteral("CAMBIADO")); // changed
            propio->add(QStringLiteral("x"), QStringLiteral("OTRO"));
        } else if (clave == QLatin1String("K_4")) {
            propio->remove(QStringLiteral("K_905")); // removed
            propio->add(QStringLiteral("y"), QStringLiteral("K_905"));
        } else if (clave == QLatin1String("K_5")) {
            propio->addBefore(QStringLiteral("delante"), 1, QStringLiteral("PRIMERO")); // added in front
        } else if (clave == QLatin1String("K_6") && guardar) {
            guardados.push_back(propio); // kept by the application, changed later
        }
    };
    app->fnValidar = [&](const QString& entidad, const QString& clave, const kv::CollectionPtr& datos) {
        const kv::CollectionPtr propio = datos->collection(entidad);
        const kv::CollectionPtr padre = datos->count() > 1 ? datos->collection(2) : nullptr;
        tocar(clave, propio, padre, true);
    };
    ProcesoImportacion& p = preparar(entrada_);
    ASSERT_EQ(p.colDatosImportacion->count(), 6);
    ASSERT_EQ(guardados.size(), 1u);
    guardados[0]->add(QStringLiteral("tarde"), QStringLiteral("TARDE"));
    // Held as lines: the filer A (appended to by itself and by a party), the untouched party; the
    // others whole.
    QString compactos;
    for (const kv::Variant& v : *p.colDatosImportacion)
        compactos += v.toObjectAs<gimp::clsDatoImp>()->booCompacto() ? QLatin1Char('c') : QLatin1Char('w');
    EXPECT_EQ(compactos, QStringLiteral("ccwwww"));

    // The expected maps: the engine's split of each line, touched as validation touched it.
    std::vector<kv::CollectionPtr> esperados;
    for (const QString& l : entrada_) {
        auto m = kv::Collection::create();
        QString tipo;
        ASSERT_TRUE(lineas.motor().booFTO_MAC(l, *m, tipo));
        esperados.push_back(m);
    }
    const int padres[] = { 0, 1, 1, 3, 0, 5 }; // 1-based line of the parent, 0 for none
    for (int i = 0; i < 6; ++i)
        tocar(QStringLiteral("K_%1").arg(i + 1), esperados[i], padres[i] ? esperados[padres[i] - 1] : nullptr, false);
    esperados[5]->add(QStringLiteral("tarde"), QStringLiteral("TARDE"));
    const auto volcar = [](const kv::Collection& m) {
        QStringList partes;
        for (int i = 1; i <= m.count(); ++i)
            partes << m.keyAt(i) + QLatin1Char('=') + vb::CStr(m.item(i));
        return partes.join(QLatin1Char('|'));
    };
    const auto volcarDatos = [&](const kv::Collection& datos) {
        QStringList partes;
        for (int i = 1; i <= datos.count(); ++i)
            partes << datos.keyAt(i) + QLatin1Char('{') + volcar(*datos.collection(i)) + QLatin1Char('}');
        return partes.join(QLatin1Char(' '));
    };
    // Per line, its map then its ancestors'.
    const auto esperado = [&](int linea) {
        const char* const entidades[] = { "DECLARANTE", "DECLARADO", "DECLARADO", "ARRENDAMIENTO", "DECLARANTE",
            "DECLARADO" };
        kv::Collection datos;
        for (int i = linea; i > 0; i = padres[i - 1])
            datos.add(esperados[i - 1], QString::fromLatin1(entidades[i - 1]));
        return volcarDatos(datos);
    };
    QStringList recibidos;
    QStringList siguientes;
    app->fnImportar = [&](const kv::CollectionPtr& datos, const kv::CollectionPtr& siguiente) {
        recibidos << volcarDatos(*datos);
        siguientes << volcarDatos(*siguiente);
    };
    EXPECT_TRUE(p.RealizarImportacion(false, destino, avance));
    ASSERT_EQ(recibidos.size(), 6);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recibidos[i - 1], esperado(i));
        EXPECT_EQ(siguientes[i - 1], i < 6 ? esperado(i + 1) : QString());
    }
    EXPECT_TRUE(recibidos[0].contains(QStringLiteral("HIJO_K_2=uno")));
    EXPECT_TRUE(recibidos[5].contains(QStringLiteral("TARDE=tarde")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The application is handed each line as a light record: its maps are split only when asked for,
// and are then exactly the file engine's split of the line, the same map whenever asked again (what
// the application appends stays), for the line's own record, its ancestors' and the next record,
// at validation and at import. Records whose maps were never made are held as their lines.
TEST_F(Ejecucion, ARecordsMapIsTheEnginesSplitOnlyWhenAskedFor)
{
    const QString base = party(nifA, "UNO");
    const auto conCola = [&](const QString& cola) { return base.left(base.size() - cola.size()) + cola; };
    const QStringList entrada_ = { filer(nifA), base, party(nifA, QStringLiteral("ÑANDÚ MÜLLER ÇÉ €")),
        conCola(QStringLiteral("   7      ")), rental(nifA), conCola(QStringLiteral("9")), filer(nifB),
        party(nifB, QStringLiteral("   DOS   TRES")), rental(nifB) };
    const auto volcar = [](const kv::Collection& m) {
        QStringList partes;
        for (int i = 1; i <= m.count(); ++i)
            partes << m.keyAt(i) + QLatin1Char('=') + (m.item(i).isString() ? QStringLiteral("s:") : QStringLiteral("o:"))
                    + vb::CStr(m.item(i));
        return partes.join(QLatin1Char('|'));
    };
    const auto partir = [&](const QString& linea) {
        kv::Collection m;
        QString tipo;
        EXPECT_TRUE(lineas.motor().booFTO_MAC(linea, m, tipo));
        return volcar(m);
    };
    // Validation reads only the maps of the second and fourth lines (the second's and its
    // filer's through the whole collection, the fourth's own alone) and appends to the second's.
    QStringList vistos;
    app->fnRegistro = [&](const QString& entidad, const QString& clave, const gimp::clsRegistroImp& r) {
        ASSERT_GE(r.count(), 1);
        EXPECT_EQ(r.strEntidad(1), entidad);
        const gimp::clsDatoImp* propio = r.objDato(entidad);
        ASSERT_TRUE(propio);
        vistos << clave + QLatin1Char(' ') + r.strEntidad(r.count()) + QLatin1Char(' ') + propio->strFormato();
        if (clave == QLatin1String("K_2")) {
            const kv::CollectionPtr datos = r.coleccion();
            ASSERT_EQ(datos->count(), 2);
            EXPECT_EQ(datos->collection(1), r.mac(entidad));
            EXPECT_EQ(r.mac(entidad.toLower()), r.mac(entidad));
            EXPECT_EQ(datos->collection(QStringLiteral("DECLARANTE")), r.mac(QStringLiteral("DECLARANTE")));
            EXPECT_EQ(volcar(*datos->collection(1)), partir(propio->strLinea()));
            EXPECT_EQ(volcar(*datos->collection(2)), partir(r.objDato(QStringLiteral("DECLARANTE"))->strLinea()));
            r.mac(entidad)->add(QStringLiteral("visto"), QStringLiteral("VISTO"));
        } else if (clave == QLatin1String("K_4")) {
            EXPECT_EQ(volcar(*r.mac(entidad)), partir(propio->strLinea()));
        }
        EXPECT_FALSE(r.contains(QStringLiteral("OTRA")));
        EXPECT_EQ(r.mac(QStringLiteral("OTRA")), nullptr);
    };
    ProcesoImportacion& p = procesar(fichero(entrada_));
    const QStringList aceptadas = destino.lineasAceptadas;
    ASSERT_EQ(p.colDatosImportacion->count(), entrada_.size());
    ASSERT_EQ(aceptadas.size(), entrada_.size());
    EXPECT_EQ(vistos,
        (QStringList { "K_1 DECLARANTE 1", "K_2 DECLARANTE 2", "K_3 DECLARANTE 2", "K_4 DECLARANTE 2",
            "K_5 DECLARANTE 3", "K_6 DECLARANTE 2", "K_7 DECLARANTE 1", "K_8 DECLARANTE 2", "K_9 DECLARANTE 3" }));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Every record is held as its line, the one appended to included.
    for (const kv::Variant& v : *p.colDatosImportacion)
        EXPECT_TRUE(v.toObjectAs<gimp::clsDatoImp>()->booCompacto());

    avance = AvancePrueba();
    destino = DestinoPrueba();
    // At import every map is asked for: the split of its line, and the item appended.
    std::vector<QString> esperados;
    for (const QString& l : aceptadas)
        esperados.push_back(partir(l));
    esperados[1] += QStringLiteral("|VISTO=s:visto");
    const int padres[] = { 0, 1, 1, 1, 4, 1, 0, 7, 8 }; // 1-based line of the parent, 0 for none
    const auto esperado = [&](int linea) {
        QStringList partes;
        for (int i = linea; i > 0; i = padres[i - 1])
            partes << esperados[static_cast<std::size_t>(i - 1)];
        return partes.join(QLatin1Char(' '));
    };
    const auto volcarDatos = [&](const kv::Collection& datos) {
        QStringList partes;
        for (int i = 1; i <= datos.count(); ++i)
            partes << volcar(*datos.collection(i));
        return partes.join(QLatin1Char(' '));
    };
    QStringList recibidos;
    QStringList siguientes;
    app->fnImportar = [&](const kv::CollectionPtr& datos, const kv::CollectionPtr& siguiente) {
        recibidos << volcarDatos(*datos);
        siguientes << volcarDatos(*siguiente);
    };
    EXPECT_TRUE(p.RealizarImportacion(false, destino, avance));
    ASSERT_EQ(recibidos.size(), entrada_.size());
    for (int i = 1; i <= recibidos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recibidos[i - 1], esperado(i));
        EXPECT_EQ(siguientes[i - 1], i < recibidos.size() ? esperado(i + 1) : QString());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Ejecucion, ReplaceOnlyWhenRecordsExist)
{
    ProcesoImportacion& p = preparar({ filer(nifA), party(nifA, "UNO") });
    p.booExistenEnPrograma = false;
    p.RealizarImportacion(true, destino, avance);
    EXPECT_EQ(app->importados, (QStringList { "DECLARANTE DECLARANTE", "DECLARADO DECLARADO,DECLARANTE" }));
    app->importados.clear();
    p.booExistenEnPrograma = true;
    p.RealizarImportacion(true, destino, avance);
    EXPECT_EQ(app->importados, (QStringList { "DECLARANTE DECLARANTE R", "DECLARADO DECLARADO,DECLARANTE R" }));
}

TEST_F(Ejecucion, FiveHundredErrorTexts)
{
    ProcesoImportacion& p = preparar({ filer(nifA), party(nifA, "UNO") });
    app->fnErrores = [](int llamada) {
        QStringList e;
        for (int i = 1; i <= 350; ++i)
            e << QStringLiteral("error %1.%2").arg(llamada).arg(i);
        return e;
    };
    EXPECT_TRUE(p.RealizarImportacion(false, destino, avance));
    ASSERT_EQ(destino.errores.size(), 500);
    EXPECT_EQ(destino.errores.first(), QStringLiteral("error 1.1"));
    EXPECT_EQ(destino.errores.last(), QStringLiteral("error 2.150"));
}

// The error list an import call is handed is listed and emptied after it: a list the application
// kept or put in its place is not handed in again while the application holds it, so that what it
// adds there later is not listed; what it adds to the list handed in, or to its own list put in
// its place, is. Every call is handed an empty list.
TEST_F(Ejecucion, ErrorListsKeptOrReplacedByTheApplication)
{
    ProcesoImportacion& p = preparar({ filer(nifA), party(nifA, "UNO"), party(nifA, "DOS"), party(nifA, "TRES"),
        party(nifA, "CUATRO"), party(nifA, "CINCO") });
    kv::CollectionPtr guardada;
    kv::CollectionPtr propia;
    QStringList vacias;
    app->fnListaErrores = [&](int llamada, kv::CollectionPtr& lista) {
        if (lista->count() == 0)
            vacias << QString::number(llamada);
        switch (llamada) {
        case 1:
            lista->add(QStringLiteral("a1"));
            guardada = lista;
            break;
        case 2:
            EXPECT_NE(lista, guardada);
            guardada->add(QStringLiteral("b2"));
            lista->add(QStringLiteral("c2"));
            break;
        case 3:
            propia = kv::Collection::create();
            propia->add(QStringLiteral("d3"));
            lista = propia;
            break;
        case 4:
            EXPECT_NE(lista, propia);
            lista->add(QStringLiteral("e4"));
            propia->add(QStringLiteral("f4"));
            break;
        default:
            guardada.reset();
            propia.reset();
            lista->add(QStringLiteral("g") + QString::number(llamada));
            break;
        }
    };
    EXPECT_TRUE(p.RealizarImportacion(false, destino, avance));
    EXPECT_EQ(destino.errores, (QStringList { "a1", "c2", "d3", "e4", "g5", "g6" }));
    EXPECT_EQ(vacias, (QStringList { "1", "2", "3", "4", "5", "6" }));
}

// The record counter is written for the first and the last record and now and then between; the
// other steps leave the message as it is. Every record is one step of one.
TEST_F(Ejecucion, RecordCounterTextsAndSteps)
{
    QStringList texto { filer(nifA) };
    for (int i = 0; i < 199; ++i)
        texto << party(nifA, QStringLiteral("P%1").arg(i));
    ProcesoImportacion& p = preparar(texto);
    EXPECT_TRUE(p.RealizarImportacion(false, destino, avance));
    ASSERT_EQ(avance.mensajes.size(), 200);
    EXPECT_EQ(avance.avance, 200);
    EXPECT_EQ(avance.mensajes.first(), QStringLiteral("1/200"));
    EXPECT_EQ(avance.mensajes.last(), QStringLiteral("200/200"));
    for (int i = 0; i < avance.mensajes.size(); ++i) {
        const QString& m = avance.mensajes[i];
        if (m != gpre::F_AVANCE::strSinMensaje()) {
            EXPECT_EQ(m, QString::number(i + 1) + QStringLiteral("/200"));
        }
    }
}

TEST_F(Ejecucion, AFailureUndoesTheRunAndKeepsItsErrors)
{
    ProcesoImportacion& p = preparar({ filer(nifA), party(nifA, "UNO"), party(nifA, "DOS") });
    app->intFallarEn = 2;
    app->fnErrores = [](int llamada) { return QStringList { QStringLiteral("aviso %1").arg(llamada) }; };
    EXPECT_FALSE(p.RealizarImportacion(false, destino, avance));
    EXPECT_EQ(app->llamadas.mid(1), (QStringList { "Importar", "Importar", "Despues 0" }));
    EXPECT_EQ(destino.errores, (QStringList { "aviso 1", "aviso 2", mensaje("M_IMPORTACION_ANULADA") }));
    EXPECT_EQ(kvtest::boxLines(), QStringList { "Realizar Importación|Fallo al grabar" });
    EXPECT_EQ(avance.registro.last(), QStringLiteral("Descargar rapido"));
}

} // namespace
} // namespace importtest
