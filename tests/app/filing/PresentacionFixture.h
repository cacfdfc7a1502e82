// Fixture of the filing driver's tests: the records' managers on a fresh write database, a filing
// manager configured on it, the driver with the stand-in print module, private folders, a small
// declaration of two filers, and the options dialog answered as a user would.
#pragma once

#include "RecordsFixture.h"

#include "ClsPresentacion.h"
#include "F_ARBOL_ERRORES.h"
#include "F_IMPRESORA.h"
#include "Impresoras.h"
#include "clsArrendamiento.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"
#include "clsGesPresentacion.h"
#include "clsGrupoErrores.h"
#include "clsPresentador.h"
#include "core/cp1252.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace filingdriver {

using recordstest::Rows;
using tercio::ClsPresentacion;

// Decodes the literal as UTF-8, so the Ñ of "ÑANDÚ" arrives as one character; read as Latin-1 its
// two bytes would become two.
inline QString u(const char* s) { return QString::fromUtf8(s); }

// How the user answers the options dialog.
struct Respuesta {
    // When false, contestar presses cmd(1) at once and the four texts below are not used.
    bool aceptar = true;
    // contestar reads these texts as Latin-1, so keep them plain ASCII; an accented letter saved
    // as UTF-8 would reach the dialog as two characters.
    const char* localidad = "BORVAL";
    const char* fecha = "05/03/2011";
    const char* interesado = "1";
    const char* administracion = "0";
};

