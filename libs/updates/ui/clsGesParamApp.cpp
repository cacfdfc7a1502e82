#include "clsGesParamApp.h"

#include "F_APP_PARAM.h"
#include "MostrarModal.h"
#include "core/Error.h"

#include <memory>

namespace gdll {

const FilaMensaje kPARSAPP[kFilasPARSAPP] = {
    { 1, u"Configuración de la aplicación", u"Aplikazioaren konfigurazioa" },
    { 2, u"Actualizaciones automáticas", u"Egunerapen automatikoak" },
    { 3, u"Tipo de instalación de la aplicación", u"Aplikazioaren instalazio-mota" },
    { 4, u"Copia de seguridad automática", u"Segurtasun kopia automatikoa" },
    { 5, u"Archivo de configuración", u"Konfiguraziorako fitxategia" },
    { 6, u"Instalación local", u"Instalazio lokala" },
    { 7, u"Instalación en red", u"Sareko instalazioa" },
    { 8, u"&Aceptar", u"&Onartu" },
    { 9, u"&Cancelar", u"&Utzi" },
    { 10, u"Comprobar siempre", u"Egiaztatu beti" },
    { 11, u"Comprobar cada cierto número de días", u"Noizbehinka egiaztatu" },
    { 12, u"No comprobar nunca", u"Inoiz ez egiaztatu" },
    { 13, u"Activar copia de seguridad automática", u"Segurtasun kopia automatikoa aktibatu" },
    { 14, u"Eliminar el archivo donde se almacenan las copias de seguridad automáticas",
        u"Segurtasun kopia automatikoak gordetzen diren fitxategia ezabatu" },
    { 15,
        u"Permite configurar el programa para que busque actualizaciones de manera automática siempre que inicie la "
        u"aplicación o cada cierto número de días",
        u"Aplikazioa hasieratzen den guztietan edo egun jakin batzuetan programa konfiguratzen uzten du, egunerapenak "
        u"automatikoki bilatzeko." },
    { 16, u"Permite modificar el tipo de instalación del programa", u"Programaren instalazio-mota aldatzen uzten du" },
    { 17, u"Permite configurar la copia de seguridad que el programa hace de forma automática",
        u"Programak automatikoki egiten duen segurtasun kopia konfiguratzen uzten du" },
    { 18, u"Archivo de configuración de la aplicación", u"Aplikazioaren konfiguraziorako fitxategia" },
    { 19, u"Debe indicar la carpeta de Red de Instalación de la aplicación",
        u"Aplikazioaren Instalazio-Sarearen karpeta adierazi behar duzu" },
    { 20, u"No se encuentra la carpeta de Red", u"Sare-karpeta ez da aurkitu" },
    { 21, u"La carpeta de Red seleccionada no contiene una instalación en Red",
        u"Aukeratutako Sare-karpetak ez du Sareko instalaziorik " },
    { 22, u"No se han encontrado los archivos necesarios", u"Beharrezko fitxategiak ez dira aurkitu " },
    { 23, u"-", u"-" },
    { 24, u"-", u"-" },
    { 25, u"Para que tengan efecto los cambios, debe reiniciar la aplicación",
        u"Aldaketek eragina izan dezaten, aplikazioa berrabiarazi behar duzu " },
    { 26, u"No se puede instalar un archivo existente",
        u"Dagoeneko existitzen den fitxategirik ezin daiteke instalatu " },
    { 27, u"El archivo ya está eliminado", u"Fitxategia ezabatu da " },
    { 28, u"¿Desea eliminar el archivo de copia de seguridad automática?",
        u"Segurtasun kopia automatikoaren fitxategia ezabatu nahi duzu?" },
    { 29, u"No se pudo eliminar el archivo", u"Ezin izan da fitxategia ezabatu" },
    { 30, u"¿Desea abrir el archivo de configuración de la aplicación?",
        u"Aplikazioaren konfiguraziorako fitxategia ireki nahi duzu? " },
    { 31, u"Debe introducir un número de días superior a Cero", u"Egunen zenbakia sartu behar duzu, zerotik gorakoa" },
};

void clsGesParamApp::Gestionar(const QString& p_strIdioma, const QString& p_strINI, const QString& p_strBdW,
    const QString& p_strBdN, const QString& p_strEXE, qint32 p_lngAppMajor, qint32 p_lngAppMinor,
    qint32 p_lngAppRevision, bool p_booHabiliarVELTA)
{
    vb::Trap t(QStringLiteral("Gestionar"));
    auto catalogo = std::make_shared<clsGesMsgDll>();
    t.step([&] { catalogo->strIdioma = p_strIdioma; });
    {
        vb::Trap c(QStringLiteral("CargarMensajes"));
        c.step([&] { CargarTabla(*catalogo, QStringLiteral("PARSAPP"), kPARSAPP, kFilasPARSAPP); });
    }
    std::unique_ptr<F_APP_PARAM> ventana;
    t.step([&] {
        ventana = std::make_unique<F_APP_PARAM>(ventanaPropietaria());
        ventana->objGesMsg = catalogo;
        ventana->booHabilitarVELTA = p_booHabiliarVELTA;
        ventana->strBaseDatosEscritura = p_strBdW;
        ventana->strBaseDatosRed = p_strBdN;
        ventana->strIni = p_strINI;
        ventana->strArchivoExe = p_strEXE;
        ventana->lngAppMajor = p_lngAppMajor;
        ventana->lngAppMinor = p_lngAppMinor;
        ventana->lngAppRevision = p_lngAppRevision;
    });
    t.step([&] {
        if (ventana)
            fnMostrarModal()(*ventana);
    });
    ventana.reset();
}

} // namespace gdll
