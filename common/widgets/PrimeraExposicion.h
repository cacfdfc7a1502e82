// Start-up timing for the start-up benchmark. When the environment variable TERCIO_INFORME_VENTANA
// names a file, the first time the watched window is exposed, right after its first frame has been
// painted, one line is written to that file: the monotonic clock in nanoseconds, then the CPU time
// in microseconds used so far by the process and by the child processes it has waited for. Without
// the variable nothing is watched. Header only, so that a bare Qt program can use the same watch.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <time.h>

namespace kvw {

class PrimeraExposicion : public QObject {
public:
    // Watches the window's first exposure; call it before the window is shown.
    static void vigilar(QWidget& ventana)
    {
        const QString fichero = qEnvironmentVariable("TERCIO_INFORME_VENTANA");
        if (!fichero.isEmpty())
            qApp->installEventFilter(new PrimeraExposicion(ventana, fichero));
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Expose || !objeto->isWindowType() || !m_ventana
            || objeto != m_ventana->windowHandle() || !static_cast<QWindow*>(objeto)->isExposed())
            return false;
        qApp->removeEventFilter(this);
        // Delivered here, so that the time taken follows the painting of the first frame.
        QCoreApplication::sendEvent(objeto, evento);
        timespec reloj {};
        clock_gettime(CLOCK_MONOTONIC, &reloj);
        const auto micros = [](const rusage& r) {
            return static_cast<long long>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000
                + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
        };
        rusage propio {}, hijos {};
        getrusage(RUSAGE_SELF, &propio);
        getrusage(RUSAGE_CHILDREN, &hijos);
        QFile f(m_fichero);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(QByteArray::number(static_cast<long long>(reloj.tv_sec) * 1000000000LL + reloj.tv_nsec) + ' '
                + QByteArray::number(micros(propio) + micros(hijos)) + '\n');
        deleteLater();
        return true;
    }

private:
    PrimeraExposicion(QWidget& ventana, const QString& fichero)
        : QObject(qApp)
        , m_ventana(&ventana)
        , m_fichero(fichero)
    {
    }

    QPointer<QWidget> m_ventana;
    QString m_fichero;
};

} // namespace kvw
