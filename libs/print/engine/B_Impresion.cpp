// Print helpers: fitting texts to a width.
#include "B_Impresion.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace giix {

QString strAlinearDerecha(const QString& texto, qint16 ancho)
{
    if (ancho < 0)
        return texto;
    const int l = static_cast<int>(texto.size());
    return l < ancho ? QString(ancho - l, QLatin1Char(' ')) + texto : texto.right(ancho);
}

QString strAlinearIzquierda(const QString& texto, qint16 ancho)
{
    if (ancho < 0)
        return texto;
    const int l = static_cast<int>(texto.size());
    return l < ancho ? texto + QString(ancho - l, QLatin1Char(' ')) : texto.left(ancho);
}

QString strCentrarTexto(const QString& texto, qint16 ancho)
{
    if (ancho < 0)
        return texto;
    const int l = static_cast<int>(texto.size());
    if (l >= ancho)
        return texto.left(ancho);
    const int falta = ancho - l;
    const int derecha = vb::CLng(falta / 2.0);
    return QString(falta - derecha, QLatin1Char(' ')) + texto + QString(derecha, QLatin1Char(' '));
}

QString Alinear(const QString& codigo, const QString& texto, qint32 ancho)
{
    vb::Trap t(QStringLiteral("Alinear"));
    QString r;
    t.step([&] {
        if (ancho > 32767 || ancho < -32768)
            throw vb::Error(vb::errOverflow);
        const auto n = static_cast<qint16>(ancho);
        const QString c = vb::UCase(vb::Trim(codigo));
        if (c == QLatin1String("D"))
            r = strAlinearDerecha(texto, n);
        else if (c == QLatin1String("C"))
            r = strCentrarTexto(texto, n);
        else if (c == QLatin1String("I"))
            r = strAlinearIzquierda(texto, n);
    });
    return r;
}

} // namespace giix
