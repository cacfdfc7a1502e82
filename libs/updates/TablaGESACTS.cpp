// The message table GESACTS: every text of the update chain, in Castilian and Basque.
#include "TablaGESACTS.h"

namespace gdll {

// Each row is a number, the Castilian text and the Basque text, in that order. The numbers run
// from 1 to 70 without gaps, so row i holds number i + 1: kGESACTS[31] is 32, the Next button.
// kFilasGESACTS fixes the size: a row beyond it does not compile, while a missing one leaves an
// empty row at the end that still counts in the load. Some texts repeat under two numbers (19 and
// 24, 34 and 58), so changing one may call for changing its twin. An & marks the shortcut letter,
// which differs by language: G in Si&guiente, H in &Hurrengoa.
const FilaMensaje kGESACTS[kFilasGESACTS] = {
    { 1, u"Proceso de actualización de la aplicación", u"Aplikazioaren egunerazpen prozesua" },
    { 2, u"Este proceso le permite tener actualizada su aplicación con la última versión disponible, de manera automática.", u"Prozesu honek aplikazioa, automatikoki, azken bertsio eskuragarriarekin eguneratuta edukitzeko aukera ematen dizu." },
    { 3, u"Realice una copia de seguridad de los datos de la aplicación antes de actualizarla, para evitar pérdidas de información importante en caso de interrupción o fallo del proceso.", u"Aplikazioa eguneratu aurretik, datuen segurtasun kopia egin ezazu; prozesuan etete edo akatsik gertatuko balitz, informazio garrantzitsua galtzea saihesteko." },
    { 4, u"Para volver al proceso de actualización, acceda al menú Ayuda / Buscar actualizaciones", u"Eguneratze prozesura itzultzeko, Laguntza/Egunerapenak bilatu menura atzi zaitez" },
    { 5, u"El proceso de actualización consta de 3 pasos", u"Egunerazpen prozesuak 3 pausu ditu" },
    { 6, u"1.- Búsqueda de actualizaciones", u"1.- Egunerapenen bilaketa" },
    { 7, u"2.- Descarga de actualizaciones", u"2.- Egunerapenak deskargatzea" },
    { 8, u"3.- Instalación de actualizaciones", u"3.- Egunerapenak instalatzea" },
    { 9, u"Para realizar este proceso es necesario disponer de conexión a Internet", u"Prozesu hau egiteko beharrezkoa da Internetekiko konexioa izatea" },
    { 10, u"En el caso de instalaciones en red", u"Sareko instalazioen kasuan" },
    { 11, u"Los equipos deberán actualizarse uno por uno, estando el resto de los equipos fuera de la aplicación.", u"Ordenagailuak banaka eguneratu beharko dira, gainerako ordenagailuak aplikaziotik kanpo daudelarik." },
    { 12, u"El primer equipo que vaya a actualizar deberá disponer de conexión a Internet obligatoriamente, el resto de equipos, no es necesario que dispongan de ella.", u"Eguneratu beharreko lehenengo ordenagailuak nahitaez Internetekiko konexioa eduki beharko du; gainerakoetan ez da beharrezkoa hori edukitzea." },
    { 13, u"Tiene disponible una nueva versión de la aplicación con las modificaciones incluidas en el informe. Pulse SIGUIENTE para obtenerla.", u"Aplikazioaren bertsio berria duzu erabilgarri, aldaketak txostenean agertzen direlarik. Lortzeko, sakatu HURRENGOA." },
    { 14, u"Ya tiene disponible el archivo de actualización.", u"Lehendik duzu eguneratzearen fitxategia" },
    { 15, u"Si trabaja en Red, asegúrese de que ningún otro usuario esté utilizando la aplicación.", u"Sarean lan egiten baduzu, ziurta ezazu beste erabiltzaileren bat ez dela ari aplikazioa erabiltzen." },
    { 16, u"Pulse el botón ACTUALIZAR para iniciar el proceso de actualización.", u"Saka ezazu ORAINGOTU botoia oraingotze prozesua hasteko" },
    { 17, u"Archivo no encontrado", u"Aurkitu ez diren artxiboak" },
    { 18, u"Comprobando descargas", u"Deskargak egiaztatzen" },
    { 19, u"Iniciando descarga", u"Deskarga hasten" },
    { 20, u"Comprobando tamaño del archivo descargado", u"Deskargatutako fitxategiaren tamaina egiaztatzen" },
    { 21, u"Comprobando la integridad del archivo descargado", u"Deskargatutako fitxategiaren zuzentasuna egiaztatzen" },
    { 22, u"El archivo de actualizaciones no se descargó correctamente", u"Oraingotze fitxategia ez da zuzen deskargatu" },
    { 23, u"Guardando el archivo descargado", u"Deskargatutako fitxategia gordetzen" },
    { 24, u"Iniciando descarga", u"Deskarga hasten" },
    { 25, u"No se puede recuperar el archivo de actualizaciones", u"Ezin da egunerazpen fitxategia berrezkuratu" },
    { 26, u"¿Desea utilizar el archivo recuperado anteriormente?", u"Lehen berreskuratutako fitxategia erabili nahi duzu?" },
    { 27, u"Cargando fichero de configuración", u"Fitxategiaren konfigurazioa kargatzen" },
    { 28, u"Comprobando versión", u"Bertsioa egiaztatzen" },
    { 29, u"Su aplicación ya está actualizada con la última versión", u"Zure aplikazioa azken bertsioarekin oraingotuta dago" },
    { 30, u"Su aplicación tiene una versión superior a la disponible en Internet", u"Aplikazioak Interneten dagoenak baino goragoko bertsioa dauka." },
    { 31, u"&Anterior", u"&Aurrekoa" },
    { 32, u"Si&guiente", u"&Hurrengoa" },
    { 33, u"Actuali&zar", u"&Oraingotu" },
    { 34, u"Versión", u"Bertsioa" },
    { 35, u"Fecha", u"Data" },
    { 36, u"Archivo", u"Artxiboa" },
    { 37, u"Carpeta", u"Karpeta" },
    { 38, u"Tamaño", u"Tamaina" },
    { 39, u"Control", u"Kontrol" },
    { 40, u"&Cancelar", u"&Utzi" },
    { 41, u"Inicializando", u"Hasierazten" },
    { 42, u"Comprobando conexión con Internet", u"Interneteko konexioa egiaztatzen" },
    { 43, u"Localizando archivo", u"Fitxategia bilatzen" },
    { 44, u"Descargando archivo", u"Fitxategia deskargatzen" },
    { 45, u"Iniciando descarga del archivo", u"Fitxategiaren deskarga hasten" },
    { 46, u"Cerrando conexión", u"Konexioa isten" },
    { 47, u"No se pudo eliminar el archivo local existente", u"Ezin izan da dagoen fitxategi lokala ezabatu" },
    { 48, u"No se pudo realizar la conexión a Internet", u"Interneteko konexioa ezin izan da egin" },
    { 49, u"No se pudo conectar con el archivo", u"Ezin izan da fitxategiarekin konektatu" },
    { 50, u"¿Desea cancelar la descarga del archivo?", u"Fitxategiaren deskarga amaitu nahi duzu?" },
    { 51, u"Descarga cancelada por el usuario", u"Erabiltzaileak fitxategiaren deskarga eten du." },
    { 52, u"No se pudo crear el fichero local", u"Fitxategi lokala ezin izan da sortu" },
    { 53, u"&Salir", u"&Irten" },
    { 54, u"¿Desea cancelar el proceso de comprobación de la integridad del archivo?", u"Fitxategiaren osotasuna egiaztatzeko prozesua utzi nahi duzu? " },
    { 55, u"El archivo de actualizaciones está dañado, pruebe a descargarlo de nuevo", u"Eguneratze-fitxategia hondatuta dago, berriz behera kargatzen saia zaitez" },
    { 56, u"Gestión de actualizaciones", u"Egunerapenen kudeaketa" },
    { 57, u"Hacer copia de seguridad . . .", u"Segurtasun kopia egin..." },
    { 58, u"Versión", u"Bertsioa" },
    { 59, u"Fecha de publicación", u"Argitaratze-data" },
    { 60, u"Recuerde que una vez haya realizado la copia de seguridad, deberá acceder a la opción Ayuda / Buscar actualizaciones", u"Gogora ezazu segurtasun kopia egindakoan, Laguntza/ Egunerapenak bilatu aukerara atzi beharko zarela" },
    { 61, u"Dependiendo del tamaño de la actualización y de la velocidad de la conexión, el proceso puede durar varios minutos.", u"Eguneratze-tamaina eta konexio-abiaduraren arabera, prozesuak hainbat minutu iraun dezake. " },
    { 62, u"Tiene disponible una nueva versión de la aplicación", u"Aplikazioaren bertsio berria duzu erabilgarri." },
    { 63, u"¿Desea acceder al módulo de búsqueda y descarga de actualizaciones?", u"Egunerapen bilaketa eta deskarga modulura joan nahi duzu?" },
    { 64, u"Aviso", u"Oharra" },
    { 65, u"El proceso de búsqueda de actualización automática no se ha completado correctamente. El fallo ha podido deberse al antivirus o al firewall del equipo. Revise las configuraciones.", u"Egunerapen automatikoaren bilaketa prozesua ez da ondo amaitu. Hutsegina biruskontragatik edo ekipoaren firewallagatik izan ahal da. Konfigurazioa birpasatu." },
    { 66, u"Elija la opción que desea hacer a continuación", u"Aukeratu jarraian egin nahi duzun aukera:" },
    { 67, u"Reintentar la búsqueda.", u"Bilaketa berriro saiatu" },
    { 68, u"Desactivar la opción de búsqueda automática", u"Automatiko bilaketaren aukera desaktibatu" },
    { 69, u"Si desactiva la búsqueda automática deberá buscar posibles actualizaciones de la aplicación pulsando el botón habilitado para ello.", u"Automatiko bilaketa desaktibatzen baduzu, bilatu behar izango dituzu ager daitezkeen egunerapenak. Aplikazioan badago botoi bat egunerapenak bilatzeko" },
    { 70, u"&Aceptar", u"&Onartu" },
};

// Same three columns as the table above, but numbered by named constants. Both tables are loaded
// under one name, so a constant here must stay clear of 1 to 70 and of the other constants;
// otherwise two texts would share the same name and number. Quoted pieces with no comma between
// them join into one string, so the row of kTxtSinInstalador still has three fields; a comma put
// between two pieces would push the second into the next field. The last text lists the address
// schemes in both languages, so both must follow a change in the schemes allowed.
const FilaMensaje kTEXTOS_PROPIOS[kFilasPropias] = {
    { kTxtTamanoIncorrecto, u"Tamaño del archivo Incorrecto", u"Fitxategiaren tamaina okerra da" },
    { kTxtFirmaNoValida, u"La firma del paquete de actualización no es válida: no se instalará",
        u"Eguneratze-paketearen sinadura ez da baliozkoa: ez da instalatuko" },
    { kTxtSinInstalador,
        u"La instalación de actualizaciones no está configurada en este equipo (no se ha indicado el programa de "
        u"instalación), por lo que la actualización no se descargará",
        u"Egunerapenen instalazioa ez dago konfiguratuta ordenagailu honetan (ez da instalazio-programarik "
        u"adierazi); beraz, egunerapena ez da deskargatuko" },
    { kTxtDireccionNoValida, u"La dirección del archivo no es válida: debe empezar por https://, http:// o ftp://",
        u"Fitxategiaren helbidea ez da baliozkoa: https://, http:// edo ftp:// hasiera izan behar du" },
};

// Fills the caller's message object in place with both tables under the single name GESACTS. Code
// that wants the signature refusal (kTxtFirmaNoValida) and code that wants the failed download
// (22) therefore use the same table name and differ only in the number. Nothing is returned, so a
// caller learns nothing here about how the loads went. The rows and their texts are constants that
// last as long as the program, so pointers to them stay valid after this returns.
void CargarMensajesGESACTS(clsGesMsgDll& p_objGesMsg)
{
    // Several of these rows quote others and must change together with them, in both languages: 13
    // tells the user to press the button of row 32 (SIGUIENTE, HURRENGOA), 16 the one of row 33
    // (ACTUALIZAR, ORAINGOTU), 4 and 60 give the same menu path, and 5 announces the three steps
    // that 6, 7 and 8 name.
    CargarTabla(p_objGesMsg, QStringLiteral("GESACTS"), kGESACTS, kFilasGESACTS);
    // Without this second load the four added texts, among them the refusal of a package whose
    // signature does not hold, would not reach the object. The count is the constant that sizes
    // the array, so a new row needs kFilasPropias raised by one: with five rows and a count of 4
    // the array does not compile, and with four rows and a count of 5 an empty row is passed on as
    // well.
    CargarTabla(p_objGesMsg, QStringLiteral("GESACTS"), kTEXTOS_PROPIOS, kFilasPropias);
}

} // namespace gdll
