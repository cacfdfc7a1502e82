// Data files for the print-module tests, made with the real record layouts of the module's
// database: "0","6" for several filers, then per filer "1","8", its parties and its rentals.
#pragma once

#include <limits>

#include "ClsPresentacion_Log.h"
#include "ModuloImpresion.h"
#include "PrintModuleSupport.h"
#include "RegistroPorContadores.h"
#include "clsProcesadorFicheros.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <map>
#include <vector>

namespace pmtest {

using Valores = std::map<long, QString>;

// Builds records of the data file's layouts from values keyed by counter.
struct Constructor {
    dao::DatabasePtr db = baseModulo();
    gfic::clsProcesadorFicheros motor;
    Constructor() { EXPECT_TRUE(motor.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA"))); }

    QString registro(const QString& tipo, const Valores& v)
    {
        // Every counter of the layout is given, blank unless the test says otherwise.
        const QString r = kvm::strRegistroPorContadores(motor, tipo, v);
        EXPECT_EQ(r.size(), 500) << tipo.toStdString();
        return r;
    }
    // Changes one field of a built record.
    void asignar(QString& linea, const QString& tipo, const char* campo, const QString& valor)
    {
        QString mensaje;
        ASSERT_TRUE(motor.booFTO_AsignarValor(linea, valor, QLatin1String(campo), QString(), 0, tipo, false, mensaje));
    }
};

struct Declarante {
    QString nif;
    std::vector<qint64> declarados; // amounts in cents
    std::vector<qint64> inmuebles;
    QString nombre = {}; // "DECLARANTE " + tax id when empty
    bool variado = false; // parties with names that hardly compress
};

// Forty letters of a fixed pseudo-random sequence.
inline QString nombreVariado(quint32 semilla)
{
    QRandomGenerator g(semilla);
    QString n;
    for (int i = 0; i < 40; ++i)
        n += QChar(u'A' + static_cast<char16_t>(g.bounded(26)));
    return n;
}

// A data file as the filing run writes it: "0","6" for several filers, then per filer "1","8",
// its parties and its rentals, with every total right.
inline QStringList fichero(Constructor& c, const std::vector<Declarante>& declarantes)
{
    QStringList l;
    long total = 0;
    for (const auto& d : declarantes)
        total += static_cast<long>(d.declarados.size() + d.inmuebles.size());
    if (declarantes.size() > 1) {
        l << c.registro("0", {{1, "0"}, {2, "347"}, {3, "2010"}, {4, "B48123456"}, {5, "ASESORÍA ÑANDÚ"},
                              {16, QString::number(declarantes.size())}, {17, QString::number(total)}});
        l << c.registro("6", {{601, "6"}, {602, "347"}, {603, "2010"}, {604, "B48123456"}});
    }
    for (const auto& d : declarantes) {
        // Totals past 64 bits (files made to overflow the reader) are written as the largest.
        const auto sumar = [](const std::vector<qint64>& v) {
            qint64 suma = 0;
            for (qint64 x : v)
                if (__builtin_add_overflow(suma, x, &suma))
                    return std::numeric_limits<qint64>::max();
            return suma;
        };
        const qint64 sumaDec = sumar(d.declarados), sumaArr = sumar(d.inmuebles);
        l << c.registro("1", {{101, "1"}, {102, "347"}, {104, "2010"}, {103, d.nif}, {105, d.nombre.isEmpty() ? "DECLARANTE " + d.nif : d.nombre},
                              {109, "3470000012345"}, {113, QString::number(d.declarados.size())},
                              {114, QString::number(sumaDec)}, {115, QString::number(d.inmuebles.size())},
                              {116, QString::number(sumaArr)}});
        l << c.registro("8", {{801, "8"}, {802, "347"}, {804, "2010"}, {803, d.nif}, {805, "BORVAL"}, {806, "5"},
                              {807, "MARZO"}, {808, "2011"}, {812, "C"}, {813, "E"}});
        int n = 0;
        for (qint64 v : d.declarados)
            l << c.registro("2", {{201, "2"}, {202, "347"}, {204, "2010"}, {203, d.nif}, {205, "78945612S"},
                                  {207, d.variado ? nombreVariado(static_cast<quint32>(++n)) : QStringLiteral("DECLARADO %1").arg(++n)}, {208, "D"}, {209, "48"}, {211, "B"},
                                  {212, QString::number(v)}, {215, "0"}, {216, "0"}, {217, "0"}});
        for (qint64 v : d.inmuebles)
            l << c.registro("3", {{901, "2"}, {902, "347"}, {904, "2010"}, {903, d.nif}, {905, "78945612S"},
                                  {907, "ARRENDATARIO"}, {908, "I"}, {910, QString::number(v)}, {911, "1"}, {927, "48"}});
    }
    return l;
}

inline QString escribir(const kvtest::TempDir& dir, const QString& nombre, const QStringList& lineas)
{
    QByteArray b;
    for (const QString& l : lineas)
        b += cp1252::encode(l) + "\r\n";
    return dir.write(nombre, b);
}

struct Ejecucion {
    int salida = -1;
    QStringList tipos, codigos;
    QStringList lineas;
    bool grave = false;
    QList<QUrl> abiertos; // what the run asked the desktop to open
};

// Runs the module in-process over a data file and a parameter file of a paper run to "PDF";
// procesoTermina as the program sets it.
inline Ejecucion ejecutar(const kvtest::TempDir& dir, const QStringList& datos, const QByteArray& extra = {},
                   const QByteArray& copias = "COPIASINTERESADO=1\r\nCOPIASADMINISTRACION=2\r\n",
                   bool procesoTermina = false)
{
    const QString rutaDatos = escribir(dir, "ZELDAT.TXT", datos);
    const QString errores = dir.file("ZELERR.TXT");
    QFile::remove(errores);
    // The first of two keys of the same name counts: the overrides come first.
    const QByteArray ini = "[Parametros]\r\n" + extra + "FICHERODATOS=" + rutaDatos.toUtf8() + "\r\nFICHEROERRORES=" +
                           errores.toUtf8() + "\r\n" + copias + "IMPRESORA=PDF\r\nZEL=S\r\nIDIOMA=C\r\n";
    const QString par = dir.write("ZELPAR.TXT", ini);
    Ejecucion e;
    CarpetasAisladas carpetas(dir);
    kvm::EntornoModulo entorno{kvtest::buildDir() + QStringLiteral("/bin/MODIMP"), dir.file("datos"), TERCIO_REVISION, {}};
    entorno.procesoTermina = procesoTermina;
    e.salida = kvm::Ejecutar({par}, entorno);
    e.abiertos = carpetas.escritorio->requests();
    e.lineas = lineas(errores);
    for (const QString& l : e.lineas) {
        if (campos(l).tipo == QLatin1String("-----"))
            continue; // the rest of a long description
        e.tipos << campos(l).tipo;
        e.codigos << campos(l).codigo;
    }
    e.grave = tercio::booHayErrorGrave(baseLectura(), errores);
    return e;
}

} // namespace pmtest
