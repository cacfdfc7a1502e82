// clsProcesadorFicheros: the dump of a whole data file, record by record, in group order.
#include "clsProcesadorFicheros.h"

#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>

namespace gfic {

bool booOrdenRegistroValido(const QString& codigo, QString& estado)
{
    const bool ini = codigo == QLatin1String("INI");
    const bool fir = codigo == QLatin1String("FIR");
    if (estado == QLatin1String(" ")) {
        if (ini) {
            estado = QStringLiteral("I");
            return true;
        }
        return false;
    }
    if (estado == QLatin1String("I")) {
        if (ini || fir)
            return false;
        estado = QStringLiteral("D");
        return true;
    }
    if (estado == QLatin1String("D")) {
        if (ini) {
            estado = QStringLiteral("I");
            return true;
        }
        if (fir) {
            estado = QStringLiteral(" ");
            return true;
        }
        return false;
    }
    return false;
}

void clsProcesadorFicheros::TratarFicheroDatos(const QString& fichero, kv::Collection& contenedor)
{
    vb::Trap trap(QStringLiteral("Tratamiento Datos"));
    trap.step([&] {
        while (contenedor.count() > 0)
            contenedor.remove(1);
    });
    QFile f(fichero);
    if (!trap.step([&] {
            if (!f.open(QIODevice::ReadOnly))
                throw vb::Error(vb::errFileNotFound);
        }))
        return;
    // Lines end at CR LF, LF or CR.
    const QString texto = cp1252::decode(f.readAll());
    f.close();
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lineas = normalizado.split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    QString estado = QStringLiteral(" ");
    int numero = 0;
    for (const QString& linea : lineas) {
        ++numero;
        if (trap.failed())
            break;
        if (vb::Trim(linea).isEmpty())
            continue;
        trap.step([&] {
            auto valores = kv::Collection::create();
            if (!booDescomponerRegistroDatos(linea, *valores)) {
                // Reported instead of silently ending the dump; the following lines go on.
                platform::MsgBox(QStringLiteral("El registro de la línea ") + QString::number(numero)
                                     + QStringLiteral(" no pertenece a ninguno de los formatos posibles."),
                                 platform::vbInformation, QStringLiteral("Tratamiento Datos"));
                return;
            }
            if (valores->isEmpty())
                return;
            const QString codigo = textoValor(valores->item(1));
            if (!booOrdenRegistroValido(codigo, estado))
                return;
            contenedor.add(QString(100, QLatin1Char('-')));
            contenedor.add(QStringLiteral("    Formato: ") + codigo);
            contenedor.add(QString(100, QLatin1Char('-')));
            contenedor.add(valores);
        });
    }
}

} // namespace gfic
