// The list control's string table.
#include "TextosLista.h"

namespace listctl {

namespace {

struct TextoLista {
    const char* cas;
    const char* eus;
};

// Texts 101 to 123, Spanish and Basque.
constexpr TextoLista kTextos[] = {
    { "Núm. Registros:", "Erregistro kop.:" },
    { "Buscar P&rimero", "Bilatu &Lehenengoa" },
    { "Buscar &Siguiente", "Bilatu &Hurrengoa" },
    { "&Cerrar", "&Itxi" },
    { "Buscar", "Bilatu" },
    { "Buscar en", "-n bilatu" },
    { "Coincidir", "Bat egin" },
    { "&Aceptar", "&Onartu" },
    { "&Cancelar", "&Utzi" },
    { "Ordenar por ...", "Ordenatu honela ..." },
    { "Campos Disponibles", "Baliagarri dauden eremuak" },
    { "Campos por los que se ordenará la lista", "Zerrendan hurrenkeran jartzeko erabiliko diren eremuak" },
    { "Nombre", "Izena" },
    { "Ascendente", "Behetik gora" },
    { "Descendente", "Goitik behera" },
    { "Hacer coincidir todo el campo", "Eremu guztia berdina izan behar da" },
    { "Comienzo del campo", "Eremuaren hasiera" },
    { "Cualquier parte del campo", "Eremuaren edozein zatia" },
    { "Va a imprimir los datos. ¿Está Vd. seguro?", "Datuak inprimatuko dituzu. Ziur al zaude?" },
    { "Fecha", "Data" },
    { "Hora", "Ordua" },
    { "Modelo", "Eredua" },
    { "Página", "Orria" },
};

} // namespace

QString strTextoLista(int numero)
{
    const int n = numero >= 201 ? numero - 201 : numero - 101;
    if (numero < 101 || (numero > 123 && numero < 201) || numero > 223)
        return QString();
    const TextoLista& t = kTextos[n];
    return QString::fromUtf8(numero >= 201 ? t.eus : t.cas);
}

} // namespace listctl
