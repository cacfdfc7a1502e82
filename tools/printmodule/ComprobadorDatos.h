// The print module's reading of the filing data file: every line identified and verified by the
// file engine, the order of the records checked (submitter "0","6" first and only when there are
// several filers; per filer "1","8", at least one "2", then its "3"s) and each filer's totals, and
// the submitter's, compared with its records. Nothing is repaired: each problem is reported.
#pragma once

#include "core/Collection.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace gfic {
class clsProcesadorFicheros;
}

namespace kvm {

// One problem found: the filer's position (0 = the file or the submitter), the message code and
// the texts that fill it, and the tax id it refers to.
struct Problema {
    long correlativo = 0;
    QString codigo;
    QStringList argumentos;
    QString referencia;
};

// One filer of the file with its own lines (1, 8, its parties and its rentals).
struct Declaracion {
    long posicion = 0;
    QString nif;
    QString nombre;
    QStringList lineas;
    QStringList formatos; // the record format of each line, as the engine identified it
    long declarados = 0;
    long inmuebles = 0;
    // What its parties' and its rentals' amounts add up to, in cents.
    qint64 importeDeclarados = 0;
    qint64 importeInmuebles = 0;
};

class ComprobadorDatos {
public:
    explicit ComprobadorDatos(gfic::clsProcesadorFicheros& motor);

    // Reads and checks a whole file; false when anything was reported (problemas()).
    bool booComprobar(const QString& fichero);
    // The threads the engine's reading of the lines may use: 0 as many as a file of that size is
    // worth, 1 the calling thread only, more that many whatever the size. The result is the same.
    void setHilos(int hilos) { m_hilos = hilos; }
    // Whether the last check read the lines on several threads.
    bool booLeidoAparte() const { return m_leidoAparte; }
    // Checks lines already read (without line ends).
    bool booComprobarLineas(const QStringList& lineas);

    // The lines checked, as read (the last one, after the final line feed, possibly empty).
    const QStringList& lineas() const { return m_lineas; }
    const std::vector<Problema>& problemas() const { return m_problemas; }
    const std::vector<Declaracion>& declaraciones() const { return m_declaraciones; }
    // The submitter's lines ("0","6") of a collective file.
    const QStringList& lineasPresentador() const { return m_presentador; }
    const QStringList& formatosPresentador() const { return m_formatosPresentador; }

    // Amounts of the file (sign and cents) and their display ("-1.501,75").
    static bool booLeerImporte(const QString& texto, qint64& centimos);
    static QString strImporte(qint64 centimos);

private:
    enum class Estado { Inicio, Tras0, Tras6, Tras1, Tras8, EnDeclarados, EnInmuebles };

    // What the engine told of the lines, read on several threads ahead of the checks.
    struct Lecturas;
    // The lines read ahead, or none when that cannot be done without a box or an error.
    std::unique_ptr<Lecturas> leerAparte(const QStringList& lineas, int hilos) const;

    void linea(const QString& texto, long numero, const Lecturas* leidas, qsizetype indice);
    void orden(const QString& tipo, long numero);
    void cerrarDeclarante();
    void problema(long correlativo, const QString& codigo, const QStringList& argumentos, const QString& referencia);
    QString campo(const QString& linea, const QString& nombre, const QString& formato) const;
    long posicionActual() const;
    QString nifActual() const;

    gfic::clsProcesadorFicheros& m_motor;
    int m_hilos = 0;
    bool m_leidoAparte = false;
    QStringList m_lineas;
    // Record length of each format, looked up once.
    QHash<QString, long> m_longitudes;
    std::vector<Problema> m_problemas;
    std::vector<Declaracion> m_declaraciones;
    QStringList m_presentador;
    QStringList m_formatosPresentador;
    Estado m_estado = Estado::Inicio;
    bool m_hayPresentador = false;
    QString m_nifPresentador;

    // Declared totals of the current filer and what its records add up to.
    struct Totales {
        long numDeclarados = 0, numInmuebles = 0;
        qint64 impDeclarados = 0, impInmuebles = 0;
        long cuentaDeclarados = 0, cuentaInmuebles = 0;
        qint64 sumaDeclarados = 0, sumaInmuebles = 0;
        bool desbordeDeclarados = false, desbordeInmuebles = false; // a sum past 64 bits
        bool leidos = false;
    } m_totales;
    long m_totDeclarantes = 0, m_totDeclarados = 0;
};

} // namespace kvm
