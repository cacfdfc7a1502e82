// Value formatters: province/country code, name, postcode and tax identifier in the form the
// declaration stores them.
#include "TERCIO_MAIN.h"

#include "KUN_STR.h"
#include "clsValNIF.h"
#include "core/Error.h"
#include "core/vb.h"

namespace tercio {

QString strFormatearCodigoProvinciaPais(const QString& p_strCodigo)
{
    // The usual form, two digits of a province: they stay, and blanks fill the code (nothing here
    // can fail, so it needs no trap).
    const auto digito = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (p_strCodigo.size() == 2 && digito(p_strCodigo[0]) && digito(p_strCodigo[1])
        && p_strCodigo != QLatin1String("99"))
        return p_strCodigo + QStringLiteral("   ");
    QString resultado;
    vb::Trap t(QStringLiteral("Formatear Código Provincia/País"));
    t.step([&] {
        QString codigo = vb::Trim(p_strCodigo);
        if (codigo.isEmpty())
            return;
        if (codigo.size() == 2 && codigo[0].isDigit() && codigo[1].isDigit() && codigo[0].unicode() < 0x80
            && codigo[1].unicode() < 0x80 && codigo != QLatin1String("99")) {
            resultado = codigo + QStringLiteral("   ");
            return;
        }
        if (!kun::booTodoDigitos(codigo.left(2)))
            return;
        if (codigo.left(2) == QLatin1String("99")) {
            resultado = codigo;
            return;
        }
        if (codigo.size() < 5) {
            if (codigo.size() <= 2)
                codigo = vb::FormatNumber(vb::Val(codigo), QStringLiteral("00"));
            codigo = codigo.leftJustified(5, QLatin1Char(' '));
        } else if (codigo.size() > 5) {
            codigo = codigo.left(5);
        }
        resultado = codigo.left(2) + QStringLiteral("   ");
    });
    return resultado;
}

QString strFormatearNombre(const QString& p_strNombre, const QString& p_strNif)
{
    QString resultado;
    vb::Trap t(QStringLiteral("Formatear Nombre"));
    t.step([&] { resultado = vb::Trim(vb::UCase(p_strNombre)); });
    if (resultado.isEmpty())
        return resultado;
    t.step([&] {
        eg41::clsValNIF nif;
        nif.strValor(p_strNif);
        if (!nif.booVal_Correcto())
            return;
        const bool personaFisica = nif.booPF();
        // Written in place into a text of the longest size it can have, then cut to what it holds.
        QString nuevo(resultado.size(), Qt::Uninitialized);
        QChar* escrito = nuevo.data();
        qsizetype n = 0;
        QChar anterior;
        for (QChar c : std::as_const(resultado)) {
            if (personaFisica && (c == QLatin1Char(',') || c == QLatin1Char('.')))
                c = QLatin1Char(' ');
            if (c != QLatin1Char(' ') || anterior != QLatin1Char(' '))
                escrito[n++] = c;
            anterior = c;
        }
        nuevo.truncate(n);
        resultado = nuevo;
    });
    return vb::Trim(resultado);
}

QString strFormatearCodigoPostal(const QString& p_strCodigoPostal)
{
    QString resultado;
    vb::Trap t(QStringLiteral("Formatear Código Postal"));
    t.step([&] { resultado = vb::Trim(p_strCodigoPostal); });
    if (resultado.isEmpty())
        return resultado;
    t.step([&] {
        QString cp = resultado;
        if (cp.size() == 1)
            cp = QLatin1Char('0') + cp;
        // A postcode longer than five characters cannot be filled: String() of a negative count.
        const int relleno = 5 - cp.size();
        if (relleno < 0)
            throw vb::Error(vb::errInvalidCall);
        if (cp.size() < 4)
            cp = cp + QString(relleno, QLatin1Char('0'));
        else
            cp = QString(relleno, QLatin1Char('0')) + cp;
        resultado = cp;
    });
    return resultado;
}

QString strFormatearNif(const QString& p_strNif)
{
    QString resultado;
    vb::Trap t(QStringLiteral("Formatear Nif"));
    t.step([&] { resultado = vb::Trim(vb::UCase(p_strNif)); });
    if (resultado.isEmpty())
        return resultado;
    t.step([&] {
        eg41::clsValNIF nif;
        nif.booAutoFormato(true);
        nif.strValor(resultado);
        resultado = nif.strValor();
    });
    return resultado;
}

} // namespace tercio
