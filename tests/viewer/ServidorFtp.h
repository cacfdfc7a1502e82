// The local FTP server of the tests (fixtures/ftp_server.py on pyftpdlib), serving a folder to one
// user on 127.0.0.1; "silent" accepts connections and never answers.
#pragma once

#include "TestSupport.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace viewertest {

inline const QString kUsuarioFtp = QStringLiteral("zel");
inline const QString kClaveFtp = QStringLiteral("s3creto");

class ServidorFtp {
public:
    explicit ServidorFtp(const QString& raiz, bool silencioso = false)
    {
        QStringList args{kvtest::sourceDir() + QStringLiteral("/fixtures/ftp_server.py"), raiz, kUsuarioFtp, kClaveFtp};
        if (silencioso)
            args << QStringLiteral("silent");
        m_proceso.start(QStringLiteral("/usr/bin/python3"), args);
        if (m_proceso.waitForReadyRead(10000))
            m_puerto = QString::fromLatin1(m_proceso.readLine()).trimmed().toInt();
    }
    ~ServidorFtp()
    {
        m_proceso.kill();
        m_proceso.waitForFinished();
    }
    QString url() const { return QStringLiteral("127.0.0.1:%1").arg(m_puerto); }
    bool activo() const { return m_puerto > 0; }

private:
    QProcess m_proceso;
    int m_puerto = 0;
};

} // namespace viewertest