// A test stores its data first, with guardarDeclaracion or the single guardar helpers, then calls
// presentar, and at last reads the outcome through sello, arbol and the counters below.
class PresentacionFixture : public recordstest::RecordsFixture {
protected:
    static inline const QString kDec = QStringLiteral("DECLARANTE");
    static inline const QString kDdo = QStringLiteral("DECLARADO");
    static inline const QString kArr = QStringLiteral("ARRENDAMIENTO");
    static inline const QString kNifA = QStringLiteral("A48765432");
    static inline const QString kNifB = QStringLiteral("B20987657");

    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before anything is built on top of it.
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* d : { "datos", "tmp", "cliente" })
            ASSERT_TRUE(QDir(m_dir.path()).mkpath(QString::fromLatin1(d)));
        // These folders are settings of the whole process, not of the fixture; TearDown has to
        // clear them again.
        platform::setFolder(platform::Folder::Data, carpeta("datos"));
        platform::setFolder(platform::Folder::Temp, carpeta("tmp"));
        platform::setFolder(platform::Folder::Client, carpeta("cliente"));
        // Environment variables outlive a test in the same process, so one set by an earlier test
        // or by the shell is removed before this one starts.
        for (const char* v : { "STUB_COPIA_PARAMETROS", "STUB_ERRORES", "STUB_INTERNET", "STUB_DORMIR_MS",
                 "STUB_ABORTAR", "STUB_SALIDA", "STUB_MODOS" })
            qunsetenv(v);

        m_gestor = std::make_shared<gpre::clsGesPresentacion>();
        m_gestor->strIdioma = QStringLiteral("C");
        m_gestor->strModelo = QStringLiteral("347");
        m_gestor->strBD = m_strBDEscritura;
        m_gestor->strConsulta = QStringLiteral("LST06");
        m_gestor->strFicConfiguracion = m_dir.file(QStringLiteral("KV10_GPRE.INI"));
        // A failed load ends SetUp here with m_driver still null; the test body is then skipped,
        // but TearDown still runs.
        ASSERT_TRUE(m_gestor->booCargarConfiguracion(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB")))
            << cajas();
        // The error tree and the files to show are only recorded, so no window opens that a user
        // would have to close. Both handlers hold a bare pointer to the fixture, so the manager
        // must not outlive it.
        m_gestor->objArbolErrores->fnMostrarModal = [this](gpre::F_ARBOL_ERRORES&) { ++m_arbolesMostrados; };
        m_gestor->fnMostrarFichero = [this](const QString& f) { m_ficherosMostrados.append(f); };
        m_driver = std::make_shared<ClsPresentacion>();
        m_driver->strCarpetaDatos = carpeta("datos");
        m_driver->strModuloImpresion = QStringLiteral(MODULO_STUB_PATH);
        // Manager and fixture share the one driver: what a test changes through m_driver after
        // SetUp is seen by the manager too.
        m_gestor->objPresentacion = m_driver;
    }

    void TearDown() override
    {
        // The manager goes first, while the folders and what the base class set up still stand.
        // From here on the lambda in responder finds m_gestor null and does nothing.
        m_gestor.reset();
        for (auto f : { platform::Folder::Data, platform::Folder::Temp, platform::Folder::Client })
            platform::setFolder(f, {});
        RecordsFixture::TearDown();
    }

    QString carpeta(const char* nombre) const { return m_dir.path() + QLatin1Char('/') + QLatin1String(nombre); }
    // Only builds the path, as <test folder>/datos/<name>; the file need not exist.
    QString copia(const char* nombre) const { return carpeta("datos") + QLatin1Char('/') + QLatin1String(nombre); }

    // ---- The declaration ----

    static void guardarPresentador()
    {
        // An ASSERT in these void helpers returns from the helper alone. The caller goes on with
        // its next step unless it checks HasFatalFailure.
        tercio::clsPresentador p;
        ASSERT_TRUE(p.booMEM_BAS(registro({ { QStringLiteral("PRESENTADOR"),
                                     instancia(QStringLiteral("PRESENTADOR"),
                                         { { u("NIF"), u("B48123459") }, { u("NOMBRE"), u("ASESORÍA FISCAL ÑANDÚ SL") },
                                             { u("NOMBRE_REP"), u("JOSÉ MARÍA ORTIZ") }, { u("CARGO_REP"), u("ADMINISTRADOR") },
                                             { u("SIGLAS"), u("CL") }, { u("VIA"), u("GRAN RÚA") },
                                             { u("NUMERO"), u("45") }, { u("MUNICIPIO"), u("BORVAL") },
                                             { u("PROVINCIA_COD"), std::int32_t(48) }, { u("CP"), u("48001") },
                                             { u("TIPO_CONTACTO"), u("O") },
                                             { u("NOM_CONTACTO"), u("  MARÍA IBÁÑEZ  ") },
                                             { u("TEL_CONTACTO"), u("944123456") } }) } }),
            true, u("C")))
            << cajas();
    }

    static void guardarDeclarante(const QString& nif, const char* nombre, std::map<QString, kv::Variant> extra = {})
    {
        // Defaults for a complete filer. Leaving a field out of extra keeps its default; to store
        // it blank, pass it with an empty value.
        std::map<QString, kv::Variant> v = { { u("NIF"), nif }, { u("NOMBRE"), u(nombre) },
            { u("TEL_CONTACTO"), u("944000111") }, { u("NOM_CONTACTO"), u("IÑAKI ZUBIZARRETA") },
            { u("NOMBRE_REP"), u("JON AGIRRE") }, { u("CARGO_REP"), u("GERENTE") } };
        // The caller's value wins: TEL_CONTACTO in extra replaces 944000111, while TIPO_CONTACTO,
        // which has no default, is added.
        for (const auto& [k, x] : extra)
            v[k] = x;
        tercio::clsDeclarante d;
        bool importacion = false;
        ASSERT_TRUE(d.booMEM_BAS(registro({ { kDec, instancia(kDec, v) } }), true, u("C"), importacion)) << cajas();
    }

    // A valid party of key A, then the given values.
    static gobj::Instancia parte(const std::map<QString, kv::Variant>& valores = {})
    {
        // No NIF among the defaults, so a caller that gives none gets a party without one. Nothing
        // is stored here; guardarParte does that.
        std::map<QString, kv::Variant> v = { { u("NOMBRE"), u("GARCIA LOPEZ ANE") }, { u("COD_REP"), u("0") },
            { u("PROVINCIA_PAIS_COD"), u("48") }, { u("PROVINCIA_PAIS"), u("ORVALIA") }, { u("CLAVE_OPER"), u("A") },
            { u("TIPO_OPER"), u("N") }, { u("IMPORTE_OPER"), importe("8000.00") } };
        for (const auto& [k, x] : valores)
            v[k] = x;
        return instancia(kDdo, v);
    }
    // Stores a party of a filer; its operation number.
    static std::int32_t guardarParte(const QString& nifDec, const gobj::Instancia& ddo)
    {
        tercio::clsDeclarado c;
        const auto dec = instancia(kDec, { { u("NIF"), nifDec } });
        // EXPECT, since ASSERT cannot be used in a function that returns a value; after a failed
        // save the number is still read and returned.
        EXPECT_TRUE(c.booMEM_BAS(*registro({ { kDdo, ddo }, { kDec, dec } }), true, u("C"), false, false)) << cajas();
        kv::Variant n { std::int32_t(0) };
        // The number is read from the same instance that was just saved, not from the database.
        tercio::gobjGestorObjetos->RecuperarValor(kDdo, u("COD_OPER"), n, ddo);
        return n.toLong();
    }
    static void guardarArrendamiento(const QString& nifDec, const gobj::Instancia& ddo, const char* importeTexto,
        const char* referencia = "9872023VH5797S0001WX")
    {
        // ddo should be the very instance already passed to guardarParte, as that is where its
        // operation number is found.
        const auto arr = instancia(kArr,
            { { u("IMPORTE_OPER"), importe(importeTexto) }, { u("SITUACION"), std::int32_t(2) },
                { u("REFERENCIA_CAT"), u(referencia) }, { u("TIPO_VIA"), u("CALLE") },
                { u("VIA"), u("ALAMEDA DE MORVALEDO") }, { u("NUMERO"), u("12") }, { u("MUNICIPIO"), u("BORVAL") },
                { u("MUNICIPIO_COD"), u("48020") }, { u("PROVINCIA_COD"), std::int32_t(48) },
                { u("PROVINCIA"), u("ORVALIA") }, { u("CP"), u("48009") } });
        tercio::clsArrendamiento a;
        ASSERT_TRUE(a.booMEM_BAS(*registro({ { kArr, arr }, { kDec, instancia(kDec, { { u("NIF"), nifDec } }) },
                                     { kDdo, ddo } }),
            true, u("C"), false))
            << cajas();
    }

    // The two-filer declaration: filer A (substitutive, its contact the submitter's) with a party of key B rented out
    // (one rental) and a foreign party without tax id; filer B with one public body.
    void guardarDeclaracion()
    {
        // Filers are stored before their parties, and a party before its rental. Filer A's parties
        // add up to 12500.00 + 8000.00 = 20500.00, the second amount being parte's default; filer
        // B has 9876543.21.
        guardarPresentador();
        guardarDeclarante(kNifA, "CONSTRUCCIONES ARRÚE Y PEÑA SA",
            { { u("TIPO_DEC"), u("S") }, { u("TIPO_CONTACTO"), u("P") } });
        guardarDeclarante(kNifB, "TALLERES ÓPTICOS GÜEÑAR SL");
        // Kept in a variable because the rental below needs the saved instance; its amount equals
        // the party's, 12500.00.
        const auto a1 = parte({ { u("NIF"), u("78945612K") }, { u("NOMBRE"), u("LÓPEZ DE GOÑI ÁLVAREZ AINHOA") },
            { u("PROVINCIA_PAIS_COD"), u("20") }, { u("PROVINCIA_PAIS"), u("GUIPUZCOA") }, { u("CLAVE_OPER"), u("B") },
            { u("TIPO_OPER"), u("A") }, { u("IMPORTE_OPER"), importe("12500.00") } });
        guardarParte(kNifA, a1);
        guardarArrendamiento(kNifA, a1, "12500.00");
        // Stored with NIF FR40303265045 and country code 99FR; key A and the amount of 8000.00
        // come from parte.
        guardarParte(kNifA,
            parte({ { u("NIF"), u("FR40303265045") }, { u("NOMBRE"), u("SOCIÉTÉ GÉNÉRALE SARL") }, { u("PROVINCIA_PAIS_COD"), u("99FR") },
                { u("PROVINCIA_PAIS"), u("FRANCIA") }, { u("TIPO_OPER"), u("S") } }));
        guardarParte(kNifB,
            parte({ { u("NIF"), u("Q4800000D") }, { u("NOMBRE"), u("DIPUTACIÓN DE EJEMPLO") },
                { u("IMPORTE_OPER"), importe("9876543.21") } }));
    }

    // ---- The selection and the run ----

    static kv::CollectionPtr seleccion(const QStringList& nifs)
    {
        // One row per NIF, in the order given and with repeats kept; an empty list gives an empty
        // collection. The year is 2010 in each row.
        auto filas = kv::Collection::create();
        for (const QString& n : nifs) {
            auto fila = kv::Collection::create();
            fila->add(n, QStringLiteral("NIF"));
            fila->add(QStringLiteral("2010"), QStringLiteral("EJERCICIO"));
            filas->add(fila);
        }
        return filas;
    }

    // Answers the options dialog once it is shown (also an Internet one: the proposed file stays).
    // The timer belongs to the test: a run that never showed the dialog must not leave it to answer
    // the next test's dialog through a fixture that is gone.
    void responder(const Respuesta& r)
    {
        auto* timer = new QTimer(&m_contestador);
        timer->setInterval(5);
        // r is captured by copy, so it may be a temporary of the caller.
        QObject::connect(timer, &QTimer::timeout, qApp, [this, r, timer] {
            // The form may not exist yet, or exist and still be hidden; in both cases the timer
            // simply tries again 5 ms later.
            gpre::F_IMPRESORA* d = m_gestor ? m_gestor->frmImpresora.get() : nullptr;
            if (!d || !d->isVisible())
                return;
            // Stopped before answering: the clicks may let events run, and another tick would
            // answer the dialog twice. Deletion is deferred because the timer is still emitting
            // its signal.
            timer->stop();
            timer->deleteLater();
            ++m_dialogos;
            contestar(*d, r);
        });
        timer->start();
    }

    // Answers a shown options dialog on the PDF printer.
    static void contestar(gpre::F_IMPRESORA& d, const Respuesta& r)
    {
        if (!r.aceptar) {
            d.cmd(1)->click();
            return;
        }
        // The fields do not follow the order of Respuesta: the date is last, in Txt(3).
        if (d.booImpresion) {
            d.Txt(0)->setText(QString::fromLatin1(r.localidad));
            d.Txt(1)->setText(QString::fromLatin1(r.interesado));
            d.Txt(2)->setText(QString::fromLatin1(r.administracion));
            d.Txt(3)->setText(QString::fromLatin1(r.fecha));
        }
        // If the PDF printer is not in the list, findText gives -1 and the box is left with no
        // selection.
        d.cboImpresoras()->setCurrentIndex(d.cboImpresoras()->findText(kvw::strImpresoraPdf()));
        // click() runs its handlers before returning, so the visibility read next already reflects
        // the outcome.
        d.cmd(0)->click();
        // A refused Accept leaves the dialog open: close it as Cancel.
        if (d.isVisible())
            d.cmd(1)->click();
    }

    bool presentar(const QStringList& nifs, const QString& tipo = QStringLiteral("P"), Respuesta r = {})
    {
        // Must come before the run, which does not return until its dialog has been answered. The
        // dialog, tree and file records are not reset here, so a second call in one test adds to
        // them.
        responder(r);
        auto datos = seleccion(nifs);
        QString t = tipo;
        m_refrescar = false;
        return m_driver->booRealizarPresentacion(datos, t, m_refrescar, *m_gestor);
    }

    // ---- What a run left ----

    // DECLARANTE's stamp of a filer: FECHA, HORA, DESTINO.
    static QStringList sello(const QString& nif)
    {
        // Nulls come back as empty texts: a filer without a stamp gives three empty strings, an
        // unknown NIF an empty list.
        const Rows r = filas(QStringLiteral("SELECT IFNULL(FECHA, ''), IFNULL(HORA, ''), IFNULL(DESTINO, '')"
                                            " FROM DECLARANTE WHERE NIF = '")
            + nif + QStringLiteral("'"));
        return r.isEmpty() ? QStringList() : r.first();
    }
    static bool sinSellos()
    {
        // Looks at DESTINO alone, and is also true when there are no filers.
        return valor(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE WHERE IFNULL(DESTINO, '') <> ''")) == u("0");
    }
    // The texts of the error tree: group texts and error texts, in order.
    QStringList arbol() const
    {
        QStringList out;
        for (const kv::Variant& v : *m_gestor->objArbolErrores->colErrores) {
            const auto grupo = v.toObjectAs<gpre::clsGrupoErrores>();
            out << grupo->strDescripcion;
            for (const kv::Variant& e : *grupo->colErrores)
            {
                // Empty parts are dropped: "X", "" and "Y" give "  X | Y". The two leading spaces
                // tell an error from its group.
                QStringList textos;
                for (const kv::Variant& x : *e.toObjectAs<kv::Collection>())
                    if (!x.toString().isEmpty())
                        textos << x.toString();
                out << QStringLiteral("  ") + textos.join(QStringLiteral(" | "));
            }
        }
        return out;
    }

    std::shared_ptr<gpre::clsGesPresentacion> m_gestor;
    std::shared_ptr<ClsPresentacion> m_driver;
    bool m_refrescar = false;
    // Dialogs answered through responder; 0 after a run means none was seen on screen.
    int m_dialogos = 0;
    int m_arbolesMostrados = 0;
    QStringList m_ficherosMostrados;
    // Owns the timers of responder. Declared last, it is destroyed first, so no timer is left once
    // the other members go.
    QObject m_contestador;
};

} // namespace filingdriver
