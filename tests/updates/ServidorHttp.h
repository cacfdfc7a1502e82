// The local HTTP server of the update tests (fixtures/servidor_http.py), serving a folder and
// keeping the paths it was asked for.
#pragma once

#include "TestSupport.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace updtest {

class ServidorHttp {
public:
    // p_strGuion: the server script, for test programs of other folders.
    explicit ServidorHttp(const QString& raiz,
        const QString& p_strGuion = kvtest::sourceDir() + QStringLiteral("/fixtures/servidor_http.py"))
    {
        m_proceso.start(QStringLiteral("/usr/bin/python3"),
            { p_strGuion, raiz, m_registro.file(QStringLiteral("peticiones.txt")) });
        if (m_proceso.waitForReadyRead(10000))
            m_puerto = QString::fromLatin1(m_proceso.readLine()).trimmed().toInt();
    }
    ~ServidorHttp()
    {
        m_proceso.kill();
        m_proceso.waitForFinished();
    }
    ServidorHttp(const ServidorHttp&) = delete;
    ServidorHttp& operator=(const ServidorHttp&) = delete;
    QString url(const QString& ruta) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_puerto).arg(ruta); }
    bool activo() const { return m_puerto > 0; }
    // The paths asked for so far, in order ("/ACT347.TXT").
    QStringList peticiones() const
    {
        return QString::fromUtf8(kvtest::readAll(m_registro.file(QStringLiteral("peticiones.txt"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    kvtest::TempDir m_registro;
    QProcess m_proceso;
    int m_puerto = 0;
};

} // namespace updtest
