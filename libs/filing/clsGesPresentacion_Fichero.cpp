// clsGesPresentacion: the name of the online filing file.
#include "KUN_FIC.h"
#include "clsGesPresentacion.h"
#include "platform/MsgBox.h"

#include <QDate>

namespace gpre {

namespace {

// The collective names of one base name are numbered from 1 to this.
constexpr int kMaxColectivos = 4999;

// Builds the path for an online filing file from the year, periodicity, period, tax id and model,
// replacing values out of range and telling the user through aviso. A single declaration gets a
// name fixed by its data, while several share a base name and take the first number whose file
// does not exist yet. Nothing is created on disk, so two collective calls with no file written in
// between give the same path. An empty result means that there is no usable name, and the caller
// must not write.
void aviso(const QString& texto)
{
    platform::MsgBox(texto, platform::vbOKOnly, QString());
}

} // namespace

// For 2024, "t", period 3, one declaration, tax id "12345678Z" and model "abc" the name is
// 2024T03i12345678.ABC. With several declarations and none filed yet it is 2024T03cE000001.ABC.
QString clsGesPresentacion::strNombreFicheroInternet(std::int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                                     std::int16_t p_intNumeroPeriodo,
                                                     std::int32_t p_lngNumDeclaraciones, const QString& p_strNif,
                                                     const QString& p_strModelo, const QString& p_strRuta)
{
    QString resultado;
    try {
        QString periodicidad = p_strPeriodicidad.trimmed().toUpper();
        int ejercicio = p_intEjercicio;
        // The year fills exactly four places: 24 becomes 0024, while 12024 would lengthen the name
        // and is replaced by the current year.
        if (ejercicio < 0 || ejercicio > 9999) {
            const int actual = QDate::currentDate().year();
            aviso(QStringLiteral("Ejercicio incorrecto '%1' se asume '%2'").arg(ejercicio).arg(actual));
            ejercicio = actual;
        }
        const bool individual = p_lngNumDeclaraciones == 1;
        // Only the first eight characters of the tax id are used; for several declarations it
        // plays no part in the name.
        const QString nif = individual ? p_strNif.trimmed().toUpper().left(8) : QString();
        const QString modelo = p_strModelo.trimmed().toUpper();
        if (periodicidad != QLatin1String("M") && periodicidad != QLatin1String("T") &&
            periodicidad != QLatin1String("S") && periodicidad != QLatin1String("A")) {
            aviso(QStringLiteral("Periodicidad para el nombre del fichero de internet incorrecta: '%1'")
                      .arg(periodicidad));
            // X marks an unknown periodicity. It has no limit of its own below, so a period from 0
            // to 12 is kept with it.
            periodicidad = QStringLiteral("X");
        }
        int periodo = p_intNumeroPeriodo;
        if (periodo < 0 || periodo > 12) {
            aviso(QStringLiteral("Número de periodo erróneo '%1' se asume 0").arg(periodo));
            periodo = 0;
        } else if (periodicidad == QLatin1String("A")) {
            // A yearly filing has no period number: whatever valid number came in is dropped
            // without a notice, and the name carries 00.
            periodo = 0;
        } else if (periodicidad != QLatin1String("X")) {
            // The limits are 12 for M, 4 for T and 2 for S. With T, period 5 is reported and
            // becomes 0, and so is a period of 0, since numbering starts at 1.
            const int maximo = periodicidad == QLatin1String("M") ? 12 : periodicidad == QLatin1String("T") ? 4 : 2;
            if (periodo < 1 || periodo > maximo) {
                aviso(QStringLiteral("Número de periodo erróneo '%1' para una periodicidad '%2'.(Se asume 0).")
                          .arg(periodo)
                          .arg(periodicidad));
                periodo = 0;
            }
        }
        // Each arg fills the lowest marker left. The periodicity is one of M, T, S, A or X by now,
        // so it cannot bring in a marker of its own.
        const QString base = QStringLiteral("%1%2%3%4")
                                 .arg(ejercicio, 4, 10, QLatin1Char('0'))
                                 .arg(periodicidad)
                                 .arg(periodo, 2, 10, QLatin1Char('0'))
                                 .arg(individual ? QLatin1Char('i') : QLatin1Char('c'));
        const QString extension = QLatin1Char('.') + modelo;
        // The disk is not looked at here: the same id, model and period give the same path again,
        // even if that file exists.
        if (individual)
            return kun::strComponerRuta(p_strRuta, base + nif + extension);
        // Numbers are tried from 1 upwards, so a gap left by a deleted file is used again before
        // higher numbers.
        for (int n = 1; n <= kMaxColectivos; ++n) {
            const QString ruta =
                kun::strComponerRuta(p_strRuta, base + QStringLiteral("E%1").arg(n, 6, 10, QLatin1Char('0')) + extension);
            if (!kun::booExisteFichero(ruta))
                return ruta;
        }
        // Every name is taken: naming one of them would overwrite an earlier filing file.
        aviso(strIdioma == QLatin1String("C")
                  ? QStringLiteral("La carpeta '%1' ya tiene todos los ficheros de presentación posibles. "
                                   "Vacíe la carpeta y vuelva a presentar.").arg(p_strRuta)
                  : QStringLiteral("'%1' karpetak aurkezpen-fitxategi posible guztiak ditu jada. "
                                   "Hustu karpeta eta aurkeztu berriro.").arg(p_strRuta));
    } catch (...) {
    }
    // Reached when all numbers are taken or something above threw. The string was never filled, so
    // both cases give an empty path, the second without a box.
    return resultado;
}

} // namespace gpre
