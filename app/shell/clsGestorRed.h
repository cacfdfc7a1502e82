// clsGestorRed: the network manager. Each running copy of the program takes a numbered user slot
// (a locked user file in the users folder), keeps the network database TERCION10.MDB open shared,
// reopens it exclusively for the operations that need the work data alone, and keeps record
// locks as rows of its table BLOQUEOS. Switched off by "Habilitado" = "NO" in section
// "Configuracion Red" of an INI file of the program folder.
#pragma once

#include "DaoDatabase.h"
#include "TERCIO_MAIN.h"

#include <QString>

namespace tercio {

class clsGestorRed final : public IGestorRed {
public:
    // Reads the configuration from the "*.INI" files of the program folder (the writable program
    // folder when empty). Reports nothing.
    explicit clsGestorRed(const QString& p_strCarpetaPrograma = QString());
    // Releases this copy's lock rows, the connection and the user slot (its user file deleted).
    ~clsGestorRed() override;
    clsGestorRed(const clsGestorRed&) = delete;
    clsGestorRed& operator=(const clsGestorRed&) = delete;

    // Full path of the network database; set before the first connection.
    const QString& strBD_RED() const { return m_strBD_RED; }
    void setStrBD_RED(const QString& v) { m_strBD_RED = v; }
    // User name of the live holder of the last lock refused.
    const QString& strUsuarioenLinea() const { return m_strUsuarioenLinea; }
    void setStrUsuarioenLinea(const QString& v) { m_strUsuarioenLinea = v; }

    // True when management is off or a connection is open.
    bool booConectado() const;
    // True when management is off or a user slot is held.
    bool booActivo() const;

    // Trims the argument in place; a non-empty one becomes the users folder. Creates the folder
    // (one level) and takes the first free slot from 1 to 9999. True when a slot is held or
    // management is off (its warning shown); false when no slot could be taken (no message).
    [[nodiscard]] bool booInicializar(QString& p_strCarpetaUsuarios);
    // Connects to the network database shared, own lock rows dropped: an open connection is made
    // shared again in place (the file never let go), otherwise it is opened.
    [[nodiscard]] bool booConectarAccesoCompartido() override;
    // Makes the connection exclusive and empties BLOQUEOS. An open shared connection is turned
    // exclusive in place, so a refusal (another copy connected) leaves it connected with its lock
    // rows; without one the database is opened exclusively, and when refused, shared. False when
    // refused.
    [[nodiscard]] bool booConectarAccesoExclusivo() override;

    // Takes the lock of a record kind and key (both trimmed and upper-cased; an empty key is "-").
    // A lock held by a copy that no longer runs is taken over with all of that copy's rows.
    // False when another live copy holds it (strUsuarioenLinea names it), the kind is empty
    // (warning titled "Red") or the table cannot be written.
    bool booBloquear(const QString& p_strObjeto, const QString& p_strValor) override;
    // Both empty: every row of this copy; empty key: this copy's rows of the kind; otherwise the
    // row of that kind and key, whoever holds it. Errors are ignored.
    void Desbloquear(const QString& p_strObjeto, const QString& p_strValor) override;

    // The user name of the held slot ("Usuario_nnnn.TXT"), "" when none.
    const QString& strUsuario() const { return m_strUsuario; }
    const QString& strCarpetaUsuarios() const { return m_strCarpetaUsuarios; }
    // The INI file whose setting decided; "" when none did.
    const QString& strFicheroConfiguracion() const { return m_strFicheroConfiguracion; }
    bool booGestionHabilitada() const { return m_booHabilitado; }

    // The user file name of a slot number: "Usuario_" + four digits + ".TXT".
    static QString strNombreFicheroUsuario(int p_intNumero);
    // True for exactly the names strNombreFicheroUsuario gives (numbers 1 to 9999).
    static bool booNombreFicheroUsuario(const QString& p_strNombre);

private:
    void LeerConfiguracion(const QString& p_strCarpetaPrograma);
    bool booCrearUsuario();
    bool booConectar(bool p_booExclusivo, bool p_booConservarBloqueos = false);
    // Releases this copy's lock rows, then closes the connection.
    void Desconectar();
    // Closes the connection and leaves the lock rows.
    void CerrarConexion();
    void EliminarBloqueosUsuario(const QString& p_strUsuario);
    [[nodiscard]] bool booInsertarBloqueo(const QString& p_strObjeto, const QString& p_strValor);
    QString strTitularBloqueo(const QString& p_strObjeto, const QString& p_strValor);

    QString m_strBD_RED;
    QString m_strUsuarioenLinea;
    QString m_strCarpetaUsuarios;
    bool m_booHabilitado = true;
    QString m_strFicheroConfiguracion;
    int m_intFicheroUsuario = -1;  // descriptor of the held user file
    QString m_strUsuario;
    dao::DatabasePtr m_dbRed;
};

} // namespace tercio
