// The small declaration the query tests list: two filers, five declared parties of the first
// (one abroad) and one of the second, and two rentals of the first filer's first party.
#pragma once

#include <QString>

namespace consultastest {

// Builds the insert script that ConsultasFixture::SetUp runs over the fresh databases before each
// query test. One literal holds four statements that hang together by key: the persons supply the
// names, filers and declared parties refer to them by NIF, and the rentals point at a declared
// operation through COD_OPER.
inline QString sqlDeclaracionConsultas()
{
    // The tests expect sums worked from these figures: the first filer's four operations give
    // 12000 + 3500.5 + 7000 + 4100 = 26.600,50. Changing an amount, a name or the order of the
    // rows changes expected lists and totals in the tests.
    return QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ZUBIRI ETXEA SL'), ('33333333P', 'ARANA LOPEZ "
        "MIREN'),"
        " ('44444444A', 'GARCIA LOPEZ ANE'), ('55555555K', 'BERRIO OTXOA IKER'), ('66666666Q', 'GARCIA ETXEBARRIA "
        "JON'),"
        " ('X1234567L', 'DUPONT PIERRE');"
        "INSERT INTO DECLARANTE (NIF, MARCA) VALUES ('22222222J', ''), ('33333333P', '');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS,"
        " CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, IMPORTE_METALICO, IMPORTE_INMU_IVA, EJ_DEVENGO, MARCA) VALUES"
        " (1, '22222222J', '44444444A', '', '0', '48', 'ORVALIA', 'B', 'A', 12000, 0, 0, 2010, ''),"
        " (2, '22222222J', '55555555K', '', '0', '01', 'ARABA', 'A', 'N', 3500.5, 1000, 0, 0, ''),"
        " (3, '22222222J', '66666666Q', '', '0', '48', 'ORVALIA', 'B', 'N', 7000, 500, 250.25, 2009, ''),"
        " (4, '22222222J', 'X1234567L', '', '0', '99FR', 'FRANCIA', 'A', 'S', 4100, 0, 0, 0, ''),"
        " (5, '33333333P', '44444444A', '', '0', '48', 'ORVALIA', 'B', 'N', 9999, 0, 0, 0, '');"
        "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, SITUACION_DES, REFERENCIA_CAT,"
        " VIA, NUMERO, MUNICIPIO, PROVINCIA, PROVINCIA_COD) VALUES"
        " (1, 1, 8000, 1, 'INMUEBLE CON REFERENCIA', '1234567AB1234C0001XY', 'KALE NAGUSIA', '1', 'ITURRIBE', "
        "'ORVALIA', 48),"
        " (2, 1, 4000, 1, 'INMUEBLE CON REFERENCIA', '7654321AB1234C0001XY', 'ZABALBIDE', '7', 'ZELAIETA', 'ARABA', "
        "1);");
}

} // namespace consultastest
