// The paper filing of the print module: for each filer, before anything prints, its slice of the
// data file, its special marks, its PDF417 symbols and its labels; then one print job with, per
// filer, the Administration's copies and the filer's copies of its forms (filer page, declared
// parties ten per page, rentals ten per page, barcode sheets of four symbols).
#pragma once

#include "ComprobadorDatos.h"

#include "DaoDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace gfic {
class clsProcesadorFicheros;
}
namespace gdll {
class clsGestorMarImpMI;
}
namespace pm {
class clsGestorProgreso;
}

namespace kvm {

struct ParametrosPapel {
    dao::DatabasePtr db;
    QString carpetaImagenes;
    QString carpetaTemporal; // private: slices and bitmaps, removed by the caller
    QString ficheroDatos;
    QString idioma;
    QString impresora;
    long copiasAdministracion = 0;
    long copiasInteresado = 0;
    bool zel = false;
    QString tipoOrigen;
    int maximoSimbolos = 200;
    int simbolosPorHoja = 4; // when the barcode sheet carries no BARRAS mark
    qint32 versionMayor = 0, versionMenor = 0, revision = 0;
};

// What the paper filing reports to the run.
struct InformePapel {
    // Text of a message of the module's table, its {n} filled.
    std::function<QString(const QString& codigo, const QString& tipo, const QStringList& argumentos)> texto;
    // A line for the error file.
    std::function<void(const QString& tipo, const QString& codigo, const QStringList& argumentos, long correlativo,
                       const QString& referencia)>
        anotar;
    // A line of the module's own log.
    std::function<void(const QString&)> registro;
    // Boxes shown so far (a box of the print engine while printing is a failed print).
    std::function<int()> cajas;
    // Called at every point where Cancel is tested, after pending events ran (tests script a
    // Cancel here).
    std::function<void(pm::clsGestorProgreso&)> alComprobar;
};

class ImpresionPapel {
public:
    ImpresionPapel(const ParametrosPapel& parametros, gfic::clsProcesadorFicheros& motor,
                   const gdll::clsGestorMarImpMI& marcas, pm::clsGestorProgreso& progreso, InformePapel informe);

    // Prepares every filer, then prints them all in one job. False after a grave error (written
    // through the report); nothing prints when any filer could not be prepared.
    bool booImprimir(const ComprobadorDatos& datos);

    // Pages printed by the last run, and the PDF file it made ("" on a system printer).
    long lngPaginas() const { return m_paginas; }
    const QString& strFicheroPdf() const { return m_pdf; }

private:
    struct Preparado;
    bool booPreparar(const ComprobadorDatos& datos, long posicion, const Declaracion& d, Preparado& p);
    bool booSimbolos(const QString& rodaja, long posicion, const Declaracion& d, Preparado& p);
    // Reports a failed encoding: 318 over the symbol limit, 317 with the encoder's code otherwise.
    void falloSimbolos(std::int16_t error, long posicion, const Declaracion& d);
    bool booEtiquetas(long posicion, const Declaracion& d, Preparado& p);
    bool booImprimirTodo(std::vector<Preparado>& preparados);
    bool booCancelado();
    void avance(double porcentaje, const QString& general, const QString& proceso);

    ParametrosPapel m_p;
    gfic::clsProcesadorFicheros& m_motor;
    const gdll::clsGestorMarImpMI& m_marcas;
    pm::clsGestorProgreso& m_progreso;
    InformePapel m_informe;
    long m_paginas = 0;
    QString m_pdf;
};

} // namespace kvm
